#include "tools/solver/solver.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace solver {

namespace {

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

struct Zobrist {
    std::uint64_t card[kColumnCapacity][kCards];
    std::uint64_t hidden[kColumnCapacity + 1];
    Zobrist() {
        std::uint64_t s = 0x5eed0f7ab1e5ULL;
        for (auto& row : card)
            for (auto& z : row) z = mix(s++);
        for (auto& z : hidden) z = mix(s++);
    }
};
const Zobrist kZobrist;

bool from_pile(const Move& m) { return m.kind == MoveKind::WasteToColumn || m.kind == MoveKind::WasteToFoundation; }

// Game moves of one search step: perhaps a run that empties a column, taps on
// the pile, then the move itself.
struct Step {
    Step() = default;
    Step(Move m, int drawn, int tapCount, int order)
        : move(m),
          drawnAfterTaps(static_cast<std::uint8_t>(drawn)),
          taps(static_cast<std::uint8_t>(tapCount)),
          score(static_cast<std::int16_t>(order)) {}

    Move move;
    std::uint8_t drawnAfterTaps = 0;  // for a drawn card: how many are drawn when it is on top
    std::uint8_t taps = 0;
    std::int16_t score = 0;           // higher is tried first
    bool hasBefore = false;
    Move before;                      // a move that only serves the one after it
    std::uint8_t beforeDrawn = 0, beforeTaps = 0;
};

// Positions seen, by a key of the columns and the pile's cards; with each key
// the pile states seen for it (bit w: w cards drawn; bit 63: any state on the
// tap cycle, which all reach each other). A pile state reaches every state
// taps lead to, so (cards, w) beats w + k, w + 2k, ..., and, with recycling,
// the whole cycle. Open addressing; key 0 marks a free slot.
class SeenTable {
public:
    static constexpr std::uint64_t kOnCycle = 1ULL << 63;

    SeenTable(std::size_t maxBytes, int cardsDrawn, bool recycling)
        : maxBytes_(maxBytes), k_(cardsDrawn), recycling_(recycling) {
        std::size_t slots = 64;
        while (slots < (1u << 14) && slots * 2 * sizeof(Slot) <= maxBytes) slots *= 2;
        slots_.assign(slots, Slot{});
        for (int w = 0; w < 63; ++w)
            for (int v = w % cardsDrawn; v <= w; v += cardsDrawn) below_[w] |= 1ULL << v;
    }

    // True when the position is new and no position seen beats it; records it.
    bool visit(std::uint64_t key, const Position& p) { return probe(key, p); }

    // Asks the memory for a key's slot ahead of its visit.
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[(key ? key : 1) & (slots_.size() - 1)]); }

    bool full() const { return full_; }
    std::size_t bytes() const { return slots_.size() * sizeof(Slot); }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint64_t states = 0;
    };

    bool probe(std::uint64_t key, const Position& p) {
        if (key == 0) key = 1;
        std::uint64_t bit, beatenBy;
        if (p.drawn == p.pileSize) {
            // Everything drawn: any state of these cards leads here.
            bit = recycling_ ? kOnCycle : 1ULL << p.drawn;
            beatenBy = ~0ULL;
        } else if (recycling_ && (k_ == 1 || p.drawn % k_ == 0)) {
            bit = kOnCycle;
            beatenBy = ~0ULL;
        } else {
            bit = 1ULL << p.drawn;
            beatenBy = below_[p.drawn];
        }
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.key == key) {
                if (slot.states & beatenBy) return false;
                slot.states |= bit;
                return true;
            }
            if (slot.key == 0) {
                slot = Slot{key, bit};
                ++count_;
                return true;
            }
        }
    }

    void grow() {
        if (bytes() * 2 > maxBytes_) {
            full_ = true;  // the search gives up at once; the table keeps its room
            if (count_ + 1 < slots_.size()) return;
        }
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.key) continue;
            std::size_t i = slot.key & mask;
            while (slots_[i].key) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::size_t maxBytes_;
    int k_;
    bool recycling_;
    std::uint64_t below_[63] = {};  // bits v <= w with v = w (mod k)
    bool full_ = false;
};

struct Heights {
    int h[4] = {0, 0, 0, 0};
    explicit Heights(const Position& p) {
        for (int f = 0; f < kFoundations; ++f)
            if (p.foundationSize[f]) h[p.foundationSuit[f]] = p.foundationSize[f];
    }
    bool takes(int card) const { return h[suit_of(card)] == rank_of(card); }
    // Nothing the card could hold in a column is still off the foundations,
    // nor anything those cards could hold: sending it home loses nothing.
    bool safe(int card) const {
        const int r = rank_of(card), s = suit_of(card);
        if (r <= 1) return true;
        return h[s ^ 1] >= r && h[s ^ 3] >= r && h[s ^ 2] >= r - 1;
    }
};

// Safe cards at the ends of the columns go home; with one card drawn, safe
// pile cards too, since any pile card can be drawn at any time.
void send_safe_cards_home(Position& p, int cardsDrawn, bool recycling, std::uint32_t rules, std::vector<Move>& via) {
    if (!(rules & kRuleSafeCardsHome)) return;
    for (bool moved = true; moved;) {
        moved = false;
        const Heights heights(p);
        for (int c = 0; c < kColumns && !moved; ++c) {
            const Column& col = p.columns[c];
            if (col.empty()) continue;
            const int card = col.top();
            if (!heights.takes(card) || !heights.safe(card)) continue;
            const Move m{MoveKind::ColumnToFoundation, static_cast<std::uint8_t>(c),
                         static_cast<std::uint8_t>(p.foundation_for(card)), 1};
            apply(p, m, 1);
            via.push_back(m);
            moved = true;
        }
        if (moved || cardsDrawn != 1) continue;
        for (int i = 0; i < p.pileSize && !moved; ++i) {
            const int card = p.pile[i];
            if (!heights.takes(card) || !heights.safe(card)) continue;
            // Taps to bring it on top: on through the stock, or round again.
            int taps;
            if (i + 1 > p.drawn) {
                taps = i + 1 - p.drawn;
            } else if (recycling) {
                taps = (p.pileSize - p.drawn) + 1 + (i + 1);
            } else {
                continue;
            }
            for (int t = 0; t < taps; ++t) via.push_back(Move{});
            p.drawn = static_cast<std::uint8_t>(i + 1);
            const Move m{MoveKind::WasteToFoundation, 0, static_cast<std::uint8_t>(p.foundation_for(card)), 1};
            apply(p, m, 1);
            via.push_back(m);
            moved = true;
        }
    }
}

// Every card face up and the pile empty: the cards go home one by one, the
// lowest needed card always lying at the end of some column.
bool finish_if_open(Position& p, std::vector<Move>& via) {
    if (p.pileSize) return false;
    for (const Column& col : p.columns)
        if (col.hidden) return false;
    while (!is_won(p)) {
        const Heights heights(p);
        bool moved = false;
        for (int c = 0; c < kColumns && !moved; ++c) {
            const Column& col = p.columns[c];
            if (col.empty() || !heights.takes(col.top())) continue;
            const Move m{MoveKind::ColumnToFoundation, static_cast<std::uint8_t>(c),
                         static_cast<std::uint8_t>(p.foundation_for(col.top())), 1};
            apply(p, m, 1);
            via.push_back(m);
            moved = true;
        }
        if (!moved) return false;
    }
    return true;
}

// A position no move can save: some cards must each leave their column before
// the cards under them can, yet none of them ever can. A card leaves for home
// only after the lower cards of its suit, and for a column only onto one of
// its two hosts, once that host lies at the end of a column. Take as stuck
// every card that only face-down cards lie under (kings aside: an empty column
// may take them), then free each card whose lower cards of its suit all lie
// neither under it nor stuck nor covered by a stuck card, or with a host
// neither under it nor covered by a stuck card, until nothing changes. The first stuck card to move would break its
// own condition, so what is left never moves and the game is lost.
// No move makes a position dead that was not: cards only ever turn face up,
// and none comes to lie under a card, so the start alone needs the check.
bool is_dead(const Position& p) {
    std::uint64_t under[kCards];       // cards below a candidate in its column
    std::uint64_t cover[kCards] = {};  // candidates above a card in its column
    std::uint64_t stuck = 0;
    for (const Column& col : p.columns) {
        const int last = std::min<int>(col.hidden, col.size - 1);
        std::uint64_t below = 0;
        for (int i = 0; i <= last; ++i) {
            const int card = col.cards[i];
            if (!is_king(card)) {
                stuck |= 1ULL << card;
                under[card] = below;
            }
            below |= 1ULL << card;
        }
        for (int i = 0; i <= last; ++i)
            for (int j = i + 1; j <= last; ++j)
                if (!is_king(col.cards[j])) cover[col.cards[i]] |= 1ULL << col.cards[j];
    }
    if (!stuck) return false;
    const Heights heights(p);
    for (bool changed = true; changed && stuck;) {
        changed = false;
        std::uint64_t covered = 0;  // cards a stuck card keeps covered
        for (int card = 0; card < kCards; ++card)
            if (cover[card] & stuck) covered |= 1ULL << card;
        for (std::uint64_t rest = stuck; rest; rest &= rest - 1) {
            const int card = std::countr_zero(rest);
            const int s = suit_of(card), r = rank_of(card);
            // Lower cards of the suit still off the foundations.
            const std::uint64_t lower = ((1ULL << r) - 1) & ~((1ULL << heights.h[s]) - 1);
            bool free = ((lower << (s * 13)) & (under[card] | stuck | covered)) == 0;
            for (int hs = (s & 1) ^ 1; !free && hs < 4; hs += 2) {
                const int host = hs * 13 + r + 1;
                free = !((under[card] | covered) >> host & 1);
            }
            if (free) {
                stuck &= ~(1ULL << card);
                changed = true;
            }
        }
    }
    return stuck != 0;
}

// The columns (in any order) and the cards left in the pile; how many of them
// are drawn is kept beside the key (SeenTable). Parts that a step left alone
// keep the hashes of the parent's.
struct Key {
    std::array<std::uint64_t, kColumns> column{};
    std::uint64_t pile = 0;

    static std::uint64_t of_column(const Column& col) {
        std::uint64_t c = kZobrist.hidden[col.hidden];
        for (int i = 0; i < col.size; ++i) c ^= kZobrist.card[i][col.cards[i]];
        return mix(c);
    }
    static std::uint64_t of_pile(const Position& p) {
        std::uint64_t mask = 0;
        for (int i = 0; i < p.pileSize; ++i) mask |= 1ULL << p.pile[i];
        return mix(mask ^ 0xD1CE0000ULL);
    }

    explicit Key(const Position& p) {
        for (int c = 0; c < kColumns; ++c) column[c] = of_column(p.columns[c]);
        pile = of_pile(p);
    }
    // A column changes only at its end, so within one step an equal length,
    // face-down count and last card mean equal contents.
    Key(const Key& parent, const Position& from, const Position& p) : Key(parent) {
        for (int c = 0; c < kColumns; ++c) {
            const Column& a = from.columns[c];
            const Column& b = p.columns[c];
            if (a.size != b.size || a.hidden != b.hidden || (b.size && a.top() != b.top()))
                column[c] = of_column(b);
        }
        if (from.pileSize != p.pileSize) pile = of_pile(p);
    }
    std::uint64_t value() const {
        std::uint64_t h = 0;
        for (std::uint64_t c : column) h += c;  // a sum: the order of the columns does not count
        return h ^ pile;
    }
};

struct Frame {
    Position pos;
    Key key{Position{}};
    std::vector<Step> steps;
    std::size_t next = 0;  // the step to try next; the one before leads to the next frame
    // Where each step leads, and whether that was new when the frame was made.
    std::vector<Position> kids;
    std::vector<Key> kidKeys;
    std::vector<std::uint8_t> fresh;
};

class Generator {
public:
    Generator(const Position& p, int cardsDrawn, bool recycling, std::uint32_t rules)
        : p_(p), k_(cardsDrawn), recycling_(recycling), rules_(rules), heights_(p) {}

    void run(std::vector<Step>& out) {
        out.clear();
        scan();
        to_foundations(out);
        between_columns(out);
        from_pile_to_columns(out);
        from_foundations(out);
        // Few steps: an insertion sort, stable, without the merge sort's buffer.
        for (std::size_t i = 1; i < out.size(); ++i)
            for (std::size_t j = i; j > 0 && out[j - 1].score < out[j].score; --j) std::swap(out[j - 1], out[j]);
    }

private:
    void reach(int drawn, int taps) {
        if (drawn <= 0 || reached_[drawn]) return;
        reached_[drawn] = true;
        reach_[reachCount_++] = {static_cast<std::uint8_t>(drawn), static_cast<std::uint8_t>(taps)};
        reachable_ |= 1ULL << p_.pile[drawn - 1];
        if (k_ > 1 && is_king(p_.pile[drawn - 1])) king_waiting_ = true;
    }

    void scan() {
        std::fill(std::begin(columnOf_), std::end(columnOf_), -1);
        std::fill(std::begin(endOf_), std::end(endOf_), -1);
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = p_.columns[c];
            if (col.empty()) {
                if (firstEmpty_ < 0) firstEmpty_ = c;
                continue;
            }
            endOf_[col.top()] = static_cast<std::int8_t>(c);
            for (int i = col.hidden; i < col.size; ++i) columnOf_[col.cards[i]] = static_cast<std::int8_t>(c);
            if (col.hidden > 0) {
                waiting_ |= 1ULL << col.cards[col.hidden];
                if (is_king(col.cards[col.hidden])) king_waiting_ = true;
            }
        }
        // Which drawn cards taps can bring to the top, and at how many taps.
        const int n = p_.pileSize;
        int cur = p_.drawn, taps = 0;
        reach(cur, 0);
        while (cur < n) {
            cur = std::min(cur + k_, n);
            reach(cur, ++taps);
        }
        if (n > 0 && recycling_) {
            cur = 0;
            ++taps;  // the drawn cards go back to the stock
            while (cur < n) {
                cur = std::min(cur + k_, n);
                reach(cur, ++taps);
            }
        }
        // Taking a card out of the pile changes which cards taps reach when
        // three are drawn; with one drawn any pile card can be played later,
        // so it needs a place only to hold a card that needs one in turn.
        if (k_ > 1) waiting_ |= reachable_;
        auto close = [&](std::uint64_t base) {
            std::uint64_t needs = 0;
            for (int r = 0; r < 13; ++r)
                for (int s = 0; s < 4; ++s) {
                    const int card = s * 13 + r;
                    if (!((base | reachable_) >> card & 1)) continue;
                    // A card that can go home needs no place, unless it holds one that does.
                    bool need = (base >> card & 1) && !heights_.takes(card);
                    for (int gs = (s & 1) ^ 1; !need && r > 0 && gs < 4; gs += 2) need = needs >> (gs * 13 + r - 1) & 1;
                    if (need) needs |= 1ULL << card;
                }
            return needs;
        };
        std::uint64_t needs = close(waiting_);
        for (int s = 0; s < 4; ++s)
            if ((reachable_ & needs) >> (s * 13 + 12) & 1) king_waiting_ = true;
        // A column of one run waits for a place when a king could use the column.
        if (king_waiting_) {
            for (const Column& col : p_.columns)
                if (col.size && col.hidden == 0 && !is_king(col.cards[0])) waiting_ |= 1ULL << col.cards[0];
            needs = close(waiting_);
        }
        waiting_ = needs;
    }

    // `guest` waits for a place (it would turn a card up or empty a column for a
    // king by moving, or it can be drawn, or it holds such a card) and could go
    // on a card in column `to`.
    bool guest_available(int guest, int to) const { return (waiting_ >> guest & 1) && columnOf_[guest] != to; }
    // Either card of the rank below and the other colour waits to go on `card`.
    bool could_hold(int card, int exceptCard, int to) const {
        if (is_ace(card)) return false;
        const int r = rank_of(card) - 1;
        for (int s = 0; s < 4; ++s) {
            if (((s & 1) != 0) == is_red(card)) continue;
            const int g = s * 13 + r;
            if (g != exceptCard && guest_available(g, to)) return true;
        }
        return false;
    }

    // The columns `card` may go to, in column order: those ending in one of its
    // two hosts, and for a king with `intoEmpty` the first empty one.
    int places(int card, bool intoEmpty, int (&out)[3]) const {
        int n = 0;
        if (is_king(card)) {
            if (intoEmpty && firstEmpty_ >= 0) out[n++] = firstEmpty_;
            return n;
        }
        const int r = rank_of(card) + 1;
        for (int hs = is_red(card) ? 0 : 1; hs < 4; hs += 2)
            if (const int c = endOf_[hs * 13 + r]; c >= 0) out[n++] = c;
        if (n == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
        return n;
    }

    bool uses(Rule rule) const { return (rules_ & rule) != 0; }

    Move move(MoveKind kind, int from, int to, int count = 1) const {
        return Move{kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                    static_cast<std::uint8_t>(count)};
    }

    void to_foundations(std::vector<Step>& out) const {
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = p_.columns[c];
            if (!col.empty() && heights_.takes(col.top()))
                out.push_back({move(MoveKind::ColumnToFoundation, c, p_.foundation_for(col.top())), 0, 0, 1000});
        }
        for (int i = 0; i < reachCount_; ++i) {
            const int card = p_.pile[reach_[i].drawn - 1];
            if (heights_.takes(card))
                out.push_back({move(MoveKind::WasteToFoundation, 0, p_.foundation_for(card)), reach_[i].drawn,
                               reach_[i].taps, static_cast<std::int16_t>(900 - reach_[i].taps)});
        }
    }

    void between_columns(std::vector<Step>& out) const {
        for (int s = 0; s < kColumns; ++s) {
            const Column& col = p_.columns[s];
            for (int i = col.hidden; i < col.size; ++i) {
                const int head = col.cards[i];
                const int count = col.size - i;
                std::int16_t score;
                if (i == col.hidden && col.hidden > 0) {
                    score = static_cast<std::int16_t>(700 + col.hidden);  // turns a card up
                } else if (i == 0) {
                    if (is_king(head)) continue;  // into another empty column: the same position
                    if (!uses(kRuleEmptyColumnForKing)) {
                        score = 300;
                    } else {
                        // An empty column serves only a king, so a king moves in at
                        // once; while a column is empty this can wait.
                        if (firstEmpty_ >= 0 || !king_waiting_) continue;
                        int to[3];
                        for (int j = 0, n = places(head, false, to); j < n; ++j)
                            if (to[j] != s) kings_into(s, move(MoveKind::ColumnToColumn, s, to[j], count), out);
                        continue;
                    }
                } else if (!uses(kRuleSplitOnlyForHome)) {
                    score = 100;
                } else {
                    // Splitting a run matters only when the card it uncovers
                    // goes home (the card the run goes onto takes just what the
                    // uncovered card would take), so it goes home at once.
                    const int uncovered = col.cards[i - 1];
                    if (!heights_.takes(uncovered)) continue;
                    const Move home = move(MoveKind::ColumnToFoundation, s, p_.foundation_for(uncovered));
                    int to[3];
                    for (int j = 0, n = places(head, true, to); j < n; ++j) {
                        if (to[j] == s) continue;
                        Step step{home, 0, 0, 500};
                        step.hasBefore = true;
                        step.before = move(MoveKind::ColumnToColumn, s, to[j], count);
                        out.push_back(step);
                    }
                    continue;
                }
                if (is_king(head)) {
                    if (firstEmpty_ >= 0)
                        out.push_back({move(MoveKind::ColumnToColumn, s, firstEmpty_, count), 0, 0,
                                       static_cast<std::int16_t>(score - 10)});
                    continue;
                }
                int to[3];
                for (int j = 0, n = places(head, false, to); j < n; ++j)
                    if (to[j] != s) out.push_back({move(MoveKind::ColumnToColumn, s, to[j], count), 0, 0, score});
            }
        }
    }

    // Each waiting king into column `emptied`, right after `emptying`.
    void kings_into(int emptied, const Move& emptying, std::vector<Step>& out) const {
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = p_.columns[c];
            if (c == emptied || col.hidden == 0 || !is_king(col.cards[col.hidden])) continue;
            // The king's run takes along the emptying run when that went onto it.
            const int count = col.size - col.hidden + (emptying.to == c ? emptying.count : 0);
            Step step{move(MoveKind::ColumnToColumn, c, emptied, count), 0, 0,
                      static_cast<std::int16_t>(450 + col.hidden)};
            step.hasBefore = true;
            step.before = emptying;
            out.push_back(step);
        }
        for (int i = 0; i < reachCount_; ++i) {
            const int card = p_.pile[reach_[i].drawn - 1];
            if (!is_king(card) || (k_ == 1 && uses(kRulePileCardWithGuest) && !could_hold(card, -1, emptied)))
                continue;
            Step step{move(MoveKind::WasteToColumn, 0, emptied), reach_[i].drawn, reach_[i].taps,
                      static_cast<std::int16_t>(400 - reach_[i].taps)};
            step.hasBefore = true;
            step.before = emptying;
            out.push_back(step);
        }
    }

    void from_pile_to_columns(std::vector<Step>& out) const {
        for (int i = 0; i < reachCount_; ++i) {
            const int card = p_.pile[reach_[i].drawn - 1];
            const auto score = static_cast<std::int16_t>(600 - reach_[i].taps);
            // With one card drawn every pile card stays within reach, so taking
            // one out only matters when a card is waiting to go on it.
            int to[3];
            for (int j = 0, n = places(card, true, to); j < n; ++j) {
                const int d = to[j];
                const Move m = move(MoveKind::WasteToColumn, 0, d);
                if (k_ > 1 || !uses(kRulePileCardWithGuest))
                    out.push_back({m, reach_[i].drawn, reach_[i].taps, score});
                else
                    guests_onto(card, d, m, reach_[i].drawn, reach_[i].taps, 400 - reach_[i].taps, out);
            }
        }
    }

    // A card comes back from a foundation only to hold a card waiting for a place.
    void from_foundations(std::vector<Step>& out) const {
        for (int f = 0; f < kFoundations; ++f) {
            if (p_.foundationSize[f] == 0) continue;
            const int card = p_.foundationSuit[f] * 13 + p_.foundationSize[f] - 1;
            if (uses(kRuleSafeCardsHome) && heights_.safe(card)) continue;  // it would go straight back
            int to[3];
            for (int j = 0, n = places(card, true, to); j < n; ++j) {
                const Move m = move(MoveKind::FoundationToColumn, f, to[j]);
                if (uses(kRuleFoundationCardWithGuest))
                    guests_onto(card, to[j], m, 0, 0, 0, out);
                else
                    out.push_back({m, 0, 0, 50});
            }
        }
    }

    // `first` puts `host` at the end of column `to`, only so that a card waiting
    // for a place can go on it: each such card goes on it at once.
    void guests_onto(int host, int to, const Move& first, int firstDrawn, int firstTaps, int bonus,
                     std::vector<Step>& out) const {
        if (is_ace(host)) return;
        bool alone = false;
        for (int gs = 0; gs < 4; ++gs) {
            if (((gs & 1) != 0) == is_red(host)) continue;
            const int guest = gs * 13 + rank_of(host) - 1;
            if (!guest_available(guest, to)) continue;
            Step step;
            if (columnOf_[guest] >= 0) {
                const Column& col = p_.columns[columnOf_[guest]];
                int at = col.hidden;
                while (col.cards[at] != guest) ++at;
                step = Step{move(MoveKind::ColumnToColumn, columnOf_[guest], to, col.size - at), 0, 0,
                            200 + bonus + col.hidden};
            } else {
                if (from_pile(first)) {
                    // A second card from the pile: its taps would count from the
                    // first one's place; `first` goes alone and the guest follows.
                    if (!alone) out.push_back({first, firstDrawn, firstTaps, 150 + bonus});
                    alone = true;
                    continue;
                }
                int r = 0;
                while (p_.pile[reach_[r].drawn - 1] != guest) ++r;
                step = Step{move(MoveKind::WasteToColumn, 0, to), reach_[r].drawn, reach_[r].taps,
                            150 + bonus - reach_[r].taps};
            }
            step.hasBefore = true;
            step.before = first;
            step.beforeDrawn = static_cast<std::uint8_t>(firstDrawn);
            step.beforeTaps = static_cast<std::uint8_t>(firstTaps);
            out.push_back(step);
        }
    }

    struct Reach {
        std::uint8_t drawn, taps;
    };

    const Position& p_;
    const int k_;
    const bool recycling_;
    const std::uint32_t rules_;
    const Heights heights_;
    int firstEmpty_ = -1;
    bool king_waiting_ = false;    // a king could move into an empty column
    std::uint64_t waiting_ = 0;     // cards that would gain by a new place in a column
    std::uint64_t reachable_ = 0;   // pile cards taps can bring to the top
    std::int8_t columnOf_[kCards] = {};
    std::int8_t endOf_[kCards] = {};  // the column a card ends, or -1
    bool reached_[kCards + 1] = {};
    Reach reach_[kCards];
    int reachCount_ = 0;
};

void apply_one(Position& p, const Move& m, int drawnAfterTaps, int taps, int cardsDrawn, std::vector<Move>& via) {
    for (int t = 0; t < taps; ++t) via.push_back(Move{});
    if (from_pile(m)) p.drawn = static_cast<std::uint8_t>(drawnAfterTaps);  // where the taps leave the pile
    apply(p, m, cardsDrawn);
    via.push_back(m);
}

void apply_step(Position& p, const Step& step, int cardsDrawn, std::vector<Move>& via) {
    if (step.hasBefore) apply_one(p, step.before, step.beforeDrawn, step.beforeTaps, cardsDrawn, via);
    apply_one(p, step.move, step.drawnAfterTaps, step.taps, cardsDrawn, via);
}

}  // namespace

const char* to_string(Answer answer) {
    switch (answer) {
        case Answer::Winnable: return "winnable";
        case Answer::NotWinnable: return "not winnable";
        case Answer::Unknown: return "unknown";
    }
    return "?";
}

const char* to_string(Rule rule) {
    switch (rule) {
        case kRuleSafeCardsHome: return "safe cards home";
        case kRuleDeadStart: return "dead start";
        case kRuleSplitOnlyForHome: return "split only for home";
        case kRuleEmptyColumnForKing: return "empty column for a king";
        case kRulePileCardWithGuest: return "pile card with a guest";
        case kRuleFoundationCardWithGuest: return "foundation card with a guest";
    }
    return "?";
}

SolveResult solve(const Position& start, const SolverOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const int k = options.cardsDrawn == 3 ? 3 : 1;
    SolveResult result;
    SeenTable seen(options.maxTableBytes, k, options.recycle);

    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    auto done = [&](Answer answer) {
        result.answer = answer;
        if (answer != Answer::Winnable) result.moves.clear();
        result.tableBytes = seen.bytes();
        result.seconds = seconds();
        return result;
    };

    std::vector<Frame> frames(1);
    frames[0].pos = start;
    send_safe_cards_home(frames[0].pos, k, options.recycle, options.rules, result.moves);
    if (finish_if_open(frames[0].pos, result.moves)) return done(Answer::Winnable);
    if ((options.rules & kRuleDeadStart) && is_dead(frames[0].pos)) return done(Answer::NotWinnable);
    frames[0].key = Key(frames[0].pos);
    seen.visit(frames[0].key.value(), frames[0].pos);
    result.nodes = 1;

    // The moves of the path: each frame's last step taken, with what followed it.
    auto collect = [&](std::size_t last) {
        for (std::size_t i = 0; i <= last; ++i) {
            Position p = frames[i].pos;
            apply_step(p, frames[i].steps[frames[i].next - 1], k, result.moves);
            send_safe_cards_home(p, k, options.recycle, options.rules, result.moves);
            if (i == last) finish_if_open(p, result.moves);
        }
    };
    // Works out where every step of a frame leads and looks them all up at
    // once: most lookups miss the cache, and asked together they overlap.
    // True when a step wins; it is then the frame's last step taken.
    std::vector<Move> scratch;
    auto expand = [&](Frame& f) {
        Generator(f.pos, k, options.recycle, options.rules).run(f.steps);
        f.next = 0;
        const std::size_t n = f.steps.size();
        f.kids.resize(n);
        f.kidKeys.resize(n, f.key);
        f.fresh.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Position& kid = f.kids[i];
            kid = f.pos;
            scratch.clear();
            apply_step(kid, f.steps[i], k, scratch);
            send_safe_cards_home(kid, k, options.recycle, options.rules, scratch);
            if (finish_if_open(kid, scratch)) {
                f.next = i + 1;
                return true;
            }
            f.kidKeys[i] = Key(f.key, f.pos, kid);
            seen.prefetch(f.kidKeys[i].value());
        }
        for (std::size_t i = 0; i < n; ++i) f.fresh[i] = seen.visit(f.kidKeys[i].value(), f.kids[i]);
        return false;
    };

    std::size_t depth = 0;
    if (expand(frames[0])) {
        collect(0);
        return done(Answer::Winnable);
    }
    for (;;) {
        if (seen.full()) return done(Answer::Unknown);
        const std::size_t i = frames[depth].next;
        if (i == frames[depth].steps.size()) {
            if (depth == 0) return done(Answer::NotWinnable);
            --depth;
            continue;
        }
        ++frames[depth].next;
        if (!frames[depth].fresh[i]) continue;
        ++result.nodes;
        if (options.maxNodes && result.nodes >= options.maxNodes) return done(Answer::Unknown);
        if (options.maxSeconds > 0 && (result.nodes & 1023) == 0 && seconds() > options.maxSeconds)
            return done(Answer::Unknown);
        if (frames.size() <= depth + 1) frames.emplace_back();
        Frame& parent = frames[depth];
        Frame& child = frames[depth + 1];
        child.pos = parent.kids[i];
        child.key = parent.kidKeys[i];
        ++depth;
        if (expand(child)) {
            collect(depth);
            return done(Answer::Winnable);
        }
    }
}

int count_recycles(const Position& start, const std::vector<Move>& moves, int cardsDrawn) {
    Position p = start;
    int recycles = 0;
    for (const Move& m : moves) {
        if (m.kind == MoveKind::Draw && p.pileSize > 0 && p.drawn == p.pileSize) ++recycles;
        if (!is_legal(p, m)) break;
        apply(p, m, cardsDrawn);
    }
    return recycles;
}

}  // namespace solver
