#pragma once
// Asynchronous HTTP GET on libcurl's multi interface. Requests start at once and
// advance only in poll(), which the frame loop calls once per frame on the main
// thread, so nothing here blocks a frame or runs on another thread.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct HttpReply {
    bool done = false;  // set last, once the fields below are final
    bool ok = false;    // a 2xx reply; ok exactly when error is empty
    long status = 0;    // the HTTP status, 0 when no reply came
    std::string text;   // the reply body, also for an error status
    std::string error;  // what went wrong: curl's message, or "HTTP error 404" and the like
};

// Limits of one request.
struct HttpLimits {
    double total_seconds = 10;    // the whole transfer, connection included
    double connect_seconds = 0;   // up to the connection being made; 0: only the total limit
    std::size_t max_body = 16 * 1024 * 1024;  // a longer reply body fails the request
    bool keep_body = true;        // false: the body is read and dropped, only the outcome counts
};

class Http {
public:
    static Http& instance();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a GET and returns at once. TLS certificates are verified, redirects are followed
    // up to 5 times (http and https only) and the whole transfer is limited to timeout_seconds.
    // An empty or malformed address completes at once with an error.
    std::shared_ptr<const HttpReply> get(const std::string& url, double timeout_seconds = 10);
    std::shared_ptr<const HttpReply> get(const std::string& url, const HttpLimits& limits);
    // Advances every transfer without waiting and completes those that have finished.
    void poll();
    std::size_t pending() const { return transfers_.size(); }
    // Ends every transfer; each reply completes with the error "cancelled".
    void cancel_all();

    // Reply bodies beyond this size are cut off with an error, unless the limits say otherwise.
    static constexpr std::size_t kMaxReplyBytes = HttpLimits{}.max_body;

    struct Transfer;  // one request in flight; internal

private:
    Http();
    void finish(void* easy, int result);

    void* multi_ = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
};

// The game's escaping of a query value: UTF-8 bytes; space becomes "+"; bytes below 0x20 or
// above 0x7E and the characters @&;:<>=?"'/\!#%+$,{}|^[]` become "%" and two lower-case hex
// digits; everything else stays as it is. "Hi, 3 cards?" gives "Hi%2c+3+cards%3f".
std::string escape_query_value(std::string_view value);

}  // namespace engine
