/*
 * Plays the part of a channel's SDK inside the process. A call is recorded, a payment record is
 * checked, and a reply naming the matching callback is queued as JSON; a timer later hands the
 * queue to onExternalInterface, so no answer arrives while the caller is still in `send`. An
 * operation missing from the table is recorded but gets no reply.
 */
#include "store/ChannelBridge.h"

#include "engine/core/Log.h"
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

/// The fields of a payment record, as a store reads them: true for a number, false for a text.
constexpr std::pair<std::string_view, bool> paymentFields[] = {
    {"price", true},        {"productId", false},     {"productName", false}, {"appName", false},
    {"desc", false},        {"count", true},          {"zoneid", true},       {"zonename", false},
    {"exchangeRate", true}, {"gameMoneyName", false}, {"roleId", false},      {"roleName", false},
    {"level", true},        {"roleBalance", true},    {"vipLv", true},        {"roleUserparty", false},
    {"gender", true},       {"channel", true},        {"orderId", false},     {"url", false},
};

/// A store would refuse a record that lacks a field or has one of the wrong kind, so it is an error here.
void checkPayment(std::string_view json) {
    const std::optional<Json> record = Json::parse(json);
    // A record that cannot be read ends the check with one error, while below each bad field logs
    // its own. Extra fields pass unnoticed, and the payment is answered either way.
    if (!record || !record->isObject()) return Log::error("onPay: the record is not an object");
    for (const auto& [name, isNumber] : paymentFields) {
        const Json* field = record->find(name);
        if (!field || (isNumber ? !field->isNumber() : !field->isString()))
            Log::error("onPay: the field {} is missing or not a {}", name, isNumber ? "number" : "text");
    }
}

} // namespace

// The account follows from the device id, so it stays the same while that id does; the token is
// drawn anew for each bridge, as 16 hexadecimal digits.
LocalChannelBridge::LocalChannelBridge()
    : userId("sdk_" + Device::deviceId().substr(0, 12)),
      token(fmt::format("{:016x}", Random::instance().next())) {}

void LocalChannelBridge::send(const Call& call) {
    calls.push_back(call);
    if (call.operation == "onPay") checkPayment(call.json);
    for (const auto& [operation, callback] : callbackOfOperation) {
        if (operation != call.operation) continue;
        Json reply(Json::Members{{"callback", callback}});
        // Only a login reply carries the account and token; the others hold nothing but the
        // callback's name.
        if (operation == "onLogin") reply.set("userId", userId).set("token", token);
        answers_.push_back(reply.dump());
        Timer::once({this, &LocalChannelBridge::answer}, 0);
    }
}

void LocalChannelBridge::answer() {
    // The queue is emptied before the first delivery. A callback may call `send` again, and its
    // reply then goes into the new queue without disturbing this loop.
    for (const std::string& json : std::exchange(answers_, {})) onExternalInterface(json);
}

} // namespace jade
