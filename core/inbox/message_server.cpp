#include "core/inbox/message_server.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/inbox/core_message_quillmere.h"
#include "core/inbox/core_static_function.h"
#include "core/inbox/inbox_document.h"
#include "core/store_keys.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"

namespace message_server {

std::string GameName(std::string_view applicationIdentifier) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = applicationIdentifier.find('.', start);
        parts.push_back(applicationIdentifier.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    std::string name(parts.size() >= 3 ? parts[2] : parts.back());
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::string PollUrl(std::string_view base, std::string_view deviceId, int mid) {
    return std::string(base) + "/messages/usercheckmsg.php?u=" + engine::escape_query_value(deviceId) +
           "&mid=" + std::to_string(mid);
}

std::string SendUrl(std::string_view base, std::string_view deviceId, std::string_view text, std::string_view game) {
    return std::string(base) + "/messages/msgfromuser.php?u=" + engine::escape_query_value(deviceId) +
           "&m=" + engine::escape_query_value(text) + "&g=" + engine::escape_query_value(game);
}

namespace {

bool InIntRange(double d) {
    return d >= static_cast<double>(std::numeric_limits<int>::min()) &&
           d <= static_cast<double>(std::numeric_limits<int>::max());
}

// An integer of the int range, or a text that is either no number or one of that range.
bool AcceptableId(const engine::Json& mid) {
    if (mid.is_number_integer() || mid.is_number_unsigned()) return InIntRange(mid.get<double>());
    if (mid.is_number_float()) {
        const double d = mid.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && InIntRange(d);
    }
    if (!mid.is_string()) return false;
    const std::string& s = mid.get_ref<const std::string&>();
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    const bool numeric = r.ptr == s.data() + s.size() && !s.empty();
    return !numeric || (r.ec == std::errc() && InIntRange(d));
}

}  // namespace

std::vector<engine::Json> AcceptedMessages(std::string_view body) {
    std::vector<engine::Json> out;
    if (body.size() > kMaxPollReplyBytes) return out;
    const engine::Json reply = engine::parse_json(body);
    if (!reply.is_array()) return out;
    for (const engine::Json& element : reply) {
        if (out.size() == kMaxMessagesPerPoll) break;
        const engine::Json& msg = engine::member(element, "msg");
        const engine::Json& mid = engine::member(element, "mid");
        if (!msg.is_string() || !AcceptableId(mid)) continue;
        engine::Json kept = engine::Json::object();
        kept["msg"] = msg;
        kept["mid"] = mid;
        out.push_back(std::move(kept));
    }
    return out;
}

SendOutcome OutcomeOf(const engine::HttpReply& reply) {
    if (reply.ok) return SendOutcome::Taken;
    if (reply.status >= 400 && reply.status < 500 && reply.status != 408 && reply.status != 429)
        return SendOutcome::Refused;
    return SendOutcome::TryLater;
}

}  // namespace message_server

MessageServerClient& MessageServerClient::Instance() {
    auto& world = engine::world();
    for (const auto& root : world.kept_roots())
        if (auto* client = root->get_component<MessageServerClient>(); client && !root->destroyed()) return *client;
    engine::Object* o = world.create("MessageServerClient");
    auto* client = o->add_component<MessageServerClient>();
    world.keep_across_loads(o);
    return *client;
}

void MessageServerClient::on_destroy() { inFlight_.clear(); }

namespace {

// Done once the reply is; the engine's frame loop moves it on. Built here, outside the routine:
// GCC 12 destroys a capturing lambda written inside a co_await expression twice, which would
// release the reply early.
engine::WaitAwaiter Await(std::shared_ptr<const engine::HttpReply> reply) {
    return engine::until([reply] { return reply->done; });
}

}  // namespace

engine::Routine MessageServerClient::CheckForMessages() {
    co_await engine::seconds(1);
    const std::string base = engine::settings().message_server;
    if (!base.empty()) {
        const int mid = inbox::NewestServerId(inbox::ReadDocument());
        auto reply = engine::Http::instance().get(
            message_server::PollUrl(base, CoreStaticFunction::Get_device_id(), mid), pollLimits);
        co_await Await(reply);
        // Read again now: the player may have written while the request was under way.
        const std::vector<engine::Json> messages =
            reply->ok ? message_server::AcceptedMessages(reply->text) : std::vector<engine::Json>();
        if (!messages.empty()) {
            engine::prefs().set_int(keys::kNotification, 1);
            for (const engine::Json& m : messages) {
                engine::Json element = engine::Json::object();
                element["from"] = "mivra";
                element["msg"] = m["msg"];
                element["mid"] = m["mid"];
                inbox::Append(std::move(element));
            }
            if (auto* inbox = CoreMessageQuillmere::Current(); inbox && inbox->notification)
                inbox->notification->set_active(true);
        }
    }
    if (auto* inbox = CoreMessageQuillmere::Current()) inbox->CreateMsgFeed(false);
    SendRemainingMsg();
}

void MessageServerClient::StartSend(std::string msg, int idx) {
    if (SendInFlight(idx)) return;
    start_routine(SendToServer(std::move(msg), idx));
}

engine::Routine MessageServerClient::SendToServer(std::string msg, int idx) {
    const std::string base = engine::settings().message_server;
    if (base.empty()) co_return;  // offline: the message stays unsent
    inFlight_.insert(idx);
    auto reply = engine::Http::instance().get(
        message_server::SendUrl(base, CoreStaticFunction::Get_device_id(), msg,
                                message_server::GameName(engine::Application::instance().identifier())),
        sendLimits);
    co_await Await(reply);
    inFlight_.erase(idx);
    switch (message_server::OutcomeOf(*reply)) {
        case message_server::SendOutcome::Taken: inbox::MarkSent(idx, "yes"); break;
        case message_server::SendOutcome::Refused: inbox::MarkSent(idx, "refused"); break;
        case message_server::SendOutcome::TryLater: break;
    }
}

void MessageServerClient::SendRemainingMsg() {
    if (!engine::prefs().has(keys::kMsg)) return;
    for (const inbox::Unsent& m : inbox::UnsentMessages(inbox::ReadDocument())) StartSend(m.text, m.index);
}
