// The store's tables: every item's tier, gate and price, and the owned-items document as stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/store_items.h"
#include "progression/store_owned.h"

namespace {

struct ItemCase {
    const char* name;
    int item;
    store::Kind kind;
    int index;
    int tier;
    int gate;
    int price;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class StoreItemTable : public ::testing::TestWithParam<ItemCase> {};

TEST_P(StoreItemTable, KindTierGateAndPrice) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(store::KindOf(c.item), c.kind);
    EXPECT_EQ(store::IndexInKind(c.item), c.index);
    EXPECT_EQ(store::ItemOf(c.kind, c.index), c.item);
    EXPECT_EQ(store::TierOf(c.item), c.tier);
    EXPECT_EQ(store::GateOf(c.item), c.gate);
    EXPECT_EQ(store::PriceOf(c.item), c.price);
}

using store::Kind;
INSTANTIATE_TEST_SUITE_P(
    Items, StoreItemTable,
    ::testing::Values(ItemCase{"Deck0", 0, Kind::Deck, 0, 0, -1, 0}, ItemCase{"Deck1", 1, Kind::Deck, 1, 0, -1, 0},
                      ItemCase{"Deck2", 2, Kind::Deck, 2, 0, -1, 25}, ItemCase{"Deck3", 3, Kind::Deck, 3, 0, -1, 50},
                      ItemCase{"Deck4", 4, Kind::Deck, 4, 1, 100, 200}, ItemCase{"Deck7", 7, Kind::Deck, 7, 1, 100, 350},
                      ItemCase{"Deck8", 8, Kind::Deck, 8, 2, 250, 700}, ItemCase{"Deck11", 11, Kind::Deck, 11, 2, 250, 1500},
                      ItemCase{"Deck12", 12, Kind::Deck, 12, 3, 500, 2500},
                      ItemCase{"Deck15", 15, Kind::Deck, 15, 3, 500, 3700},
                      ItemCase{"Deck16", 16, Kind::Deck, 16, 4, 800, 5000},
                      ItemCase{"Deck19", 19, Kind::Deck, 19, 4, 800, 7000},
                      ItemCase{"Deck20", 20, Kind::Deck, 20, 5, 1200, 10000},
                      ItemCase{"Deck23", 23, Kind::Deck, 23, 5, 1200, 14000},
                      ItemCase{"Background0", 24, Kind::Background, 0, 0, -1, 0},
                      ItemCase{"Background1", 25, Kind::Background, 1, 1, 100, 200},
                      ItemCase{"Background3", 27, Kind::Background, 3, 3, 500, 2500},
                      ItemCase{"Background5", 29, Kind::Background, 5, 5, 1200, 10000},
                      ItemCase{"Face0", 30, Kind::Face, 0, 0, -1, 0}, ItemCase{"Face2", 32, Kind::Face, 2, 2, 250, 700},
                      ItemCase{"Face4", 34, Kind::Face, 4, 4, 800, 5000},
                      ItemCase{"Face5", 35, Kind::Face, 5, 5, 1200, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreItems, OnlyTheFourFreeItemsCostNothingAndGatesOpenAtTheirThreshold) {
    std::vector<int> free;
    for (int i = 0; i < store::kItems; ++i)
        if (store::PriceOf(i) == 0) free.push_back(i);
    EXPECT_EQ(free, (std::vector<int>{0, 1, 24, 30}));
    EXPECT_TRUE(store::IsOpen(3, 0)) << "tier 0 passes with no race points";
    EXPECT_FALSE(store::IsOpen(4, 99));
    EXPECT_TRUE(store::IsOpen(4, 100));
    EXPECT_FALSE(store::IsOpen(29, 1199));
    EXPECT_TRUE(store::IsOpen(29, 1200));
}

struct DocumentCase {
    const char* name;
    std::string stored;
    std::vector<int> owned;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

class OwnedDocument : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(OwnedDocument, ReadsTheItemsItNames) { EXPECT_EQ(store::ReadOwnedItems(GetParam().stored), GetParam().owned); }

INSTANTIATE_TEST_SUITE_P(
    Documents, OwnedDocument,
    ::testing::Values(
        DocumentCase{"InOrderWithARepeat", R"({"deckAndBackgroundsAlreadyBought":[0,1,24,30,5,5]})", {0, 1, 24, 30, 5, 5}},
        DocumentCase{"NumericTextCounts", R"({"deckAndBackgroundsAlreadyBought":["7",8.0]})", {7, 8}},
        DocumentCase{"OutOfRangeDropped", R"({"deckAndBackgroundsAlreadyBought":[-1,36,35,999999,"x",null,3]})", {35, 3}},
        DocumentCase{"Malformed", R"({"deckAndBackgroundsAlreadyBought":[0,1)", {}},
        DocumentCase{"NotAnArray", R"({"deckAndBackgroundsAlreadyBought":5})", {}},
        DocumentCase{"OtherMember", R"({"owned":[0,1]})", {}}, DocumentCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnedDocument, WritesTheWholeListUnderItsOneMember) {
    EXPECT_EQ(store::WriteOwnedItems({0, 1, 24, 30, 5}), R"({"deckAndBackgroundsAlreadyBought":[0,1,24,30,5]})");
    EXPECT_EQ(store::ReadOwnedItems(store::WriteOwnedItems({3, 29, 3})), (std::vector<int>{3, 29, 3}));
}

TEST(OwnedDocument, FirstRunListsByKindOfInstall) {
    EXPECT_EQ(store::FirstRunItems(false, false), (std::vector<int>{0, 1, 24, 30}));
    EXPECT_EQ(store::FirstRunItems(false, true),
              (std::vector<int>{0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 30}));
    std::vector<int> old;
    for (int i = 0; i < 30; ++i)
        if (i != 18 && i != 19 && i != 22 && i != 23) old.push_back(i);
    EXPECT_EQ(store::FirstRunItems(true, true), old) << "the oldest installs win over a migrated marker";
}

}  // namespace
