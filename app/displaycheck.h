// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Why the game has no display to open its windows on, or nothing when it has
// one. Qt itself aborts with advice about reinstalling when it finds no
// display, so this is asked before Qt starts.
std::optional<std::string> missingDisplay();
