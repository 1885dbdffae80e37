#pragma once
// One field taken over the rows of a table, as the save lists store them.

#include <algorithm>
#include <iterator>
#include <vector>

namespace game {

/// The field of every row, in index order.
template <class Rows, class Row, class T>
std::vector<T> column(const Rows& rows, T Row::*field) {
    std::vector<T> values;
    values.reserve(std::size(rows));
    for (const Row& row : rows) values.push_back(row.*field);
    return values;
}

/// Row i's field = values[i], for the rows that have a value.
template <class Rows, class Row, class T>
void set_column(Rows& rows, T Row::*field, const std::vector<T>& values) {
    const size_t n = std::min<size_t>(std::size(rows), values.size());
    for (size_t i = 0; i < n; ++i) rows[i].*field = values[i];
}

}  // namespace game
