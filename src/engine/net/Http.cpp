/*
 * Runs HTTP transfers through one curl multi handle. start sets up the session when needed, adds a
 * transfer and sends it off; curl then passes body pieces to the transfer whenever the session
 * performs, and a finished transfer is only marked as ended. Progress and completion wait for
 * poll, which calls them outside curl's own functions, so they may start further requests. poll
 * also ends transfers that stay silent too long and drops those whose owner has gone.
 */
#include "engine/net/Http.h"

#include "engine/core/Failure.h"
#include "engine/core/Guard.h"

#include <curl/curl.h>

#include <algorithm>

namespace jade {

namespace {

using Stopwatch = std::chrono::steady_clock; // The network keeps real time, whatever the game's clock does.

constexpr long maxRedirects = 5;
constexpr long receiveBufferSize = 256 << 10;

// Works byte by byte: a space becomes %20, and a letter of two UTF-8 bytes becomes two groups. The
// cast keeps a negative char from being printed with a minus sign.
std::string escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || kept.find(c) != kept.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

// The colon belongs to the prefix, so a longer host name that merely begins with "localhost" does
// not match.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

bool isSuccess(long status) {
    return status / 100 == 2;
}

} // namespace

/// One request, from its start to its last callback.
class Http::Transfer {
public:
    // hasOwner_ must read the member, as the parameter has been moved from by then; that relies on
    // request_ being declared before it. curl is given `this`, so the object must stay at its
    // address.
    Transfer(CURLM* multi, HttpRequest request)
        : multi_(multi), request_(std::move(request)), hasOwner_(request_.onDone.owner() != nullptr) {
        ensure(easy_, "cannot start a transfer");
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_BUFFERSIZE, receiveBufferSize);
        set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(request_.resumeFrom));
        set(CURLOPT_WRITEFUNCTION, &Transfer::write);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        // curl does not copy the form, so the pointer must lead into request_, which lives as long
        // as the handle.
        if (request_.form) set(CURLOPT_POSTFIELDS, request_.form->c_str());
        if (isLoopback(request_.url)) set(CURLOPT_PROXY, ""); // No proxy can reach this machine's own ports.
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    static Transfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    // A callback that never had an owner does not count as abandoned.
    bool abandoned() const { return hasOwner_ && !request_.onDone; }
    bool ended() const { return ended_; }
    Stopwatch::duration silence() const { return Stopwatch::now() - lastHeard_; }

    // Only the first call counts, so a later result cannot replace the one already noted.
    void end(CURLcode result) {
        if (std::exchange(ended_, true)) return;
        response_.status = status();
        // The status goes first, because take refuses the body of an unsuccessful answer: a 404
        // with a body ends as CURLE_WRITE_ERROR, yet should read "HTTP 404".
        if (response_.status != 0 && !isSuccess(response_.status))
            response_.error = fmt::format("HTTP {}", response_.status);
        else if (result != CURLE_OK)
            response_.error =
                result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
    }

    void reportProgress() {
        if (reported_ == received_) return;
        reported_ = received_;
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        std::int64_t total = 0;
        // The server's length covers only the part still to come: resuming at 1000 with 500 bytes
        // left gives a total of 1500. An unknown length or an overflow gives 0.
        if (length < 0 || __builtin_add_overflow(request_.resumeFrom, length, &total)) total = 0;
        guard({"http", "progress"}, [&] { request_.onProgress(request_.resumeFrom + received_, total); });
    }

    void reportEnd() const {
        guard({"http", "completion"}, [this] { request_.onDone(response_); });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    long status() const {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    // curl passes 1 as the first size, so the second is the number of bytes. Returning a different
    // number makes curl break the transfer off.
    static std::size_t write(char* bytes, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->take({bytes, size}) ? size : 0;
    }

    // Only body bytes accepted here restart the clock behind silence. With onData nothing is
    // gathered, so maxBodySize does not apply.
    bool take(std::string_view bytes) {
        if (ended_ || abandoned() || !isSuccess(status())) return false;
        lastHeard_ = Stopwatch::now();
        received_ += std::ssize(bytes);
        if (request_.onData) return request_.onData(bytes);
        if (response_.body.size() + bytes.size() > maxBodySize) return false;
        response_.body += bytes;
        return true;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    HttpRequest request_;
    HttpResponse response_;
    bool hasOwner_;
    bool ended_ = false;
    std::int64_t received_ = 0;
    std::int64_t reported_ = 0;
    Stopwatch::time_point lastHeard_ = Stopwatch::now();
};

struct Http::Session {
    Session() {
        ensure(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, "the HTTP library did not start");
        multi = curl_multi_init();
        ensure(multi, "the HTTP library did not start");
    }
    ~Session() {
        // Each transfer takes its handle off the multi handle as it goes, so the transfers must go
        // first.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void perform() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).end(message->data.result);
    }

    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers;
};

Http::Http() = default;
Http::~Http() = default;

void Http::start(HttpRequest request) {
    if (!session_) session_ = std::make_unique<Session>();
    session_->transfers.push_back(std::make_shared<Transfer>(session_->multi, std::move(request)));
    session_->perform(); // Sent now, its answer can be there by the next frame.
}

void Http::get(std::string url, Callback<const HttpResponse&> onDone) {
    start({.url = std::move(url), .onDone = std::move(onDone)});
}

void Http::post(std::string url, const Fields& fields, Callback<const HttpResponse&> onDone) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", escape(name, "-._"), escape(value, "-._"));
    start({.url = std::move(url), .form = std::move(form), .onDone = std::move(onDone)});
}

void Http::poll() {
    if (!busy()) return;
    session_->perform();
    // The callbacks may start further transfers.
    for (auto& transfer : std::vector(session_->transfers)) {
        if (!transfer->ended() && transfer->silence() > timeout) transfer->end(CURLE_OPERATION_TIMEDOUT);
        // Progress precedes completion, so the last bytes are reported before onDone runs.
        if (!transfer->abandoned()) transfer->reportProgress();
        if (!transfer->ended() && !transfer->abandoned()) continue;
        // Erased before its callback runs, so busy no longer counts it there.
        std::erase(session_->transfers, transfer);
        transfer->reportEnd();
    }
}

bool Http::busy() const {
    return session_ && !session_->transfers.empty();
}

void Http::wait(std::chrono::milliseconds atMost) {
    // An ended transfer, perhaps finished within start, already has a result for poll to report,
    // so sleeping would only delay it.
    if (!busy() || std::ranges::any_of(session_->transfers, &Transfer::ended)) return;
    curl_multi_poll(session_->multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

std::string Http::escapePath(std::string_view path) {
    return escape(path, "-._/");
}

} // namespace jade
