/*
 * Drives the process-wide HTTP client against servers that each test starts on the loopback
 * interface, and checks how success, refusal, timeout, cancellation and size limits end up in a
 * reply. A request starts in get(), which hands back a shared reply, and poll() carries it to
 * done, so the tests alternate between starting requests and waiting in wait_for(). The client
 * outlives the single tests, so the fixture cancels what is left over and the pending() counts
 * begin at zero. The last tests check the query escaping, byte by byte and then through a live
 * server.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using engine::Http;
using engine::HttpReply;
using Clock = std::chrono::steady_clock;

namespace {

// A loopback server on a free port, on its own thread, for the length of a test.
class Loopback {
public:
    // Takes the server from outside so that a TLS server can be given the same routes. The routes
    // are registered before the thread starts, so no request can arrive ahead of its handler.
    explicit Loopback(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        auto& s = *server_;
        s.set_keep_alive_max_count(1);  // lets stop() return at once
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Answers after 300 naps of 10 ms, about three seconds, which is longer than the limits
        // that the timeout tests set. The flag is read between naps so that the destructor need
        // not sit out the rest.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        // Handlers run on the server's threads while the test reads the same two strings, hence
        // the lock. The raw target and the decoded parameter are stored separately, so that a test
        // can check what was sent as well as what it means.
        s.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            last_target_ = req.target;
            last_m_ = req.get_param_value("m");
            res.set_content(req.target, "text/plain");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Exceeds the client's cap by 1024 bytes, whatever the cap is set to.
            res.set_content(std::string(Http::kMaxReplyBytes + 1024, 'x'), "application/octet-stream");
        });
        // Binding happens here and not on the thread, so the port is known before the constructor
        // returns.
        port_ = s.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() before the accept loop runs would be lost, leaving the loop running for good.
        for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: the flag releases a handler still napping in /slow, stop() ends the
    // accept loop, and join() waits for the thread. Destroying a std::thread that is still
    // joinable would terminate the process, and the handlers use members that must outlive them.
    ~Loopback() {
        stopping_ = true;
        server_->stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string last_target() {
        std::lock_guard lock(mutex_);
        return last_target_;
    }
    std::string last_m() {
        std::lock_guard lock(mutex_);
        return last_m_;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    // Stays empty until the constructor body starts it, by which time the members declared below
    // it exist too.
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::mutex mutex_;
    std::string last_target_, last_m_;
};

// Polls as the frame loop would until the replies are done, for at most five seconds.
bool wait_for(const std::vector<std::shared_ptr<const HttpReply>>& replies) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        // Replies only complete inside poll(), so sleeping without this call would run into the
        // deadline. An empty list counts as done after one pass.
        Http::instance().poll();
        bool all = true;
        for (const auto& r : replies) all = all && r->done;
        if (all) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
bool wait_for(const std::shared_ptr<const HttpReply>& r) { return wait_for(std::vector{r}); }

// A port on which nothing listens: bound, then released.
int closed_port() {
    // The port in addr is left at zero, which makes the kernel choose a free one; getsockname()
    // then reads back which it was. It comes in network byte order, so it is swapped before it
    // goes into a URL.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpTest : public testing::Test {
protected:
    // A failed ASSERT leaves a test early with requests still running. Without this they would be
    // counted by pending() in the next test.
    void TearDown() override { Http::instance().cancel_all(); }
};

}  // namespace

TEST_F(HttpTest, GetStartsAtOnceAndCompletesInPoll) {
    Loopback server;
    auto r = Http::instance().get(server.url("/hello"));
    EXPECT_FALSE(r->done) << "completion happens in poll(), never inside get()";
    EXPECT_EQ(Http::instance().pending(), 1u);
    ASSERT_TRUE(wait_for(r));
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->text, "hello there");
    EXPECT_EQ(r->error, "");
    EXPECT_EQ(Http::instance().pending(), 0u);
}

// The transfer itself works here, yet ok is false: a reply can carry a status and a body and still
// count as failed.
TEST_F(HttpTest, AnErrorStatusFailsButKeepsTheText) {
    Loopback server;
    auto r = Http::instance().get(server.url("/missing"));
    ASSERT_TRUE(wait_for(r));
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->text, "no such page");
    EXPECT_NE(r->error.find("404"), std::string::npos) << r->error;
}

TEST_F(HttpTest, RedirectsAreFollowedWithinLimits) {
    Loopback server;
    auto followed = Http::instance().get(server.url("/redirect"));
    auto looping = Http::instance().get(server.url("/loop"));
    // The handler redirects to a file: address, so following it would mean reading a local file
    // and not asking a server.
    auto to_file = Http::instance().get(server.url("/to-file"));
    ASSERT_TRUE(wait_for({followed, looping, to_file}));
    EXPECT_TRUE(followed->ok);
    EXPECT_EQ(followed->text, "hello there");
    EXPECT_FALSE(looping->ok);
    EXPECT_NE(looping->error.find("redirect"), std::string::npos) << looping->error;
    EXPECT_FALSE(to_file->ok) << "a redirect may not leave http and https";
    EXPECT_NE(to_file->text, "root") << to_file->text;
    EXPECT_EQ(to_file->text.find("root:"), std::string::npos);
}

TEST_F(HttpTest, ARefusedConnectionGivesErrorText) {
    auto r = Http::instance().get("http://127.0.0.1:" + std::to_string(closed_port()) + "/messages");
    ASSERT_TRUE(wait_for(r));
    EXPECT_FALSE(r->ok);
    // Status 0 stands for no HTTP answer at all, unlike the 404 case, where the server did reply.
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpTest, ASlowServerTimesOut) {
    Loopback server;
    const auto start = Clock::now();
    auto r = Http::instance().get(server.url("/slow"), 0.3);
    ASSERT_TRUE(wait_for(r));
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(r->ok);
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    // The lower bound shows that the client really waited for its 0.3 seconds, with a little slack
    // for timers. The upper one lies below the three seconds /slow needs, so the end cannot have
    // come from the server's answer.
    EXPECT_GE(elapsed, 0.25);
    EXPECT_LT(elapsed, 2.0);
}

TEST_F(HttpTest, BadAddressesFailWithoutAServer) {
    // These three fail inside get() itself, so done is checked without a single poll(). The line
    // break in the last one would end the request line early and turn the rest of the address into
    // a header.
    for (const std::string url : {"", "http://127.0.0.1/a b", "http://127.0.0.1/\r\nX-Injected: 1"}) {
        SCOPED_TRACE(url);
        auto r = Http::instance().get(url);
        EXPECT_TRUE(r->done) << "completes at once";
        EXPECT_FALSE(r->ok);
        EXPECT_FALSE(r->error.empty());
    }
    EXPECT_EQ(Http::instance().pending(), 0u);

    auto file = Http::instance().get("file:///etc/passwd");
    auto nonsense = Http::instance().get("not even a url");
    // Unlike the addresses above, these two may complete either in get() or in a later poll();
    // wait_for() accepts both.
    ASSERT_TRUE(wait_for({file, nonsense}));
    EXPECT_FALSE(file->ok);
    EXPECT_EQ(file->text, "") << "only http and https are spoken";
    EXPECT_FALSE(nonsense->ok);
    EXPECT_FALSE(nonsense->error.empty());
}

// Requests 0 and 3 go to /missing and the other four to /hello, so a reply handed to the wrong
// request would show up as a wrong status. All six are pending before the first poll().
TEST_F(HttpTest, ManyRequestsRunSideBySide) {
    Loopback server;
    std::vector<std::shared_ptr<const HttpReply>> replies;
    // Six: the test server's listen queue holds only a few connections at once.
    for (int i = 0; i < 6; ++i) replies.push_back(Http::instance().get(server.url(i % 3 ? "/hello" : "/missing")));
    EXPECT_EQ(Http::instance().pending(), 6u);
    ASSERT_TRUE(wait_for(replies));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(replies[i]->status, i % 3 ? 200 : 404) << i;
}

TEST_F(HttpTest, CancelAllCompletesEveryReply) {
    Loopback server;
    auto a = Http::instance().get(server.url("/slow"));
    auto b = Http::instance().get(server.url("/slow"));
    // One poll() gets the transfers going, so that the cancellation meets running requests. After
    // cancel_all() the replies are done without another poll().
    Http::instance().poll();
    Http::instance().cancel_all();
    EXPECT_EQ(Http::instance().pending(), 0u);
    for (const auto& r : {a, b}) {
        EXPECT_TRUE(r->done);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->error, "cancelled");
    }
    Http::instance().poll();  // nothing left to touch
}

TEST_F(HttpTest, AnOversizedReplyIsCutOff) {
    Loopback server;
    auto r = Http::instance().get(server.url("/big"));
    ASSERT_TRUE(wait_for(r));
    EXPECT_FALSE(r->ok);
    EXPECT_NE(r->error.find("larger"), std::string::npos) << r->error;
    EXPECT_LE(r->text.size(), Http::kMaxReplyBytes);
}

// The body is 11 bytes long. A limit of 5 cuts it off, and a limit of exactly 11 lets it through,
// so only going beyond the limit is an error. With keep_body off, the limit of 5 no longer matters
// and the text stays empty.
TEST_F(HttpTest, LimitsOfOneRequest) {
    Loopback server;
    engine::HttpLimits small;
    small.max_body = 5;
    engine::HttpLimits exact;
    exact.max_body = 11;  // "hello there"
    engine::HttpLimits dropped;
    dropped.max_body = 5;
    dropped.keep_body = false;
    auto cut = Http::instance().get(server.url("/hello"), small);
    auto fits = Http::instance().get(server.url("/hello"), exact);
    auto unread = Http::instance().get(server.url("/hello"), dropped);
    ASSERT_TRUE(wait_for({cut, fits, unread}));
    EXPECT_FALSE(cut->ok);
    EXPECT_NE(cut->error.find("larger than 5 bytes"), std::string::npos) << cut->error;
    EXPECT_TRUE(fits->ok) << fits->error;
    EXPECT_EQ(fits->text, "hello there");
    EXPECT_TRUE(unread->ok) << "a dropped body is never too long";
    EXPECT_EQ(unread->text, "");
}

TEST_F(HttpTest, AConnectionThatIsNeverAcceptedTimesOutOnTheConnectLimit) {
    // A listener with a zero backlog that never accepts: once two connections wait in its queue,
    // the kernel drops further handshakes and a new connection hangs in connect.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    // The sockets are non-blocking because the handshake that no longer fits the queue would
    // otherwise hang the test in connect(). They stay open until the request has ended, since they
    // are what keeps the queue full.
    for (int i = 0; i < 3; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(fd);
    }
    // Gives the kernel time to queue the handshakes before the real request arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    engine::HttpLimits limits;
    // The two limits are far apart so that the elapsed time tells which one struck: an end before
    // 2.0 seconds can come from the 0.3 second connect limit but not from the total of 4. The
    // total also stays below the five seconds that wait_for() allows.
    limits.total_seconds = 4;
    limits.connect_seconds = 0.3;
    const auto start = Clock::now();
    auto r = Http::instance().get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", limits);
    ASSERT_TRUE(wait_for(r));
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    for (int fd : fillers) close(fd);
    close(listener);
    EXPECT_FALSE(r->ok);
    EXPECT_LT(elapsed, 2.0) << r->error;
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_NE(r->error.find("onnect"), std::string::npos) << r->error;
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    // A throw-away self-signed certificate for 127.0.0.1.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The start lies a minute back and the end an hour ahead, so the dates give no reason to
    // refuse the certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers the fields set
    // before it.
    X509_set_issuer_name(cert, name);
    ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);
    auto tls = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references to the certificate and key, so the test
    // gives up its own here.
    X509_free(cert);
    EVP_PKEY_free(key);
    ASSERT_TRUE(tls->is_valid());

    Loopback server(std::move(tls));
    auto r = Http::instance().get(server.url("/hello", "https"));
    ASSERT_TRUE(wait_for(r));
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->text, "") << "no reply is read from a server that failed verification";
    EXPECT_NE(r->error.find("certificate"), std::string::npos) << r->error;
}

TEST(EscapeQueryValue, TheGamesOwnRule) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes a plus sign, hex digits are lower case, and a character beyond ASCII is
    // escaped one UTF-8 byte at a time, as é gives c3 and a9.
    const Case cases[] = {
        {"", ""},
        {"Hi, 3 cards?", "Hi%2c+3+cards%3f"},
        {"a+b=c & d?", "a%2bb%3dc+%26+d%3f"},
        {"é", "%c3%a9"},
        {"日本", "%e6%97%a5%e6%9c%ac"},
        {"line\nbreak\ttab", "line%0abreak%09tab"},
        {"\x7f", "%7f"},
        {"keep-these._*()~ AZaz09", "keep-these._*()~+AZaz09"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::escape_query_value(c.text), c.escaped);
    }
}

TEST(EscapeQueryValue, EveryByteFollowsTheRule) {
    const std::string reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    // Guards the literal above, where a lost backslash or character would quietly weaken the loop.
    ASSERT_EQ(reserved.size(), 25u);
    for (int b = 0; b < 256; ++b) {
        // Built with a length so that byte 0 gives a string of one byte; a plain C string would be
        // empty.
        const std::string in(1, static_cast<char>(b));
        const std::string out = engine::escape_query_value(in);
        // Room for the percent sign, two digits and the terminator: byte 10 gives "%0a".
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02x", b);
        if (b == ' ')
            EXPECT_EQ(out, "+");
        else if (b < 0x20 || b > 0x7e || reserved.find(static_cast<char>(b)) != std::string::npos)
            EXPECT_EQ(out, hex) << b;
        else
            EXPECT_EQ(out, in) << b;
    }
}

TEST_F(HttpTest, AnEscapedValueReachesTheServerIntact) {
    Loopback server;
    const std::string text = "a+b=c & d? é 日本 \"quoted\" <tag> 100% #1";
    auto r = Http::instance().get(server.url("/echo?u=abc_123.5&m=" + engine::escape_query_value(text) + "&g=klondike"));
    ASSERT_TRUE(wait_for(r));
    ASSERT_TRUE(r->ok) << r->error;
    // The escaped text has to pass through the client unchanged, neither escaped a second time nor
    // normalised. The g parameter after it would be misread if the ampersand in the value had
    // split the query.
    EXPECT_EQ(server.last_target(),
              "/echo?u=abc_123.5&m=a%2bb%3dc+%26+d%3f+%c3%a9+%e6%97%a5%e6%9c%ac+%22quoted%22+%3ctag%3e+100%25+%231"
              "&g=klondike");
    // Decoding on the server must give back the original, including the plus sign that was in the
    // text, which arrives as %2b and so differs from an encoded space.
    EXPECT_EQ(server.last_m(), text);
}
