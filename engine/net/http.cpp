#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

struct Http::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpReply> reply;
    std::string body;
    std::size_t max_body = Http::kMaxReplyBytes;
    bool keep_body = true;
    bool too_large = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Http::Transfer*>(user);
    const std::size_t n = size * count;
    if (!t->keep_body) return n;
    if (n > t->max_body || t->body.size() > t->max_body - n) {
        t->too_large = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

std::shared_ptr<const HttpReply> failed(std::string error) {
    auto r = std::make_shared<HttpReply>();
    r->error = std::move(error);
    r->done = true;
    return r;
}

// Milliseconds for curl, at least 1 and at most a day.
long to_ms(double seconds) { return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 86400000.0)); }

}  // namespace

Http& Http::instance() {
    static Http http;
    return http;
}

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

std::shared_ptr<const HttpReply> Http::get(const std::string& url, double timeout_seconds) {
    HttpLimits limits;
    limits.total_seconds = timeout_seconds;
    return get(url, limits);
}

std::shared_ptr<const HttpReply> Http::get(const std::string& url, const HttpLimits& limits) {
    if (url.empty()) return failed("empty URL");
    // Blanks and control characters have no place in an address; refusing them keeps a stray
    // line break from reaching the request line.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return failed("invalid URL: it contains blanks or control characters");
    if (!multi_) return failed("HTTP client unavailable");

    const double total = limits.total_seconds > 0 ? limits.total_seconds : HttpLimits{}.total_seconds;

    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) return failed("HTTP client unavailable");
    t->reply = std::make_shared<HttpReply>();
    t->max_body = limits.max_body;
    t->keep_body = limits.keep_body;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, to_ms(total));
    if (limits.connect_seconds > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, to_ms(limits.connect_seconds));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "quillmere/1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        return failed("HTTP client could not start the request");
    }
    std::shared_ptr<const HttpReply> reply = t->reply;
    transfers_.emplace(e, std::move(t));
    // Gets the connection going now; the rest happens in poll().
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    return reply;
}

void Http::finish(void* easy, int result) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);

    HttpReply& r = *t->reply;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.text = std::move(t->body);
    if (t->too_large) {
        r.error = "reply larger than " + std::to_string(t->max_body) + " bytes";
    } else if (result != CURLE_OK) {
        r.error = t->error[0] ? t->error : curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status < 200 || status >= 300) {
        r.error = "HTTP error " + std::to_string(status);
    }
    r.ok = r.error.empty();
    curl_easy_cleanup(t->easy);
    r.done = true;
}

void Http::poll() {
    if (!multi_ || transfers_.empty()) return;
    CURLM* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &queued))
        if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
    // Handles are removed only after the queue is read: removing one invalidates its message.
    for (auto [easy, result] : finished) finish(easy, result);
}

void Http::cancel_all() {
    auto transfers = std::move(transfers_);
    transfers_.clear();
    for (auto& [easy, t] : transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
        t->reply->error = "cancelled";
        t->reply->ok = false;
        t->reply->done = true;
    }
}

std::string escape_query_value(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    static constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string out;
    out.reserve(value.size() * 3);
    for (unsigned char c : value) {
        if (c == ' ') {
            out += '+';
        } else if (c < 0x20 || c > 0x7e || reserved.find(static_cast<char>(c)) != std::string_view::npos) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace engine
