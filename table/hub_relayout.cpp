// A change of layout while cards move: each card's place in the current layout, and the running
// flights and wobbles sent there.
#include <algorithm>

#include "table/card_manager_script.h"
#include "table/game_manager_script.h"

engine::Vec3 GameManagerScript::PlaceOfCard(int ref) {
    const CardManagerScript* c = CardAt(ref);
    if (!c) return {};
    const engine::Vec3 now = c->object().transform.position();
    const float L = spaceBetweenHPandScreenBorderLeft;
    if (c->cardVPGridX >= 0 && c->cardVPGridX < tNVP) {
        const int column = c->cardVPGridX, row = c->cardVPGridY;
        CalculateAdjustedCardInterspaceY();
        const int hidden = numberOfHiddenCardInVP[static_cast<std::size_t>(column)];
        const float x = L + cardInterspaceX * static_cast<float>(column);
        if (!c->cardVisible) return {x, -spaceBetweenVPandHP - hiddenCardInterspace * static_cast<float>(row), -static_cast<float>(row)};
        const float step = adjustedCardInterspaceY[static_cast<std::size_t>(column)];
        return {x, step * static_cast<float>(hidden - row) - spaceBetweenVPandHP - hiddenCardInterspace * static_cast<float>(hidden),
                -static_cast<float>(row)};
    }
    if (c->cardHPGridX >= 0)
        return {L + (leftHandedDelta + static_cast<float>(c->cardHPGridX)) * cardInterspaceX, 0,
                -static_cast<float>(c->cardHPGridZ)};
    if (c->cardPileGridX == 0) return {L + leftHandedDeltaPile * cardInterspaceX, 0, now.z};
    if (c->cardPileGridX == 1) {
        // The fan shows three places; the cards beneath lie at the third.
        const int place = std::clamp(c->cardPileGridPosition, 1, 3);
        return {pileInterspaceX - static_cast<float>(place - 1) * miniCardInterspaceX + leftHandedDeltaCards * cardInterspaceX, 0,
                -static_cast<float>(ref - tNCCI)};
    }
    return now;
}

void GameManagerScript::RetargetCardAnimations() {
    auto refOf = [this](const engine::Object* card) {
        const auto it = std::find(cardRef.begin(), cardRef.end(), card);
        return it == cardRef.end() ? -1 : static_cast<int>(it - cardRef.begin());
    };
    for (RunningAnimations::Flight& f : runningAnimations.flights) {
        const int ref = refOf(f.card);
        if (ref < 0) continue;
        f.target = PlaceOfCard(ref);
        f.retargeted = true;
    }
    for (RunningAnimations::Wobble& w : runningAnimations.wobbles)
        if (const int ref = refOf(w.card); ref >= 0) w.start = PlaceOfCard(ref);
}
