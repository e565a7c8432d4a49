/*
 * Sends messages to the client over the server's line, dropping those whose connection closed on
 * the way.
 */
#include "practice/Session.h"

#include "practice/Server.h"

namespace jade::practice {

void Session::send(const wire::Message& message) {
    Server::instance().line.carry(*this, SlowLine::toClient, [this, message, number = connection] {
        if (number == connection) deliver(message);
    });
}

} // namespace jade::practice
