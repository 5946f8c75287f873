// A change of language on a board's worth of texts: the label walk over the 183 slots, which
// rewrites 177 texts (the one-time reduction already spent), and the first fit of a caption too
// long for its place, which the drawing then keeps until the text or its place changes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "localization/language_script.h"

namespace {

void BM_SetAllTexts(benchmark::State& state) {
    engine::world().clear();
    LanguageScript lg;
    for (int slot = 0; slot < kBoardSlotCount; ++slot) {
        auto* t = engine::world().create_ui("t", nullptr)->add_component<engine::Text>();
        lg.allTexts.push_back(BoardLabelOfSlot(slot) < 0 ? TextSlot() : TextSlot::Of(t));
    }
    const char* const languages[] = {"German", "Japanese"};
    int i = 0;
    for (auto _ : state) {
        lg.language = languages[i++ & 1];
        lg.SetAllTexts();
        benchmark::DoNotOptimize(lg.allTexts.back().text()->text.data());
    }
    engine::world().clear();
}
BENCHMARK(BM_SetAllTexts);

void BM_FirstFitOfALongCaption(benchmark::State& state) {
    engine::world().clear();
    auto* t = engine::world().create_ui("caption", nullptr)->add_component<engine::Text>();
    t->object().rect.size_delta = {120, 40};
    t->font_size = 26;
    t->wrap = false;
    t->shrink_to_fit = true;
    const std::string captions[] = {". Benachrichtigungen", ". Уведомления"};
    int i = 0;
    for (auto _ : state) {
        t->text = captions[i++ & 1];  // a new text: fitted again
        benchmark::DoNotOptimize(t->drawn_font_size());
    }
    engine::world().clear();
}
BENCHMARK(BM_FirstFitOfALongCaption);

}  // namespace
