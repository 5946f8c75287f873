#pragma once
// The inbox and chat of the board scene: the studio's messages and the player's in one scroll
// view of bubbles, the input field and send button, the badge on the board's inbox button, the
// automatic studio messages, the chat's hidden commands and replies, and the debug screen.
// One per board scene; the history lives in the preference store ("msg") and outlives it.
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class CoreMenuManagerQuillmere;
class CoreBoard;
class GameManagerScript;

class CoreMessageQuillmere : public engine::Component {
public:
    // The start-up: the first messages and the poll once per process, and the badge.
    void on_create() override;
    void on_destroy() override;
    // The inbox of the loaded board scene, if any.
    static CoreMessageQuillmere* Current();

    void OpenMessage();
    void CloseMsg();
    void SendMsg();
    void ClickOnNoMoreMessage();
    // The studio's congratulation at 10, 50, 100, 200, 300, 400 and 500 games won.
    void CongratulateUserThroughInbox(int howmanywongames);
    // The note after the first purchase: 1 while fewer than 16 items are owned, else 2.
    void Purchase(int howmanypurchase);
    // A studio message without the badge (the chat's replies).
    void SendMsgDirectly(const std::string& directAnswer);
    // Builds the bubbles once per scene; true rebuilds them.
    void CreateMsgFeed(bool sendMsgDirectly);
    void FirstMessageEver();
    void SendNeedHelpMsg();
    void SaveThenSend(const std::string& msg);
    engine::Routine OpeningMessage(bool initialization);
    engine::Routine ClosingMsg();

    // The message server; the requests run on the process-wide client, so a new game started
    // meanwhile loses nothing.
    void CheckForMessages();
    void SendToServer(const std::string& msg, int idx);
    void SendRemainingMsg();

    // The chat's commands and keyword replies; true when the text was a command.
    bool DebugMsg(const std::string& msg);
    void OpenDebugScreen();
    void CloseDebugScreen();
    void IncreaseSeconds();
    void DecreaseSeconds();
    void IncreaseCoins();
    void DecreaseCoins();
    void IncreaseRace();
    void DecreaseRace();

    // Scene values.
    CoreMenuManagerQuillmere* menu = nullptr;
    CoreBoard* coreBoardScript = nullptr;
    engine::Object* notification = nullptr;  // the badge on the board's inbox button
    GameManagerScript* gameManagerScript = nullptr;
    engine::Template templateMsgUser, templateMsgMivra;
    engine::Button* noMoreMessage = nullptr;
    engine::Text* noMoreMessageText = nullptr;
    engine::Object* MsgContainer = nullptr;
    engine::Object* MsgBg = nullptr;
    engine::Object* MsgBody = nullptr;
    engine::Object* ListOfMsg = nullptr;
    engine::InputField* InputMsg = nullptr;
    engine::Object* debugScreen = nullptr;
    engine::Object* debugScreenBg = nullptr;
    engine::Object* logOutFb = nullptr;

    // State of this scene.
    bool hasClickOnNoMoreMessage = false;
    bool onMessage = false;
    bool msgFeedCreated = false;
    float padding_top = 0;
    float max_width_msg = 600;
    float max_ListOfMsg = 0;

    // The feed shows at most this many of the newest messages, so a long history never slows
    // the board down.
    static constexpr std::size_t kFeedLimit = 300;

private:
    // Adds one bubble at padding_top and moves padding_top below it; false label heights stay.
    void PlaceBubble(bool fromUser, const std::string& text, bool setLabelHeight);
    // The list's height and, when it is taller than its visible part, the newest at the bottom.
    void FitList(float width);
    void ShowNewestAtTheBottom();
    void SetBodyOffsets(float c);
    void AddInstallSeconds(int delta);
    void AddRacePoints(int delta);
};
