#pragma once
// The studio's message server: the poll that fetches the studio's messages for this device and
// the send of a player's message, both HTTP GETs on the engine's asynchronous client.
//
// The requests belong to a process-wide client on an object kept across scene loads, so a new
// game started while a request is under way loses neither its reply nor its "sent" mark.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "engine/platform/json.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace message_server {

// The server's name for this game: the application identifier's third part, or the last of fewer,
// in lower case.
std::string GameName(std::string_view applicationIdentifier);

// base + "/messages/usercheckmsg.php?u=" + device id + "&mid=" + mid
std::string PollUrl(std::string_view base, std::string_view deviceId, int mid);
// base + "/messages/msgfromuser.php?u=" + device id + "&m=" + text + "&g=" + game name
std::string SendUrl(std::string_view base, std::string_view deviceId, std::string_view text, std::string_view game);
// Every value goes in through the game's query escaping, which leaves a generated device id
// and a valid game name byte for byte as they are.

// A reply longer than this, or with more messages than this, is cut.
inline constexpr std::size_t kMaxPollReplyBytes = 256 * 1024;
inline constexpr std::size_t kMaxMessagesPerPoll = 100;

// The messages of a poll reply worth keeping, in order, each {"msg": text, "mid": id as received}:
// objects with a text "msg" and a "mid" that is an integer of the int range, or a text (a text
// that is no number reads as 0 later). Anything else in the reply, and a reply that is not a JSON
// array, gives nothing. At most kMaxMessagesPerPoll.
std::vector<engine::Json> AcceptedMessages(std::string_view body);

// How a send ended: taken, to be tried again at a later launch, or turned down for good (an
// HTTP 4xx other than 408 and 429, which only ask to come back later).
enum class SendOutcome { Taken, TryLater, Refused };
SendOutcome OutcomeOf(const engine::HttpReply& reply);

}  // namespace message_server

// The process-wide client. Created on first use on an object of its own that survives scene
// loads; the inbox of the board scene starts its routines through it.
class MessageServerClient : public engine::Component {
public:
    static MessageServerClient& Instance();
    void on_destroy() override;

    // The poll of this process: waits a second, fetches what is newer than the stored messages,
    // appends it, tells the board's inbox, and sends what is still unsent.
    engine::Routine CheckForMessages();
    // Sends element idx's text; marks it "yes" when the server takes it, "refused" when it turns
    // it down. Does nothing while that element is already under way.
    void StartSend(std::string msg, int idx);
    // Sends every stored player's message still marked "no" that is not already under way.
    void SendRemainingMsg();

    bool SendInFlight(int idx) const { return inFlight_.count(idx) != 0; }
    std::size_t SendsInFlight() const { return inFlight_.size(); }

    // Time limits of every request; tests shorten them.
    static inline engine::HttpLimits pollLimits = {15, 5, message_server::kMaxPollReplyBytes, true};
    static inline engine::HttpLimits sendLimits = {15, 5, 0, false};

private:
    engine::Routine SendToServer(std::string msg, int idx);
    std::set<int> inFlight_;
};
