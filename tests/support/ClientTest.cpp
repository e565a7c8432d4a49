/*
 * Puts a headless client under a test: an error line still untaken at teardown fails it, templates
 * can be built from XML given in the test, and gating can be switched off. Two free helpers
 * measure in pixels what a node covers and what a figure really paints. `Started` runs start-up
 * first and hides the login window.
 */
#include "support/ClientTest.h"

#include "component/UISprite.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "engine/nodes/Stage.h"
#include "engine/templates/Templates.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/login/NewLoginPanel.h"
#include "module/mainUI/HomeProxy.h"
#include "module/systemOpen/SystemOpenEvents.h"

namespace jade {

Rect pixelBox(const Node& node) {
    const Rect area = node.worldRect();
    // World y grows upwards and pixel y downwards, so the top left corner takes the largest y.
    const Vec2 corner = Stage::instance().toPixels({area.min.x, area.max.y});
    return {corner, corner + area.size() * Stage::instance().pixelsPerUnit()};
}

Rect drawnBy(HeadlessClient& client, UISprite& figure) {
    const Bitmap shown = client.picture();
    figure.stop();
    const Bitmap hidden = client.picture();
    figure.play();
    // Starts inside out, so that the first differing pixel sets both corners. A single one at (5,
    // 7) gives the box (5, 7) to (6, 8); with no difference the box stays inverted.
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y) != hidden.at(x, y))
                drawn = {glm::min(drawn.min, Vec2(x, y)), glm::max(drawn.max, Vec2(x + 1, y + 1))};
    return drawn;
}

ClientTest::ClientTest() {
    Log::instance().toStandardError = std::getenv("JADEGATE_LOG") != nullptr;
    keepLog();
}

void ClientTest::TearDown() {
    EXPECT_THAT(errors(), IsEmpty());
}

Node& ClientTest::build(const std::string& xml, const std::string& name) {
    context();
    FileUtils::create("templates/" + name + ".xml", xml);
    Resources::instance().overlay(FileUtils::dataFolder() / "templates");
    Node& built = Templates::instance().instantiate(name);
    UIManager::layer(UILayer::uiLayer).addChild(built);
    return built;
}

void ClientTest::openAllFeatures() {
    context();
    HomeProxy::setCheckSystemOpen(false);
    EventManager::Notify(events::openAllSystem);
    frame();
}

void Started::SetUp() {
    start();
    NewLoginPanel::instance().hide();
}

} // namespace jade
