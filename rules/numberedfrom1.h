// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

// A fixed array whose items are numbered from 1, as the game numbers its card
// places and the rows of its tables. An item outside 1 to Count throws.
template <typename T, int Count>
class NumberedFrom1 {
public:
    T &operator[](int number) { return items.at(static_cast<std::size_t>(number - 1)); }
    const T &operator[](int number) const { return items.at(static_cast<std::size_t>(number - 1)); }
    bool operator==(const NumberedFrom1 &) const = default;

private:
    std::array<T, Count> items{};
};
