#pragma once
// Every accessor of the catalogue with its parameters, for the tests that walk them all.
// Each entry binds the accessor through a member pointer of the exact type the game's
// callers rely on, so a changed name or parameter list fails to compile here.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localization/message_catalogue.h"

namespace catalogue_test {

enum class Kind { Int, Text };

struct Param {
    Kind kind;
    std::string_view name;
};

// One argument; an int parameter reads `number`, a text parameter `text`.
struct Arg {
    int number = 0;
    std::string_view text;
};

struct Accessor {
    std::string_view name;
    std::vector<Param> params;
    std::function<std::string(const MessageCatalogue&, std::span<const Arg>)> call;
};

#define NO_ARGS(Name)                                                              \
    Accessor{#Name, {}, [](const MessageCatalogue& c, std::span<const Arg>) {      \
                 std::string (MessageCatalogue::*f)() const = &MessageCatalogue::Name; \
                 return (c.*f)();                                                  \
             }}
#define INT_ARG(Name, p)                                                           \
    Accessor{#Name, {{Kind::Int, #p}}, [](const MessageCatalogue& c, std::span<const Arg> a) { \
                 std::string (MessageCatalogue::*f)(int) const = &MessageCatalogue::Name; \
                 return (c.*f)(a[0].number);                                       \
             }}
#define TEXT_ARG(Name, p)                                                          \
    Accessor{#Name, {{Kind::Text, #p}}, [](const MessageCatalogue& c, std::span<const Arg> a) { \
                 std::string (MessageCatalogue::*f)(std::string_view) const =      \
                     &MessageCatalogue::Name;                                      \
                 return (c.*f)(a[0].text);                                         \
             }}
#define TWO_INTS(Name, p, q)                                                       \
    Accessor{#Name, {{Kind::Int, #p}, {Kind::Int, #q}},                            \
             [](const MessageCatalogue& c, std::span<const Arg> a) {               \
                 std::string (MessageCatalogue::*f)(int, int) const = &MessageCatalogue::Name; \
                 return (c.*f)(a[0].number, a[1].number);                          \
             }}

inline const std::vector<Accessor>& AllAccessors() {
    static const std::vector<Accessor> all = {
        NO_ARGS(NoCardInPile),
        NO_ARGS(PutAKingHere),
        NO_ARGS(PutAnAce),
        NO_ARGS(ClickOnThePile),
        NO_ARGS(NoMoves),
        NO_ARGS(NoMoveToCancel),
        TEXT_ARG(ClickOnThe, card),
        NO_ARGS(NoAvailableCard),
        NO_ARGS(CardCantBeMoved),
        NO_ARGS(Put2cardsUp),
        TEXT_ARG(YouMustPutA, what),
        NO_ARGS(CantPutCardOnAce),
        NO_ARGS(OnlyAces),
        NO_ARGS(CantPutOnKing),
        NO_ARGS(OnlyKings),
        NO_ARGS(OfSpadeOr),
        NO_ARGS(OfHeartOr),
        NO_ARGS(NothingToReshuffle),
        NO_ARGS(WinningStreak),
        NO_ARGS(King),
        NO_ARGS(Jack),
        NO_ARGS(Ace),
        NO_ARGS(Queen),
        NO_ARGS(Nice),
        NO_ARGS(Cool),
        NO_ARGS(WellDone),
        NO_ARGS(MachineMode),
        NO_ARGS(OfHeart),
        NO_ARGS(OfDiamond),
        NO_ARGS(OfSpade),
        NO_ARGS(OfClub),
        NO_ARGS(Reinit),
        INT_ARG(CloseMany, n),
        NO_ARGS(CloseOne),
        NO_ARGS(Draw3),
        NO_ARGS(Heart),
        NO_ARGS(Spade),
        NO_ARGS(Club),
        NO_ARGS(Diamond),
        TEXT_ARG(LessThanMinute, n),
        NO_ARGS(PatienceMode),
        TEXT_ARG(MoreThanPoints, pts),
        TEXT_ARG(LessThanMoves, moves),
        NO_ARGS(ThreeCardMode),
        NO_ARGS(TimeIsOut),
        NO_ARGS(DailyChallengeWon),
        INT_ARG(GainMoreCoins, n),
        INT_ARG(WatchVideoForCoins, n),
        NO_ARGS(Coin),
        INT_ARG(YounFoundCoins, c),
        NO_ARGS(Congrats),
        TWO_INTS(ChestVideo, n, m),
        TWO_INTS(ChestNoVideo, n, m),
        INT_ARG(FoundATotal, n),
        INT_ARG(YouWon, n),
        NO_ARGS(GreatChoice),
        INT_ARG(BuyFor, n),
        NO_ARGS(CoinStore),
        NO_ARGS(NotEnough),
        TEXT_ARG(ToUnlockDeck, n),
        NO_ARGS(Store),
        TEXT_ARG(ToUnlockBG, n),
        TEXT_ARG(ToUnlockFace, n),
        NO_ARGS(UnlockBronze),
        NO_ARGS(UnlockSilver),
        NO_ARGS(UnlockGold),
        NO_ARGS(UnlockSapphire),
        NO_ARGS(UnlockDiamond),
        NO_ARGS(ChoseBetween),
        NO_ARGS(RightHanded),
        NO_ARGS(Inbox),
        NO_ARGS(ClickOnOptions),
        NO_ARGS(TurnSound),
        NO_ARGS(TurnMusic),
        NO_ARGS(TurnHelp),
        NO_ARGS(TurnHint),
        NO_ARGS(TurnCongrats),
        NO_ARGS(TurnOneTouch),
        NO_ARGS(TurnTime),
        NO_ARGS(TurnWinAnimations),
        NO_ARGS(TurnExternalNotifications),
        NO_ARGS(StorePageNotAvailable),
        NO_ARGS(Pause),
        NO_ARGS(GameType1),
        NO_ARGS(GameType2),
        NO_ARGS(GameType3),
        NO_ARGS(GameType4),
        NO_ARGS(LoadingRace),
        NO_ARGS(Global),
        NO_ARGS(Local),
        NO_ARGS(Friends),
        NO_ARGS(AllTime),
        NO_ARGS(ThisMonth),
        NO_ARGS(ThisWeek),
        NO_ARGS(CouldNotLoadData),
        NO_ARGS(FacebookFriendsInvited),
        NO_ARGS(NotAbleToConnectWithFacebook),
        NO_ARGS(Connect),
        NO_ARGS(Connecting),
        NO_ARGS(Tuto1),
        NO_ARGS(Tuto2),
        NO_ARGS(Tuto3),
        NO_ARGS(Tuto4),
        NO_ARGS(Tuto5),
        NO_ARGS(Tuto6),
        NO_ARGS(Tuto7),
        NO_ARGS(Tuto8),
        NO_ARGS(Tuto9),
        NO_ARGS(Tuto10),
        NO_ARGS(Tuto11),
        NO_ARGS(Tuto12),
        NO_ARGS(MsgCongrats1),
        NO_ARGS(MsgCongrats2),
        NO_ARGS(MsgCongrats3),
        NO_ARGS(MsgCongrats4),
        NO_ARGS(MsgCongrats5),
        NO_ARGS(MsgCongrats6),
        NO_ARGS(MsgCongrats7),
        NO_ARGS(MsgCongrats8),
        NO_ARGS(MsgHello),
        NO_ARGS(MsgPurchase),
        NO_ARGS(MsgHelp),
        NO_ARGS(MsgUnderstood),
        NO_ARGS(MsgCompete1),
        NO_ARGS(MsgCompete2),
        NO_ARGS(DirectMsgExit),
        NO_ARGS(DirectMsgThreeCards),
        NO_ARGS(Notif1),
        NO_ARGS(Notif2),
        NO_ARGS(Notif3),
        NO_ARGS(Notif4),
        NO_ARGS(Notif5),
        NO_ARGS(Notif6),
        NO_ARGS(Notif7),
        NO_ARGS(Notif8),
    };
    return all;
}

#undef NO_ARGS
#undef INT_ARG
#undef TEXT_ARG
#undef TWO_INTS

}  // namespace catalogue_test
