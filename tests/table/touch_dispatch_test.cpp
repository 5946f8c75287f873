// What reaches the table of a touch: the UI over the table takes its own touches (a press on a
// button or on the message box never reaches a card lying under it, neither when it comes down
// nor when it lifts), and the back key lets go of a dragged card first.
#include "tests/table/play_fixture.h"

namespace {

class TouchDispatchTest : public PlayTest {};

TEST_F(TouchDispatchTest, CancelOverACardUndoesTheDrawAndLeavesTheCard) {
    Deal(play::DeckWith({}));
    TapPileAndSettle();
    ASSERT_EQ(hub().cardMoveNumber, 1);
    ASSERT_EQ(hub().numberOfMoves, 1);
    const engine::Vec2 cancel = UiPixel(hub().cancelBtn);
    const int underIt = play::kColumnEnd[6];
    PutCardUnder(underIt, cancel);
    ForgetTutorialText();
    engine::input().press(cancel);
    Frames(1);
    EXPECT_EQ(hub().cardTouched, nullptr) << "the press reached the card";
    engine::input().release();
    Frames(1);
    SettleFlights();
    EXPECT_EQ(hub().cardMoveNumber, 0) << "the draw is undone";
    EXPECT_EQ(hub().numberOfMoves, 1) << "no refused tap was counted";
    EXPECT_EQ(TutorialText(), "");
}

TEST_F(TouchDispatchTest, TheBoxClosesOverACard) {
    Deal(play::DeckWith({}));
    hub().ShowMessageInTutorialBox("Only aces can be placed here\nwhen those spots are empty.");
    AdvanceSeconds(0.5);
    ASSERT_TRUE(hub().tutorialBoxIsOpen);
    const engine::Vec2 close = UiPixel(hub().tutorialBox->find_child("CloseBtn"));
    const int underIt = play::kColumnEnd[6];
    PutCardUnder(underIt, close);
    const engine::Vec3 before = hub().cardRef[underIt]->transform.position();
    Tap(close);
    SettleFlights();
    EXPECT_FALSE(hub().tutorialBoxIsOpen);
    EXPECT_FALSE(hub().tutorialBox->active_self());
    EXPECT_EQ(hub().numberOfMoves, 0);
    const engine::Vec3 after = hub().cardRef[underIt]->transform.position();
    EXPECT_FLOAT_EQ(after.x, before.x) << "the card was played or wobbled";
}

// The back key in the middle of a drag drops the card as a lift would; the options open and the
// finger's later moves and release change nothing.
TEST_F(TouchDispatchTest, TheBackKeyDuringADragLetsTheCardGo) {
    Deal(play::DeckWith({{play::kColumnEnd[0], play::V(2, play::H)}, {play::kColumnEnd[1], play::V(3, play::S)}}));
    const std::string dealt = BoardText();
    const int ref = play::kColumnEnd[1];
    const engine::Vec2 from = CardPixel(ref);
    engine::input().press(from);
    Frames(1);
    engine::input().move(from + engine::Vec2{150, 300});
    Frames(1);
    ASSERT_NE(hub().cardTouched, nullptr);
    PressBack();
    EXPECT_EQ(hub().cardTouched, nullptr);
    EXPECT_TRUE(Paused());
    engine::input().move(from + engine::Vec2{300, 500});
    Frames(1);
    engine::input().release();
    Frames(1);
    SettleFlights();
    EXPECT_EQ(BoardText(), dealt);
    const engine::Vec3 at = hub().cardRef[ref]->transform.position();
    EXPECT_NEAR(at.x, hub().verticalPlacementRef[1]->transform.position().x, 1e-4) << "the card stays in the air";
    EXPECT_FLOAT_EQ(at.z, -static_cast<float>(card(ref).cardVPGridY));
}

}  // namespace
