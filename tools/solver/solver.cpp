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

// Random words for the parts of a position (see Key).
struct Zobrist {
    std::uint64_t onHidden[kColumns][kColumnCapacity][kCards];  // a run's lowest card on that column's face-down cards
    std::uint64_t bottom[kCards];                               // the lowest card of a column without face-down cards
    std::uint64_t guest[kCards][2];                             // which of its two guests lies on a card
    std::uint64_t twinGuest[kCards][2];                         // the same, twins alike: b, b + 26 share row b
    Zobrist() {
        std::uint64_t s = 0x5eed0f7ab1e5ULL;
        for (auto& column : onHidden)
            for (auto& row : column)
                for (auto& z : row) z = mix(s++);
        for (auto& z : bottom) z = mix(s++);
        for (auto& pair : guest)
            for (auto& z : pair) z = mix(s++);
        for (int card = 0; card < kCards; ++card)
            for (int g = 0; g < 2; ++g) twinGuest[card][g] = guest[card % 26][g];
    }
};
const Zobrist kZobrist;

// Ranks, suits, the cards that may lie on a card in a column (its guests, the
// other colour's next lower cards) and those it may lie on (its hosts), -1 for
// none, by table: the search asks for them millions of times a second.
struct CardTable {
    std::uint8_t rank[kCards], suit[kCards];
    std::int8_t guest[kCards][2], host[kCards][2];
    CardTable() {
        for (int card = 0; card < kCards; ++card) {
            rank[card] = static_cast<std::uint8_t>(rank_of(card));
            suit[card] = static_cast<std::uint8_t>(suit_of(card));
            int guests = 0, hosts = 0;
            guest[card][0] = guest[card][1] = host[card][0] = host[card][1] = -1;
            for (int other = 0; other < kCards; ++other) {
                if (fits_on(other, card)) guest[card][guests++] = static_cast<std::int8_t>(other);
                if (fits_on(card, other)) host[card][hosts++] = static_cast<std::int8_t>(other);
            }
        }
    }
    bool is_guest(int card, int host) const { return guest[host][0] == card || guest[host][1] == card; }
};
const CardTable kCard;

bool plays_from_pile(const Move& m) { return m.kind == MoveKind::WasteToColumn || m.kind == MoveKind::WasteToFoundation; }

// One game move of a search step, after its taps on the pile.
struct Part {
    Move move;
    std::uint8_t drawn = 0;  // for a drawn card: how many are drawn once it is on top
    std::uint8_t taps = 0;
};

// The game moves tried as one search step: a move that only serves the ones
// after it goes together with them. Its parts lie in the frame's list.
struct Step {
    std::uint32_t first = 0;
    std::uint8_t count = 0;
    std::int16_t score = 0;  // higher is tried first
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
    Heights() = default;
    explicit Heights(const Position& p) {
        for (int f = 0; f < kFoundations; ++f)
            if (p.foundationSize[f]) h[p.foundationSuit[f]] = p.foundationSize[f];
    }
    bool takes(int card) const { return h[kCard.suit[card]] == kCard.rank[card]; }
    // Safe: home are all the cards that could come to lie on this one in a
    // column, or on those in turn (the other colour's below its rank, its own
    // colour's two or more below it), and its own suit below it. An ace counts as
    // home: nothing goes on one and a foundation always has room for it. A win
    // that keeps the card out also wins with it home: drop every move of it and
    // of those cards; no other card can lie on one of them, so every other move
    // stays legal.
    bool safe(int card) const {
        const int r = kCard.rank[card], s = kCard.suit[card];
        if (r <= 1) return true;
        return h[s ^ 1] >= r && h[s ^ 3] >= r && h[s ^ 2] >= r - 1;
    }
};

// Taps that bring pile card `index` to the top with one card drawn, `drawn` of
// `size` being drawn; -1 when it is out of reach.
int taps_to_top(int drawn, int size, int index, bool recycling) {
    if (index + 1 >= drawn) return index + 1 - drawn;
    return recycling ? (size - drawn) + 1 + (index + 1) : -1;
}

// Each suit's next card, when it is safe.
std::uint64_t safe_next_cards(const Position& p) {
    const Heights heights(p);
    std::uint64_t ready = 0;
    for (int s = 0; s < 4; ++s)
        if (heights.h[s] < 13 && heights.safe(s * 13 + heights.h[s])) ready |= 1ULL << (s * 13 + heights.h[s]);
    return ready;
}

// What some moves changed.
struct Changes {
    unsigned columns = 0;  // bit c: column c
    bool pile = false, foundations = false;

    void add(const Move& m) {
        switch (m.kind) {
            case MoveKind::Draw: break;
            case MoveKind::ColumnToFoundation: columns |= 1u << m.from; foundations = true; break;
            case MoveKind::ColumnToColumn: columns |= 1u << m.from | 1u << m.to; break;
            case MoveKind::WasteToFoundation: pile = foundations = true; break;
            case MoveKind::WasteToColumn: pile = true; columns |= 1u << m.to; break;
            case MoveKind::FoundationToColumn: columns |= 1u << m.to; foundations = true; break;
        }
    }
};

// Safe cards at the ends of the columns go home at once. With one card drawn
// and recycling, safe pile cards too: any pile card can be drawn at any time,
// where the others lie makes no difference. Drawn once only, just the top
// card: the taps to reach another would pass cards by for good.
// After a step with the changes `step` (when known) from a position whose safe
// next cards are `ready` (~0: not known); `step` then takes the changes of the
// cards sent home too.
void send_safe_cards_home(Position& p, int cardsDrawn, bool recycling, std::uint32_t rules, std::vector<Move>& via,
                          Changes* step = nullptr, std::uint64_t ready = ~0ULL) {
    if (!(rules & kRuleSafeCardsHome)) return;
    // A step that left the foundations alone, from a position that sent its
    // safe cards home: only the columns it changed can hold one now, and the
    // pile only when drawn once (a step can bring one to its top).
    unsigned columns = 0x7F;
    bool pile = true;
    if (step && !step->foundations && ready != ~0ULL) {
        columns = step->columns;
        pile = !recycling;
    } else {
        ready = ~0ULL;
    }
    for (;; ready = ~0ULL, columns = 0x7F, pile = true) {
        if (ready == ~0ULL) ready = safe_next_cards(p);
        if (!ready) return;
        Move m;
        int taps = 0, at = -1;
        for (unsigned rest = columns; rest && at < 0; rest &= rest - 1) {
            const int c = std::countr_zero(rest);
            const Column& col = p.columns[c];
            if (col.empty() || !(ready >> col.top() & 1)) continue;
            m = Move{MoveKind::ColumnToFoundation, static_cast<std::uint8_t>(c),
                     static_cast<std::uint8_t>(p.foundation_for(col.top())), 1};
            at = c;
        }
        for (int i = 0; i < p.pileSize && at < 0 && cardsDrawn == 1 && pile; ++i) {
            if (!(ready >> p.pile[i] & 1)) continue;
            taps = taps_to_top(p.drawn, p.pileSize, i, recycling);
            if (taps < 0 || (!recycling && taps > 0)) continue;
            m = Move{MoveKind::WasteToFoundation, 0, static_cast<std::uint8_t>(p.foundation_for(p.pile[i])), 1};
            p.drawn = static_cast<std::uint8_t>(i + 1);
            at = i;
        }
        if (at < 0) return;
        for (int t = 0; t < taps; ++t) via.push_back(Move{});
        apply(p, m, 1);
        via.push_back(m);
        if (step) step->add(m);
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

// The key of a position: its columns as what lies on each card, the lowest card
// of each column with how many face-down cards lie under it (a column's face-down
// cards never change, so those tell them), and the cards left in the pile; how
// many of those are drawn is kept beside the key (SeenTable). Columns without
// face-down cards count in any order.
//
// With twins alike, two twins (cards of the same rank and colour) that both lie
// face up in the columns count as holding their two runs either way round:
// swapping those runs over changes nothing until one of the twins goes home, and
// then a split brings the run it holds over to the other one first. Twins share
// their two guests and never hold the same one, so when they share the words
// for "holds its first guest" and "holds its second", the key cannot tell which
// of them holds which.
//
// Keys are 64-bit sums of random words, so two positions share one by chance:
// among n keys about n^2 / 2^65 pairs do. The table holds at most
// kTableCapBytes / 16 / 2 = 2^22 keys (a search stops when it is full): a
// shared key there about once in 2 million searches, and even then the
// position taken for another one loses a win only if it alone led to one.
class Key {
public:
    Key(const Position& p, bool twins) : guest_(twins ? kZobrist.twinGuest : kZobrist.guest) {
        for (int c = 0; c < kColumns; ++c) {
            column_[c] = of_column(p.columns[c], c);
            sum_ ^= column_[c];
        }
        pile_ = of_pile(p);
        sum_ ^= pile_;
    }

    // The key of `p`, which differs from `parent`'s position at most in the
    // columns of the mask and in the pile when `pile`.
    Key(const Key& parent, const Position& p, unsigned columns, bool pile) : Key(parent) {
        for (; columns; columns &= columns - 1) {
            const int c = std::countr_zero(columns);
            sum_ ^= column_[c];
            column_[c] = of_column(p.columns[c], c);
            sum_ ^= column_[c];
        }
        if (pile) {
            sum_ ^= pile_;
            pile_ = of_pile(p);
            sum_ ^= pile_;
        }
    }

    std::uint64_t value() const { return mix(sum_); }

    // value() of Key(*this, p, columns, pile), without making it.
    std::uint64_t value_after(const Position& p, unsigned columns, bool pile) const {
        std::uint64_t sum = sum_;
        for (; columns; columns &= columns - 1) {
            const int c = std::countr_zero(columns);
            sum ^= column_[c] ^ of_column(p.columns[c], c);
        }
        if (pile) sum ^= pile_ ^ of_pile(p);
        return mix(sum);
    }

private:
    std::uint64_t of_column(const Column& col, int c) const {
        if (col.empty()) return 0;
        const int h = col.hidden;
        std::uint64_t z = h ? kZobrist.onHidden[c][h][col.cards[h]] : kZobrist.bottom[col.cards[h]];
        for (int i = h; i + 1 < col.size; ++i) {
            const int card = col.cards[i];
            const int second = kCard.suit[col.cards[i + 1]] >> 1;  // suits 0, 1 first; 2, 3 second
            z ^= guest_[card][second];
        }
        return z;
    }
    static std::uint64_t of_pile(const Position& p) {
        std::uint64_t mask = 0;
        for (int i = 0; i < p.pileSize; ++i) mask |= 1ULL << p.pile[i];
        return mix(mask ^ 0xD1CE0000ULL);
    }

    std::array<std::uint64_t, kColumns> column_{};
    std::uint64_t pile_ = 0;
    std::uint64_t sum_ = 0;  // of the columns, with the pile's word
    const std::uint64_t (*guest_)[2];
};

struct Frame {
    Position pos;
    Key key{Position{}, false};
    std::vector<Step> steps;
    std::vector<Part> parts;  // the steps' game moves
    std::size_t next = 0;     // the step to try next; the one before leads to the next frame
    // Where each step leads, and whether that was new when the frame was made.
    std::vector<Position> kids;
    std::vector<std::uint64_t> kidKeys;
    std::vector<std::uint8_t> kidChanges;  // the columns its step changed; bit 7: the pile
    std::vector<std::uint8_t> fresh;
};

// The steps tried from a position: every legal move except those the rules cut,
// and a move that only serves others together with each run of moves it serves.
class Generator {
public:
    Generator(int cardsDrawn, bool recycling, std::uint32_t rules)
        : k_(cardsDrawn), recycling_(recycling), rules_(rules) {}

    void run(const Position& p, std::vector<Step>& steps, std::vector<Part>& parts) {
        pp_ = &p;
        heights_ = Heights(p);
        if (pile_cards_chained() || uses(kRuleFoundationCardWithUse)) work_ = p;
        steps_ = &steps;
        parts_ = &parts;
        steps.clear();
        parts.clear();
        scan();
        to_foundations();
        between_columns();
        from_pile();
        from_foundations();
        // Few steps: an insertion sort, stable, without the merge sort's buffer.
        for (std::size_t i = 1; i < steps.size(); ++i)
            for (std::size_t j = i; j > 0 && steps[j - 1].score < steps[j].score; --j) std::swap(steps[j - 1], steps[j]);
    }

private:
    struct Reach {
        std::uint8_t drawn, taps;
    };

    void reach(int drawn, int taps) {
        if (drawn <= 0 || reached_[drawn]) return;
        reached_[drawn] = true;
        const int card = pos().pile[drawn - 1];
        reachable_ |= 1ULL << card;
        reachOf_[card] = static_cast<std::int8_t>(reachCount_);
        reach_[reachCount_++] = {static_cast<std::uint8_t>(drawn), static_cast<std::uint8_t>(taps)};
    }

    void scan() {
        std::fill(std::begin(endOf_), std::end(endOf_), -1);
        std::fill(std::begin(columnOf_), std::end(columnOf_), -1);
        std::fill(std::begin(reached_), std::end(reached_), false);
        firstEmpty_ = -1;
        reachCount_ = 0;
        reachable_ = pile_ = 0;
        for (int i = 0; i < pos().pileSize; ++i) pile_ |= 1ULL << pos().pile[i];
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = pos().columns[c];
            if (col.empty()) {
                if (firstEmpty_ < 0) firstEmpty_ = c;
            } else {
                endOf_[col.top()] = static_cast<std::int8_t>(c);
                for (int i = col.hidden; i < col.size; ++i) {
                    columnOf_[col.cards[i]] = static_cast<std::int8_t>(c);
                    rowOf_[col.cards[i]] = static_cast<std::int8_t>(i);
                }
            }
        }
        // Which drawn cards taps can bring to the top, and at how many taps.
        const int n = pos().pileSize;
        int cur = pos().drawn, taps = 0;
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
    }

    bool uses(Rule rule) const { return (rules_ & rule) != 0; }
    const Position& pos() const { return *pp_; }

    static Part part(MoveKind kind, int from, int to, int count = 1, int drawn = 0, int taps = 0) {
        return Part{Move{kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                         static_cast<std::uint8_t>(count)},
                    static_cast<std::uint8_t>(drawn), static_cast<std::uint8_t>(taps)};
    }

    void add(const Part* first, int count, std::initializer_list<Part> more, int score) {
        steps_->push_back({static_cast<std::uint32_t>(parts_->size()),
                           static_cast<std::uint8_t>(count + more.size()), static_cast<std::int16_t>(score)});
        for (int i = 0; i < count; ++i) parts_->push_back(first[i]);
        for (const Part& part : more) parts_->push_back(part);
    }
    void add(std::initializer_list<Part> parts, int score) { add(nullptr, 0, parts, score); }
    void add_to_chain(std::initializer_list<Part> parts, int score) {
        add(chain_.data(), static_cast<int>(chain_.size()), parts, score);
    }

    // The columns `card` may go to, in column order: those ending in one of its
    // two hosts, and for a king with `intoEmpty` the first empty one (empty
    // columns are all alike).
    int places(int card, bool intoEmpty, int (&out)[3]) const {
        int n = 0;
        if (is_king(card)) {
            if (intoEmpty && firstEmpty_ >= 0) out[n++] = firstEmpty_;
            return n;
        }
        for (const int host : kCard.host[card])
            if (const int c = endOf_[host]; c >= 0) out[n++] = c;
        if (n == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
        return n;
    }

    int foundation_top(int f) const { return pos().foundationSuit[f] * 13 + pos().foundationSize[f] - 1; }

    void to_foundations() {
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = pos().columns[c];
            if (!col.empty() && heights_.takes(col.top()))
                add({part(MoveKind::ColumnToFoundation, c, pos().foundation_for(col.top()))}, 1000);
        }
        for (int i = 0; i < reachCount_; ++i) {
            const int card = pos().pile[reach_[i].drawn - 1];
            if (heights_.takes(card))
                add({part(MoveKind::WasteToFoundation, 0, pos().foundation_for(card), 1, reach_[i].drawn, reach_[i].taps)},
                    900 - reach_[i].taps);
        }
    }

    // Runs onto the ends of the columns, found from the two guests of each end.
    void between_columns() {
        for (int s = 0; s < kColumns; ++s) {
            // A king lies lowest in its run; at the bottom of its column it has
            // nothing to gain by moving.
            const Column& col = pos().columns[s];
            if (firstEmpty_ >= 0 && col.hidden > 0 && is_king(col.cards[col.hidden]))
                add({part(MoveKind::ColumnToColumn, s, firstEmpty_, col.size - col.hidden)}, 690 + col.hidden);
        }
        for (int t = 0; t < kColumns; ++t) {
            const Column& target = pos().columns[t];
            if (target.empty()) continue;
            for (const int head : kCard.guest[target.top()]) {
                if (head < 0 || columnOf_[head] < 0 || columnOf_[head] == t) continue;
                const int s = columnOf_[head], i = rowOf_[head];
                const Column& col = pos().columns[s];
                const Part onto = part(MoveKind::ColumnToColumn, s, t, col.size - i);
                if (i > col.hidden) {
                    split_for_home(s, i, nullptr, 0, t);
                    if (!uses(kRuleSplitOnlyForHome)) add({onto}, 100);
                } else {
                    // Turning a card up first; emptying a column next.
                    add({onto}, i == 0 ? 300 : 700 + col.hidden);
                }
            }
        }
    }

    // Part of a run can only go onto the twin of the card it uncovers (the card
    // of the same rank and colour, the one other card that takes it). What lies
    // on two twins can be swapped over at any time without changing anything
    // else, and it only matters which one holds it when one of them goes home.
    // So a win that splits the run here also wins by leaving it until a twin is
    // about to go home, then moving it off that twin: a split with the card it
    // uncovers going home at once, the one split the rule keeps. Twins alike
    // in the table's keys need this step, whatever the rule: a split alone
    // leads to a position with the key of the one it comes from.
    void split_for_home(int s, int i, const Part* before = nullptr, int count = 0, int to = -1, int score = 500) {
        const Column& col = pos().columns[s];
        const int uncovered = col.cards[i - 1];
        if (!heights_.takes(uncovered)) return;
        const Part home = part(MoveKind::ColumnToFoundation, s, pos().foundation_for(uncovered));
        int places[3], n = 1;
        places[0] = to;
        if (to < 0) n = this->places(col.cards[i], false, places);
        for (int j = 0; j < n; ++j)
            if (places[j] != s)
                add(before, count, {part(MoveKind::ColumnToColumn, s, places[j], col.size - i), home}, score);
    }

    void from_pile() {
        for (int i = 0; i < reachCount_; ++i) {
            const Reach r = reach_[i];
            const int card = pos().pile[r.drawn - 1];
            int to[3];
            for (int j = 0, n = places(card, true, to); j < n; ++j) {
                const Part out = part(MoveKind::WasteToColumn, 0, to[j], 1, r.drawn, r.taps);
                if (pile_cards_chained())
                    put_out(0, out, card, 400);
                else
                    add({out}, 600 - r.taps);
            }
        }
    }

    void from_foundations() {
        for (int f = 0; f < kFoundations; ++f) {
            if (pos().foundationSize[f] == 0) continue;
            const int card = foundation_top(f);
            if (uses(kRuleSafeCardsHome) && heights_.safe(card)) continue;  // it would go straight back
            int to[3];
            for (int j = 0, n = places(card, true, to); j < n; ++j) {
                const Part out = part(MoveKind::FoundationToColumn, f, to[j]);
                if (uses(kRuleFoundationCardWithUse))
                    put_out(0, out, card, 50);
                else
                    add({out}, 50);
            }
        }
    }

    // With one card drawn and recycling, any pile card can be drawn at any time,
    // whatever else lies in the pile: taking one out only matters to the card
    // that then goes onto it. A win that plays a pile card to a column earlier
    // also wins by playing it just before that card comes (or by sending it home
    // from the pile if none comes). So a pile card goes out only together with
    // a move that uses it.
    bool pile_cards_chained() const { return k_ == 1 && recycling_ && uses(kRulePileCardWithGuest); }

    // A card that comes back from its foundation matters only to what that lets
    // happen: a card going onto it, or the card under it coming off the
    // foundation too. Nothing else needs it off the foundation (the next card of
    // its suit cannot go home while it is out), so a win that brings it back
    // earlier also wins by bringing it back just before that. So it comes back
    // only together with a move that uses it, like a pile card.
    //
    // `out` puts `card` (from the pile or from its foundation) at the end of a
    // column only for a move that uses it: the steps made of the moves put out
    // so far (the chain), `out` and each such move. `s` is where the chain
    // leads, after `taps` taps.
    void put_out(int taps, const Part& out, int card, int score) {
        if (!may_be_used(card, out.move.kind == MoveKind::FoundationToColumn)) return;
        const int drawn = put(out);
        chain_.push_back(out);
        uses_of(taps + out.taps, card, out.move.to, out.move.kind == MoveKind::FoundationToColumn, score);
        chain_.pop_back();
        take_back(out, drawn);
    }

    // False when nothing could use `card` put out: no guest of it lies face up,
    // in the pile or home, and (off its foundation) the card under it there has
    // no column to go to. The guests from the position's own maps, so it errs
    // towards true.
    bool may_be_used(int card, bool offFoundation) const {
        for (const int guest : kCard.guest[card]) {
            if (guest < 0) continue;
            if (columnOf_[guest] >= 0 || (pile_ >> guest & 1) || heights_.h[kCard.suit[guest]] > kCard.rank[guest])
                return true;
        }
        if (!offFoundation || !uses(kRuleFoundationCardWithUse) || kCard.rank[card] == 0) return false;
        const int below = card - 1;
        if (uses(kRuleSafeCardsHome) && Heights(work_).safe(below)) return false;
        int hosts[kColumns];
        return hosts_in(work_, below, hosts) > 0;
    }

    // A chain's move on work_: one card from a foundation or the pile onto the
    // end of a column; the drawn count it found is what take_back needs.
    int put(const Part& out) {
        const int drawn = work_.drawn;
        if (out.move.kind == MoveKind::WasteToColumn) work_.drawn = out.drawn;
        apply(work_, out.move, k_);
        return drawn;
    }
    void take_back(const Part& out, int drawn) {
        Column& col = work_.columns[out.move.to];
        const int card = col.cards[--col.size];
        if (out.move.kind == MoveKind::FoundationToColumn) {
            work_.foundationSuit[out.move.from] = kCard.suit[card];
            ++work_.foundationSize[out.move.from];
        } else {
            for (int i = work_.pileSize; i >= out.drawn; --i) work_.pile[i] = work_.pile[i - 1];
            work_.pile[out.drawn - 1] = static_cast<Card>(card);
            ++work_.pileSize;
        }
        work_.drawn = static_cast<std::uint8_t>(drawn);
    }

    // The steps that go on from the chain with a move that uses `card` (just off
    // its foundation when `offFoundation`): a run that turns a card up or
    // empties a column, a split with the card it uncovers going home (a split
    // alone only swaps runs between twins), a pile card, a foundation card (the
    // cards above it on its foundation coming off first, each onto a column),
    // or the card under `card` on its foundation coming off. A pile card put
    // out this way (when pile cards are chained) or a foundation card (when
    // they are) needs a use in turn.
    void uses_of(int taps, int card, int to, bool offFoundation, int score) {
        const Position& s = work_;
        const bool foundationsChained = uses(kRuleFoundationCardWithUse);
        const Heights heights(s);
        const int here = score - taps;
        if (offFoundation && foundationsChained) {
            const int f = s.foundation_of_suit(kCard.suit[card]);
            const int below = f < 0 ? -1 : s.foundationSuit[f] * 13 + s.foundationSize[f] - 1;
            if (below >= 0 && !(uses(kRuleSafeCardsHome) && heights.safe(below))) {
                int hosts[kColumns];
                for (int j = 0, n = hosts_in(s, below, hosts); j < n; ++j)
                    put_out(taps, part(MoveKind::FoundationToColumn, f, hosts[j]), below, score);
            }
        }
        // Chains only put cards out onto the ends of columns, so the guests lie
        // where they lay in the position: face up in a column, in the pile, home.
        for (const int guest : kCard.guest[card]) {
            if (guest < 0) continue;  // an ace has none
            if (const int c = columnOf_[guest]; c >= 0 && c != to) {
                const Column& col = s.columns[c];
                const int i = rowOf_[guest];
                const Part onto = part(MoveKind::ColumnToColumn, c, to, col.size - i);
                if (i == col.hidden) {
                    add_to_chain({onto}, here + col.hidden);
                } else if (heights.takes(col.cards[i - 1])) {
                    const int home = s.foundation_for(col.cards[i - 1]);
                    add_to_chain({onto, part(MoveKind::ColumnToFoundation, c, home)}, here);
                }
            }
            if (pile_cards_chained()) {
                for (int i = 0; i < s.pileSize && (pile_ >> guest & 1); ++i) {
                    if (s.pile[i] != guest) continue;
                    put_out(taps, part(MoveKind::WasteToColumn, 0, to, 1, i + 1, taps_to_top(s.drawn, s.pileSize, i, true)),
                            guest, score);
                    break;
                }
            } else if (reachable_ >> guest & 1) {
                // No pile card came out in the chain: the pile is the position's.
                const Reach r = reach_[reachOf_[guest]];
                add_to_chain({part(MoveKind::WasteToColumn, 0, to, 1, r.drawn, r.taps)}, here - r.taps);
            }
            const int height = heights.h[kCard.suit[guest]];
            if (height <= kCard.rank[guest]) continue;  // not home
            const int f = s.foundation_of_suit(kCard.suit[guest]);
            if (!foundationsChained) {
                if (height == kCard.rank[guest] + 1) add_to_chain({part(MoveKind::FoundationToColumn, f, to)}, here - 100);
            } else if (!(uses(kRuleSafeCardsHome) && heights.safe(s.foundationSuit[f] * 13 + height - 1))) {
                // Safe cards stay home, and the cards under a safe card are safe.
                unbury(taps, f, height - 1 - kCard.rank[guest], guest, to, score);
            }
        }
    }

    // The `depth` cards above `guest` on foundation `f` come off, each onto a
    // column, and then `guest` goes onto the end of column `to`.
    void unbury(int taps, int f, int depth, int guest, int to, int score) {
        if (depth == 0) {
            put_out(taps, part(MoveKind::FoundationToColumn, f, to), guest, score);
            return;
        }
        const int top = work_.foundationSuit[f] * 13 + work_.foundationSize[f] - 1;
        int hosts[kColumns];
        for (int j = 0, n = hosts_in(work_, top, hosts); j < n; ++j) {
            const Part off = part(MoveKind::FoundationToColumn, f, hosts[j]);
            const int drawn = put(off);
            chain_.push_back(off);
            unbury(taps, f, depth - 1, guest, to, score);
            chain_.pop_back();
            take_back(off, drawn);
        }
    }

    // The columns of `s` that `card` may go to: those ending in one of its
    // hosts, or for a king the first empty one.
    static int hosts_in(const Position& s, int card, int (&out)[kColumns]) {
        int n = 0;
        for (int c = 0; c < kColumns; ++c) {
            const Column& col = s.columns[c];
            if (col.empty() ? is_king(card) : kCard.host[card][0] == col.top() || kCard.host[card][1] == col.top()) {
                out[n++] = c;
                if (col.empty()) break;  // empty columns are all alike
            }
        }
        return n;
    }

    const int k_;
    const bool recycling_;
    const std::uint32_t rules_;
    const Position* pp_ = nullptr;  // the position of this run
    Heights heights_;
    std::vector<Step>* steps_ = nullptr;
    std::vector<Part>* parts_ = nullptr;
    std::vector<Part> chain_;  // the moves put out so far, each only for the next
    Position work_;            // where they lead
    int firstEmpty_ = -1;
    std::int8_t endOf_[kCards] = {};     // the column a card ends, or -1
    std::int8_t columnOf_[kCards] = {};  // the column of a face-up card, or -1
    std::int8_t rowOf_[kCards] = {};     // and its place in it
    bool reached_[kCards + 1] = {};
    Reach reach_[kCards];
    int reachCount_ = 0;
    std::uint64_t reachable_ = 0;      // pile cards taps bring to the top
    std::int8_t reachOf_[kCards] = {};  // and their place in reach_
    std::uint64_t pile_ = 0;           // the pile's cards
};

void apply_part(Position& p, const Part& part, int cardsDrawn, std::vector<Move>& via) {
    for (int t = 0; t < part.taps; ++t) via.push_back(Move{});
    if (plays_from_pile(part.move)) p.drawn = part.drawn;  // where the taps leave the pile
    apply(p, part.move, cardsDrawn);
    via.push_back(part.move);
}

void apply_step(Position& p, const Frame& f, const Step& step, int cardsDrawn, std::vector<Move>& via) {
    for (std::uint32_t i = step.first; i < step.first + step.count; ++i) apply_part(p, f.parts[i], cardsDrawn, via);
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
        case kRulePileCardWithGuest: return "pile card with a guest";
        case kRuleTwinsAlike: return "twins alike";
        case kRuleFoundationCardWithUse: return "foundation card with a use";
    }
    return "?";
}

SolveResult solve(const Position& start, const SolverOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const int k = options.cardsDrawn == 3 ? 3 : 1;
    SolveResult result;
    SeenTable seen(options.maxTableBytes, k, options.recycle);
    const bool twins = (options.rules & kRuleTwinsAlike) != 0;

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
    frames[0].key = Key(frames[0].pos, twins);
    seen.visit(frames[0].key.value(), frames[0].pos);
    result.nodes = 1;

    // The moves of the path: each frame's last step taken, with what followed it.
    auto collect = [&](std::size_t last) {
        for (std::size_t i = 0; i <= last; ++i) {
            Position p = frames[i].pos;
            apply_step(p, frames[i], frames[i].steps[frames[i].next - 1], k, result.moves);
            send_safe_cards_home(p, k, options.recycle, options.rules, result.moves);
            if (i == last) finish_if_open(p, result.moves);
        }
    };
    // Works out where every step of a frame leads and looks them all up at
    // once: most lookups miss the cache, and asked together they overlap.
    // True when a step wins; it is then the frame's last step taken.
    std::vector<Move> scratch;
    Generator generator(k, options.recycle, options.rules);
    auto expand = [&](Frame& f) {
        generator.run(f.pos, f.steps, f.parts);
        const std::uint64_t ready = safe_next_cards(f.pos);
        f.next = 0;
        const std::size_t n = f.steps.size();
        f.kids.resize(n);
        f.kidKeys.resize(n);
        f.kidChanges.resize(n);
        f.fresh.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Position& kid = f.kids[i];
            kid = f.pos;
            scratch.clear();
            const Step& step = f.steps[i];
            apply_step(kid, f, step, k, scratch);
            Changes changes;
            for (std::uint32_t j = step.first; j < step.first + step.count; ++j) changes.add(f.parts[j].move);
            send_safe_cards_home(kid, k, options.recycle, options.rules, scratch, &changes, ready);
            if (finish_if_open(kid, scratch)) {
                f.next = i + 1;
                return true;
            }
            f.kidKeys[i] = f.key.value_after(kid, changes.columns, changes.pile);
            f.kidChanges[i] = static_cast<std::uint8_t>(changes.columns | (changes.pile ? 0x80 : 0));
            seen.prefetch(f.kidKeys[i]);
        }
        for (std::size_t i = 0; i < n; ++i) f.fresh[i] = seen.visit(f.kidKeys[i], f.kids[i]);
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
        const std::uint8_t changes = parent.kidChanges[i];
        child.key = Key(parent.key, child.pos, changes & 0x7F, (changes & 0x80) != 0);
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
