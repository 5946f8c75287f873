// The fixed texts of the board's screens carry their row of the label table, so that a change
// of language can rewrite them: each labelled text reads the English label of its row, and each
// row the board shows is claimed by exactly one text (a count or a message claims none).
#include <map>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/table/board_fixture.h"

namespace {

// The English rows of the label table that the board's screens show today.
const std::map<int, std::string> kEnglishLabels = {
    {1, "Send"},
    {2, "Click here and type your message..."},
    {3, "Race"},
    {4, "Store"},
    {6, "Start"},
    {7, "Hint"},
    {8, "Cancel"},
    {9, "Skip Win Animation"},
    {10, "Time"},
    {12, "Move"},
    {13, "Score"},
    {14, "Game Over"},
    {15, "New Game"},
    {17, "Your score"},
    {18, "Race points"},
    {19, "Continue"},
    {20, "+ 20 coins"},
    {21, "New Game"},
    {22, "Watch a video for\n40 additional coins ?"},
    {23, "No"},
    {24, "Yes\n   "},
    {25, "x 3      \n   "},
    {26, "Victory"},
    {27, "Check\nThe Race"},
    {28, "Options\n"},
    {29, "Click on the option\nto know more"},
    {30, ". Right-Handed"},
    {31, ". Hint"},
    {32, ". Help"},
    {33, ". One Touch"},
    {34, ". Chrono"},
    {35, ". Congrats"},
    {36, ". Music"},
    {37, ". Sound"},
    {38, ". Win Animation"},
    {39, ". Inbox"},
    {40, "The Rules"},
    {41, "Rate The App\n"},
    {43, "Log Out"},
    {44, "The Rules"},
    {53, "Let's Play!"},
    {57, "Start"},
    {58, "1 Card"},
    {59, "3 Cards"},
    {60, "All Winnable"},
    {61, "Random"},
    {62, "My Statistics"},
    {63, "Daily Challenge"},
    {64, "Retry Current"},
    {65, "New Game"},
    {66, "Change will be effective\nwhen you start\na new game."},
    {67, "Start New Game\n"},
    {68, "Finish Current Game\n"},
    {69, "Change"},
    {71, "Won Games"},
    {72, "Lost Games"},
    {73, "Best Score"},
    {74, "Best Time\n"},
    {75, "Average Time"},
    {76, "Average Number of Moves"},
    {77, "Games Won Successively"},
    {78, "Min. Number of Moves\n"},
    {79, "Erase\nAll Stats"},
    {80, "Erase These\nBoard Stats"},
    {81, "My Statistics"},
    {82, "You Haven't Played\nThis Game Mode Yet."},
    {83, "Race"},
    {86, "Global"},
    {87, "This Week"},
    {88, "Main User"},
    {89, "Current Ranking"},
    {93, "There is no ranking yet.\nWaiting for more players\nto create the ranking.\n"},
    {97, "Erase Stats\n"},
    {98, "-"},
    {99, "No\n"},
    {100, "Yes\n"},
    {101, "Store"},
    {102, "Open Chest"},
    {103, "Chest will be unlocked in"},
    {104, "00 : 00 "},
    {105, "(time playing)"},
    {106, "- Deck -"},
    {107, "- Background -"},
    {108, "- Face -"},
    {109, "Classic"},
    {110, "- Deck -"},
    {111, "- Background -"},
    {112, "- Face -"},
    {113, "Bronze"},
    {114, "- Deck -"},
    {115, "- Background -"},
    {116, "- Face -"},
    {117, "Silver"},
    {118, "- Deck -"},
    {119, "- Background -"},
    {120, "- Face -"},
    {121, "Gold"},
    {122, "- Deck -"},
    {123, "- Background -"},
    {124, "- Face -"},
    {125, "Sapphire"},
    {126, "- Deck -"},
    {127, "- Background -"},
    {128, "- Face -"},
    {129, "Diamond"},
    {130, "Open"},
    {131, "Open"},
    {132, "Open"},
    {133, "M"},
    {134, "T"},
    {135, "W"},
    {136, "T"},
    {137, "F"},
    {138, "S"},
    {139, "S"},
    {140, "Play"},
    {142, "Daily Challenge"},
    {143, "Rate The App\n"},
    {144, "How much\ndo you like this game ?"},
    {145, "Rate\n"},
    {146, "Pause\n"},
    {147, "-"},
    {148, "OK"},
    {149, "Pause\n"},
    {150, "Thanks a lot\nfor rating\nQuillmere."},
    {151, "Resume\n"},
    {156, "Store\n"},
    {157, "Cancel"},
    {158, "Coins\nStore"},
    {159, "Buy deck\nfor 100     "},
    {160, "Not enough coins.\nPlay more to\nearn coins."},
    {161, "Gift\n"},
    {162, "No"},
    {163, "Yes\n"},
    {164, "x 3\n"},
    {165, "You found 20 coins.\nWatch a video for\n40 additional coins ?"},
    {166, "Pause\n"},
    {167, "Do you really\nwant to quit ?"},
    {168, "No\n"},
    {169, "Yes\n"},
    {170, "10 coins!"},
    {171, "Claim"},
    {172, "Language"},
    {173, "Language"},
    {174, "I don't want\nany more messages"},
    {175, ". Notifications"},
    {176, "Quit"},
};

std::string PathOf(const engine::Object& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
}

class LabelsTest : public BoardTest {};

TEST_F(LabelsTest, EachLabelledTextOfTheBoardReadsTheEnglishLabelOfItsRow) {
    // As built: the start-up already writes a description into the options panel's opening text.
    engine::world().load_scene_now("board");
    std::map<int, std::vector<std::string>> claimedBy;
    engine::world().visit([&](engine::Object& o) {
        for (const auto& c : o.components()) {
            const auto* t = dynamic_cast<const engine::Text*>(c.get());
            if (!t || t->label_index == engine::Text::kNoLabel) continue;
            claimedBy[t->label_index].push_back(PathOf(o));
            const auto row = kEnglishLabels.find(t->label_index);
            if (row == kEnglishLabels.end()) {
                ADD_FAILURE() << PathOf(o) << " claims row " << t->label_index << ", which the board does not show";
                continue;
            }
            EXPECT_EQ(t->text, row->second) << PathOf(o) << " at row " << t->label_index;
        }
    });
    for (const auto& [row, english] : kEnglishLabels) {
        SCOPED_TRACE("row " + std::to_string(row) + " \"" + english + "\"");
        ASSERT_TRUE(claimedBy.count(row)) << "no text shows it";
        EXPECT_EQ(claimedBy[row].size(), 1u) << "shown by " << ::testing::PrintToString(claimedBy[row]);
    }
}

}  // namespace
