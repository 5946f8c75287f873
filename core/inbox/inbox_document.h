#pragma once
// The inbox document under "msg": a JSON array of messages, oldest first, only ever appended
// to, so an element's index never changes. Every change reads the stored text, changes it and
// stores it whole in one step.
//
//   studio message  {"from": "mivra", "msg": text}            ("mid" too when the server sent it)
//   player message  {"from": "user", "msg": text, "sent": "no"}  ("yes" once the server took it,
//                                                               "refused" once it turned it down)
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"

namespace inbox {

// The stored document; "[]" when absent. Text that is not a JSON array reads as empty.
engine::Json ReadDocument();

// Appends one element and stores the document; returns its index. An unreadable stored text is
// first kept under "msgUnreadable" (a JSON array of such texts), so the append loses nothing.
int Append(engine::Json element);
int AppendStudioMessage(std::string_view text);
int AppendPlayerMessage(std::string_view text);

// Sets element idx's "sent" to `mark` when the stored document has that element with a "sent"
// member; false when nothing was written.
bool MarkSent(int idx, std::string_view mark);

// The "mid" of the newest element that has a non-null one, as an integer (0 for a text that is
// no number); 0 when none has one.
int NewestServerId(const engine::Json& document);

// A player's message that the server has not taken yet ("sent" is "no").
struct Unsent {
    int index = 0;
    std::string text;
};
std::vector<Unsent> UnsentMessages(const engine::Json& document);

// One bubble of the feed.
struct Bubble {
    bool fromUser = false;
    std::string text;
};
// The newest `limit` messages, oldest first. Elements that are not objects show nothing.
std::vector<Bubble> FeedTail(const engine::Json& document, std::size_t limit);

// The player's messages are those whose "from" is exactly "user".
bool IsFromUser(const engine::Json& element);

}  // namespace inbox
