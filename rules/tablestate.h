// SPDX-License-Identifier: MIT
#pragma once

#include "rules/places.h"

#include <cstdint>

// The phase of a hand, which is also what the hand's button says.
enum HandPhaseValue : std::uint8_t {
    PhaseStart = 0, // before the deal: "Start"
    PhaseShow = 1,  // cards dealt: "Show"
    PhaseNew = 2,   // hands shown: "New"
};

enum HandOutcomeValue : std::uint8_t {
    OutcomeDraw = 0,
    OutcomePlayerLoses = 1,
    OutcomePlayerWins = 2,
};

// The hand being played. The money and the bet are the game window's public
// properties and live there.
struct TableState {
    std::uint8_t HandPhase = PhaseStart;
    Places<std::uint8_t> CardIndex;  // 0 while no card is dealt
    Places<std::int16_t> CardValue;  // rank codes
    Places<std::uint8_t> CardSuit;   // suit codes
    bool DealerDraws = false;
    bool PlayerPicked = false;
    std::int16_t DealerPoints = 0;
    std::int16_t PlayerPoints = 0;
    std::int16_t DealerRate = 0;
    std::uint8_t PlayerRate = 0;
    bool DealerNatural = false;
    bool PlayerNatural = false;
    std::uint8_t HandOutcome = OutcomeDraw;
    bool Card4Open = false;
    bool Card5Open = false;

    bool operator==(const TableState &) const = default;
};
