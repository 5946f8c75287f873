// A card's side of the touch: touch-down with the selection, the drag, and the release
// that chooses between the tap road (try every target in turn) and the drag road.
#include "core/core_board.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "localization/language_script.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

engine::Camera* TableCamera(const GameManagerScript& hub) {
    return hub.mainCamera ? hub.mainCamera : engine::Camera::main();
}

// The finger's world point on the plane of depth z.
engine::Vec3 FingerInWorld(const GameManagerScript& hub, float z) {
    const engine::Vec2 pixel = engine::input().touch(0).position;
    const engine::Camera* camera = TableCamera(hub);
    const engine::Vec2 w = camera ? camera->screen_to_world(pixel) : pixel;
    return {w.x, w.y, z};
}

float PlaneDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec3{a.x, a.y, 0}.distance(engine::Vec3{b.x, b.y, 0});
}

}  // namespace

bool CardManagerScript::BoardIsPaused() const { return coreBoardScript && coreBoardScript->gamePaused; }

void CardManagerScript::ToDoOnMouseDown() {
    GameManagerScript& hub = *gameManagerScript;
    hub.timerShoWHintAutomatically = 0;
    if (hub.playerHasWon || BoardIsPaused()) return;
    hub.playerIsClickingOnAShakingCardorPile = cardIsShaking;

    cardIsDraggedFromPile = cardIsDraggedFromVP = cardIsDraggedFromHP = false;
    if (cardPileGridX != -1) cardIsDraggedFromPile = true;
    if (cardVPGridX != -1) {
        cardIsDraggedFromPile = false;
        cardIsDraggedFromVP = true;
    }
    if (cardHPGridX != -1) {
        cardIsDraggedFromPile = cardIsDraggedFromVP = false;
        cardIsDraggedFromHP = true;
    }
    AddCardsSelelectedToTheList();
    hub.DetectDoubleClick();

    // A touch starts undragged: a flag left by an earlier long drag would turn a quick
    // tap (released before any drag step) into a drop.
    playerIsDraggingCardForALongTime = false;
    if (!cardClickable) return;
    cardInitialPosition = object().transform.position();
    const engine::Camera* camera = TableCamera(hub);
    const engine::Vec2 screen = camera ? camera->world_to_screen(cardInitialPosition)
                                       : engine::Vec2{cardInitialPosition.x, cardInitialPosition.y};
    cardScreenPosition = {screen.x, screen.y, cardInitialPosition.z};
    mouseAndCardPositionDelta = cardInitialPosition - FingerInWorld(hub, cardInitialPosition.z);
    // Until a drag step, the grabbed card is where it was touched.
    currentCardWorldPosition = cardInitialPosition;
}

void CardManagerScript::AddCardsSelelectedToTheList() {
    cardRefsOfCardsSelected.clear();
    if (cardVPGridX == -1) {
        cardRefsOfCardsSelected.push_back(cardRef);
        return;
    }
    const CardGrid& grid = gameManagerScript->cardsVPGrid;
    for (int row = cardVPGridY; row < grid.rows() && row < 52; ++row) {
        const int ref = grid.ref(cardVPGridX, row);
        if (ref == -1) break;
        cardRefsOfCardsSelected.push_back(ref);
    }
    if (cardRefsOfCardsSelected.empty()) cardRefsOfCardsSelected.push_back(cardRef);
}

void CardManagerScript::ToDoOnMouseDrag() {
    GameManagerScript& hub = *gameManagerScript;
    hub.timerShoWHintAutomatically = 0;
    if (hub.playerHasWon || BoardIsPaused() || !cardClickable) return;
    const engine::Vec2 pixel = engine::input().touch(0).position;
    currentScreenMousePosition = {pixel.x, pixel.y, cardScreenPosition.z};
    currentCardWorldPosition = FingerInWorld(hub, cardScreenPosition.z) + mouseAndCardPositionDelta;
    for (std::size_t i = 0; i < cardRefsOfCardsSelected.size(); ++i) {
        const int ref = cardRefsOfCardsSelected[i];
        if (ref < 0 || ref >= 52 || !hub.cardRef[ref]) continue;
        const float k = static_cast<float>(i);
        hub.cardRef[ref]->transform.set_position(
            currentCardWorldPosition +
            engine::Vec3{0, -hub.cardInterspace * k, -(static_cast<float>(hub.tNC) + 10.0f + k)});
    }
    playerIsDraggingCardForALongTime = PlaneDistance(currentCardWorldPosition, cardInitialPosition) > 0.2f;
}

bool CardManagerScript::ReleaseIsATap() const {
    const GameManagerScript& hub = *gameManagerScript;
    if (CoreStaticData::hasOneTouch)
        return hub.makeCardsGoDirectlyHasBeenActivated || !playerIsDraggingCardForALongTime;
    return hub.doubleClickDetected;
}

void CardManagerScript::ToDoOnMouseUpOne() {
    GameManagerScript& hub = *gameManagerScript;
    hub.timerShoWHintAutomatically = 0;
    if (hub.playerHasWon || BoardIsPaused()) return;
    if (ReleaseIsATap()) TryAllPositions();
    else ToDoOnMouseUpTwo();
}

void CardManagerScript::CreateAnALternativeOrderForChosenDropPointToTryToSendTheCardDirectly(bool VPIncluded,
                                                                                            bool HPIncluded) {
    alternativeOrder.clear();
    const int foundations = gameManagerScript->tNHP, columns = gameManagerScript->tNVP;
    if (HPIncluded)
        for (int f = 0; f < foundations; ++f) alternativeOrder.push_back(f);
    if (VPIncluded)
        for (int c = 0; c < columns; ++c) alternativeOrder.push_back(foundations + c);
}

void CardManagerScript::TryAllPositions() {
    GameManagerScript& hub = *gameManagerScript;
    moveIsPossible = false;
    if (hub.doubleClickDetected) CreateAnALternativeOrderForChosenDropPointToTryToSendTheCardDirectly(true, true);
    if (hub.makeCardsGoDirectlyHasBeenActivated)
        CreateAnALternativeOrderForChosenDropPointToTryToSendTheCardDirectly(false, true);
    // A copy: a carried-out move may start the automatic finish, which taps this card again.
    const std::vector<int> order = alternativeOrder;
    for (const int candidate : order) {
        chosenDropPointToTryToSendTheCardDirectly = candidate;
        ToDoOnMouseUpTwo();
        if (moveIsPossible) return;
    }
    if (hub.makeCardsGoDirectlyHasBeenActivated || hub.checkForLostThroughToDoOnHelpButtonIsBeingRun) return;
    if (cardClickable) {
        hub.start_routine(hub.TiltInput(&object().transform));
        if (hub.lgScript) hub.ShowMessageInTutorialBox(hub.lgScript->NoAvailableCard());
        hub.IncreaseNumberOfMoves();
        hub.UpdateMovesTextUI();
    } else if (cardHPGridX != -1 && hub.lgScript) {
        hub.ShowMessageInTutorialBox(hub.lgScript->CardCantBeMoved());
    }
}
