#pragma once
// Every message the game shows while it runs, in the current language. Each accessor is
// a pure function of `language` and its arguments: the text of that language when the
// catalogue has one, else the English text. Nothing is cached, so a change of language
// applies from the next call. The texts live in localization/data/*.tsv and are compiled
// into tables at build time; an accessor allocates nothing but the text it returns.
//
// Integers are written as plain decimal digits with a minus sign when negative. Text
// arguments are inserted unchanged; a default-constructed view stands for a missing one
// and counts as the empty text.
#include <string>
#include <string_view>

#include "localization/languages.h"

class MessageCatalogue {
public:
    // One of SupportedLanguages in normal play; any other value reads as English.
    std::string language = "English";

    // Board help bar and explanations of refused moves.
    std::string NoCardInPile() const;
    std::string PutAKingHere() const;
    std::string PutAnAce() const;
    std::string ClickOnThePile() const;
    std::string NoMoves() const;
    std::string NoMoveToCancel() const;
    std::string ClickOnThe(std::string_view card) const;
    std::string NoAvailableCard() const;
    std::string CardCantBeMoved() const;
    std::string Put2cardsUp() const;
    std::string YouMustPutA(std::string_view what) const;
    std::string CantPutCardOnAce() const;
    std::string OnlyAces() const;
    std::string CantPutOnKing() const;
    std::string OnlyKings() const;
    std::string OfSpadeOr() const;
    std::string OfHeartOr() const;
    // The magic hand finds no face-down card or no card in the pile to exchange.
    std::string NothingToReshuffle() const;

    // Card words and board congratulations. A card's name is its value word (or its digits)
    // followed directly by its suit phrase, which brings its own separator.
    std::string WinningStreak() const;
    std::string King() const;
    std::string Jack() const;
    std::string Ace() const;
    std::string Queen() const;
    std::string Nice() const;
    std::string Cool() const;
    std::string WellDone() const;
    std::string MachineMode() const;
    std::string OfHeart() const;
    std::string OfDiamond() const;
    std::string OfSpade() const;
    std::string OfClub() const;

    // Lose and win screens, reset of the statistics.
    std::string Reinit() const;
    std::string CloseMany(int n) const;
    std::string CloseOne() const;
    std::string Draw3() const;
    std::string Heart() const;
    std::string Spade() const;
    std::string Club() const;
    std::string Diamond() const;
    std::string LessThanMinute(std::string_view n) const;
    std::string PatienceMode() const;
    std::string MoreThanPoints(std::string_view pts) const;
    std::string LessThanMoves(std::string_view moves) const;
    std::string ThreeCardMode() const;
    std::string TimeIsOut() const;
    std::string DailyChallengeWon() const;

    // Coins, chests and rewards.
    std::string GainMoreCoins(int n) const;
    std::string WatchVideoForCoins(int n) const;
    std::string Coin() const;
    std::string YounFoundCoins(int c) const;
    std::string Congrats() const;
    std::string ChestVideo(int n, int m) const;
    std::string ChestNoVideo(int n, int m) const;
    std::string FoundATotal(int n) const;
    std::string YouWon(int n) const;

    // Store and unlocking of skins.
    std::string GreatChoice() const;
    std::string BuyFor(int n) const;
    std::string CoinStore() const;
    std::string NotEnough() const;
    std::string ToUnlockDeck(std::string_view n) const;
    std::string Store() const;
    std::string ToUnlockBG(std::string_view n) const;
    std::string ToUnlockFace(std::string_view n) const;
    std::string UnlockBronze() const;
    std::string UnlockSilver() const;
    std::string UnlockGold() const;
    std::string UnlockSapphire() const;
    std::string UnlockDiamond() const;

    // Descriptions of the options.
    std::string ChoseBetween() const;
    std::string RightHanded() const;
    std::string Inbox() const;
    std::string ClickOnOptions() const;
    std::string TurnSound() const;
    std::string TurnMusic() const;
    std::string TurnHelp() const;
    std::string TurnHint() const;
    std::string TurnCongrats() const;
    std::string TurnOneTouch() const;
    std::string TurnTime() const;
    std::string TurnWinAnimations() const;
    std::string TurnExternalNotifications() const;
    // The rate-us prompt could not open the application's store page.
    std::string StorePageNotAvailable() const;

    // Game-type names (GameType1 is game type 0) and the dialogue title.
    std::string Pause() const;
    std::string GameType1() const;
    std::string GameType2() const;
    std::string GameType3() const;
    std::string GameType4() const;

    // Race screen and social texts.
    std::string LoadingRace() const;
    std::string Global() const;
    std::string Local() const;
    std::string Friends() const;
    std::string AllTime() const;
    std::string ThisMonth() const;
    std::string ThisWeek() const;
    std::string CouldNotLoadData() const;
    std::string FacebookFriendsInvited() const;
    std::string NotAbleToConnectWithFacebook() const;
    std::string Connect() const;
    std::string Connecting() const;

    // First-game pages (Tuto1-6) and rules pages (Tuto7-12).
    std::string Tuto1() const;
    std::string Tuto2() const;
    std::string Tuto3() const;
    std::string Tuto4() const;
    std::string Tuto5() const;
    std::string Tuto6() const;
    std::string Tuto7() const;
    std::string Tuto8() const;
    std::string Tuto9() const;
    std::string Tuto10() const;
    std::string Tuto11() const;
    std::string Tuto12() const;

    // Inbox and chat messages.
    std::string MsgCongrats1() const;
    std::string MsgCongrats2() const;
    std::string MsgCongrats3() const;
    std::string MsgCongrats4() const;
    std::string MsgCongrats5() const;
    std::string MsgCongrats6() const;
    std::string MsgCongrats7() const;
    std::string MsgCongrats8() const;
    std::string MsgHello() const;
    std::string MsgPurchase() const;
    std::string MsgHelp() const;
    std::string MsgUnderstood() const;
    std::string MsgCompete1() const;
    std::string MsgCompete2() const;
    std::string DirectMsgExit() const;
    std::string DirectMsgThreeCards() const;

    // Reminder notifications.
    std::string Notif1() const;
    std::string Notif2() const;
    std::string Notif3() const;
    std::string Notif4() const;
    std::string Notif5() const;
    std::string Notif6() const;
    std::string Notif7() const;
    std::string Notif8() const;
};
