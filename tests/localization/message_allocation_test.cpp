// Accessors are called for every text on screen, so they must stay cheap: the returned
// text is the only allocation, whatever the language, the row or the arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "accessor_table.h"
#include "localization/languages.h"

namespace {
std::size_t g_allocations = 0;
}

// Counting replacements for the whole test program; they only count and forward.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using catalogue_test::AllAccessors;
using catalogue_test::Arg;

TEST(MessageAllocation, EachCallAllocatesAtMostTheReturnedText) {
    const std::vector<Arg> args = {{90817, "a card name long enough to leave the small-string buffer"},
                                   {-70615, {}}};
    MessageCatalogue catalogue;
    for (const auto& a : AllAccessors()) {
        for (std::string_view language : SupportedLanguages) {
            catalogue.language = language;  // may allocate; not counted
            const std::size_t before = g_allocations;
            std::string text = a.call(catalogue, args);
            const std::size_t made = g_allocations - before;
            EXPECT_LE(made, 1u) << a.name << " in " << language;
        }
    }
}

}  // namespace
