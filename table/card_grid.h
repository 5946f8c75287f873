#pragma once
// A grid of card places: columns x rows x (value, ref). Every cell starts at -1 (empty).
// Reads outside the grid give -1 and writes outside it are dropped, so a bad index
// taken from stored data cannot reach memory it does not own.
#include <vector>

class CardGrid {
public:
    CardGrid() = default;
    CardGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows * 2), -1) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }

    int value(int x, int y) const { return contains(x, y) ? cells_[index(x, y)] : -1; }
    int ref(int x, int y) const { return contains(x, y) ? cells_[index(x, y) + 1] : -1; }
    // Cards stacked in column x: cells holding a ref, counted up from row 0 to the first empty one.
    int filled_rows(int x) const {
        int y = 0;
        while (y < rows_ && ref(x, y) != -1) ++y;
        return y;
    }

    void set(int x, int y, int value, int ref) {
        if (!contains(x, y)) return;
        cells_[index(x, y)] = value;
        cells_[index(x, y) + 1] = ref;
    }
    void clear(int x, int y) { set(x, y, -1, -1); }
    void clear_all() { cells_.assign(cells_.size(), -1); }

private:
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(x) * rows_ + y) * 2; }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> cells_;
};
