#include "klondike/move.h"

#include <cctype>

namespace klondike {

namespace {

bool fail(std::string* why, const char* message) {
    if (why) *why = message;
    return false;
}

// Column `to` may take `card` as the head of what comes.
bool column_takes(const Column& to, int card, int count = 1) {
    if (to.size + count > kColumnCapacity) return false;
    return to.empty() ? is_king(card) : fits_on(card, to.top());
}

bool foundation_takes(const Position& p, int f, int card) {
    if (p.foundationSize[f] == 0) return is_ace(card);
    return builds_on(card, p.foundation_top(f));
}

void turn_up_end(Column& col) {
    if (col.size && col.hidden >= col.size) col.hidden = static_cast<std::uint8_t>(col.size - 1);
}

void put_on_foundation(Position& p, int f, int card) {
    p.foundationSuit[f] = static_cast<std::uint8_t>(suit_of(card));
    ++p.foundationSize[f];
}

int take_from_foundation(Position& p, int f) {
    const int card = p.foundation_top(f);
    if (--p.foundationSize[f] == 0) p.foundationSuit[f] = kNoSuit;
    return card;
}

int take_drawn(Position& p) {
    const int at = p.drawn - 1;
    const int card = p.pile[at];
    for (int i = at; i + 1 < p.pileSize; ++i) p.pile[i] = p.pile[i + 1];
    --p.pileSize;
    --p.drawn;
    return card;
}

// Parses one index digit in [0, limit).
bool digit(std::string_view s, std::size_t at, int limit, std::uint8_t& out) {
    if (at >= s.size() || s[at] < '0' || s[at] >= '0' + limit) return false;
    out = static_cast<std::uint8_t>(s[at] - '0');
    return true;
}

}  // namespace

std::string to_string(const Move& m) {
    // Appended piece by piece: GCC 12 warns falsely on literal + string chains.
    std::string s;
    auto place = [&s](char kind, int index) {
        s += kind;
        s += static_cast<char>('0' + index);
    };
    switch (m.kind) {
        case MoveKind::Draw: return "DRAW";
        case MoveKind::ColumnToFoundation: place('T', m.from); s += '>'; place('F', m.to); break;
        case MoveKind::ColumnToColumn:
            place('T', m.from);
            if (m.count > 1) {
                s += ':';
                s += std::to_string(m.count);
            }
            s += '>';
            place('T', m.to);
            break;
        case MoveKind::WasteToFoundation: s += "W>"; place('F', m.to); break;
        case MoveKind::WasteToColumn: s += "W>"; place('T', m.to); break;
        case MoveKind::FoundationToColumn: place('F', m.from); s += '>'; place('T', m.to); break;
    }
    return s;
}

std::optional<Move> parse_move(std::string_view s) {
    Move m;
    if (s == "DRAW") return m;
    const auto gt = s.find('>');
    if (gt == std::string_view::npos || gt + 3 != s.size()) return std::nullopt;
    const std::string_view src = s.substr(0, gt);
    const char dstKind = s[gt + 1];
    if (dstKind != 'T' && dstKind != 'F') return std::nullopt;
    if (!digit(s, gt + 2, dstKind == 'T' ? kColumns : kFoundations, m.to)) return std::nullopt;

    if (src == "W") {
        m.kind = dstKind == 'T' ? MoveKind::WasteToColumn : MoveKind::WasteToFoundation;
        return m;
    }
    if (src.size() == 2 && src[0] == 'F') {
        if (dstKind != 'T' || !digit(src, 1, kFoundations, m.from)) return std::nullopt;
        m.kind = MoveKind::FoundationToColumn;
        return m;
    }
    if (src.size() < 2 || src[0] != 'T' || !digit(src, 1, kColumns, m.from)) return std::nullopt;
    if (dstKind == 'F') {
        if (src.size() != 2) return std::nullopt;
        m.kind = MoveKind::ColumnToFoundation;
        return m;
    }
    m.kind = MoveKind::ColumnToColumn;
    if (src.size() > 2) {
        if (src[2] != ':' || src.size() < 4 || src.size() > 5) return std::nullopt;
        int n = 0;
        for (std::size_t i = 3; i < src.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(src[i]))) return std::nullopt;
            n = n * 10 + (src[i] - '0');
        }
        if (n < 1 || n > kColumnCapacity) return std::nullopt;
        m.count = static_cast<std::uint8_t>(n);
    }
    return m;
}

std::string to_string(const std::vector<Move>& moves) {
    std::string s;
    for (const Move& m : moves) {
        if (!s.empty()) s += ' ';
        s += to_string(m);
    }
    return s;
}

bool parse_moves(std::string_view text, std::vector<Move>& out, std::string* error) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        const std::string_view token = text.substr(i, j - i);
        const auto m = parse_move(token);
        if (!m) {
            if (error) *error = "move " + std::to_string(out.size()) + " is no move: \"" + std::string(token) + "\"";
            return false;
        }
        out.push_back(*m);
        i = j;
    }
    return true;
}

bool is_legal(const Position& p, const Move& m, std::string* why) {
    switch (m.kind) {
        case MoveKind::Draw:
            return p.pileSize > 0 || fail(why, "the draw pile is empty");
        case MoveKind::ColumnToFoundation: {
            const Column& col = p.columns[m.from];
            if (col.empty()) return fail(why, "the column is empty");
            return foundation_takes(p, m.to, col.top()) || fail(why, "the foundation does not take the card");
        }
        case MoveKind::ColumnToColumn: {
            if (m.from == m.to) return fail(why, "a run onto its own column");
            const Column& col = p.columns[m.from];
            if (m.count < 1 || m.count > col.size - col.hidden) return fail(why, "no such face-up run");
            return column_takes(p.columns[m.to], col.cards[col.size - m.count], m.count) ||
                   fail(why, "the column does not take the run");
        }
        case MoveKind::WasteToFoundation:
            if (p.drawn == 0) return fail(why, "no drawn card");
            return foundation_takes(p, m.to, p.pile[p.drawn - 1]) || fail(why, "the foundation does not take the card");
        case MoveKind::WasteToColumn:
            if (p.drawn == 0) return fail(why, "no drawn card");
            return column_takes(p.columns[m.to], p.pile[p.drawn - 1]) || fail(why, "the column does not take the card");
        case MoveKind::FoundationToColumn: {
            if (p.foundationSize[m.from] == 0) return fail(why, "the foundation is empty");
            const int card = p.foundation_top(m.from);
            return column_takes(p.columns[m.to], card) || fail(why, "the column does not take the card");
        }
    }
    return fail(why, "unknown move");
}

void apply(Position& p, const Move& m, int cardsDrawn) {
    switch (m.kind) {
        case MoveKind::Draw:
            if (p.drawn < p.pileSize) {
                p.drawn = static_cast<std::uint8_t>(std::min<int>(p.drawn + cardsDrawn, p.pileSize));
            } else {
                p.drawn = 0;  // the stock is used up: the drawn cards go back
            }
            return;
        case MoveKind::ColumnToFoundation: {
            Column& col = p.columns[m.from];
            put_on_foundation(p, m.to, col.cards[--col.size]);
            turn_up_end(col);
            return;
        }
        case MoveKind::ColumnToColumn: {
            Column& src = p.columns[m.from];
            Column& dst = p.columns[m.to];
            const int first = src.size - m.count;
            for (int i = 0; i < m.count; ++i) dst.cards[dst.size++] = src.cards[first + i];
            src.size = static_cast<std::uint8_t>(first);
            turn_up_end(src);
            return;
        }
        case MoveKind::WasteToFoundation: put_on_foundation(p, m.to, take_drawn(p)); return;
        case MoveKind::WasteToColumn: {
            Column& dst = p.columns[m.to];
            dst.cards[dst.size++] = static_cast<Card>(take_drawn(p));
            return;
        }
        case MoveKind::FoundationToColumn: {
            Column& dst = p.columns[m.to];
            dst.cards[dst.size++] = static_cast<Card>(take_from_foundation(p, m.from));
            return;
        }
    }
}

bool is_won(const Position& p) { return p.cards_on_foundations() == kCards; }

ReplayResult replay(Position position, const std::vector<Move>& moves, int cardsDrawn) {
    ReplayResult r;
    for (const Move& m : moves) {
        std::string why;
        if (!is_legal(position, m, &why)) {
            r.error = "move " + std::to_string(r.movesApplied) + " (" + to_string(m) + ") is illegal: " + why;
            return r;
        }
        apply(position, m, cardsDrawn);
        ++r.movesApplied;
    }
    r.won = is_won(position);
    return r;
}

}  // namespace klondike
