/*
 * Posts a form and downloads a file from a local server that can be told to misbehave. Starting a
 * request delivers nothing yet: callbacks run while the Http instance is polled, so a test starts
 * a request, settles, and then reads what the callbacks stored. The file is 2000 bytes, half of
 * them a and half b, so a transfer that stopped midway or was joined wrongly shows in its text and
 * digest.
 */
#include "engine/net/Http.h"

#include "engine/io/Digest.h"
#include "engine/net/WebDownload.h"
#include "support/Network.h"
#include "support/UpdateServer.h"

namespace jade {
namespace {

using namespace testing;
using Fault = UpdateServer::Fault;

class Web : public Test {
protected:
    // Members are constructed before this body runs, so it may use server and content although
    // they are declared below.
    Web() { EXPECT_FALSE(files::replace(server.folder() / "file", content)); }

    static void settle() {
        ASSERT_TRUE(runOnlineUntil([] { Http::instance().poll(); }, [] { return !Http::instance().busy(); }));
    }

    WebDownload::Job job(bool resume = false) {
        // The limit is the file's exact length, which leaves no room for a longer reply.
        return {.url = server.address() + "file",
                .savePath = saved,
                .maxSize = std::ssize(content),
                .resume = resume,
                .onProgress =
                    [this](std::int64_t loaded, std::int64_t total) {
                        progress = {loaded, total};
                    },
                .onDone = [this](const WebDownload::Result& outcome) { result = outcome; }};
    }

    // The old result is cleared first, so value() throws if onDone was not called, rather than
    // handing back the outcome of an earlier download.
    WebDownload::Result fetch(WebDownload::Job wanted) {
        result.reset();
        EXPECT_TRUE(download.Download(std::move(wanted)));
        settle();
        return result.value();
    }

    UpdateServer server;
    Context context;
    const files::TemporaryFolder folder;
    const std::filesystem::path saved = folder.path() / "a/b";
    const std::string content = std::string(1000, 'a') + std::string(1000, 'b');
    WebDownload download;
    std::optional<WebDownload::Result> result;
    std::pair<std::int64_t, std::int64_t> progress;
};

TEST_F(Web, AFormIsEscapedAndAnsweredFromPollOnly) {
    std::string answer;
    Http::instance().post(server.address() + "api", {{"id", "a b&c=d"}, {"name", "玉"}},
                          [&](const HttpResponse& response) { answer = response.error + response.body; });
    // Nothing may arrive before the first poll, even if the server has answered by now.
    EXPECT_EQ(answer, "");
    settle();
    EXPECT_EQ(answer, "ok");
    // Escaping & and = keeps the value from being read as further fields; the Chinese character
    // goes as its three UTF-8 bytes.
    EXPECT_EQ(server.takeRequests().at(0).body, "id=a%20b%26c%3Dd&name=%E7%8E%89");
}

TEST_F(Web, ABrokenDownloadResumesWhereItStopped) {
    server.inject("file", Fault::Cut);
    EXPECT_NE(fetch(job(true)).error, "");
    server.heal();
    const auto whole = fetch(job(true));
    // The digest covers all 2000 bytes, including the 1000 that the first attempt had saved.
    EXPECT_THAT(whole, FieldsAre("", 2000, Digest::of(content)));
    EXPECT_EQ(files::read(saved), content);
    EXPECT_EQ(server.takeRequests().at(1).range, "bytes=1000-");
    EXPECT_THAT(progress, Pair(2000, 2000));
}

TEST_F(Web, ADownloadStartsAfreshWhenTheServerCannotResumeIt) {
    // Longer than the file on the server, so there is nothing to resume from and the saved text
    // must go.
    ASSERT_FALSE(files::replace(saved, content + "more than there is"));
    EXPECT_EQ(fetch(job(true)).digest, Digest::of(content));

    ASSERT_FALSE(files::replace(saved, "stale"));
    // The server will not continue after the 5 bytes of "stale", so these have to be replaced by
    // the file, not extended with it.
    server.inject("file", Fault::NoRanges);
    EXPECT_EQ(fetch(job(true)).error, "");
    EXPECT_EQ(files::read(saved), content);
}

TEST_F(Web, EveryFailureHasItsText) {
    for (const auto& [fault, error] : {std::pair{Fault::NotFound, "HTTP 404"},
                                       {Fault::ServerError, "HTTP 500"},
                                       {Fault::Longer, "size error"}}) {
        server.inject("file", fault);
        EXPECT_EQ(fetch(job()).error, error);
    }
    server.heal();

    auto diskFull = job();
    // On Linux this device refuses writes as a full disk would.
    diskFull.savePath = "/dev/full";
    EXPECT_THAT(fetch(diskFull).error, StartsWith("write error"));
    // The first address names a file that does exist, so its scheme has to be what is refused. The
    // second has to fail to connect.
    for (const std::string& url :
         {"file://" + (server.folder() / "file").string(), std::string("http://127.0.0.1:1/")}) {
        auto elsewhere = job();
        elsewhere.url = url;
        EXPECT_NE(fetch(elsewhere).error, "") << url;
    }

    server.inject("file", Fault::Stall);
    Http::instance().timeout = std::chrono::milliseconds(50);
    EXPECT_THAT(fetch(job()).error, HasSubstr("Timeout"));
}

TEST_F(Web, OneDownloadRunsAtATimeAndDiesWithItsOwner) {
    auto owner = std::make_unique<WebDownload>();
    EXPECT_TRUE(owner->Download(job()));
    EXPECT_FALSE(owner->Download(job()));
    // The request is still pending here. Its onDone captures the fixture, not the owner, so an
    // empty result shows that the callback was dropped.
    owner.reset();
    settle();
    EXPECT_FALSE(result);
}

} // namespace
} // namespace jade
