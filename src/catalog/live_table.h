#pragma once

#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/lists.h"

/// Rows in order, one to an id, which live content may replace or add to. A pointer to a row stays
/// good for the whole run, even once the row is replaced.
template <class Row>
class LiveTable {
public:
    explicit LiveTable(std::list<Row> rows) : rows(std::move(rows)) {}

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }
    /// Walks to the row: to visit them all, iterate.
    const Row& operator[](std::size_t index) const { return *std::next(begin(), index); }

    const Row* Find(std::string_view id) const {
        return FindIn(rows, [&](const Row& row) { return row.id == id; });
    }

    std::vector<const Row*> Where(auto matches) const {
        std::vector<const Row*> found;
        for (const Row& row : rows) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    /// Appends the row, and retires the one that had its id.
    void Put(Row row) {
        const auto old = std::find_if(begin(), end(), [&](const Row& r) { return r.id == row.id; });
        if (old != end()) retired.splice(retired.end(), rows, old);
        rows.push_back(std::move(row));
    }

private:
    std::list<Row> rows;
    std::list<Row> retired;
};
