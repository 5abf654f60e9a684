// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Names each test of a parameter table after the row's own name.
inline constexpr auto RowName = [](const auto &info) { return std::string(info.param.name); };
