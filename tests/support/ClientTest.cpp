#include "support/ClientTest.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "engine/templates/Templates.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/login/NewLoginPanel.h"
#include "module/mainUI/HomeProxy.h"
#include "module/systemOpen/SystemOpenEvents.h"

namespace jade {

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
