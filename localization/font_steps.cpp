#include "localization/font_steps.h"

#include <cmath>

namespace {

using Kind = FontStep::Kind;

constexpr FontStep Reduce{Kind::Reduce};
constexpr FontStep Size(int slot, int size) { return {Kind::SetSize, slot, size}; }

constexpr FontStep kJapanese[] = {Size(85, 20), Size(86, 17)};
constexpr FontStep kGerman[] = {Reduce, Size(27, 35), Size(28, 35)};
constexpr FontStep kRussian[] = {Reduce, Size(58, 25), Size(62, 25), Size(66, 25), Size(67, 25)};
constexpr FontStep kTurkish[] = {Size(85, 23), Size(86, 23)};
constexpr FontStep kReduceOnly[] = {Reduce};  // Polish, Bulgarian, Croatian
constexpr FontStep kIndonesian[] = {Size(77, 25), Size(78, 25), Size(83, 30), Reduce};
constexpr FontStep kMalay[] = {Reduce, Size(85, 21), Size(86, 21)};
constexpr FontStep kHungarian[] = {Size(57, 50)};
constexpr FontStep kGreek[] = {Reduce, Size(77, 25), Size(78, 25)};

struct LanguageSteps {
    std::string_view language;
    std::span<const FontStep> steps;
};

constexpr LanguageSteps kSteps[] = {
    {"Japanese", kJapanese},     {"German", kGerman},   {"Russian", kRussian},     {"Turkish", kTurkish},
    {"Polish", kReduceOnly},     {"Indonesian", kIndonesian}, {"Malay", kMalay},   {"Hungarian", kHungarian},
    {"Bulgarian", kReduceOnly},  {"Greek", kGreek},     {"Croatian", kReduceOnly},
};

}  // namespace

std::span<const FontStep> FontStepsOf(std::string_view language) {
    for (const LanguageSteps& s : kSteps)
        if (s.language == language) return s.steps;
    return {};
}

int ReducedFontSize(int size, float delta) {
    const float product = static_cast<float>(size) * delta;
    const float down = std::floor(product);
    const float rest = product - down;  // exact: only the integer bits are cleared
    if (rest < 0.5f) return static_cast<int>(down);
    if (rest > 0.5f) return static_cast<int>(down) + 1;
    return std::fmod(down, 2.0f) == 0.0f ? static_cast<int>(down) : static_cast<int>(down) + 1;
}

void FontAdjustments::RunFontSteps(std::string_view language, FontSizeSlots& slots) {
    for (const FontStep& step : FontStepsOf(language)) {
        if (step.kind == FontStep::Kind::Reduce) {
            ReduceSizeOfAllTexts(slots, kFontReduction);
        } else if (step.slot >= 0 && step.slot < slots.SlotCount() && slots.HasText(step.slot)) {
            slots.SetFontSize(step.slot, step.size);
        }
    }
}

void FontAdjustments::ReduceSizeOfAllTexts(FontSizeSlots& slots, float delta) {
    if (policeReduced) return;
    for (int slot = 0; slot < slots.SlotCount(); ++slot)
        if (slots.HasText(slot)) slots.SetFontSize(slot, ReducedFontSize(slots.FontSize(slot), delta));
    policeReduced = true;
}
