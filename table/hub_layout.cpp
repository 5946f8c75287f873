// Table layout: card sizes, camera, spacings, the places of foundations, columns and pile,
// the squeeze of long columns, and the mirror for left-handed play.
#include <algorithm>

#include "core/store_keys.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/graphic.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {
void SetX(engine::Object* o, float x) {
    engine::Vec3 p = o->transform.position();
    p.x = x;
    o->transform.set_position(p);
}
}  // namespace

void GameManagerScript::ResizeAndReplaceButtonsForTablette() {
    if (deviceIsATablette) {
        for (engine::Object* b : {storeBtn, newGameBtn, helpBtn, cancelBtn, raceBtn}) {
            if (!b) continue;
            b->rect.size_delta = {90, 90};
            // The caption shrinks with its button so that it stays inside it.
            if (engine::Object* caption = b->find_child("Caption"))
                if (auto* t = caption->get_component<engine::Text>()) {
                    caption->rect.size_delta.x = 90;
                    t->font_size = 20;
                }
        }
    } else {
        for (engine::Object* b : {blockTimeBis, blockScoreAndMoveBis})
            if (b) b->rect.anchored_position.y -= 25;
    }
}

void GameManagerScript::SetTableInterspaces() {
    const float S = cardRef[0] ? cardRef[0]->transform.local_scale.x : 1.0f;
    cardHalfY = S * 1.79f * 0.5f;
    cardHalfX = S * 1.2f * 0.5f;
    cameraSize = (0.06f + cardHalfX * 2 * 7 + 0.06f) / screenRatio * 0.5f;
    screenHeight = 2 * cameraSize;
    screenWidth = 2 * screenRatio * cameraSize;

    const float hRef = 800.0f / screenRatio;
    const float bands = deviceIsATablette ? 100.0f : 160.0f;
    const float top = deviceIsATablette ? 330.0f : 380.0f;
    portionOfScreenWithoutTopAndBottomMenu = 1 - bands / hRef;
    const float P = portionOfScreenWithoutTopAndBottomMenu;
    // The first factor is the float just below 0.01 (bits 3C23D700); the layout was tuned with it.
    const float cameraY = top / hRef * screenHeight - cameraSize + cardHalfY + screenHeight * P * 0.0099999905f +
                          screenHeight * P * 0.02f;
    if (mainCamera) {
        mainCamera->orthographic_size = cameraSize;
        mainCamera->object().transform.set_position({3, cameraY, -800});
    }
    if (mapBackground) {
        // Stretched over the whole view, behind every card.
        auto* r = mapBackground->get_component<engine::SpriteRenderer>();
        engine::Vec2 size{1, 1};
        if (r && r->sprite && r->sprite->width > 0 && r->sprite->height > 0) size = r->sprite->world_size();
        mapBackground->transform.local_scale = {screenWidth / size.x, screenHeight / size.y, 1};
        mapBackground->transform.set_position({3, cameraY, 100});
    }

    spaceBetweenVPandHP = 2 * cardHalfY + screenHeight * P * 0.02f;
    cardInterspace = 0.6f * cardHalfY;
    miniCardInterspaceX = 0.6f * cardHalfX;
    cardInterspaceX = 2 * cardHalfX + 0.01f;
    spaceBetweenHPandScreenBorderLeft = cardHalfX - screenWidth * 0.5f + 3 + 0.03f;
    pileInterspaceX = 2 * miniCardInterspaceX + cardInterspaceX + spaceBetweenHPandScreenBorderLeft;
    hiddenCardInterspace = 0.2f * cardHalfY;
}

void GameManagerScript::CalculateLeftHandedDelta() {
    const bool right = CoreStaticData::isRightHanded;
    leftHandedDelta = right ? 0.0f : 3.0f;
    leftHandedDeltaPile = right ? 6.0f : 0.0f;
    leftHandedDeltaCards = right ? 3.3f : 0.0f;
}

void GameManagerScript::PositionHP() {
    const float L = spaceBetweenHPandScreenBorderLeft;
    for (int i = 0; i < 4; ++i)
        if (horizontalPlacementRef[i])
            horizontalPlacementRef[i]->transform.set_position({L + (leftHandedDelta + i) * cardInterspaceX, 0, 0.5f});
}

void GameManagerScript::PositionVP() {
    const float L = spaceBetweenHPandScreenBorderLeft;
    for (int i = 0; i < 7; ++i)
        if (verticalPlacementRef[i])
            verticalPlacementRef[i]->transform.set_position({L + cardInterspaceX * i, -spaceBetweenVPandHP, 0.5f});
}

void GameManagerScript::PositionPile() {
    if (pileRef)
        pileRef->transform.set_position(
            {spaceBetweenHPandScreenBorderLeft + leftHandedDeltaPile * cardInterspaceX, 0, -1});
}

void GameManagerScript::CalculateNumberOfHiddenCardInAVP() {
    numberOfHiddenCardInVP.assign(7, 0);
    for (CardManagerScript* c : cardRefScripts)
        if (c && c->cardVPGridX >= 0 && c->cardVPGridX < 7 && !c->cardVisible) ++numberOfHiddenCardInVP[c->cardVPGridX];
}

void GameManagerScript::CalculateNumberOfVisibleCardInAVP() {
    numberOfVisibleCardInVP.assign(7, 0);
    for (CardManagerScript* c : cardRefScripts)
        if (c && c->cardVPGridX >= 0 && c->cardVPGridX < 7 && c->cardVisible) ++numberOfVisibleCardInVP[c->cardVPGridX];
}

void GameManagerScript::DetermineVPRealLength() {
    CalculateNumberOfHiddenCardInAVP();
    CalculateNumberOfVisibleCardInAVP();
    VPRealLenght.assign(7, 0.0f);
    for (int c = 0; c < 7; ++c)
        VPRealLenght[c] = hiddenCardInterspace * numberOfHiddenCardInVP[c] + cardInterspace * numberOfVisibleCardInVP[c];
}

void GameManagerScript::CalculateAdjustedCardInterspaceY() {
    DetermineVPRealLength();
    // Measured against the room the column really has, between its first row and the bottom bar.
    const float A = RoomForAColumn();
    adjustedCardInterspaceY.assign(7, cardInterspace);
    for (int c = 0; c < 7; ++c) {
        // The factor follows the column's natural length, measured with the unsqueezed step.
        const float l = VPRealLenght[c];
        float factor;
        if (l <= 0.6f * A) factor = 1;
        else if (l < 0.7f * A) factor = deviceIsATablette ? 0.75f : 0.9f;
        else if (l < 0.8f * A) factor = deviceIsATablette ? 0.6f : 0.775f;
        else if (l < 0.9f * A) factor = deviceIsATablette ? 0.5f : 0.65f;
        else if (l < A) factor = deviceIsATablette ? 0.4f : 0.525f;
        else factor = deviceIsATablette ? 0.35f : 0.4f;
        float step = cardInterspace * factor;
        // A column longer than the factors allow for is squeezed further, so that its last card
        // still ends above the bottom bar.
        const int hidden = numberOfHiddenCardInVP[c], shown = numberOfVisibleCardInVP[c];
        const float hiddenLength = hiddenCardInterspace * static_cast<float>(hidden);
        if (shown > 1 && hiddenLength + step * static_cast<float>(shown - 1) > A)
            step = std::max(0.0f, A - hiddenLength) / static_cast<float>(shown - 1);
        adjustedCardInterspaceY[c] = step;
    }
}

float GameManagerScript::RoomForAColumn() const {
    const float budget = portionOfScreenWithoutTopAndBottomMenu * screenHeight;
    if (!mainCamera || !bottomBar) return budget;
    const engine::Rect bar = bottomBar->rect.world_rect();
    const float barTopPixel = static_cast<float>(engine::Screen::height()) - (bar.y + bar.h) * engine::Screen::canvas_unit();
    const float barTop = mainCamera->screen_to_world({0, barTopPixel}).y;
    // A small gap keeps the last card's edge off the bar.
    const float gap = 0.1f * cardHalfY;
    return -spaceBetweenVPandHP - barTop - cardHalfY - gap;
}

void GameManagerScript::ReplaceCardAccordingToNewCardInterspaceInAVP() {
    CalculateNumberOfHiddenCardInAVP();
    if (adjustedCardInterspaceY.size() < 7) adjustedCardInterspaceY.assign(7, cardInterspace);
    for (CardManagerScript* c : cardRefScripts) {
        if (!c || c->cardVPGridX < 0 || c->cardVPGridX >= 7 || !c->cardVisible) continue;
        const int h = numberOfHiddenCardInVP[c->cardVPGridX];
        engine::Vec3 p = c->object().transform.position();
        p.y = adjustedCardInterspaceY[c->cardVPGridX] * static_cast<float>(h - c->cardVPGridY) - spaceBetweenVPandHP -
              hiddenCardInterspace * static_cast<float>(h);
        c->object().transform.set_position(p);
    }
}

void GameManagerScript::ReplaceVPCardIfRightHandedOptionIsLeft() {
    const int launches = engine::prefs().get_int(keys::kNumberOfTimeTheAppWasLaunched, 0);
    cardsVPGrid.clear_all();
    const float L = spaceBetweenHPandScreenBorderLeft;
    const engine::Vec3 pilePosition{L + leftHandedDeltaPile * cardInterspaceX, 0, 0};
    for (CardManagerScript* c : cardRefScripts) {
        if (!c || c->cardVPGridX < 0) continue;
        c->cardVPGridX = 6 - c->cardVPGridX;
        cardsVPGrid.set(c->cardVPGridX, c->cardVPGridY, c->cardValue, c->cardRef);
        engine::Object& o = c->object();
        engine::Vec3 place = o.transform.position();
        place.x = L + cardInterspaceX * c->cardVPGridX;
        o.transform.set_position(place);
        if (launches > 1) {
            o.transform.set_position(pilePosition);
            start_routine(MoveInput(&o, place.x, place.y, place.z, moveCurve, true, 1, true));
        }
    }
}

void GameManagerScript::ReplaceCardIfRightHandedOptionChange() {
    CalculateLeftHandedDelta();
    PositionHP();
    PositionVP();
    PositionPile();
    ReplaceVPCardIfRightHandedOptionIsLeft();
    const float L = spaceBetweenHPandScreenBorderLeft;
    for (CardManagerScript* c : cardRefScripts) {
        if (!c) continue;
        engine::Object& o = c->object();
        if (c->cardHPGridX >= 0) {
            SetX(&o, L + (leftHandedDelta + c->cardHPGridX) * cardInterspaceX);
        } else if (c->cardPileGridX == 0) {
            o.transform.set_position({L + leftHandedDeltaPile * cardInterspaceX, 0, o.transform.position().z});
        } else if (c->cardPileGridX == 1 && c->cardPileGridPosition >= 1 && c->cardPileGridPosition <= 3) {
            const float x = pileInterspaceX - static_cast<float>(c->cardPileGridPosition - 1) * miniCardInterspaceX +
                            leftHandedDeltaCards * cardInterspaceX;
            o.transform.set_position({x, 0, o.transform.position().z});
        }
    }
    // Cards under way land on their places in the new layout, not the old one.
    RetargetCardAnimations();
}
