#pragma once

#include "engine/core/Failure.h"
#include "peer/Message.h"

namespace jade::practice {

/// Ends the handling of a request or a console line, and sends the client the reason. Check first and change
/// afterwards: nothing is rolled back.
class Refusal : public Failure {
public:
    explicit Refusal(const wire::Message& why) : Failure(why.json()), answer(why) {}

    wire::Message answer;
};

/// The client shows the reason as a toast.
[[noreturn]] inline void refuse(std::string reason) {
    throw Refusal(server::pfErr{.err = std::move(reason)});
}

template <class Condition>
void require(const Condition& holds, std::string_view reason) {
    if (!holds) refuse(std::string(reason));
}

} // namespace jade::practice
