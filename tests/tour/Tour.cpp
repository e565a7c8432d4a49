#include "tour/Tour.h"

#include "component/UISprite.h"
#include "harness/Flaws.h"
#include "manager/UIManager.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/misc/TipAttrItem.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"

namespace jade {
namespace {

/// The banner across the top takes ten seconds a notice, and a few may wait their turn.
constexpr double passingSeconds = 35;
/// A quiet bank of the village's river, with no figure in sight on any shape of screen.
constexpr int bankX = 1728, bankZ = -384;

} // namespace

std::vector<Node*> passing(HeadlessClient& client, const Node* visited) {
    std::vector<Node*> found;
    const auto add = [&](Node* node) {
        if (!node || !node->isShown() || node->getScale().x == 0) return;
        if (visited && (node->isInside(*visited) || visited->isInside(*node))) return;
        found.push_back(node);
    };
    if (Node* toasts = client.find("topLayer/Tip(Clone)")) {
        for (const std::string_view column : {"systemTip", "gainTip", "attrTip"})
            for (Node* line : toasts->find<Node>(column).children()) add(line);
        // Attribute lines leave their column to rise and fade.
        for (Node* child : toasts->children())
            if (child->getComponent<TipAttrItem>()) add(child);
        for (Node* popup : toasts->find<Node>("atkAttrTip").children()) add(popup);
    }
    add(client.find("topLayer/NoticeSystemPanel(Clone)"));
    add(client.find("uiLayer/SystemOpenPanel(Clone)"));
    add(client.find("topLayer/ExpEffectView(Clone)/effBody"));
    if (Node* layer = client.find("topLayer"))
        for (Node* child : layer->children())
            if (child->name() == "FlyTo") add(child);
    // A sparkle that plays once hides what it covers while it lasts, in the window too.
    client.context();
    for (UISprite* sprite : UIManager::canvas().getComponentsInChildren<UISprite>())
        if (sprite->notLoop && (!visited || !visited->isInside(sprite->node())))
            found.push_back(&sprite->node());
    return found;
}

bool isArriving(HeadlessClient& client) {
    client.context();
    const GameScene* scene = GameScene::current();
    return scene && !scene->drawnHero();
}

void letPass(HeadlessClient& client, std::string_view path) {
    // What the last step set going, such as the toast of a hero who has just entered a map, shows from the
    // next frame on.
    client.frame();
    const Node* visited = path.empty() ? nullptr : client.find(path);
    // What does not go in that time is left out of the pictures.
    (void)client.waitUntil([&] { return !isArriving(client) && passing(client, visited).empty(); },
                           passingSeconds);
}

void keepPicture(HeadlessClient& client, const std::string& name, const Node* visited) {
    const char* folder = std::getenv("JADEGATE_SHOTS");
    if (!folder) return;
    const std::vector<Node*> hidden = passing(client, visited);
    for (Node* node : hidden) node->SetActive(false);
    client.shot(std::filesystem::path(folder) / (name + ".png"));
    for (Node* node : hidden) node->SetActive(true);
}

void inspect(HeadlessClient& client, std::string_view name, std::string_view path, bool settles) {
    if (settles) letPass(client, path);
    for (const int width : {960, 1600, 1280}) { // The usual size last, for the rest of the test.
        SCOPED_TRACE(fmt::format("{} at {} x 720", name, width));
        client.setScreen(width, 720);
        client.frame();
        EXPECT_TRUE(client.shown(path));
        EXPECT_THAT(findFlaws(client.node(path)), IsEmpty());
        keepPicture(client, fmt::format("{}-{}", name, width), client.find(path));
    }
}

void Tour::SetUp() {
    OnPracticeServer::SetUp();
    context();
    arrival_ = Vec2(GameScene::hero()->x, GameScene::hero()->z);
    standAside();
}

void Tour::standAside() {
    console(fmt::format("map 1 {} {}", bankX, bankZ));
    wait(2);
}

HeadlessClient& Tour::meet(const std::string& name, int job, int sex) {
    HeadlessClient& other = addPlayer(name, job, sex);
    console(other, fmt::format("map 1 {} {}", bankX, bankZ + 96));
    wait(2);
    return other;
}

void Tour::standOnTheSquare() {
    console(fmt::format("map 1 {} {}", std::lround(arrival_.x), std::lround(arrival_.y)));
    wait(2);
}

void Tour::comeAtTheHourOf(const std::string& activity) {
    const auto& opens = excel::ActivityMgr.at(activity)->open_time;
    if (!opens) return;
    setClockTo(opens->hour, opens->min);
    const std::string hour = fmt::format("{:02}:", opens->hour);
    EXPECT_TRUE(waitUntil([&] { return text("**/NowPositionView(Clone)/clock").starts_with(hour); }, 61));
}

} // namespace jade
