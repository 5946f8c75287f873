#include <gtest/gtest.h>

#include <string>

#include "engine/render/fonts.h"
#include "tests/render/showcase_scene.h"

namespace {

// Every code point of a sample in each script the game shows has a face in the chain.
TEST(Fonts, ChainCoversEveryScript) {
    engine::Fonts* fonts = engine::Fonts::get();
    ASSERT_NE(fonts, nullptr) << "no fonts found through fontconfig";
    const char* samples[] = {"Tiếng Việt", "Русский", "Ελληνικά", "ภาษาไทย", "简体中文", "繁體中文", "日本語のテキスト", "한국어"};
    for (const std::string s : samples) {
        std::size_t i = 0;
        while (i < s.size()) {
            const char32_t cp = engine::next_code_point(s, i);
            EXPECT_GE(fonts->face_for(cp), 0) << s << ": U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

}  // namespace
