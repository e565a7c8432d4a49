#pragma once

#include "engine/core/Context.h"

#include <string>

namespace jade {

/// The way out to a distribution channel's SDK. A phone's host hands one in, and delivers the SDK's answers
/// to `onExternalInterface`.
class ChannelBridge : public Singleton<ChannelBridge> {
public:
    struct Call {
        /// On Android, the class whose static method bears the operation's name. iOS has one entry for all.
        std::string bridgeClass;
        std::string operation;
        std::string json;
    };

    virtual void send(const Call& call) = 0;
};

/// Stands in where there is no SDK: it keeps the calls, and agrees to each in the next frame. No money moves.
class LocalChannelBridge : public ChannelBridge {
public:
    LocalChannelBridge();

    void send(const Call& call) override;

    std::vector<Call> calls;
    std::string
        userId; ///< The account that a login is answered with; at first one that is this device's own.
    std::string token;

private:
    void answer();

    std::vector<std::string> answers_;
};

} // namespace jade
