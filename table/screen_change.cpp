#include "table/screen_change.h"

#include "engine/platform/screen.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"

void ReplaceCardsIfTheScreenChanged(GameManagerScript& hub) {
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (ratio == hub.screenRatio || hub.anAnimationIsRunning) return;
    hub.screenRatio = ratio;
    hub.SetTableInterspaces();
    hub.PositionHP();
    hub.PositionVP();
    hub.PositionPile();
    // Only the columns hang from the foundation row by a step that follows the screen's height;
    // foundations, stock and drawn cards keep their places (their x does not depend on it).
    for (CardManagerScript* c : hub.cardRefScripts) {
        if (!c || c->cardVPGridX < 0 || c->cardVisible) continue;
        engine::Vec3 p = c->object().transform.position();
        p.y = -hub.spaceBetweenVPandHP - hub.hiddenCardInterspace * static_cast<float>(c->cardVPGridY);
        c->object().transform.set_position(p);
    }
    hub.CalculateAdjustedCardInterspaceY();
    hub.ReplaceCardAccordingToNewCardInterspaceInAVP();
    // A flight still waiting for its turn (the automatic finish's next card) lands in the new layout.
    hub.RetargetCardAnimations();
}
