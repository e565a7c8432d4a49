#include "tour/Tour.h"

#include "harness/Flaws.h"

namespace jade {

void keepPicture(HeadlessClient& client, const std::string& name) {
    const char* folder = std::getenv("JADEGATE_SHOTS");
    if (!folder) return;
    // The level-ups and pieces of the tours' setting up float their attribute changes over everything for a
    // few seconds. The picture leaves them out, so that the window shows.
    std::vector<Node*> toasts;
    for (const std::string_view path : {"topLayer/Tip(Clone)/attrTip", "topLayer/Tip(Clone)/atkAttrTip"})
        if (Node* toast = client.find(path); toast && toast->GetActive()) toasts.push_back(toast);
    for (Node* toast : toasts) toast->SetActive(false);
    client.shot(std::filesystem::path(folder) / (name + ".png"));
    for (Node* toast : toasts) toast->SetActive(true);
}

void inspect(HeadlessClient& client, std::string_view name, std::string_view path) {
    for (const int width : {960, 1600, 1280}) { // The usual size last, for the rest of the test.
        SCOPED_TRACE(fmt::format("{} at {} x 720", name, width));
        client.setScreen(width, 720);
        client.frame();
        EXPECT_TRUE(client.shown(path));
        EXPECT_THAT(findFlaws(client.node(path)), IsEmpty());
        keepPicture(client, fmt::format("{}-{}", name, width));
    }
}

} // namespace jade
