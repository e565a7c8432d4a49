#include "tour/Tour.h"

#include "harness/Flaws.h"

namespace jade {

void keepPicture(HeadlessClient& client, const std::string& name) {
    if (const char* folder = std::getenv("JADEGATE_SHOTS"))
        client.shot(std::filesystem::path(folder) / (name + ".png"));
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
