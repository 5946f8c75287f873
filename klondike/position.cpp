#include "klondike/position.h"

#include <cctype>
#include <vector>

namespace klondike {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Cards of one item, split at an optional '|'.
bool parse_cards(std::string_view text, std::vector<int>& left, std::vector<int>& right, bool& hadBar,
                 std::string* error) {
    left.clear();
    right.clear();
    hadBar = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '|') {
            if (hadBar) return fail(error, "two '|' in one place");
            hadBar = true;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) && text[j] != '|') ++j;
        const int card = parse_card(text.substr(i, j - i));
        if (card < 0) return fail(error, "not a card: \"" + std::string(text.substr(i, j - i)) + "\"");
        (hadBar ? right : left).push_back(card);
        i = j;
    }
    return true;
}

}  // namespace

int Position::foundation_of_suit(int suit) const {
    for (int f = 0; f < kFoundations; ++f)
        if (foundationSize[f] > 0 && foundationSuit[f] == suit) return f;
    return -1;
}

int Position::suit_height(int suit) const {
    const int f = foundation_of_suit(suit);
    return f < 0 ? 0 : foundationSize[f];
}

int Position::cards_on_foundations() const {
    int n = 0;
    for (int f = 0; f < kFoundations; ++f) n += foundationSize[f];
    return n;
}

int Position::foundation_top(int f) const {
    return foundationSize[f] == 0 ? -1 : card_of(foundationSize[f] - 1, foundationSuit[f]);
}

int Position::foundation_for(int card) const {
    if (!is_ace(card)) return foundation_of_suit(suit_of(card));
    for (int f = 0; f < kFoundations; ++f)
        if (foundationSize[f] == 0) return f;
    return -1;
}

Position position_from_deal(const std::array<int, kCards>& cardRefValues) {
    Position p;
    int ref = 0;
    for (int c = 0; c < kColumns; ++c) {
        Column& col = p.columns[c];
        col.size = static_cast<std::uint8_t>(c + 1);
        col.hidden = static_cast<std::uint8_t>(c);
        for (int row = 0; row <= c; ++row) col.cards[row] = static_cast<Card>(cardRefValues[ref++]);
    }
    p.pileSize = static_cast<std::uint8_t>(kCards - kColumnCards);
    for (int i = 0; ref < kCards; ++i) p.pile[i] = static_cast<Card>(cardRefValues[ref++]);
    return p;
}

bool parse_position(std::string_view text, Position& out, std::string* error) {
    Position p;
    std::array<int, kCards> seen{};
    std::vector<int> left, right;
    bool hadBar = false;
    std::array<int, kFoundations> foundationTop{-1, -1, -1, -1};

    auto mark = [&](int card) {
        if (seen[card]++) return fail(error, "card " + card_name(card) + " is written twice");
        return true;
    };

    while (!text.empty()) {
        const auto end = text.find_first_of(";\n");
        const std::string_view item = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (item.empty()) continue;
        const auto colon = item.find(':');
        if (colon == std::string_view::npos) return fail(error, "no ':' in \"" + std::string(item) + "\"");
        const std::string_view place = trim(item.substr(0, colon));
        if (!parse_cards(item.substr(colon + 1), left, right, hadBar, error)) return false;

        if (place.size() == 2 && place[0] == 'T' && place[1] >= '0' && place[1] < '0' + kColumns) {
            Column& col = p.columns[place[1] - '0'];
            if (col.size) return fail(error, "column " + std::string(place) + " written twice");
            const std::vector<int>& down = hadBar ? left : right;
            const std::vector<int>& up = hadBar ? right : left;
            if (down.size() + up.size() > kColumnCapacity) return fail(error, "column too long");
            for (int c : down) col.cards[col.size++] = static_cast<Card>(c);
            for (int c : up) col.cards[col.size++] = static_cast<Card>(c);
            col.hidden = static_cast<std::uint8_t>(down.size());
        } else if (place.size() == 2 && place[0] == 'F' && place[1] >= '0' && place[1] < '0' + kFoundations) {
            const int f = place[1] - '0';
            if (hadBar || left.size() != 1) return fail(error, "a foundation is written as its top card");
            if (foundationTop[f] >= 0) return fail(error, "foundation written twice");
            foundationTop[f] = left[0];
        } else if (place == "P") {
            if (p.pileSize) return fail(error, "the draw pile written twice");
            const std::vector<int>& drawnCards = hadBar ? left : right;
            const std::vector<int>& stock = hadBar ? right : left;
            if (drawnCards.size() + stock.size() > kCards) return fail(error, "more than 52 cards in the draw pile");
            for (int c : drawnCards) p.pile[p.pileSize++] = static_cast<Card>(c);
            p.drawn = p.pileSize;
            for (int c : stock) p.pile[p.pileSize++] = static_cast<Card>(c);
        } else {
            return fail(error, "unknown place \"" + std::string(place) + "\"");
        }
    }

    for (int c = 0; c < kColumns; ++c)
        for (int i = 0; i < p.columns[c].size; ++i)
            if (!mark(p.columns[c].cards[i])) return false;
    for (int i = 0; i < p.pileSize; ++i)
        if (!mark(p.pile[i])) return false;
    for (int f = 0; f < kFoundations; ++f) {
        const int top = foundationTop[f];
        if (top < 0) continue;
        for (int r = 0; r <= rank_of(top); ++r)
            if (!mark(card_of(r, suit_of(top)))) return false;
        if (p.foundation_of_suit(suit_of(top)) >= 0) return fail(error, "a suit on two foundations");
        p.foundationSuit[f] = static_cast<std::uint8_t>(suit_of(top));
        p.foundationSize[f] = static_cast<std::uint8_t>(rank_of(top) + 1);
    }
    // The cards written nowhere lie on their foundations.
    for (int s = 0; s < kSuits; ++s) {
        if (p.foundation_of_suit(s) >= 0) continue;
        int height = 0;
        while (height < kRanks && !seen[card_of(height, s)]) ++height;
        if (height == 0) continue;
        int f = 0;
        while (f < kFoundations && p.foundationSize[f] != 0) ++f;
        if (f == kFoundations) return fail(error, "no free foundation for " + card_name(card_of(0, s)));
        p.foundationSuit[f] = static_cast<std::uint8_t>(s);
        p.foundationSize[f] = static_cast<std::uint8_t>(height);
        for (int r = 0; r < height; ++r) seen[card_of(r, s)] = 1;
    }
    if (!is_valid(p, error)) return false;
    out = p;
    return true;
}

std::string to_text(const Position& p) {
    std::string s;
    auto place = [&s](char kind, int index) {
        s += kind;
        s += static_cast<char>('0' + index);
        s += ':';
    };
    for (int c = 0; c < kColumns; ++c) {
        const Column& col = p.columns[c];
        if (col.empty()) continue;
        place('T', c);
        for (int i = 0; i < col.size; ++i) {
            if (i == col.hidden && col.hidden > 0) s += " |";
            s += ' ';
            s += card_name(col.cards[i]);
        }
        s += '\n';
    }
    for (int f = 0; f < kFoundations; ++f) {
        if (!p.foundationSize[f]) continue;
        place('F', f);
        s += ' ';
        s += card_name(p.foundation_top(f));
        s += '\n';
    }
    if (p.pileSize) {
        s += "P:";
        for (int i = 0; i < p.pileSize; ++i) {
            s += ' ';
            s += card_name(p.pile[i]);
            if (i + 1 == p.drawn) s += " |";
        }
        s += '\n';
    }
    return s;
}

bool is_valid(const Position& p, std::string* error) {
    std::array<int, kCards> count{};
    for (int c = 0; c < kColumns; ++c) {
        const Column& col = p.columns[c];
        // Room for a whole suit on the face-down cards.
        if (col.size > kColumnCapacity || col.hidden > col.size || col.hidden > kColumnCapacity - kRanks)
            return fail(error, "column " + std::to_string(c) + " is malformed");
        if (col.size && col.hidden == col.size)
            return fail(error, "column " + std::to_string(c) + " does not end face up");
        for (int i = 0; i < col.size; ++i) {
            if (col.cards[i] >= kCards) return fail(error, "a card value out of range");
            ++count[col.cards[i]];
        }
    }
    if (p.pileSize > kCards || p.drawn > p.pileSize) return fail(error, "the draw pile is malformed");
    for (int i = 0; i < p.pileSize; ++i) {
        if (p.pile[i] >= kCards) return fail(error, "a card value out of range");
        ++count[p.pile[i]];
    }
    for (int f = 0; f < kFoundations; ++f) {
        if (p.foundationSize[f] == 0) continue;
        if (p.foundationSuit[f] >= kSuits || p.foundationSize[f] > kRanks)
            return fail(error, "a foundation is malformed");
        for (int f2 = f + 1; f2 < kFoundations; ++f2)
            if (p.foundationSize[f2] && p.foundationSuit[f2] == p.foundationSuit[f])
                return fail(error, "a suit on two foundations");
        for (int r = 0; r < p.foundationSize[f]; ++r) ++count[card_of(r, p.foundationSuit[f])];
    }
    for (int v = 0; v < kCards; ++v) {
        if (count[v] == 0) return fail(error, "card " + card_name(v) + " is missing");
        if (count[v] > 1) return fail(error, "card " + card_name(v) + " appears twice");
    }
    return true;
}

}  // namespace klondike
