#pragma once
// A player's hand on the real board: where its cards, places and buttons lie on the screen,
// which card a move token takes, and the presses, moves and releases that carry the move out,
// one frame to each as an input script has them. The board tests play through it, and so does
// the tool that writes input scripts for the executable, so both play the same way.
#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "klondike/move.h"
#include "table/board_position.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"

namespace play {

// Screen pixel of a world point, through the board's camera.
inline engine::Vec2 ScreenOf(engine::Vec3 world) { return engine::Camera::main()->world_to_screen(world); }
inline engine::Vec2 CardPixel(const GameManagerScript& hub, int ref) {
    return ScreenOf(hub.cardRef[ref]->transform.position());
}
// Screen pixel of the centre of a UI object.
inline engine::Vec2 UiPixel(const engine::Object* o) {
    const engine::Rect r = o->rect.world_rect();
    const float unit = engine::Screen::canvas_unit();
    return {(r.x + r.w / 2) * unit, static_cast<float>(engine::Screen::height()) - (r.y + r.h / 2) * unit};
}

// Refs on foundation f, bottom to top.
inline std::vector<int> Foundation(const GameManagerScript& hub, int f) {
    std::vector<int> refs;
    for (int s = 0; s < hub.cardsHPGrid.rows() && hub.cardsHPGrid.ref(f, s) != -1; ++s)
        refs.push_back(hub.cardsHPGrid.ref(f, s));
    return refs;
}
// Refs of column c, top to bottom.
inline std::vector<int> Column(const GameManagerScript& hub, int c) {
    std::vector<int> refs;
    for (int r = 0; r < hub.cardsVPGrid.rows() && hub.cardsVPGrid.ref(c, r) != -1; ++r)
        refs.push_back(hub.cardsVPGrid.ref(c, r));
    return refs;
}
inline int CardsOnFoundations(const GameManagerScript& hub) {
    int n = 0;
    for (int f = 0; f < 4; ++f) n += static_cast<int>(Foundation(hub, f).size());
    return n;
}
// The top card of the drawn fan: the highest ref among the drawn cards still in play.
inline int TopDrawnCard(const GameManagerScript& hub) {
    for (int r = 51; r >= 28; --r)
        if (hub.cardRefScripts[r]->cardPileGridX == 1) return r;
    return -1;
}

// The board as the model sees it.
inline klondike::Position BoardModel(const GameManagerScript& hub) {
    std::array<bool, 52> faceUp{};
    for (int r = 0; r < 52; ++r) faceUp[r] = hub.cardRefScripts[r]->cardVisible;
    return BoardPosition(hub.cardsVPGrid, hub.cardsHPGrid, hub.cardsPileGrid, faceUp);
}

inline bool ToFoundation(const klondike::Move& m) {
    return m.kind == klondike::MoveKind::ColumnToFoundation || m.kind == klondike::MoveKind::WasteToFoundation;
}
// The drop point of a move's target: 0..3 the foundations, 4..10 the columns.
inline int DropPoint(const klondike::Move& m) { return ToFoundation(m) ? m.to : 4 + m.to; }

// The card a move takes: the first of the run for "T2:3", the top drawn card for "W", the
// top of a foundation for "F1"; -1 for a draw or when there is none.
inline int RefMovedBy(const GameManagerScript& hub, const klondike::Move& m) {
    using klondike::MoveKind;
    switch (m.kind) {
    case MoveKind::Draw: return -1;
    case MoveKind::WasteToColumn:
    case MoveKind::WasteToFoundation: return TopDrawnCard(hub);
    case MoveKind::FoundationToColumn: {
        const std::vector<int> f = Foundation(hub, m.from);
        return f.empty() ? -1 : f.back();
    }
    case MoveKind::ColumnToColumn:
    case MoveKind::ColumnToFoundation: {
        const std::vector<int> c = Column(hub, m.from);
        return c.size() >= m.count ? c[c.size() - m.count] : -1;
    }
    }
    return -1;
}

// The screen pixel of a drop point: the foundation's place, or the column's last card (its
// place when empty).
inline engine::Vec2 DropPointPixel(const GameManagerScript& hub, int point) {
    if (point < 4) return ScreenOf(hub.horizontalPlacementRef[point]->transform.position());
    const int column = point - 4;
    const int top = hub.currentVPTopDetails[column].CurrentVPTopDetailsRef;
    if (top < 0) return ScreenOf(hub.verticalPlacementRef[column]->transform.position());
    return CardPixel(hub, top);
}
// Where a finger grabs a card: its middle, or the strip it shows above the card lying on it.
inline engine::Vec2 GrabPixel(const GameManagerScript& hub, int ref) {
    const CardManagerScript& c = *hub.cardRefScripts[ref];
    engine::Vec3 p = hub.cardRef[ref]->transform.position();
    if (c.cardVPGridX >= 0 && hub.cardsVPGrid.ref(c.cardVPGridX, c.cardVPGridY + 1) != -1)
        p.y += hub.cardHalfY - 0.1f;
    return ScreenOf(p);
}

// After a move of card `ref` (not a draw): the card lies where the move sends it. A move that
// turns up the last face-down card may start the automatic finish, which sends this card on too.
inline bool Landed(const GameManagerScript& hub, const klondike::Move& m, int ref) {
    const CardManagerScript& moved = *hub.cardRefScripts[ref];
    return hub.makeCardsGoDirectlyHasBeenActivated ||
           (ToFoundation(m) ? moved.cardHPGridX == m.to : moved.cardVPGridX == m.to);
}

// Touch 0 and the frames between its changes. Each change runs one frame, as a script's
// down, move and up do; a writer of scripts overrides the four steps to note them down.
class Finger {
public:
    virtual ~Finger() = default;
    virtual void Down(engine::Vec2 pixel) {
        engine::input().press(pixel);
        Frames(1);
    }
    virtual void Move(engine::Vec2 pixel) {
        engine::input().move(pixel);
        Frames(1);
    }
    virtual void Up() {
        engine::input().release();
        Frames(1);
    }
    virtual void Frames(int n) { engine::Runtime::instance().run(n, engine::kFixedDelta); }

    void Tap(engine::Vec2 pixel) {
        Down(pixel);
        Up();
    }
    // Presses at `from`, moves to `to` in `steps` frames, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(engine::lerp(from, to, static_cast<float>(i) / steps));
        Up();
    }
    // Lets every flight land (the deal flies 28 cards of 0.1 s in turn).
    void SettleFlights(const GameManagerScript& hub) {
        int frames = 0;
        while (frames < 60 * 10 && hub.anAnimationIsRunning) {
            Frames(1);
            ++frames;
        }
        Frames(2);
    }
    void TapPile(const GameManagerScript& hub) { Tap(ScreenOf(hub.pileRef->transform.position())); }
    // Drags a card (with what lies on it) onto a drop point and lets the flights land.
    void DragTo(const GameManagerScript& hub, int ref, int point) {
        const engine::Vec2 from = GrabPixel(hub, ref);
        Drag(from, DropPointPixel(hub, point) + (from - CardPixel(hub, ref)));
        SettleFlights(hub);
    }
    // Does on the screen what a move says: a draw taps the pile; any other move drags its card
    // (with what lies on it) onto its target. The flights land; the board's rules decide.
    // False, doing nothing, when the move names no card.
    bool Play(const GameManagerScript& hub, const klondike::Move& m) {
        if (m.kind == klondike::MoveKind::Draw) {
            TapPile(hub);
            SettleFlights(hub);
            return true;
        }
        const int ref = RefMovedBy(hub, m);
        if (ref < 0) return false;
        DragTo(hub, ref, DropPoint(m));
        return true;
    }
};

}  // namespace play
