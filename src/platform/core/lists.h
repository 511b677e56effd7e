#pragma once

#include <algorithm>
#include <iterator>

/// The number of entries, as the int that the game counts in.
constexpr int Count(const auto& list) {
    return static_cast<int>(std::size(list));
}

/// The number of entries that match.
constexpr int CountIn(const auto& list, auto matches) {
    return static_cast<int>(std::count_if(std::begin(list), std::end(list), matches));
}

/// The position of the first entry equal to value, or -1.
constexpr int IndexIn(const auto& list, const auto& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

constexpr bool IsIn(const auto& list, const auto& value) {
    return IndexIn(list, value) >= 0;
}

/// The address of the first entry that matches, or null.
constexpr auto* FindIn(auto& list, auto matches) {
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found == std::end(list) ? nullptr : &*found;
}
