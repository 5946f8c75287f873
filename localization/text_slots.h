#pragma once
// The board's ordered list of text slots, which the language component writes the labels into:
// label k lands in the k-th slot that holds a place. The board's layout of that list is written
// here once; other screens read fixed slots of it.
#include <array>
#include <vector>

#include "engine/scene/component_handle.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "localization/label_table.h"

// One slot: a text of the scene (checked for liveness), a place kept for a label whose text the
// board does not build, or nothing. A place counts in the walk but receives nothing; an empty
// slot, or one whose text is gone, is passed over.
class TextSlot {
public:
    TextSlot() = default;
    static TextSlot Of(engine::Text* text) {
        TextSlot s;
        s.text_ = engine::ComponentHandle<engine::Text>(text);
        return s;
    }
    static TextSlot Place() {
        TextSlot s;
        s.place_ = true;
        return s;
    }

    engine::Text* text() const { return text_.get(); }
    bool HoldsPlace() const { return place_ || text(); }

private:
    engine::ComponentHandle<engine::Text> text_;
    bool place_ = false;
};

// The board's layout: runs of consecutive labels, each followed by empty slots.
//   slots   0-13   labels  0-13   (placeholder, chat, the board's bars)
//   slots  14-16   empty
//   slots  17-23   labels 14-20   (the lose and win screens' first texts)
//   slots  24-26   empty
//   slots  27-182  labels 21-176
// So the slots other screens address show what they expect: slot 21 label 18 ("Race points", the
// race screen's caption); slots 115 + 4k labels 109 + 4k, the six tier names from "Classic" to
// "Diamond"; and the font steps' slots from 27 to 86 hold texts of the end screens, the scoring
// page, the new-game menu and the statistics (slot 57 the scoring page's title, 85 and 86 the
// statistics' two erase buttons).
struct SlotRun {
    int first_label, labels, empty_after;
};
inline constexpr std::array<SlotRun, 3> kBoardSlotRuns = {{{0, 14, 3}, {14, 7, 3}, {21, 156, 0}}};
inline constexpr int kBoardSlotCount = kLabelCount + 6;

// The label the board lays out at `slot`, or -1 for an empty slot or one past the end.
constexpr int BoardLabelOfSlot(int slot) {
    int first = 0;
    for (const SlotRun& r : kBoardSlotRuns) {
        if (slot >= first && slot < first + r.labels) return r.first_label + slot - first;
        first += r.labels + r.empty_after;
    }
    return -1;
}

// The board's list from the texts of the world that carry a label index: the slot of label k holds
// the first such text of label k in scene order, or a place when there is none yet.
std::vector<TextSlot> BoardTextSlots(const engine::World& world);
