#include "localization/text_slots.h"

std::vector<TextSlot> BoardTextSlots(const engine::World& world) {
    std::array<engine::Text*, kLabelCount> byLabel{};
    world.visit([&](engine::Object& o) {
        if (o.destroyed()) return;
        for (const auto& c : o.components()) {
            auto* t = dynamic_cast<engine::Text*>(c.get());
            if (!t || t->label_index < 0 || t->label_index >= kLabelCount) continue;
            if (!byLabel[static_cast<std::size_t>(t->label_index)]) byLabel[static_cast<std::size_t>(t->label_index)] = t;
        }
    });
    std::vector<TextSlot> slots(kBoardSlotCount);
    for (int slot = 0; slot < kBoardSlotCount; ++slot) {
        const int label = BoardLabelOfSlot(slot);
        if (label < 0) continue;
        engine::Text* t = byLabel[static_cast<std::size_t>(label)];
        slots[static_cast<std::size_t>(slot)] = t ? TextSlot::Of(t) : TextSlot::Place();
    }
    return slots;
}
