#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <map>

namespace jade::practice {

class Session;
struct Options;

/// Holds up what passes between the server and its clients. As on a real connection, nothing overtakes: one
/// message that is late makes those behind it late too.
class SlowLine {
public:
    enum Direction { toServer, toClient };

    explicit SlowLine(const Options& options) : options_(options) {}

    /// Runs `arrive` when its time has come, which without any delay is at once; never if the session is
    /// gone.
    void carry(Session& session, Direction direction, std::function<void()> arrive);
    void deliverDue();
    /// On the clock; infinity while nothing is under way.
    double nextArrival() const;

private:
    struct Parcel {
        Ref<Session> session;
        Direction direction;
        std::function<void()> arrive;
    };

    const Options& options_;
    std::multimap<double, Parcel> underWay_;
};

} // namespace jade::practice
