#pragma once
// The font adjustments a language makes to the scene's labelled texts before its labels are
// written: fixed sizes for a few slots, and a one-time reduction of every size. Nothing
// restores them within a scene, so a language chosen later finds what earlier ones left.
#include <span>
#include <string_view>

// The scene's ordered text slots as the font steps see them. A slot may be empty: no text,
// or one that no longer exists.
class FontSizeSlots {
public:
    virtual ~FontSizeSlots() = default;
    virtual int SlotCount() const = 0;
    virtual bool HasText(int slot) const = 0;
    virtual int FontSize(int slot) const = 0;
    virtual void SetFontSize(int slot, int size) = 0;
};

struct FontStep {
    enum class Kind { Reduce, SetSize };
    Kind kind;
    int slot = -1;  // SetSize: the slot (a TextSlotIndex, not a label index)
    int size = 0;
};

// The factor of every reduction.
inline constexpr float kFontReduction = 0.95f;

// The steps of `language` in the order they run; none for a language without any and for
// any name that is not a language.
std::span<const FontStep> FontStepsOf(std::string_view language);

// size × delta worked out in 32-bit floats and brought to the nearest integer, an exact
// half to the even one: with 0.95, 10 → 10 (9.5), 17 → 16, 30 → 28 (28.5), 50 → 48 (47.5).
int ReducedFontSize(int size, float delta);

// The font state of one language component: whether its one reduction has run.
class FontAdjustments {
public:
    bool policeReduced = false;

    // Runs the steps of `language` in order. A step whose slot is out of range or empty is
    // passed over.
    void RunFontSteps(std::string_view language, FontSizeSlots& slots);

    // The first call gives every non-empty slot ReducedFontSize(its size, delta); later
    // calls do nothing.
    void ReduceSizeOfAllTexts(FontSizeSlots& slots, float delta);
};
