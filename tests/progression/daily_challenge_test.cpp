// The daily challenge: the calendar's placement of the month (first weekday, month lengths,
// leap years) on an injected clock, past days, today and stars, the chests and the bar, the
// stored document with its month, and the play button's forced options.
#include <array>
#include <string>

#include "engine/platform/json.h"
#include "localization/label_table.h"
#include "tests/table/board_fixture.h"

namespace {

class DailyChallengeTest : public BoardTest {
protected:
    void LoadReturning() {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        LoadBoard();
    }
    // A document of `month`/`year` with days 1..won (every day when won is 31) won.
    static std::string Document(int won, int month, int year, std::array<bool, 3> chests = {}) {
        engine::Json doc = engine::Json::object();
        for (int d = 1; d <= 31; ++d) doc["wonOrNot"].push_back(d <= won);
        for (bool c : chests) doc["chestOpenedOrNot"].push_back(c);
        doc["monthAndYear"] = {month, year};
        return engine::dump_json(doc);
    }
    // The cell that shows day d, or -1.
    int CellOf(int day) {
        for (std::size_t i = 0; i < hub().dateButtonDC.size(); ++i) {
            const auto& b = hub().dateButtonDC[i];
            if (b.cell->active_self() && b.text->text == std::to_string(day)) return static_cast<int>(i);
        }
        return -1;
    }
    int ShownCells() {
        int n = 0;
        for (const auto& b : hub().dateButtonDC) n += b.cell->active_self() ? 1 : 0;
        return n;
    }
    static std::string Text(const engine::Text* t) { return t ? t->text : "(none)"; }
};

struct MonthCase {
    const char* name;
    int year, month;
    const char* firstWeekday;
    int offset, days;
};
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }

const MonthCase kMonthCases[] = {
    {"January2024StartsOnMonday", 2024, 1, "Monday", 0, 31},
    {"October2023StartsOnSunday", 2023, 10, "Sunday", 6, 31},
    {"February2024IsALeapFebruary", 2024, 2, "Thursday", 3, 29},
    {"February2023Has28Days", 2023, 2, "Wednesday", 2, 28},
    {"February2000IsLeapByFourHundred", 2000, 2, "Tuesday", 1, 29},
    {"February2100IsNotLeap", 2100, 2, "Monday", 0, 28},
    {"September2024Has30Days", 2024, 9, "Sunday", 6, 30},
    {"March2024StartsOnFriday", 2024, 3, "Friday", 4, 31},
    {"June2024StartsOnSaturday", 2024, 6, "Saturday", 5, 30},
};

class CalendarMonth : public DailyChallengeTest, public testing::WithParamInterface<MonthCase> {};

TEST_P(CalendarMonth, PlacesEachDayUnderItsWeekday) {
    const MonthCase& c = GetParam();
    SetDate(c.year, c.month, 1);
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(hub().nameFirstDayOfTheMonthDC, c.firstWeekday);
    EXPECT_EQ(hub().offsetDC, c.offset);
    EXPECT_EQ(hub().daycountinthismonthDC, c.days);
    EXPECT_EQ(ShownCells(), c.days);
    EXPECT_EQ(CellOf(1), c.offset);
    EXPECT_EQ(CellOf(c.days), c.offset + c.days - 1);
    EXPECT_EQ(CellOf(c.days + 1), -1);
    EXPECT_EQ(Text(hub().textChestDC[0]), std::to_string(c.days));
    EXPECT_EQ(Text(hub().textChestDC[1]), "0 / " + std::to_string(c.days));
}

INSTANTIATE_TEST_SUITE_P(Months, CalendarMonth, testing::ValuesIn(kMonthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyChallengeTest, PastDaysAreWhiteTodayIsPinkAndDaysToComeAreBare) {
    SetDate(2024, 1, 15);
    engine::prefs().set_string(keys::kDaysWonDCJson, Document(3, 1, 2024));
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(Text(hub().timeTitleDC), "Daily Challenge");
    for (int d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        const auto& b = hub().dateButtonDC[static_cast<std::size_t>(CellOf(d))];
        if (d > 15) {
            EXPECT_FALSE(b.image->enabled);
            EXPECT_FALSE(b.star->enabled);
            continue;
        }
        EXPECT_TRUE(b.image->enabled);
        EXPECT_TRUE(b.star->enabled);
        const engine::Color expected = d == 15 ? engine::Color{0.7f, 0.5f, 0.55f, 0.6f} : engine::Color{1, 1, 1, 0.6f};
        EXPECT_FLOAT_EQ(b.image->color.r, expected.r);
        EXPECT_FLOAT_EQ(b.image->color.g, expected.g);
        EXPECT_FLOAT_EQ(b.image->color.a, 0.6f);
        EXPECT_EQ(b.star->sprite, hub().starSprite[d <= 3 ? 0 : 1]);
    }
}

TEST_F(DailyChallengeTest, TheTitleIsTheDailyChallengeLabelOfTheLanguage) {
    engine::prefs().set_string(keys::kLanguage, "Japanese");
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(Text(hub().timeTitleDC), LabelsFor("Japanese")[63]);
}

TEST_F(DailyChallengeTest, ChestsComeAtTenAndTwentyDaysAndWithTheWholeMonth) {
    const struct {
        int year, month, won;
        std::array<bool, 3> opened, buttons;
    } cases[] = {
        {2024, 1, 9, {}, {false, false, false}},
        {2024, 1, 10, {}, {true, false, false}},
        {2024, 1, 10, {true, false, false}, {false, false, false}},
        {2024, 1, 25, {true, false, false}, {false, true, false}},
        {2024, 9, 30, {}, {true, true, true}},
        {2024, 2, 29, {true, true, false}, {false, false, true}},
        {2024, 1, 30, {}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " won in month " + std::to_string(c.month));
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        SetDate(c.year, c.month, 28);
        engine::prefs().set_string(keys::kDaysWonDCJson, Document(c.won, c.month, c.year, c.opened));
        Reset();
        LoadReturning();
        hub().ClickOnDailyChallengeButton();
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(hub().chestOpenBtns[k]->active_self(), c.buttons[k]) << "chest " << k;
            EXPECT_EQ(hub().chestsDC[k]->sprite == hub().chestOpenSprite, c.opened[k]) << "chest " << k;
        }
    }
}

TEST_F(DailyChallengeTest, TheBarShowsTheMonthsShareAtLeast40Wide) {
    SetDate(2024, 1, 20);
    engine::prefs().set_string(keys::kDaysWonDCJson, Document(3, 1, 2024));
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    const float full = hub().initialSizePercentageBarWonDays;
    ASSERT_GT(full, 400);
    EXPECT_TRUE(hub().percentageBarWonDays->active_self());
    EXPECT_FLOAT_EQ(hub().percentageBarWonDaysRT->size_delta.x, 0.10f * full);  // 3 of 31 is 10%

    // The full width is read once: a second build starts from it, not from the bar's last width.
    hub().daysWonDC.fill(false);
    hub().daysWonDC[0] = true;
    hub().BuildDailyChallengeScreen();
    EXPECT_FLOAT_EQ(hub().percentageBarWonDaysRT->size_delta.x, 40);  // 3% is drawn 40 wide
    hub().daysWonDC.fill(false);
    hub().BuildDailyChallengeScreen();
    EXPECT_FALSE(hub().percentageBarWonDays->active_self());
    EXPECT_FLOAT_EQ(hub().initialSizePercentageBarWonDays, full);
}

TEST_F(DailyChallengeTest, ANewMonthStartsWithNoWonDayAndClosedChests) {
    // 30 days won and every chest opened in September; October opens empty.
    SetDate(2024, 10, 2);
    engine::prefs().set_string(keys::kDaysWonDCJson, Document(30, 9, 2024, {true, true, true}));
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(Text(hub().textChestDC[1]), "0 / 31");
    EXPECT_FALSE(hub().percentageBarWonDays->active_self());
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NE(hub().chestsDC[k]->sprite, hub().chestOpenSprite);
    EXPECT_EQ(engine::prefs().get_string(keys::kDaysWonDCJson), Document(30, 9, 2024, {true, true, true}))
        << "nothing is written before a day is won or a chest opened";

    // A win recorded the way the won sequence does it writes the new month.
    hub().GetDateInfos();
    hub().daysWonDC[static_cast<std::size_t>(hub().dayDC - 1)] = true;
    hub().SaveDaysWonDC();
    engine::Json expected = engine::parse_json(Document(0, 10, 2024));
    expected["wonOrNot"][1] = true;
    EXPECT_EQ(engine::prefs().get_string(keys::kDaysWonDCJson), engine::dump_json(expected));

    // The same month a year later is another month too.
    SetDate(2025, 10, 5);
    ReloadBoard();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(Text(hub().textChestDC[1]), "0 / 31");
}

TEST_F(DailyChallengeTest, AWinRecordedAcrossMidnightOfTheMonthsEndLandsInTheNewMonth) {
    SetDate(2024, 1, 31);
    engine::prefs().set_string(keys::kDaysWonDCJson, Document(30, 1, 2024));
    LoadReturning();
    EXPECT_TRUE(hub().daysWonDC[29]);
    SetDate(2024, 2, 1);  // the game ends after midnight
    hub().GetDateInfos();
    hub().daysWonDC[static_cast<std::size_t>(hub().dayDC - 1)] = true;
    hub().SaveDaysWonDC();
    engine::Json expected = engine::parse_json(Document(1, 2, 2024));
    EXPECT_EQ(engine::prefs().get_string(keys::kDaysWonDCJson), engine::dump_json(expected));
}

struct DocumentCase {
    const char* name;
    const char* stored;
    int wonShown;  // on 2024-01-31
};
void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

const DocumentCase kDocumentCases[] = {
    // Written before months were kept: it loads, and the month starts empty.
    {"WithoutItsMonth", R"({"wonOrNot":[true,true,true],"chestOpenedOrNot":[true,false,false]})", 0},
    {"NotJson", "wonOrNot = all", 0},
    {"ShortArrays", R"({"wonOrNot":[true,true],"chestOpenedOrNot":[],"monthAndYear":[1,2024]})", 2},
    {"LongArrays",
     R"({"wonOrNot":[true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,)"
     R"(true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true],)"
     R"("chestOpenedOrNot":[false,false,false,true,true],"monthAndYear":[1,2024]})",
     31},
    {"NotBooleans", R"({"wonOrNot":[1,"true",null,{},true],"monthAndYear":[1,2024]})", 1},
    {"MembersOfTheWrongType", R"({"wonOrNot":"yes","chestOpenedOrNot":7,"monthAndYear":"January"})", 0},
    {"MonthOutOfRange", R"({"wonOrNot":[true],"monthAndYear":[13,2024]})", 0},
};

class DaysWonDocument : public DailyChallengeTest, public testing::WithParamInterface<DocumentCase> {};

TEST_P(DaysWonDocument, ReadsAsItsDefaultWhereItCannotBeRead) {
    const DocumentCase& c = GetParam();
    SetDate(2024, 1, 31);
    engine::prefs().set_string(keys::kDaysWonDCJson, c.stored);
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(Text(hub().textChestDC[1]), std::to_string(c.wonShown) + " / 31");
    EXPECT_EQ(hub().chestOpenBtns[0]->active_self(), c.wonShown >= 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, DaysWonDocument, testing::ValuesIn(kDocumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyChallengeTest, AFlagPastTheMonthsEndDoesNotCount) {
    SetDate(2024, 2, 29);
    engine::prefs().set_string(keys::kDaysWonDCJson, Document(31, 2, 2024));
    LoadReturning();
    hub().ClickOnDailyChallengeButton();
    EXPECT_EQ(hub().daysWonCountDC, 29);
    EXPECT_EQ(Text(hub().textChestDC[1]), "29 / 29");
    EXPECT_FLOAT_EQ(hub().percentageBarWonDaysRT->size_delta.x, hub().initialSizePercentageBarWonDays);
}

TEST_F(DailyChallengeTest, AFreshStartWritesAnEmptyDocumentOfThisMonth) {
    SetDate(2024, 5, 9);
    LoadReturning();
    EXPECT_EQ(engine::prefs().get_string(keys::kDaysWonDCJson), Document(0, 5, 2024));
    EXPECT_FALSE(hub().textDCBoard->active_self());
}

TEST_F(DailyChallengeTest, PlayForcesTheChallengesOptionsAndTheNextStartKeepsThem) {
    engine::prefs().set_int(keys::kGameWinable, 1);  // random deals, three cards
    LoadReturning();
    EXPECT_FALSE(CoreStaticData::gameWinable);
    EXPECT_TRUE(CoreStaticData::ThreeCardsWithdrawn);
    hub().ClickOnPlayDC();
    EXPECT_TRUE(hub().playerClickedOnTheDailyChallengePlayButton);
    EXPECT_TRUE(engine::prefs().has(keys::kDailyChallengeGame));
    EXPECT_TRUE(CoreStaticData::gameWinable);
    EXPECT_FALSE(CoreStaticData::ThreeCardsWithdrawn);
    EXPECT_FALSE(engine::prefs().has(keys::kGameWinable));
    EXPECT_TRUE(engine::prefs().has(keys::kOneCardWithdrawn));

    // The next board: the deal of the day with its countdown and its mark on the board.
    ReloadBoard();
    EXPECT_EQ(hub().currentGameType, 0);
    EXPECT_EQ(hub().earnPoints, 20);
    EXPECT_EQ(hub().tNW, 1);
    EXPECT_TRUE(hub().textDCBoard->active_self());
    EXPECT_EQ(TimeText(), "5 : 00");
    EXPECT_EQ(hub().dayDC, 1);
}

TEST_F(DailyChallengeTest, AChallengeStartPutsBackOptionsChangedMeanwhile) {
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    engine::prefs().set_int(keys::kGameWinable, 1);
    LoadReturning();
    EXPECT_TRUE(CoreStaticData::gameWinable);
    EXPECT_FALSE(CoreStaticData::ThreeCardsWithdrawn);
    EXPECT_TRUE(engine::prefs().has(keys::kOneCardWithdrawn));
    EXPECT_EQ(hub().currentGameType, 0);
}

}  // namespace
