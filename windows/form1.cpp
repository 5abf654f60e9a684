// SPDX-License-Identifier: MIT
#include "windows/form1.h"

#include "rules/rules.h"
#include "windows/cardplace.h"
#include "windows/designpalette.h"
#include "windows/designunits.h"
#include "windows/form2.h"
#include "windows/x11taskbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr QRect ClientArea = twipsRect(3168, 2148, 3624, 5088);
const QColor White(255, 255, 255);
const QColor LoseRed(255, 0, 0);
const QColor WinBlue(0, 0, 255);

// The bar runs from 0 at the top to 10 at the bottom; the bet is 10 minus its
// value, so the thumb at the bottom is a bet of 0.
constexpr int MaxBet = 10;
constexpr int StartingMoney = 100;

QString plainNumberText(int value) { return QString::number(value); }

QPixmap cardPictureFile(int index)
{
    return QPixmap(QStringLiteral(":/") + QString::fromStdString(cardPictureName(index)));
}

QColor buttonTextColour() { return QApplication::palette().color(QPalette::ButtonText); }

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, int pixelSize,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(designFont(pixelSize));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A label with a white back and a thin sunken border.
void setBoxed(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, White);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(designFont(SmallTextPixels));
    button->setAutoDefault(false);
    return button;
}

// The bet bar is only 41 pixels tall. With the style's usual arrows and
// smallest thumb there would be no track left: the thumb could not move, and
// the least drag would jump to an end. Shorter arrows and a small thumb leave
// a track on which each of the eleven bets has its own place.
class BetBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return ArrowLength;
        if (metric == PM_ScrollBarSliderMin)
            return ThumbLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int ArrowLength = 10;
    static constexpr int ThumbLength = 6;
};

} // namespace

Form1::Form1(RandomReals &random, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , random(random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vorkel  (V1.2)"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/vorkel.png")));
    buildMenus();
    buildControls();

    // The client area lies below the menu bar; the window's own geometry
    // includes the menu bar, so it starts that much higher.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(ClientArea.adjusted(0, -menuHeight, 0, 0));
    setFixedSize(ClientArea.width(), ClientArea.height() + menuHeight);
    keepOffTaskbar(*this);

    Form_Load();
}

void Form1::buildMenus()
{
    auto *mn_game = menuBar()->addMenu(QStringLiteral("Game"));
    mn_game->setObjectName(QStringLiteral("mn_game"));
    mn_new = mn_game->addAction(QStringLiteral("New"), this, &Form1::Restart);
    mn_history = mn_game->addAction(QStringLiteral("History"), this, &Form1::mn_history_Click);
    mn_exit = mn_game->addAction(QStringLiteral("Exit"), this, &Form1::close);
    mn_about = menuBar()->addAction(QStringLiteral("About"), this, &Form1::mn_about_Click);
    mn_new->setObjectName(QStringLiteral("mn_new"));
    mn_history->setObjectName(QStringLiteral("mn_history"));
    mn_exit->setObjectName(QStringLiteral("mn_exit"));
    mn_about->setObjectName(QStringLiteral("mn_about"));
}

void Form1::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, LightGrey);
    client->setPalette(grey);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Label2[2] = makeLabel(client, "Label2(2)", QStringLiteral("Dealer"), twipsRect(285, 75, 585, 195),
                          SmallTextPixels, Qt::AlignHCenter);
    Label2[2]->adjustSize();

    const std::array<QRect, 6> placeRects{
        twipsRect(240, 360, 852, 1152),   twipsRect(1335, 360, 852, 1152),  twipsRect(2430, 360, 852, 1152),
        twipsRect(240, 3600, 972, 1332),  twipsRect(1332, 3600, 972, 1332), twipsRect(2436, 3600, 1056, 1332),
    };
    for (int number = 1; number <= PlaceCount; ++number) {
        const auto sizing = number <= DealerThirdPlace ? CardPlace::Sizing::FitsPicture : CardPlace::Sizing::KeepsSize;
        auto *cardPlace = new CardPlace(sizing, client);
        cardPlace->setObjectName(QStringLiteral("Picture%1").arg(number));
        cardPlace->setGeometry(placeRects[static_cast<std::size_t>(number - 1)]);
        Picture[static_cast<std::size_t>(number - 1)] = cardPlace;
    }
    connect(place(4), &CardPlace::clicked, this, &Form1::Picture4_Click);
    connect(place(5), &CardPlace::clicked, this, &Form1::Picture5_Click);
    connect(place(6), &CardPlace::clicked, this, &Form1::Picture6_Click);

    Frame2 = new QFrame(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(240, 1680, 3132, 1212));
    Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label2[0] = makeLabel(Frame2, "Label2(0)", QStringLiteral("Bet"), twipsRect(120, 315, 735, 195), SmallTextPixels,
                          Qt::AlignHCenter);
    Label1[0] = makeLabel(Frame2, "Label1(0)", QStringLiteral("0"), twipsRect(120, 600, 495, 495), LargeTextPixels,
                          Qt::AlignHCenter);
    setBoxed(Label1[0]);

    VScroll1 = new QScrollBar(Qt::Vertical, Frame2);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(twipsRect(600, 600, 255, 495));
    VScroll1->setRange(0, MaxBet);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(0);
    auto *betBarStyle = new BetBarStyle;
    betBarStyle->setParent(VScroll1);
    VScroll1->setStyle(betBarStyle);
    VScroll1->setFocusPolicy(Qt::TabFocus);
    // The design's bar offers no menu; the wheel and the keys may move it.
    VScroll1->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);

    Label2[1] = makeLabel(Frame2, "Label2(1)", QStringLiteral("Available"), twipsRect(960, 312, 1332, 192),
                          SmallTextPixels, Qt::AlignHCenter);
    Label1[1] = makeLabel(Frame2, "Label1(1)", QStringLiteral("100"), twipsRect(960, 600, 1332, 492),
                          LargeTextPixels, Qt::AlignHCenter);
    setBoxed(Label1[1]);

    Command1 = makeButton(Frame2, "Command1", QStringLiteral("New"), twipsRect(2400, 240, 615, 375));
    Command2 = makeButton(Frame2, "Command2", QStringLiteral("Pick"), twipsRect(2400, 720, 615, 375));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Label2[3] = makeLabel(client, "Label2(3)", QStringLiteral("Player"), twipsRect(288, 3168, 528, 192),
                          SmallTextPixels, Qt::AlignLeft);
    Label2[3]->adjustSize();
    Message = makeLabel(client, "Message", QStringLiteral("Message"), twipsRect(1080, 3108, 2292, 288),
                        SmallTextPixels, Qt::AlignHCenter);
    setBoxed(Message);

    // The store of card pictures, addressed by card index; it lies beyond the
    // right edge of the client area and is hidden when the window loads.
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(3960, 240, 7095, 3135));
    for (int index = 0; index <= DeckSize; ++index) {
        auto *image = new QLabel(Frame1);
        image->setObjectName(QStringLiteral("Card(%1)").arg(index));
        const int column = (index - 1) % 13;
        const int row = (index - 1) / 13;
        image->setGeometry(index == CardBack ? twipsRect(120, 2400, 495, 615)
                                             : twipsRect(720 + 480 * column, 240 + 720 * row, 495, 615));
        image->setScaledContents(true);
        Card[static_cast<std::size_t>(index)] = image;
    }
    Card[CardBack]->setPixmap(cardPictureFile(CardBack));

    for (int number = 1; number <= PlaceCount; ++number)
        showBack(number);

    // The keyboard reaches the bet bar and the two buttons; the cards are
    // opened with the mouse.
    for (auto *cardPlace : Picture)
        cardPlace->setFocusPolicy(Qt::NoFocus);
    setTabOrder(VScroll1, Command1);
    setTabOrder(Command1, Command2);
    Command1->setFocus();
}

// The faces are decoded the first time they are turned up, so the window
// comes up without first decoding 52 pictures the player has not seen yet.
QPixmap Form1::storedPicture(int index)
{
    QLabel *image = Card[static_cast<std::size_t>(index)];
    if (image->pixmap().isNull())
        image->setPixmap(cardPictureFile(index));
    return image->pixmap();
}

void Form1::showFace(int number)
{
    place(number)->setPicture(storedPicture(state.CardIndex[number]));
}

void Form1::showBack(int number)
{
    place(number)->setPicture(storedPicture(CardBack));
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The window manager still delivers its close request while the history
    // window keeps the game disabled.
    if (!isEnabled())
        event->ignore();
    else
        event->accept();
}

void Form1::Form_Load()
{
    Restart();
    random.seedFromClock();
    Frame1->hide();
}

// What a new game and the next hand share: no card dealt, every place showing
// the back, the third places hidden, the player's places closed, every flag
// of the hand cleared, and the button back at "Start".
void Form1::clearHand()
{
    place(3)->hide();
    place(6)->hide();
    Command1->setText(QStringLiteral("Start"));
    for (int number = 1; number <= PlaceCount; ++number)
        showBack(number);
    place(4)->setEnabled(false);
    place(5)->setEnabled(false);
    place(6)->setEnabled(false);
    state.Card4Open = false;
    state.Card5Open = false;
    state.HandPhase = PhaseStart;
    state.DealerDraws = false;
    state.PlayerPicked = false;
    state.DealerNatural = false;
    state.PlayerNatural = false;
    for (int number = 1; number <= PlaceCount; ++number)
        state.CardIndex[number] = CardBack;
}

void Form1::Restart()
{
    clearHand();
    BetMoney = 0;
    Label1[0]->setText(plainNumberText(BetMoney));
    AvailMoney = StartingMoney;
    Label1[1]->setText(plainNumberText(AvailMoney));
    VScroll1->setValue(MaxBet);
    VScroll1->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    random.seedFromClock();
}

void Form1::Replay()
{
    clearHand();
    VScroll1->setEnabled(true);
}

void Form1::SetCard()
{
    state.CardIndex = dealSixCards(random);
}

void Form1::SetValue()
{
    for (int number = 1; number <= PlaceCount; ++number) {
        if (const auto code = rankCodeOf(state.CardIndex[number]))
            state.CardValue[number] = *code;
        state.CardSuit[number] = suitCodeOf(state.CardIndex[number]);
    }
}

void Form1::Process()
{
    scoreBothHands(state);
    Comparision();
}

void Form1::Comparision()
{
    const auto outcome = decideOutcome(state.DealerNatural, state.PlayerNatural, state.DealerPoints,
                                       state.PlayerPoints);
    state.HandOutcome = outcome;

    const QColor colour = outcome == OutcomePlayerLoses ? LoseRed
                          : outcome == OutcomePlayerWins ? WinBlue
                                                         : buttonTextColour();
    QPalette palette = Message->palette();
    palette.setColor(QPalette::WindowText, colour);
    Message->setPalette(palette);
    Message->setText(QString::fromStdString(resultMessage(outcome, state.DealerRate, state.PlayerRate)));
    AvailMoney = settledMoney(AvailMoney, BetMoney, outcome, state.DealerRate, state.PlayerRate);

    // Test the bar's bet against the new money, so the labels show it.
    VScroll1_Change();
}

void Form1::CheckPick()
{
    if (!(state.Card4Open && state.Card5Open))
        return;
    const auto choice = playerChoice({state.CardValue[4], state.CardSuit[4]}, {state.CardValue[5], state.CardSuit[5]});
    Command2->setEnabled(choice.mayPick);
    if (choice.natural)
        state.PlayerNatural = true;
    if (choice.mayShow)
        Command1->setEnabled(true);
}

void Form1::Command1_Click()
{
    switch (state.HandPhase) {
    case PhaseStart: {
        VScroll1->setEnabled(false);
        SetCard();
        SetValue();
        Command1->setText(QStringLiteral("Show"));
        state.HandPhase = PhaseShow;
        place(4)->setEnabled(true);
        place(5)->setEnabled(true);
        place(6)->setEnabled(true);
        Command1->setEnabled(false);
        QPalette palette = Message->palette();
        palette.setColor(QPalette::WindowText, buttonTextColour());
        Message->setPalette(palette);
        Message->setText(QStringLiteral("Click the card to open"));
        break;
    }
    case PhaseShow:
        Process();
        if (state.DealerDraws)
            place(3)->show();
        if (state.PlayerPicked)
            place(6)->show();
        showFace(1);
        showFace(2);
        showFace(3);
        Command1->setText(QStringLiteral("New"));
        state.HandPhase = PhaseNew;
        break;
    case PhaseNew:
        Replay();
        Command1->setText(QStringLiteral("Start"));
        state.HandPhase = PhaseStart;
        // Negative when a lost hand left less money than the bet.
        Label1[1]->setText(plainNumberText(int{AvailMoney} - int{BetMoney}));
        break;
    }
    Command2->setEnabled(false);
}

void Form1::Picture4_Click()
{
    openPlayerCard(4);
}

void Form1::Picture5_Click()
{
    openPlayerCard(5);
}

void Form1::openPlayerCard(int number)
{
    showFace(number);
    (number == 4 ? state.Card4Open : state.Card5Open) = true;
    CheckPick();
    place(number)->setEnabled(false);
}

void Form1::Command2_Click()
{
    place(6)->show();
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    state.PlayerPicked = true;
}

void Form1::Picture6_Click()
{
    showFace(6);
    Command1->setEnabled(true);
    place(6)->setEnabled(false);
}

void Form1::VScroll1_Change()
{
    const int bet = MaxBet - VScroll1->value();
    if (!moneyCoversBet(AvailMoney, bet))
        return;
    BetMoney = static_cast<std::int16_t>(bet);
    Label1[0]->setText(plainNumberText(BetMoney));
    Label1[1]->setText(plainNumberText(int{AvailMoney} - int{BetMoney}));
}

void Form1::mn_history_Click()
{
    auto *history = new Form2(*this, AvailMoney);
    history->show();
    // The game is disabled now, so the history window must take the focus.
    history->activateWindow();
}

void Form1::mn_about_Click()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("About Vorkel"), QStringLiteral("Written by Quorvan"),
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
