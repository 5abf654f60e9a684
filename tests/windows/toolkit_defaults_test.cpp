// SPDX-License-Identifier: MIT
#include "tests/support/qtestmain.h"
#include "tests/support/temporaryhome.h"
#include "tests/windows/gamecontrols.h"
#include "windows/designpalette.h"
#include "windows/form2.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

// What Qt would otherwise take from the desktop or bring of its own: the
// theme's colours, and the scroll bar's menu on the bet bar.

namespace {

// The least contrast for text in the WCAG guidelines, and the least for
// large text, which is what a greyed-out caption is held to here.
constexpr double ReadableContrast = 4.5;
constexpr double ReadableDisabledContrast = 3.0;

// A dark theme's colours: pale text on dark faces, and a selection of its own.
QPalette darkTheme()
{
    QPalette palette(QColor(49, 54, 59), QColor(49, 54, 59));
    const QColor pale(239, 240, 241);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, pale);
    palette.setColor(QPalette::Base, QColor(35, 38, 41));
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return palette;
}

// Qt fills each colour that the program's palette leaves open from the
// desktop theme's palette, as the style polishes it.
class DarkThemeStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    void polish(QPalette &palette) override { palette = darkTheme(); }
};

// Relative luminance and contrast ratio after the WCAG guidelines.
double luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour most pixels of a picture have: the back behind a caption.
QColor commonest(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                   [](auto one, auto other) { return one.second < other.second; })
                      ->first);
}

// How well a control's caption stands out from its back, as drawn: the
// contrast between the back and the pixel of the caption farthest from it.
// Only the caption's own area counts, so a dark border cannot stand in for
// ink that is missing.
double captionContrast(QWidget *control)
{
    QRect area = control->contentsRect();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        area = button->fontMetrics().boundingRect(button->text()).adjusted(-2, -2, 2, 2);
        area.moveCenter(button->rect().center());
    }
    const QImage picture = control->grab(area).toImage();
    const QColor back = commonest(picture);
    double best = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            best = std::max(best, contrast(back, picture.pixelColor(x, y)));
    return best;
}

// The offscreen platform has no theme to turn dark, so a style brings in the
// dark colours where a dark theme's would come from; then comes what main
// does before it makes the game window.
struct DarkDesktop {
    DarkDesktop()
    {
        QApplication::setStyle(new DarkThemeStyle);
        useDesignPalette();
    }
};

// The game on a dark desktop, in a home of its own.
struct GameOnADarkDesktop {
    GameOnADarkDesktop() { form.show(); }

    ~GameOnADarkDesktop()
    {
        delete history;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    GameOnADarkDesktop(const GameOnADarkDesktop &) = delete;
    GameOnADarkDesktop &operator=(const GameOnADarkDesktop &) = delete;

    // Game > History, as the player opens it.
    Form2 *openHistory()
    {
        controls.menu("mn_history")->trigger();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *form2 = qobject_cast<Form2 *>(window))
                history = form2;
        }
        return history;
    }

    DarkDesktop desktop;
    TemporaryHome home;
    ChosenCards cards;
    Form1 form{cards};
    GameControls controls{form};
    QPointer<Form2> history;
};

} // namespace

class ToolkitDefaultsTest : public QObject {
    Q_OBJECT

private slots:
    void captionsRead_data()
    {
        QTest::addColumn<bool>("inHistory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("least");

        QTest::newRow("message line") << false << QStringLiteral("Message") << ReadableContrast;
        QTest::newRow("Dealer") << false << QStringLiteral("Label2(2)") << ReadableContrast;
        QTest::newRow("Bet") << false << QStringLiteral("Label2(0)") << ReadableContrast;
        QTest::newRow("Available") << false << QStringLiteral("Label2(1)") << ReadableContrast;
        QTest::newRow("Player") << false << QStringLiteral("Label2(3)") << ReadableContrast;
        QTest::newRow("bet box") << false << QStringLiteral("Label1(0)") << ReadableContrast;
        QTest::newRow("money box") << false << QStringLiteral("Label1(1)") << ReadableContrast;
        QTest::newRow("Show, disabled") << false << QStringLiteral("Command1") << ReadableDisabledContrast;
        QTest::newRow("Pick, disabled") << false << QStringLiteral("Command2") << ReadableDisabledContrast;
        QTest::newRow("rank 1.") << true << QStringLiteral("Label1(0)") << ReadableContrast;
        QTest::newRow("Current Money") << true << QStringLiteral("Label2") << ReadableContrast;
        QTest::newRow("Your Name :") << true << QStringLiteral("Label3") << ReadableContrast;
        QTest::newRow("current money") << true << QStringLiteral("Pmoney") << ReadableContrast;
        QTest::newRow("Make History") << true << QStringLiteral("Command2") << ReadableContrast;
        QTest::newRow("Close") << true << QStringLiteral("Command1") << ReadableContrast;
    }

    // Every caption of both windows reads on its back; the game's read the
    // same while the history window keeps the game disabled.
    void captionsRead()
    {
        QFETCH(bool, inHistory);
        QFETCH(QString, name);
        QFETCH(double, least);

        GameOnADarkDesktop game;
        game.controls.click(game.controls.command1);
        QCOMPARE(game.controls.message->text(), QStringLiteral("Click the card to open"));
        if (!inHistory) {
            auto *control = game.controls.find<QWidget>(qPrintable(name));
            const double enabled = captionContrast(control);
            QVERIFY2(enabled >= least, qPrintable(QStringLiteral("contrast %1").arg(enabled)));
            QVERIFY(game.openHistory() != nullptr);
            QVERIFY(!game.form.isEnabled());
            const double disabled = captionContrast(control);
            QVERIFY2(disabled >= least, qPrintable(QStringLiteral("contrast %1 beside the history").arg(disabled)));
        } else {
            Form2 *history = game.openHistory();
            QVERIFY(history != nullptr);
            auto *control = history->findChild<QWidget *>(name);
            QVERIFY(control != nullptr);
            const double contrastSeen = captionContrast(control);
            QVERIFY2(contrastSeen >= least, qPrintable(QStringLiteral("contrast %1").arg(contrastSeen)));
        }
    }

    // The rows and "Current Money" paint the design's grey; the window
    // around them must be the same grey, not a patchwork.
    void historyWindowIsItsRowsGrey()
    {
        GameOnADarkDesktop game;
        Form2 *history = game.openHistory();
        QVERIFY(history != nullptr);

        const QImage window = history->grab().toImage();
        const QColor windowBack = window.pixelColor(4, 4);
        for (const char *row : {"PName(1)", "PScore(5)", "Label1(2)", "Label2"}) {
            auto *label = history->findChild<QLabel *>(QLatin1String(row));
            QVERIFY(label != nullptr);
            QCOMPARE(commonest(label->grab().toImage()), windowBack);
        }
    }

    // The name box shows its selection as the classic white on navy: every
    // pixel of the selection lies between those two colours, both of which
    // are there.
    void selectedNameIsWhiteOnNavy()
    {
        GameOnADarkDesktop game;
        Form2 *history = game.openHistory();
        QVERIFY(history != nullptr);
        auto *name = history->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QVERIFY(name != nullptr);
        name->setText(QStringLiteral("Quorvan"));
        name->selectAll();

        const QColor navy(0, 0, 128);
        const QImage box = name->grab().toImage();
        QRect selection;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (box.pixelColor(x, y) == navy)
                    selection |= QRect(x, y, 1, 1);
        QVERIFY2(selection.width() > 20, "no navy selection");
        bool white = false;
        for (int y = selection.top(); y <= selection.bottom(); ++y) {
            for (int x = selection.left(); x <= selection.right(); ++x) {
                const QColor seen = box.pixelColor(x, y);
                white = white || seen == Qt::white;
                // On the line from navy to white red and green rise together
                // from 0, blue from 128 at half their pace.
                const bool between = seen.red() == seen.green() && std::abs(2 * seen.blue() - 256 - seen.red()) <= 3;
                QVERIFY2(between, qPrintable(QStringLiteral("%1 at %2, %3").arg(seen.name()).arg(x).arg(y)));
            }
        }
        QVERIFY2(white, "no white text");
    }

    // Qt's scroll bar offers "Scroll here", "Top", "Bottom" … on a right
    // click; the bet bar offers nothing.
    void betBarOffersNoMenu()
    {
        GameOnADarkDesktop game;
        QScrollBar *bar = game.controls.bar;
        QVERIFY(bar->isEnabled());

        bool menuOpened = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        });
        closer.start(10);
        const QPoint middle = bar->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle, bar->mapToGlobal(middle));
        QApplication::sendEvent(bar, &rightClick);

        QVERIFY2(!menuOpened, "a menu opened");
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

VORKEL_QTEST_MAIN(ToolkitDefaultsTest)
#include "toolkit_defaults_test.moc"
