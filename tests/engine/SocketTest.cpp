/*
 * Checks how the socket turns a stream of bytes into messages and reports its connection, first
 * over a transport in memory and then over real TCP. Reports come only from poll, so each test
 * arranges what the peer does, polls, and compares the list of what was heard. The tests cover
 * framing, the order of last messages and loss, handlers that change the connection, and peers
 * that read late or not at all.
 */
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "engine/net/TcpTransport.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace jade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ByteBuffer bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Notes what the socket reports: "up", "down", or a message.
class SocketFixture : public testing::Test {
protected:
    SocketFixture() {
        Log::instance().toStandardError = false;
        socket.onConnect = [this] { heard.push_back("up"); };
        socket.onDisconnect = [this] { heard.push_back("down"); };
        socket.onRecv = [this](ByteView message) {
            // Runs before the message is noted, so a message whose handler throws never appears in
            // the list.
            afterMessage();
            heard.emplace_back(message.begin(), message.end());
        };
    }

    std::vector<std::string> poll() {
        socket.poll();
        // Takes the whole list, including what was noted before this call.
        return std::exchange(heard, {});
    }

    // Stands before the socket, because members are made in order and the singleton belongs to the
    // current context.
    Context context;
    SocketManager& socket = SocketManager::instance();
    std::vector<std::string> heard;
    Callback<> afterMessage;
};

class Socket : public SocketFixture {
protected:
    void connect() {
        socket.connect("server", 1);
        ASSERT_THAT(poll(), ElementsAre("up"));
    }

    MemoryTransport& peer = context.emplace<Transport, MemoryTransport>();
};

TEST_F(Socket, PutsTogetherAStreamCutAtAnyByte) {
    connect();
    // Each message is a length of four bytes, highest first, and then its body: lengths 2, 0 and
    // 1.
    const ByteBuffer stream = {0, 0, 0, 2, 'a', 'b', 0, 0, 0, 0, 0, 0, 0, 1, 'c'};
    // Both ends are included, so one of the two pieces may also be empty.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        peer.deliverStream(ByteView(stream).first(cut));
        // Polls the socket directly, so what the first piece completes stays in the list for the
        // check below.
        socket.poll();
        peer.deliverStream(ByteView(stream).subspan(cut));
        EXPECT_THAT(poll(), ElementsAre("ab", "", "c")) << cut;
    }
}

TEST_F(Socket, DropsWhatIsSentWithNoConnectionOpen) {
    socket.send(bytesOf("before"));
    socket.connect("server", 1);
    socket.send(bytesOf("during"));
    // By the time onConnect runs, sending works; the two earlier messages are dropped, not kept
    // for later.
    socket.onConnect = [this] { socket.send(bytesOf("hello")); };
    socket.poll();
    EXPECT_THAT(peer.takeSent(), ElementsAre(bytesOf("hello")));
}

TEST_F(Socket, ReportsALossOnceAfterTheLastWordsAndItsOwnCloseNever) {
    connect();
    peer.deliver(bytesOf("bye"));
    // Announces nine bytes and brings one. The loss ends this message, and it is never reported.
    peer.deliverStream(ByteBuffer{0, 0, 0, 9, 'h'});
    peer.drop();
    EXPECT_THAT(poll(), ElementsAre("bye", "down"));
    EXPECT_THAT(poll(), IsEmpty());

    connect();
    // The new connection must not start with the rest of the old one, or this would be taken for
    // the missing bytes.
    peer.deliver(bytesOf("fresh"));
    EXPECT_THAT(poll(), ElementsAre("fresh"));
    peer.drop();
    // The loss has happened but has not been polled yet; closing first silences it.
    socket.close();
    EXPECT_THAT(poll(), IsEmpty());

    peer.reachable = false;
    socket.connect("server", 1);
    EXPECT_THAT(poll(), ElementsAre("down"));
    EXPECT_THAT(poll(), IsEmpty());
}

TEST_F(Socket, AnAttemptThatIsHeldWaitsUntilItOpensOrFails) {
    for (const bool opens : {false, true}) {
        peer.holdNextAttempt();
        socket.connect("server", 1);
        // An attempt without a result reports nothing, however often it is polled.
        for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(poll(), IsEmpty());
        EXPECT_TRUE(peer.isHolding());
        peer.settle(opens);
        EXPECT_THAT(poll(), ElementsAre(opens ? "up" : "down"));
    }
    socket.close();
    socket.connect("server", 1);
    EXPECT_THAT(poll(), ElementsAre("up")) << "only the next attempt is held";
}

TEST_F(Socket, TakesTheLongestMessageAndGivesUpAtALongerOne) {
    connect();
    peer.deliver(ByteBuffer(maxMessageSize));
    // The length is 0x100001 = 1048577, one more than the longest allowed. The header alone is
    // enough to end the connection.
    peer.deliverStream(ByteBuffer{0, 0x10, 0, 1});
    // Several polls, as one need not take in a message of this size.
    for (int frame = 0; frame < 10; ++frame) socket.poll();
    EXPECT_THAT(heard, ElementsAre(testing::SizeIs(maxMessageSize), "down"));
}

TEST_F(Socket, AHandlerMayCloseReconnectOrFail) {
    const auto hearTwoWith = [this](Callback<> handler) {
        afterMessage = std::move(handler);
        connect();
        peer.deliver(bytesOf("one"));
        peer.deliver(bytesOf("two"));
        // Everything is waiting before the single poll, so the handler of "one" decides what
        // happens to "two" and to the loss.
        peer.drop();
        return poll();
    };
    EXPECT_THAT(hearTwoWith([this] { socket.close(); }), ElementsAre("one"));
    // The rest of the old connection is dropped, and the new one reports at the next poll.
    EXPECT_THAT(hearTwoWith([this] { socket.connect("other", 2); }), ElementsAre("one"));
    EXPECT_THAT(poll(), ElementsAre("up"));

    socket.onDisconnect = [this] { socket.connect("server", 1); };
    // The handler throws before a message is noted, and the loss is not noted because onDisconnect
    // now reconnects. The "up" below proves that the loss was still reported.
    EXPECT_THAT(hearTwoWith([] { fail("broken handler"); }), IsEmpty());
    EXPECT_THAT(poll(), ElementsAre("up"));
}

TEST_F(Socket, AServerInTheSameProcessAnswersAtTheNextPoll) {
    peer.onMessage.add([this](ByteView request) { peer.deliver(request); });
    peer.onClose.add([this] { heard.push_back("server saw the close"); });
    connect();
    socket.send(bytesOf("echo"));
    // The peer has answered within send, but the answer waits for a poll, so a sender is never
    // called back in the middle of sending.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(poll(), ElementsAre("echo"));
    socket.close();
    EXPECT_THAT(poll(), ElementsAre("server saw the close"));
}

/// Real TCP, to a port of this machine.
class TcpSocket : public SocketFixture {
protected:
    TcpSocket() {
        context.emplace<Transport, TcpTransport>();
        // The port is left at zero, so the system picks a free one, and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        ensure(::bind(listener, generic, size) == 0 && ::getsockname(listener, generic, &size) == 0,
               "no port");
        port = ntohs(address.sin_port);
    }
    ~TcpSocket() override {
        ::close(listener);
        if (peer >= 0) ::close(peer);
    }

    void connect() {
        // Listening starts only here. Until then the port is bound and refuses, which the test of
        // refusals relies on.
        ASSERT_EQ(::listen(listener, 4), 0);
        socket.connect("localhost", port);
        ASSERT_THAT(nextReports(), ElementsAre("up"));
        peer = ::accept(listener, nullptr, nullptr);
    }

    void pollUntil(const std::function<bool()>& done) {
        // Real sockets take an unknown time, so this waits for the condition; the deadline only
        // keeps a failing test from hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; !done(); std::this_thread::yield()) {
            ensure(std::chrono::steady_clock::now() < deadline, "nothing happened");
            socket.poll();
        }
    }

    std::vector<std::string> nextReports(std::size_t count = 1) {
        // Waits for at least this many reports, then returns all there are, so an extra one fails
        // the comparison.
        pollUntil([&] { return heard.size() >= count; });
        return poll();
    }

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Below zero while there is no connection to close.
    int peer = -1;
    std::uint16_t port = 0;
};

TEST_F(TcpSocket, ReportsARefusalOnceAndAnAbandonedAttemptNever) {
    socket.connect("127.0.0.1", port);
    // Gives up the first attempt, so a single "down" is expected for the two.
    socket.connect("127.0.0.1", port);
    EXPECT_THAT(nextReports(), ElementsAre("down"));
    connect();
}

TEST_F(TcpSocket, HearsThePeerToTheEnd) {
    connect();
    // The length is given as a number because the text contains zero bytes: four for the header
    // and three for the body.
    ASSERT_EQ(::write(peer, "\0\0\0\3bye", 7), 7);
    ::close(std::exchange(peer, -1));
    EXPECT_THAT(nextReports(2), ElementsAre("bye", "down"));
}

TEST_F(TcpSocket, KeepsEverythingInOrderForAPeerThatReadsLate) {
    connect();
    ByteBuffer expected;
    for (std::uint8_t i = 0; i < 12; ++i) { // More than the system's buffers hold.
        const ByteBuffer message(maxMessageSize, i);
        socket.send(message);
        // The header of a message of 0x100000 = 1048576 bytes, the longest allowed.
        expected.insert(expected.end(), {0, 0x10, 0, 0});
        expected.insert(expected.end(), message.begin(), message.end());
    }
    ByteBuffer arrived(expected.size());
    std::size_t count = 0;
    pollUntil([&] {
        // Takes what is there without waiting. With nothing there recv returns -1, which counts as
        // 0, and the next poll lets the socket send more.
        count += std::max<ssize_t>(0, ::recv(peer, &arrived[count], arrived.size() - count, MSG_DONTWAIT));
        return count == arrived.size();
    });
    EXPECT_TRUE(arrived == expected);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TcpSocket, GivesUpOnAPeerThatNeverReads) {
    connect();
    const ByteBuffer message(maxMessageSize);
    // Ends as soon as the socket gives up; 64 messages are the upper bound.
    for (int i = 0; i < 64 && socket.isConnected(); ++i) {
        socket.send(message);
        socket.poll();
    }
    EXPECT_THAT(poll(), ElementsAre("down"));
}

} // namespace
} // namespace jade
