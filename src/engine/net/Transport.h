#pragma once

#include "engine/core/Context.h"
#include "engine/net/Bytes.h"

#include <string_view>

namespace jade {

/// The byte stream under SocketManager. Whoever builds the client hands one in. No call ever waits.
class Transport : public Singleton<Transport> {
public:
    enum class State { Closed, Connecting, Open };

    /// Starts to connect. The transport is closed when this is called.
    virtual void connect(std::string_view host, std::uint16_t port) = 0;
    virtual void close() = 0;
    /// Carries on with what is under way; called once a frame.
    virtual void poll() = 0;
    /// Goes back to Closed by itself when connecting fails, and when a read meets the end of the stream.
    virtual State state() const = 0;

    /// Fills the start of `into` with what has arrived, and tells how many bytes that was.
    virtual std::size_t read(std::span<std::uint8_t> into) = 0;
    /// Tells how many of the bytes were taken. A broken connection is left for `read` to find, so that the
    /// peer's last words are still heard.
    virtual std::size_t write(ByteView bytes) = 0;
};

} // namespace jade
