/*
 * Measures what chat costs under steady load: the frame time it adds, and the heap it keeps after
 * 100,000 messages. BusyChat builds messages and hands their bytes to Handle::onRecv, so decoding
 * is part of the cost. The order matters: idle frames come first, then the window opens, a warm-up
 * fills the pools, and the heap is read just before the long run.
 */
#include "Budget.h"
#include "Handle.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "harness/HeadlessClient.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "wire/ServerMessages.h"

#include <chrono>

namespace jade::bench {
namespace {

/// A client whose chat window is open, and which is sent 50 messages a second.
class BusyChat {
public:
    BusyChat() {
        client_.start();
        EventManager::Notify(events::viewMiniChat, true);
    }
    void open() { EventManager::Notify(events::openChatPanel); }

    /// Milliseconds for one frame and its draw list, on average.
    double frames(int count, bool withMessages) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < count; ++frame) {
            // Five frames out of six bring a message, which at 60 frames a second makes 50. By the
            // same share, 120,000 frames carry 100,000 messages and the warm-up's 6,000 carry
            // 5,000.
            if (withMessages && frame % 6 != 0) hear();
            client_.frame();
            drawFrame(list_);
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
               count;
    }

private:
    void hear() {
        const std::string number = std::to_string(++heard_);
        const wire::Message message =
            heard_ % 5 == 0
                ? wire::Message(server::broadcastTip{"sysp_dig", "玩家" + number + ",玄武战刃",
                                                     "{itemData = {id = 'equip_1_1_80'}}"})
                : server::chatChannel{.channel = 1,
                                      .name = "玩家" + number,
                                      .uid = number,
                                      .vip = heard_ % 3,
                                      .content = "行会招人啦<001>每晚都有活动，欢迎各路英雄" + number};
        Handle::onRecv(message.bytes());
    }

    HeadlessClient client_;
    DrawList list_;
    int heard_ = 0;
};

void chatUnderLoad(benchmark::State& state) {
    constexpr int framesFor100000Messages = 120'000;
    BusyChat chat;
    // Taken before the chat window opens, so the difference from the busy time holds both the
    // window and its messages.
    const double idle = chat.frames(600, false);
    chat.open();
    chat.frames(6000, true);
    const auto before = static_cast<double>(Device::heapInUse());
    double busy = 0;
    for (auto _ : state) busy = chat.frames(framesFor100000Messages, true);
    budget("chat's share of a frame at 50 messages a second", busy - idle, 1, "ms");
    // Pools and buffers settle within 300 KiB of where they stand now; six bytes lost a message would pass
    // 512.
    budget("heap growth over 100,000 chat messages",
           (static_cast<double>(Device::heapInUse()) - before) / 1024, 512, "KiB");
}
// One iteration, because the heap is compared over the whole loop: a second pass would double the
// messages behind a limit meant for 100,000.
BENCHMARK(chatUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jade::bench
