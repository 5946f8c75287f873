// The UI over the table takes its own touches: a press on a button or on the message box never
// reaches a card lying under it, neither when it comes down nor when it lifts.
#include "tests/table/play_fixture.h"

namespace {

class UiOverTableTest : public PlayTest {};

TEST_F(UiOverTableTest, CancelOverACardUndoesTheDrawAndLeavesTheCard) {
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

TEST_F(UiOverTableTest, TheBoxClosesOverACard) {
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

}  // namespace
