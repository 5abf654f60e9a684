// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

// The six hand places, numbered as the table numbers them: 1 to 3 the
// dealer's, 4 to 6 the player's; places 3 and 6 hold the third cards.
constexpr int PlaceCount = 6;
constexpr int DealerThirdPlace = 3;
constexpr int PlayerThirdPlace = 6;

template <typename T>
class Places {
public:
    T &operator[](int place) { return items.at(static_cast<std::size_t>(place - 1)); }
    const T &operator[](int place) const { return items.at(static_cast<std::size_t>(place - 1)); }
    bool operator==(const Places &) const = default;

private:
    std::array<T, PlaceCount> items{};
};
