#pragma once
// A message server on the loopback address for the inbox tests: it records every request it
// gets and answers the poll and the send as the test asks. Requests of the game reach nothing
// else: the fixture points the settings at this server only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/inbox/message_server.h"
#include "engine/net/http.h"
#include "engine/platform/settings.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"

class FakeMessageServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "[]";
        double stall_seconds = 0;  // waits this long before answering (cut short when the server stops)
    };
    struct Request {
        std::string path;
        std::string target;  // path and query as they arrived
        std::string u, m, g, mid;  // decoded query values
    };

    FakeMessageServer() {
        server_.set_keep_alive_max_count(1);
        server_.Get("/messages/usercheckmsg.php", [this](const httplib::Request& q, httplib::Response& r) {
            Serve(q, r, poll_);
        });
        server_.Get("/messages/msgfromuser.php", [this](const httplib::Request& q, httplib::Response& r) {
            Serve(q, r, send_);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeMessageServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void AnswerPoll(Answer a) {
        std::lock_guard lock(mutex_);
        poll_ = std::move(a);
    }
    void AnswerSend(Answer a) {
        std::lock_guard lock(mutex_);
        send_ = std::move(a);
    }
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<Request> Polls() { return Only("/messages/usercheckmsg.php"); }
    std::vector<Request> Sends() { return Only("/messages/msgfromuser.php"); }
    std::vector<std::string> SentTexts() {
        std::vector<std::string> texts;
        for (const auto& r : Sends()) texts.push_back(r.m);
        return texts;
    }

private:
    void Serve(const httplib::Request& q, httplib::Response& r, const Answer& which) {
        Answer a;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({q.path, q.target, q.get_param_value("u"), q.get_param_value("m"),
                                 q.get_param_value("g"), q.get_param_value("mid")});
            a = which;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(a.stall_seconds);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        r.status = a.status;
        r.set_content(a.body, "application/json");
    }
    std::vector<Request> Only(const std::string& path) {
        std::vector<Request> out;
        for (const auto& r : Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::mutex mutex_;
    Answer poll_, send_;
    std::vector<Request> requests_;
};

// Runs frames of the engine, as the game's frame loop does, until `done` holds, for at most
// `seconds` of real time; the HTTP client moves on between frames.
inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Runtime::instance().step(engine::kFixedDelta);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Short limits for the tests, the server's address in the settings, the HTTP client polled
// every frame; all put back afterwards.
class MessageServerScope {
public:
    explicit MessageServerScope(const std::string& base) : saved_(engine::settings()) {
        engine::settings().message_server = base;
        MessageServerClient::pollLimits.total_seconds = 1.5;
        MessageServerClient::pollLimits.connect_seconds = 1.5;
        MessageServerClient::sendLimits.total_seconds = 1.5;
        MessageServerClient::sendLimits.connect_seconds = 1.5;
        engine::Runtime::instance().add_early_hook([] { engine::Http::instance().poll(); });
    }
    ~MessageServerScope() {
        engine::Http::instance().cancel_all();
        engine::settings() = saved_;
        MessageServerClient::pollLimits = pollLimits_;
        MessageServerClient::sendLimits = sendLimits_;
    }

private:
    engine::Settings saved_;
    engine::HttpLimits pollLimits_ = MessageServerClient::pollLimits, sendLimits_ = MessageServerClient::sendLimits;
};
