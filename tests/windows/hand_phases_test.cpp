// SPDX-License-Identifier: MIT
#include "tests/rules/handexpectations.h"
#include "tests/support/qtestmain.h"
#include "tests/windows/opengametest.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

using enum Rank;
using enum Suit;

namespace {

// The ways a player may press the mouse on a card.
enum class Gesture { LeftClick, RightClick, ReleasedOffTheCard, PressedBeforeStart };

// What a hand comes to, from its six cards (the dealer's three, then the
// player's) and whether the player took the third card.
struct ExpectedHand {
    // The exact text the message label should show once Show is pressed, with two spaces between
    // the verdict and the rate, e.g. "You win  2X".
    QString message;
    // Negative for a loss, positive for a win and zero for a draw, so the purse can apply it by
    // multiplying it with the bet in force.
    int moneyPerBet = 0; // what the hand pays for each unit of the bet
    // Whether the dealer took his third card; the random game checks it against whether place 3 is
    // visible after the hand.
    bool dealerDraws = false;
};

// Expects six cards in deal order: indices 0 to 2 are the dealer's, 3 to 5 the player's. Index 2
// counts only when the dealer draws and index 5 only when picked is true, so the unused cards may
// be anything.
ExpectedHand expectedHand(const std::vector<TestCard> &cards, bool picked)
{
    // The dealer's choice to draw and his natural come from his first two cards alone, before any
    // third card is known.
    const DealerDecision dealer = expectedDealerDecision(cards[0], cards[1]);
    const HandScore dealerScore =
        dealer.draws ? expectedThreeCards(cards[0], cards[1], cards[2]) : expectedTwoCards(cards[0], cards[1]);
    // The player's natural is judged on the first two cards only, even when a third card was
    // picked; the points below still use all three.
    const bool playerNatural = expectedPlayerChoice(cards[3], cards[4]).natural;
    const HandScore playerScore =
        picked ? expectedThreeCards(cards[3], cards[4], cards[5]) : expectedTwoCards(cards[3], cards[4]);

    // A natural beats any hand that is not one; between two naturals, or two
    // hands without one, the points decide.
    const auto dealerStanding = std::pair(dealer.natural, dealerScore.points);
    // std::pair compares the natural flag first and the points only on a tie. Example: dealer
    // (false, 9) against player (true, 8) gives the player the greater pair, so the player wins
    // with 8 points.
    const auto playerStanding = std::pair(playerNatural, playerScore.points);
    // A loss costs the dealer's rate, not the player's. With a dealer rate of 2 and a bet of 3,
    // settle takes 6 from the money.
    if (dealerStanding > playerStanding)
        return {QStringLiteral("You lose  %1X").arg(dealerScore.rate), -dealerScore.rate, dealer.draws};
    if (playerStanding > dealerStanding)
        return {QStringLiteral("You win  %1X").arg(playerScore.rate), playerScore.rate, dealer.draws};
    // Equal pairs, e.g. (false, 7) against (false, 7), are a draw that pays nothing either way.
    return {QStringLiteral("Draw"), 0, dealer.draws};
}

// The money, the bet in force, the bar's bet and the two labels, as a player
// follows them through a new game.
struct Purse {
    // The starting money a new game is expected to show; the random test resets to it after the
    // New Game menu item.
    int money = 100;
    // The bet really in force. It stays at its old value when the bar asks for more than the money
    // covers.
    int bet = 0;
    // Whatever the bar last showed, covered or not, so that settle can try it again once the money
    // has changed.
    int barBet = 0;
    QString betText = QStringLiteral("0");
    QString moneyText = QStringLiteral("100");

    // The bar's bet is taken only when the money covers it.
    void offer(int newBarBet)
    {
        // Kept before the check, so a bet the money cannot cover is remembered for the next
        // settle.
        barBet = newBarBet;
        // Example: money 4 and bar 5 leaves bet, betText and moneyText as they were.
        if (money < barBet)
            return;
        bet = barBet;
        betText = QString::number(bet);
        // The money label shows what is left after the bet, not the money itself: money 100 with
        // bet 2 reads "98".
        moneyText = QString::number(money - bet);
    }

    // A hand's result changes the money, which then meets the bar's bet again.
    void settle(int moneyPerBet)
    {
        // Clamped to the 16-bit range because AvailMoney is a std::int16_t. Example: money 32760
        // winning 10 gives 32770, which becomes 32767.
        money = std::clamp(money + bet * moneyPerBet, int{std::numeric_limits<std::int16_t>::min()},
                           int{std::numeric_limits<std::int16_t>::max()});
        // Offers the stored bar bet against the new money. If that money no longer covers it, the
        // old bet and both label texts stay unchanged until New refreshes the money text.
        offer(barBet);
    }
};

} // namespace

// One hand at the table, played by clicking the real controls with chosen
// cards: what each step enables, shows and settles.
class HandPhasesTest : public OpenGameTest {
    Q_OBJECT

private:
    // Opens the player's two cards in the order place 4, then place 5, with real left clicks.
    void openBothCards()
    {
        game->controls.click(game->controls.picture(4));
        game->controls.click(game->controls.picture(5));
    }

private slots:
    void startDealsAndStopsInThePhaseOfShow()
    {
        // ChosenCards hands out these indices in order to places 1 to 6, as the loop below checks.
        game->cards.deal({1, 2, 3, 4, 5, 6});
        game->controls.click(game->controls.command1);

        // After Start the hand stops in the Show phase, yet neither button works until both player
        // cards are open.
        QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(game->controls.command1->text(), QStringLiteral("Show"));
        QVERIFY(!game->controls.command1->isEnabled());
        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(!game->controls.bar->isEnabled());
        // All three player places accept clicks even though place 6 is still hidden.
        QVERIFY(game->controls.picture(4)->isEnabled() && game->controls.picture(5)->isEnabled() && game->controls.picture(6)->isEnabled());
        // The third places of both sides (3 and 6) stay hidden until a draw or a pick shows them.
        QVERIFY(!game->controls.picture(6)->isVisible() && !game->controls.picture(3)->isVisible());
        for (int number = 1; number <= 6; ++number) {
            QCOMPARE(int{game->form.table().CardIndex[number]}, number);
            QVERIFY(game->controls.showsBack(number));
        }
        // The same prompt text is expected right after Start.
        QCOMPARE(game->controls.message->text(), QStringLiteral("Click the card to open"));
    }

    // A card opens only to a left button pressed and released on it, while it
    // may be opened. The test tools deliver a release to the widget given, as
    // Qt does to the one that took the press, wherever the pointer is.
    void onlyALeftClickOnTheCardOpensIt_data()
    {
        // number is the place pressed and gesture is how it is pressed.
        QTest::addColumn<int>("number");
        QTest::addColumn<Gesture>("gesture");
        // A left click on hidden place 6 must not open it, even though the place is enabled.
        QTest::newRow("hidden third place") << 6 << Gesture::LeftClick;
        QTest::newRow("right click") << 4 << Gesture::RightClick;
        // Place 5 is pressed and released over place 4.
        QTest::newRow("released over the other card") << 5 << Gesture::ReleasedOffTheCard;
        QTest::newRow("pressed before Start") << 4 << Gesture::PressedBeforeStart;
    }

    // Each gesture must leave the card face-down and enabled. A following real left click, where
    // the place is visible, must then open it, which proves the gesture neither opened nor spent
    // the card.
    void onlyALeftClickOnTheCardOpensIt()
    {
        QFETCH(int, number);
        QFETCH(Gesture, gesture);
        const GameControls &controls = game->controls;
        CardPlace *place = controls.picture(number);

        game->cards.deal({1, 2, 3, 4, 5, 6});
        if (gesture == Gesture::PressedBeforeStart) {
            // The press lands while the table is still in the Start phase. Space on the button
            // starts the hand without moving the mouse, and the release then arrives in the Show
            // phase.
            QTest::mousePress(place, Qt::LeftButton);
            QTest::keyClick(controls.command1, Qt::Key_Space);
            // Confirms that Start took effect while the button was still held, so the release is
            // the first event the card sees in Show.
            QCOMPARE(controls.command1->text(), QStringLiteral("Show"));
            QTest::mouseRelease(place, Qt::LeftButton);
        } else {
            controls.click(controls.command1);
        }
        if (gesture == Gesture::LeftClick)
            controls.click(place);
        if (gesture == Gesture::RightClick)
            QTest::mouseClick(place, Qt::RightButton);
        if (gesture == Gesture::ReleasedOffTheCard) {
            // 9 - number pairs place 5 with place 4 and place 4 with place 5.
            CardPlace *other = controls.picture(9 - number);
            // The other card's centre is mapped through global coordinates into the pressed
            // place's own coordinates, giving a point outside the pressed place.
            const QPoint overOther = place->mapFromGlobal(other->mapToGlobal(other->rect().center()));
            QTest::mousePress(place, Qt::LeftButton);
            // The release goes to the pressed widget but at a point over the other card, as Qt
            // would deliver it.
            QTest::mouseRelease(place, Qt::LeftButton, {}, overOther);
        }

        QVERIFY(controls.showsBack(number));
        QVERIFY(place->isEnabled());
        // Place 6 is still hidden in Show, so for that row only the face-down check applies.
        if (place->isVisible()) {
            controls.click(place);
            QVERIFY(controls.showsFace(number));
        }
    }

    // first and second are the player's cards at places 4 and 5. mayPick, mayShow and natural are
    // the expected enabled states of Command2 and Command1 and the table's PlayerNatural flag. The
    // ace and three rows show that equal points can still differ by suit.
    void theTwoCardsDecideWhatMayFollow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("mayPick");
        QTest::addColumn<bool>("mayShow");
        QTest::addColumn<bool>("natural");
        QTest::newRow("ace and two: 3 points")
            << cardIndexOf(Ace, Spade) << cardIndexOf(Two, Heart) << true << false << false;
        QTest::newRow("ace and three of one suit: 4")
            << cardIndexOf(Ace, Club) << cardIndexOf(Three, Club) << true << true << false;
        QTest::newRow("two twos: 4") << cardIndexOf(Two, Spade) << cardIndexOf(Two, Diamond) << true << true << false;
        QTest::newRow("two sevens: 4") << cardIndexOf(Seven, Heart) << cardIndexOf(Seven, Club) << true << true
                                       << false;
        QTest::newRow("ace and three: 4")
            << cardIndexOf(Ace, Spade) << cardIndexOf(Three, Heart) << true << false << false;
        QTest::newRow("ten and king: 0") << cardIndexOf(Ten, Spade) << cardIndexOf(King, Heart) << true << false
                                         << false;
        QTest::newRow("two jacks: 0") << cardIndexOf(Jack, Spade) << cardIndexOf(Jack, Heart) << true << false << false;
        QTest::newRow("two and three: 5")
            << cardIndexOf(Two, Spade) << cardIndexOf(Three, Heart) << true << true << false;
        QTest::newRow("two fours: natural 8")
            << cardIndexOf(Four, Spade) << cardIndexOf(Four, Heart) << false << true << true;
        QTest::newRow("two nines: natural 8")
            << cardIndexOf(Nine, Spade) << cardIndexOf(Nine, Club) << false << true << true;
        QTest::newRow("king and nine: natural 9")
            << cardIndexOf(King, Diamond) << cardIndexOf(Nine, Heart) << false << true << true;
    }

    void theTwoCardsDecideWhatMayFollow()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, mayPick);
        QFETCH(bool, mayShow);
        QFETCH(bool, natural);

        // Each row runs twice, opening place 4 first and then place 5 first, so the result must
        // not depend on the order. init() at the top of each pass restarts the fixture before the
        // deal.
        for (const bool fifthFirst : {false, true}) {
            init();
            // The dealer's cards and the player's third card are fixed, so only the two cards
            // under test vary.
            game->cards.deal({cardIndexOf(Five, Spade), cardIndexOf(Six, Spade), cardIndexOf(Seven, Spade), first,
                              second, cardIndexOf(Eight, Spade)});
            game->controls.click(game->controls.command1);
            game->controls.click(game->controls.picture(fifthFirst ? 5 : 4));
            // One open card decides nothing yet.
            QVERIFY(!game->controls.command1->isEnabled());
            QVERIFY(!game->controls.command2->isEnabled());
            game->controls.click(game->controls.picture(fifthFirst ? 4 : 5));

            QVERIFY(game->controls.showsFace(4) && game->controls.showsFace(5));
            // Once open, both cards refuse further clicks.
            QVERIFY(!game->controls.picture(4)->isEnabled() && !game->controls.picture(5)->isEnabled());
            QCOMPARE(game->controls.command2->isEnabled(), mayPick);
            QCOMPARE(game->controls.command1->isEnabled(), mayShow);
            QCOMPARE(game->form.table().PlayerNatural, natural);
        }
    }

    void pickHoldsShowUntilTheThirdCardIsOpen()
    {
        // Dealer: five of spades, jack of hearts, three of clubs. Player: two of spades, three of
        // hearts, and two of clubs as the third card.
        game->cards.deal({cardIndexOf(Five, Spade), cardIndexOf(Jack, Heart), cardIndexOf(Three, Club),
                          cardIndexOf(Two, Spade), cardIndexOf(Three, Heart), cardIndexOf(Two, Club)});
        game->controls.click(game->controls.command1);
        openBothCards();
        QVERIFY(game->controls.command1->isEnabled());

        // Pick shows place 6 and blocks both buttons until that card is open; the table records
        // the pick.
        game->controls.click(game->controls.command2);
        QVERIFY(game->controls.picture(6)->isVisible());
        QVERIFY(!game->controls.command1->isEnabled());
        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(game->form.table().PlayerPicked);

        game->controls.click(game->controls.picture(6));
        QVERIFY(game->controls.showsFace(6));
        // An opened third card refuses further clicks, like places 4 and 5.
        QVERIFY(!game->controls.picture(6)->isEnabled());
        QVERIFY(game->controls.command1->isEnabled());

        // Dealer 5 and jack stands on 5 (the codes lie far apart); the player
        // holds 2, 3, 2: 7 points against 5.
        game->controls.click(game->controls.command1);
        QVERIFY(!game->form.table().DealerDraws);
        QVERIFY(!game->controls.picture(3)->isVisible());
        QVERIFY(game->controls.picture(6)->isVisible());
        // The dealer's place 3 shows the card's face even though it stays hidden.
        QVERIFY(game->controls.showsFace(1) && game->controls.showsFace(2) && game->controls.showsFace(3));
        QCOMPARE(game->controls.command1->text(), QStringLiteral("New"));
        QVERIFY(game->controls.command1->isEnabled());
        QCOMPARE(game->controls.message->text(), QStringLiteral("You win  1X"));
        // A win is shown in pure blue.
        QCOMPARE(game->controls.messageColour(), QColor(0, 0, 255));
    }

    void showWithoutPickWithdrawsThePick()
    {
        // setBet writes 10 - 2 = 8 to the bar, so the bar's value runs opposite to the bet.
        game->controls.setBet(2);
        // Dealer 3 and 3 of different suits draws (6 points, a pair) the 4.
        game->cards.deal({cardIndexOf(Three, Spade), cardIndexOf(Three, Heart), cardIndexOf(Four, Club),
                          cardIndexOf(Two, Spade), cardIndexOf(Five, Heart), cardIndexOf(Nine, Club)});
        game->controls.click(game->controls.command1);
        openBothCards();
        QVERIFY(game->controls.command2->isEnabled());
        // Show is pressed while Pick is still on offer.
        game->controls.click(game->controls.command1);

        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(!game->form.table().PlayerPicked);
        QVERIFY(!game->controls.picture(6)->isVisible());
        // The unused third place stays hidden but enabled.
        QVERIFY(game->controls.picture(6)->isEnabled());
        QVERIFY(game->form.table().DealerDraws);
        QVERIFY(game->controls.picture(3)->isVisible());
        QVERIFY(game->controls.showsFace(3));
        // Dealer 3 + 3 + 4 = 0 against the player's 7.
        QCOMPARE(game->form.AvailMoney, std::int16_t{102});
        // The label reads 100 because it shows the new money 102 less the bet of 2 still in force.
        QCOMPARE(game->controls.money->text(), QStringLiteral("100"));
    }

    void aDrawIsShownInTheButtonTextColour()
    {
        // Indices 1 and 9 fill the two third places, which this hand never opens. Both sides hold
        // 7 from their first two cards: 2 + 5 and 3 + 4.
        game->cards.deal({cardIndexOf(Two, Spade), cardIndexOf(Five, Heart), 1, cardIndexOf(Three, Club),
                          cardIndexOf(Four, Diamond), 9});
        game->controls.setBet(5);
        game->controls.click(game->controls.command1);
        openBothCards();
        game->controls.click(game->controls.command1);
        QCOMPARE(game->controls.message->text(), QStringLiteral("Draw"));
        // A draw takes the application palette's button text colour, not red or blue.
        QCOMPARE(game->controls.messageColour(), QApplication::palette().color(QPalette::ButtonText));
        // A draw leaves the money at its starting 100 despite the bet of 5.
        QCOMPARE(game->form.AvailMoney, std::int16_t{100});
    }

    // Thousands of hands with random cards, bets, clicks and new games. What
    // each hand should come to is worked out here from the cards it dealt, by
    // the rules as a player reads them; the money, the bet and both labels are
    // followed the same way and compared after every step.
    void aLongRandomGamePlaysByTheRules()
    {
        const GameControls &controls = game->controls;
        // A fixed seed makes every run play the same sequence, so a failure repeats.
        std::mt19937 dice(20261214);
        std::vector<TestCard> deck = wholeDeck();
        std::vector<TestCard> dealt;
        bool picked = false;
        ExpectedHand expected;
        Purse purse;
        // Stays invalid until the first Start. It then holds the message colour expected at every
        // later Start and for a draw.
        QColor colourBeforeAnyResult;
        int hands = 0;

        // Counts only hands finished by Show, not steps, so bar moves, menu resets and card clicks
        // come on top.
        while (hands < 3000) {
            const TableState &state = game->form.table();
            const std::uint8_t phaseBefore = state.HandPhase;
            // Only in the Start phase, and about one time in three, the bar moves to a bet from 0
            // to 10. The purse is told first, mirroring the window's own check against the money.
            if (phaseBefore == PhaseStart && dice() % 3 == 0) {
                const int barBet = static_cast<int>(dice() % 11);
                purse.offer(barBet);
                controls.setBet(barBet);
            } else if (dice() % 500 == 0) {
                controls.menu("mn_new")->trigger();
                purse = Purse{};
            } else {
                // The candidates are Start/Show/New, Pick and the three player places, but only
                // those a player could click right now. At least one must always exist, or the
                // game would be stuck.
                std::vector<QWidget *> choices;
                for (QWidget *control : std::initializer_list<QWidget *>{controls.command1, controls.command2,
                                                                         controls.picture(4), controls.picture(5),
                                                                         controls.picture(6)}) {
                    if (control->isEnabled() && control->isVisible())
                        choices.push_back(control);
                }
                QVERIFY(!choices.empty());
                QWidget *chosen = choices[dice() % choices.size()];
                const bool pressesTheHandsButton = chosen == controls.command1;

                // The six cards must be queued in ChosenCards before Start is clicked, because
                // that click does the dealing.
                if (pressesTheHandsButton && phaseBefore == PhaseStart) {
                    std::ranges::shuffle(deck, dice);
                    dealt.assign(deck.begin(), deck.begin() + 6);
                    for (const TestCard &card : dealt)
                        game->cards.deal({cardIndexNamed(card.name)});
                    picked = false;
                }
                // Recorded before the click; Pick is only ever chosen while it is enabled and
                // visible.
                if (chosen == controls.command2)
                    picked = true;
                controls.click(chosen);

                // After Start, the table must hold the six dealt cards in order. The message
                // colour must match the first Start's colour, so red or blue from the last hand
                // never carries over.
                if (pressesTheHandsButton && phaseBefore == PhaseStart) {
                    for (int number = 1; number <= 6; ++number)
                        QCOMPARE(int{state.CardIndex[number]}, cardIndexNamed(dealt[std::size_t(number - 1)].name));
                    if (!colourBeforeAnyResult.isValid())
                        colourBeforeAnyResult = controls.messageColour();
                    QCOMPARE(controls.messageColour(), colourBeforeAnyResult);
                }
                // Pressing Show ends the hand, so the expected outcome comes from the dealt cards
                // and the pick.
                if (pressesTheHandsButton && phaseBefore == PhaseShow) {
                    ++hands;
                    expected = expectedHand(dealt, picked);
                    purse.settle(expected.moneyPerBet);
                    QCOMPARE(controls.message->text(), expected.message);
                    // Red for a loss, blue for a win, and for a draw the colour seen at the first
                    // Start.
                    const QColor resultColour = expected.moneyPerBet < 0   ? QColor(255, 0, 0)
                                                : expected.moneyPerBet > 0 ? QColor(0, 0, 255)
                                                                           : colourBeforeAnyResult;
                    QCOMPARE(controls.messageColour(), resultColour);
                }
                // Pressing New refreshes the money label to money minus bet, even when settle left
                // the old text because the money could not cover the bar.
                if (pressesTheHandsButton && phaseBefore == PhaseNew)
                    purse.moneyText = QString::number(purse.money - purse.bet);
            }

            // Compared after every step, including bar moves and menu resets, not just after
            // hands.
            QCOMPARE(int{game->form.AvailMoney}, purse.money);
            QCOMPARE(int{game->form.BetMoney}, purse.bet);
            QCOMPARE(controls.bet->text(), purse.betText);
            QCOMPARE(controls.money->text(), purse.moneyText);

            // What the table may look like in each phase.
            switch (state.HandPhase) {
            // In the Start phase only Start and the bar work, and every card is face-down.
            case PhaseStart:
                QCOMPARE(controls.command1->text(), QStringLiteral("Start"));
                QVERIFY(controls.command1->isEnabled() && !controls.command2->isEnabled() && controls.bar->isEnabled());
                QVERIFY(!controls.picture(3)->isVisible() && !controls.picture(6)->isVisible());
                for (int number = 1; number <= 6; ++number)
                    QVERIFY(controls.showsBack(number));
                break;
            case PhaseShow: {
                QCOMPARE(controls.command1->text(), QStringLiteral("Show"));
                QVERIFY(!controls.bar->isEnabled() && !controls.picture(3)->isVisible());
                QVERIFY(controls.showsBack(1) && controls.showsBack(2) && controls.showsBack(3));
                const bool bothOpen = state.Card4Open && state.Card5Open;
                QCOMPARE(controls.showsFace(4), state.Card4Open);
                QCOMPARE(controls.showsFace(5), state.Card5Open);
                // Until both player cards are open, neither button works.
                if (!bothOpen)
                    QVERIFY(!controls.command1->isEnabled() && !controls.command2->isEnabled());
                // A natural forbids Pick but allows Show at once.
                if (state.PlayerNatural)
                    QVERIFY(!controls.command2->isEnabled() && controls.command1->isEnabled());
                if (picked) {
                    QVERIFY(controls.picture(6)->isVisible() && !controls.command2->isEnabled());
                    // After Pick, Show works exactly when the third card shows its face.
                    QCOMPARE(controls.command1->isEnabled(), controls.showsFace(6));
                }
                break;
            }
            case PhaseNew:
                QCOMPARE(controls.command1->text(), QStringLiteral("New"));
                QVERIFY(controls.command1->isEnabled() && !controls.command2->isEnabled());
                QVERIFY(!controls.bar->isEnabled());
                // Places 1 to 5 all show faces, place 3 even when hidden. Place 6 is checked only
                // by whether it is visible.
                for (int number = 1; number <= 5; ++number)
                    QVERIFY(controls.showsFace(number));
                QCOMPARE(controls.picture(3)->isVisible(), expected.dealerDraws);
                QCOMPARE(controls.picture(6)->isVisible(), picked);
                break;
            default:
                // HandPhase must always be one of the three phases above.
                QFAIL("unknown phase");
            }
        }
    }
};

VORKEL_QTEST_MAIN(HandPhasesTest)
#include "hand_phases_test.moc"
