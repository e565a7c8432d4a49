#include "store/ChannelBridge.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "store/SdkManager.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr std::pair<std::string_view, std::string_view> callbackOfOperation[] = {
    {"onLogin", "loginCallBack"},
    {"loginOut", "loginOutCallBack"},
    {"onCreateRole", "createRoleCallBack"},
    {"onUpdateRole", "updateRoleCallBack"},
    {"onPay", "payCallBack"},
};

} // namespace

LocalChannelBridge::LocalChannelBridge()
    : userId("sdk_" + Device::deviceId().substr(0, 12)),
      token(fmt::format("{:016x}", Random::instance().next())) {}

void LocalChannelBridge::send(const Call& call) {
    calls.push_back(call);
    for (const auto& [operation, callback] : callbackOfOperation) {
        if (operation != call.operation) continue;
        Json reply(Json::Members{{"callback", callback}});
        if (operation == "onLogin") reply.set("userId", userId).set("token", token);
        answers_.push_back(reply.dump());
        Timer::once({this, &LocalChannelBridge::answer}, 0);
    }
}

void LocalChannelBridge::answer() {
    for (const std::string& json : std::exchange(answers_, {})) onExternalInterface(json);
}

} // namespace jade
