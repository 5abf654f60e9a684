// SPDX-License-Identifier: MIT
#pragma once

#include "rules/tablestate.h"

#include <cstdint>
#include <string>

// A card as the rules see it: its rank code and its suit code.
struct CardCodes {
    std::int16_t value;
    std::uint8_t suit;
};

// Hand points 0 to 9 for an ordinary hand; the special three-card hands
// outrank every ordinary score.
constexpr std::int16_t StraightPoints = 50;
constexpr std::int16_t ThreePicturesPoints = 100;
constexpr std::int16_t OneSuitSpecialPoints = 500;
constexpr std::int16_t ThreeOfAKindPoints = 1000;

struct HandScore {
    std::int16_t points;
    std::int16_t rate;
};

// The last digit of the sum of the cards' points.
int twoCardPoints(CardCodes first, CardCodes second);

// 8 or 9 with the first two cards.
bool isNatural(int twoCardPoints);

// The dealer's rule on its first two cards: a natural never draws; 0 to 4
// points draw; two cards of different suits whose rank codes lie at most 2
// apart draw as well.
struct DealerDecision {
    bool natural;
    bool draws;
};
DealerDecision dealerDecision(CardCodes first, CardCodes second);

// Points and pay rate of a side that stands on two cards: rate 2 for a pair
// or two cards of one suit, else 1.
HandScore scoreTwoCards(CardCodes first, CardCodes second);

// Points and pay rate of a side that holds three cards: one suit, straights,
// three picture cards, their one-suit forms and three of a kind, tested in
// that order, each over what an earlier test set.
HandScore scoreThreeCards(CardCodes first, CardCodes second, CardCodes third);

// Scores both hands of a dealt table: decides the dealer's natural and third
// card, then writes the points and the rates of both sides. The player's third
// card counts when PlayerPicked is set. It sets the dealer's flags only ever
// to true and relies on a new hand having cleared them.
void scoreBothHands(TableState &table);

// What the player may do once the first two cards are open.
struct PlayerChoice {
    bool natural;  // 8 or 9: must show
    bool mayPick;
    bool mayShow;
};
PlayerChoice playerChoice(CardCodes first, CardCodes second);

// A natural beats every hand that is not one; otherwise the points decide.
HandOutcomeValue decideOutcome(bool dealerNatural, bool playerNatural, int dealerPoints, int playerPoints);

// The money after a hand: a loss takes the bet times the dealer's rate, a win
// pays the bet times the player's rate. Kept within the money's 16-bit range.
std::int16_t settledMoney(std::int16_t money, int bet, HandOutcomeValue outcome, int dealerRate, int playerRate);

// A bet is taken only when the money covers it (money equal to the bet is
// enough); worked out wide, so money near the lower end refuses every bet.
bool moneyCoversBet(int money, int bet);

// The decimal text with one leading blank when not negative: " 7", "-5".
std::string signedNumberText(int value);

// "Draw", "You lose  2X" or "You win  7X".
std::string resultMessage(HandOutcomeValue outcome, int dealerRate, int playerRate);
