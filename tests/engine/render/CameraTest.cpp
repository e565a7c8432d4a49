/*
 * Draws coloured squares through the camera and reads single pixels back to check sorting,
 * transforms, tints, zoom and edits to textures. World coordinates start in the middle of the
 * screen and run upwards, and colorAt converts them for a 1280 x 720 picture. Halves of two
 * colours make a mirrored or turned square visible in which colour turns up on which side.
 */
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

constexpr std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

class WorldDrawing : public ClientTest {
protected:
    /// A square of 40 units: its left half in one colour, its right half in another.
    MeshRenderer& addSquare(std::uint32_t left, std::uint32_t right) {
        Bitmap bitmap(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) bitmap.at(x, y) = 0xff000000 | (x < 20 ? left : right);
        auto material = std::make_shared<Material>();
        material->texture = std::make_shared<Texture>(bitmap);
        auto& square = world_.createChild("square").addComponent<MeshRenderer>();
        // 40 texels cover 40 units, so a texel is one pixel at a zoom of 1.
        square.mesh = Quad::of({Vec2(-20), Vec2(20)}, nullptr, {Vec2(0), Vec2(40)});
        square.material = material;
        return square;
    }

    // The picture's rows run downwards, so y is subtracted: 0, 10 is column 640 of row 350. The
    // mask drops the alpha byte.
    std::uint32_t colorAt(int x, int y) { return picture().at(640 + x, 360 - y) & 0xffffff; }

    Node& world_ = Node::create("world");
};

TEST_F(WorldDrawing, LayerComesBeforeOrderAndOrderBeforeHeight) {
    MeshRenderer& first = addSquare(red, red);
    MeshRenderer& second = addSquare(green, green);
    // With all else equal, the later node in the tree lies on top.
    EXPECT_EQ(colorAt(0, 0), green);
    first.node().setHeight(0.0001f);
    EXPECT_EQ(colorAt(0, 0), red);
    second.sortingOrder = 1;
    EXPECT_EQ(colorAt(0, 0), green);
    // MapLayer lies below the layer that a square starts in, so this one goes under despite its
    // higher order.
    second.sortingLayer = SortingLayer::MapLayer;
    EXPECT_EQ(colorAt(0, 0), red);
}

// Enough of them for heights that differ in every byte, of either sign, with many equal ones among them.
TEST_F(WorldDrawing, ACrowdComesInOrderOfDepthAndInTheOrderOfTheTreeAmongEquals) {
    constexpr int crowd = 300;
    std::vector<std::tuple<int, float, int>> expected;
    for (int i = 0; i < crowd; ++i) {
        MeshRenderer& square = addSquare(red, red);
        // The remainder less 30 runs from -30 to 30, and the factor makes it tiny or large. For i
        // = 1, 7919 % 61 is 50, so the height is 20 * 1500 = 30000.
        const float height = static_cast<float>(i * 7919 % 61 - 30) * (i % 3 == 0 ? 1e-4f : 1.5e3f);
        square.node().setHeight(height);
        square.sortingOrder = i % 4 == 0 ? -2 : i % 7;
        // The red channel carries the index through the draw list; multiplying by 300 and rounding
        // gets it back.
        square.color.r = static_cast<float>(i) / crowd;
        // Tuples compare from left to right: order, then height, then the index, which stands for
        // the place in the tree.
        expected.emplace_back(square.sortingOrder, height, i);
    }
    std::ranges::sort(expected);

    DrawList list;
    list.begin({1280, 720});
    Camera::instance().draw(world_, list, 1);
    list.end();
    std::vector<int> drawn;
    for (const DrawList::Batch& batch : list.batches())
        for (const Quad& quad : list.quads(batch))
            drawn.push_back(static_cast<int>(std::lround(quad.color.r * crowd)));
    ASSERT_EQ(drawn.size(), expected.size());
    for (int i = 0; i < crowd; ++i) EXPECT_EQ(drawn[i], std::get<2>(expected[i])) << "at " << i;
}

TEST_F(WorldDrawing, MirrorsTurnsFadesAndGreys) {
    MeshRenderer& square = addSquare(red, blue);
    square.setScale(-1, 1);
    EXPECT_EQ(colorAt(-10, 0), blue);
    square.setScale(1);
    // A turn by -90 is clockwise, which brings the red left half to the top.
    square.setRotate(-90);
    EXPECT_EQ(colorAt(0, 10), red);
    square.setRotate(0);
    // Shifting the texels by one corner turns the picture inside the square, while the square
    // itself stays put.
    std::ranges::rotate(square.mesh.texels, square.mesh.texels.begin() + 1); // As a frame stored on its side.
    EXPECT_EQ(colorAt(0, 10), blue);
    EXPECT_EQ(colorAt(0, -10), red);
    square.color.a = 0.5f;
    // Half of blue's 0xff over a black background, with a little slack for rounding.
    EXPECT_NEAR(colorAt(0, 10), 0x80, 2);
    square.color.a = 1;
    Camera::instance().grey = true;
    // Red counts for about 0.3 of the brightness, and 0.3 * 255 is 76, or 0x4c, in all three
    // channels.
    EXPECT_EQ(colorAt(0, -10), 0x4c4c4cu);
}

// In software, opaque pictures and stretched ones are drawn from copies of their own, which must follow
// edits.
TEST_F(WorldDrawing, StretchedTintedTurnedAndOpaquePicturesFollowEdits) {
    MeshRenderer& square = addSquare(red, blue);
    Texture& texture = *square.material->texture;
    Camera::instance().setZoom(2);
    EXPECT_EQ(colorAt(-20, 0), red);
    EXPECT_EQ(colorAt(20, 0), blue);
    // The square has been drawn stretched by now, so a copy made for that would still be red and
    // blue.
    std::ranges::fill(texture.edit().pixels, 0xff000000 | green);
    EXPECT_EQ(colorAt(-20, 0), green);
    EXPECT_EQ(colorAt(20, 0), green);
    square.color = {1, 0.5f, 1};
    EXPECT_EQ(colorAt(-20, 0), 0x008000u);
    square.color = {};

    Camera::instance().setZoom(1);
    square.setRotate(45);
    EXPECT_EQ(colorAt(0, 0), green);
    // A corner of the turned square lies 20 * 1.414 = 28.3 from its middle, so 27 is inside and 29
    // outside.
    EXPECT_EQ(colorAt(0, 27), green);
    EXPECT_EQ(colorAt(0, 29), 0u);

    square.setRotate(0);
    Bitmap& pixels = texture.edit();
    // Clears the two leftmost columns, which cover x from -20 to -18.
    for (int y = 0; y < 40; ++y) pixels.at(0, y) = pixels.at(1, y) = 0;
    EXPECT_EQ(colorAt(-19, 0), 0u) << "no longer opaque, so blended";
    EXPECT_EQ(colorAt(-17, 0), green);
}

TEST_F(WorldDrawing, TheCameraMovesTheViewAndDrawsIntoATexture) {
    addSquare(red, blue).setPos(1000, 500);
    Camera& camera = Camera::instance();
    camera.position = {900, 500};
    camera.setZoom(2);
    // (990 - 900) * 2 = 180, measured from the middle of the screen.
    EXPECT_EQ(camera.worldToScreen({990, 500}), Vec2(180, 0));
    EXPECT_EQ(camera.screenToWorld({180, 0}), Vec2(990, 500));
    EXPECT_EQ(colorAt(180, 0), red);

    // drawToTexture has to show the world even while it is hidden from the screen.
    world_.SetActive(false);
    const TexturePtr texture = Camera::drawToTexture(world_, {{980, 480}, {1020, 520}}, 8, 8);
    // 40 units on 8 pixels make 5 units each: column 1 covers 985 to 990 and column 6 covers 1010
    // to 1015, on either side of the middle at 1000.
    EXPECT_EQ(texture->pixels().at(1, 4), 0xff000000 | red);
    EXPECT_EQ(texture->pixels().at(6, 4), 0xff000000 | blue);
}

} // namespace
} // namespace jade
