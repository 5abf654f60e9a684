// SPDX-License-Identifier: MIT
#include "history/historyfile.h"
#include "rules/deck.h"
#include "tests/support/messageboxcloser.h"
#include "tests/support/qtestmain.h"
#include "tests/support/samplehistory.h"
#include "tests/support/temporaryhome.h"
#include "windows/form1.h"
#include "windows/form2.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

// The game window with the history window opened on it, as Game > History
// leaves them, in a home of its own.
class HistoryOnGame {
public:
    // Any file is written before open(), because the history window reads the file when it is
    // made. Money is set before open() too, since Form2 is given it at construction.
    explicit HistoryOnGame(int money, const std::optional<QByteArray> &file = std::nullopt)
    {
        if (file)
            home.writeHistory(*file);
        game.AvailMoney = static_cast<std::int16_t>(money);
        open();
    }

    // QPointer becomes null once the window is deleted, so a window that already went away on
    // close leaves nothing to delete here.
    ~HistoryOnGame() { delete history; }

    // Copies are barred because each copy would delete the same window.
    HistoryOnGame(const HistoryOnGame &) = delete;
    HistoryOnGame &operator=(const HistoryOnGame &) = delete;

    void open()
    {
        // The window gets the game and its money but no parent, so it is a top-level window of its
        // own.
        history = new Form2(game, game.AvailMoney);
        history->show();
    }

    template <typename Control>
    Control *control(const QString &name) const
    {
        // Looks a control up by object name and type; the result is null when no child matches.
        return history->findChild<Control *>(name);
    }

    QLabel *label(const QString &name) const { return control<QLabel>(name); }
    QPushButton *makeHistory() const { return control<QPushButton>(QStringLiteral("Command2")); }
    QPushButton *closeButton() const { return control<QPushButton>(QStringLiteral("Command1")); }
    QLineEdit *nameBox() const { return control<QLineEdit>(QStringLiteral("Text1")); }

    // The ten row labels, name then money, row 1 first.
    QStringList rows() const
    {
        // Each row n gives labels PName(n) and PScore(n), so the list holds ten strings in the
        // order name 1, score 1, name 2, and so on.
        QStringList texts;
        for (int row = 1; row <= 5; ++row) {
            texts << label(QStringLiteral("PName(%1)").arg(row))->text()
                  << label(QStringLiteral("PScore(%1)").arg(row))->text();
        }
        return texts;
    }

    // Types the name, presses "Make History" and returns what the message
    // box it showed said, if it showed one.
    std::optional<SeenBox> record(const QString &name)
    {
        // The closer is made before the click so a box shown during the click is caught; seen
        // stays empty when no box appears.
        nameBox()->setText(name);
        MessageBoxCloser closer;
        makeHistory()->click();
        return closer.seen;
    }

    // Clicks "Close" or the close box and lets the window go.
    void close(bool byCloseBox)
    {
        if (byCloseBox)
            history->close();
        else
            closeButton()->click();
        // Deferred deletions are flushed so a window removed with deleteLater is gone before the
        // caller checks the QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are built in this order, so the temporary home exists before the game and outlives
    // it, and random exists before the game that takes it. The destructor's body runs first, so
    // the history window goes before the game.
    TemporaryHome home;
    ClockSeededReals random;
    Form1 game{random};
    QPointer<Form2> history;
};

// Ten empty strings are what rows() shows with no file at all, scores included, unlike the " 0"
// rows the game writes.
QStringList emptyRows() { return QStringList(10, QString()); }

} // namespace

class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensFromTheGameMenuAndStopsTheGame();
    void offerAndMoney_data();
    void offerAndMoney();
    void showsTheFileAsItStands_data();
    void showsTheFileAsItStands();
    void emptyNameIsRefusedThenANameIsRecorded();
    void record_data();
    void record();
    void closing_data();
    void closing();
    void laterOpeningWithoutTheFileStartsEmpty();
    void keyboard();
    void saveFailureIsReportedAndTheWindowGoesOn();
    void unreadFileIsReportedAndNeverReplaced_data();
    void unreadFileIsReportedAndNeverReplaced();
    void twoCopiesKeepBothRecords();
    void fileLockedByAnotherCopyLeavesTheWindowToTryAgain();
    void resultOutrankedSinceTheOpeningIsReported();
    void longestNameReadsBack();
    void layout_data();
    void layout();
    void looks();

private:
    UnexpectedBoxGuard unexpectedBoxes;
};

// The guard is installed on the whole application, so it sees the events of every window in each
// test.
void Form2Test::initTestCase() { qApp->installEventFilter(&unexpectedBoxes); }

void Form2Test::opensFromTheGameMenuAndStopsTheGame()
{
    TemporaryHome home;
    ClockSeededReals random;
    Form1 game(random);
    game.show();
    auto *historyCommand = game.findChild<QAction *>(QStringLiteral("mn_history"));
    QVERIFY(historyCommand != nullptr);

    // Triggering Game > History shows the window. It has no parent, so it is found among the
    // top-level widgets.
    historyCommand->trigger();

    QPointer<Form2> history;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form2 *>(window))
            history = form;
    }
    QVERIFY(history != nullptr);
    QVERIFY(history->isVisible());
    // Owned by the game window as the window manager sees it, but no child of
    // it, which the game's disabling would disable too.
    QCOMPARE(history->windowHandle()->transientParent(), game.windowHandle());
    QCOMPARE(history->windowModality(), Qt::NonModal);
    QVERIFY(history->parent() == nullptr);
    // While the history is open the game is disabled and the history is not; after close and
    // deferred deletion the window is gone and the game is enabled again.
    QVERIFY(!game.isEnabled());
    QVERIFY(history->isEnabled());

    history->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(history.isNull());
    QVERIFY(game.isEnabled());
}

void Form2Test::offerAndMoney_data()
{
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<int>("money");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("moneyText");

    // Make History is offered only when money is strictly above row 5's score, so 40 against 40 is
    // refused and 41 is offered. With no file row 5 counts as 0, so 100 is offered but 0 and -5
    // are not.
    const std::optional<QByteArray> noFile;
    const QByteArray rowFive40("A\r\n 90\r\nB\r\n 80\r\nC\r\n 70\r\nD\r\n 60\r\nE\r\n 40\r\n");
    const QByteArray rowFiveHandEdited("A\r\n 90\r\nB\r\n 80\r\nC\r\n 70\r\nD\r\n 60\r\nE\r\n40.5\r\n");
    const QByteArray rowFiveNegative("A\r\n 9\r\nB\r\n 8\r\nC\r\n 0\r\nD\r\n-6\r\nE\r\n-10\r\n");

    QTest::newRow("no file, money 100") << noFile << 100 << true << "100";
    QTest::newRow("no file, money 0") << noFile << 0 << false << "0";
    QTest::newRow("no file, negative money") << noFile << -5 << false << "-5";
    QTest::newRow("money equal to row 5") << std::optional(rowFive40) << 40 << false << "40";
    QTest::newRow("money one above row 5") << std::optional(rowFive40) << 41 << true << "41";
    // A score of 40.5 reads as 40, so money of 40 does not beat it.
    QTest::newRow("row 5 of 40.5 reads as 40") << std::optional(rowFiveHandEdited) << 40 << false << "40";
    // Negative scores compare as numbers: -5 beats -10, but -10 does not.
    QTest::newRow("negative money above row 5") << std::optional(rowFiveNegative) << -5 << true << "-5";
    QTest::newRow("negative money equal to row 5") << std::optional(rowFiveNegative) << -10 << false << "-10";
    // 32767 is the largest value the int16 AvailMoney can hold.
    QTest::newRow("highest money") << noFile << 32767 << true << "32767";
}

void Form2Test::offerAndMoney()
{
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(int, money);
    QFETCH(bool, offered);
    QFETCH(QString, moneyText);

    HistoryOnGame window(money, file);

    QCOMPARE(window.makeHistory()->isEnabled(), offered);
    QCOMPARE(window.label(QStringLiteral("Pmoney"))->text(), moneyText);
    // The game stays disabled while the history window is open.
    QVERIFY(!window.game.isEnabled());
}

void Form2Test::showsTheFileAsItStands_data()
{
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<QStringList>("rows");

    // Each line of the file is shown as it stands, with names and scores alternating. The game's
    // own file writes scores with a leading blank and CRLF line ends.
    QTest::newRow("no file") << std::optional<QByteArray>() << emptyRows();
    QTest::newRow("the game's own file") << std::optional(AnnaAndBen)
                                         << QStringList{"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"};
    // LF line ends are read too. Markup, blanks and a score that is not a number are shown
    // unchanged, and rows the file does not reach stay empty.
    QTest::newRow("hand-edited, LF ends, short")
        << std::optional(QByteArray("<b>Zoë</b>\n215\n  Ben, \"B\" \nabc\n"))
        << QStringList{"<b>Zoë</b>", "215", "  Ben, \"B\" ", "abc", "", "", "", "", "", ""};
}

void Form2Test::showsTheFileAsItStands()
{
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(QStringList, rows);

    HistoryOnGame window(100, file);

    QCOMPARE(window.rows(), rows);
    // A name is never taken for markup.
    QCOMPARE(window.label(QStringLiteral("PName(1)"))->textFormat(), Qt::PlainText);
}

void Form2Test::emptyNameIsRefusedThenANameIsRecorded()
{
    HistoryOnGame window(300, AnnaAndBen);

    // An empty name shows a critical box, writes nothing and keeps the offer open.
    const auto seen = window.record(QString());

    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("Please fill your name..!"));
    QCOMPARE(seen->title, QStringLiteral("Error Message"));
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(window.makeHistory()->isEnabled());
    QCOMPARE(window.home.readHistory(), AnnaAndBen);

    // keyClicks sends real key presses to the box. 300 beats 215, so the new name goes first and
    // the old fifth row drops off.
    QTest::keyClicks(window.nameBox(), QStringLiteral("Cleo"));
    window.makeHistory()->click();
    QCOMPARE(window.home.readHistory(),
             QByteArray("Cleo\r\n 300\r\nAnna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"));
}

void Form2Test::record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("saved");

    // Money of 150 falls between 215 and 130, so the new row goes second and the rows below shift
    // down one, dropping the fifth.
    QTest::newRow("a name") << QStringLiteral("Cleo")
                            << QStringList{"Anna", " 215", "Cleo", " 150", "Ben", " 130", "", " 0", "", " 0"}
                            << QByteArray("Anna\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n");
    // A name of one blank is not empty, so it is recorded as it is.
    QTest::newRow("one blank") << QStringLiteral(" ")
                               << QStringList{"Anna", " 215", " ", " 150", "Ben", " 130", "", " 0", "", " 0"}
                               << QByteArray("Anna\r\n 215\r\n \r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n");
    // The name is saved to the file as UTF-8 bytes.
    QTest::newRow("a name in UTF-8")
        << QStringLiteral("Zoë 東京")
        << QStringList{"Anna", " 215", "Zoë 東京", " 150", "Ben", " 130", "", " 0", "", " 0"}
        << QByteArray("Anna\r\n 215\r\nZo\xc3\xab \xe6\x9d\xb1\xe4\xba\xac\r\n 150\r\n"
                      "Ben\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n");
    // The name box sets no limit; a line edit's usual one is 32767 characters.
    const QString longName(40000, QLatin1Char('x'));
    // All 40000 letters are both shown and saved.
    QTest::newRow("a name of 40000 letters")
        << longName << QStringList{"Anna", " 215", longName, " 150", "Ben", " 130", "", " 0", "", " 0"}
        << "Anna\r\n 215\r\n" + longName.toLatin1() + "\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n";
}

void Form2Test::record()
{
    QFETCH(QString, name);
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, saved);

    HistoryOnGame window(150, AnnaAndBen);
    window.nameBox()->setText(name);
    window.makeHistory()->click();

    QCOMPARE(window.rows(), rows);
    QCOMPARE(window.home.readHistory(), saved);
    // After a record the name box is cleared and the button disabled, so this opening cannot
    // record again through it. The money shown and the disabled game are unchanged.
    QCOMPARE(window.nameBox()->text(), QString());
    QVERIFY(!window.makeHistory()->isEnabled());
    QCOMPARE(window.label(QStringLiteral("Pmoney"))->text(), QStringLiteral("150"));
    QVERIFY(!window.game.isEnabled());
}

void Form2Test::closing_data()
{
    QTest::addColumn<bool>("byCloseBox");
    // The Close button and the window's close box must behave the same.
    QTest::newRow("Close") << false;
    QTest::newRow("close box") << true;
}

void Form2Test::closing()
{
    QFETCH(bool, byCloseBox);
    HistoryOnGame window(100, AnnaAndBen);
    window.nameBox()->setText(QStringLiteral("Not recorded"));

    window.close(byCloseBox);

    // Either way the window is deleted, the game is enabled again, and the typed name is never
    // saved.
    QVERIFY(window.history.isNull());
    QVERIFY(window.game.isEnabled());
    QCOMPARE(window.home.readHistory(), AnnaAndBen);
}

void Form2Test::laterOpeningWithoutTheFileStartsEmpty()
{
    HistoryOnGame window(100);
    window.nameBox()->setText(QStringLiteral("Anna"));
    window.makeHistory()->click();
    window.close(false);
    // The file is removed between openings, so the next opening reads the disk afresh: it finds
    // empty rows and offers the record again.
    QVERIFY(QFile::remove(window.home.historyFile()));

    window.open();

    QCOMPARE(window.rows(), emptyRows());
    QVERIFY(window.makeHistory()->isEnabled());
}

void Form2Test::keyboard()
{
    HistoryOnGame window(100);
    // The test waits until the window is active so keyboard focus is settled before it is checked.
    QVERIFY(QTest::qWaitForWindowActive(window.history));

    // Close has focus first, and exactly three controls take focus at all.
    QCOMPARE(QApplication::focusWidget(), window.closeButton());
    QList<QWidget *> takesFocus;
    for (auto *child : window.history->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            takesFocus << child;
    }
    QCOMPARE(takesFocus.size(), 3);

    // Tab goes from Close to Make History, then to the name box, then back to Close.
    const QList<QWidget *> tabRound{window.makeHistory(), window.nameBox(), window.closeButton()};
    for (QWidget *next : tabRound) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // Enter in the name box and Escape press nothing.
    QTest::keyClicks(window.nameBox(), QStringLiteral("Dora"));
    QTest::keyClick(window.nameBox(), Qt::Key_Return);
    QTest::keyClick(window.nameBox(), Qt::Key_Enter);
    QTest::keyClick(window.nameBox(), Qt::Key_Escape);
    QCOMPARE(window.nameBox()->text(), QStringLiteral("Dora"));
    QVERIFY(window.makeHistory()->isEnabled());
    // No history file exists, so no key pressed Make History, and Escape left the window open.
    QVERIFY(!window.home.readHistory().has_value());
    QVERIFY(window.history->isVisible());

    // "Make History" is passed over once it is disabled.
    window.makeHistory()->click();
    // After a record Make History is disabled, so Tab from Close lands on the name box.
    window.closeButton()->setFocus();
    QTest::keyClick(window.closeButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.nameBox());
}

void Form2Test::saveFailureIsReportedAndTheWindowGoesOn()
{
    HistoryOnGame window(100);
    // A plain file sits where a config directory would go, and XDG_CONFIG_HOME is pointed at it,
    // so nothing can be made under it. The window is reopened after the change.
    const QString plain = window.home.root() + QStringLiteral("/plain");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(plain));
    window.close(false);
    window.open();

    const auto seen = window.record(QStringLiteral("Eve"));
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text,
             QStringLiteral("The history could not be saved to %1/dravik.ini: no lock file could be made beside it.")
                 .arg(plain));
    QCOMPARE(seen->title, QStringLiteral("Error Message"));
    QCOMPARE(seen->icon, QMessageBox::Critical);
    // The rows show the new result although the save failed, and the name is cleared and the offer
    // withdrawn as after a saved record.
    QCOMPARE(window.rows(), (QStringList{"Eve", " 100", "", " 0", "", " 0", "", " 0", "", " 0"}));
    QCOMPARE(window.nameBox()->text(), QString());
    QVERIFY(!window.makeHistory()->isEnabled());

    window.close(false);
    QVERIFY(window.game.isEnabled());
}

// History files that cannot be read, each made in the given home; the reason
// the system gives, when it is known.
void Form2Test::unreadFileIsReportedAndNeverReplaced_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("an I/O error") << "memory" << QString();
    QTest::newRow("45 links in a row") << "link chain" << "Too many levels of symbolic links";
    QTest::newRow("one endless line") << "endless line" << "line 1 is longer than 262144 bytes";
}

void Form2Test::unreadFileIsReportedAndNeverReplaced()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    HistoryOnGame window(100);
    // The first opening is closed before the bad file is set up, so the reading under test happens
    // on the next open().
    window.close(false);
    const QString history = window.home.historyFile();
    QString target = history;
    // target is the file whose size and time are compared afterwards: the link's end for the two
    // link cases, and the history file itself otherwise.
    if (file == QLatin1String("memory")) {
        // Reading this process's memory from address 0 fails with an I/O error.
        target = QStringLiteral("/proc/self/mem");
        QVERIFY(QFile::link(target, history));
    } else if (file == QLatin1String("link chain")) {
        // The file sits behind a chain of 45 symbolic links, more than the system follows, as the
        // expected reason shows.
        const auto behindLinks = window.home.writeHistoryBehindLinks(AnnaAndBen, 45);
        QVERIFY(behindLinks.has_value());
        target = *behindLinks;
    } else {
        QVERIFY(window.home.writeHistory(QByteArray()));
        QVERIFY(QFile::resize(history, qint64(1) << 30));
    }
    const QFileInfo before(target);

    MessageBoxCloser opening;
    window.open();

    // QTRY_VERIFY spins the event loop until the box has been seen, so a box shown after open()
    // returns is caught too.
    QTRY_VERIFY(opening.seen.has_value());
    const QString readPrefix = QStringLiteral("The history could not be read from %1: ").arg(history);
    QVERIFY(opening.seen->text.startsWith(readPrefix));
    QVERIFY(opening.seen->text.endsWith(QLatin1Char('.')));
    // The reason is the text between the prefix and the final full stop. It is reused below to
    // check that the save refusal quotes the same reason.
    const QString seenReason = opening.seen->text.sliced(readPrefix.size()).chopped(1);
    if (!reason.isEmpty())
        QCOMPARE(seenReason, reason);
    QCOMPARE(opening.seen->icon, QMessageBox::Critical);
    QCOMPARE(window.rows(), emptyRows());
    QVERIFY(window.makeHistory()->isEnabled());

    const auto recorded = window.record(QStringLiteral("Eve"));
    QVERIFY(recorded.has_value());
    QCOMPARE(recorded->text, QStringLiteral("The history in %1 could not be read: %2. It was left as it is, and "
                                            "this result was not saved.")
                                 .arg(history, seenReason));
    QCOMPARE(recorded->title, QStringLiteral("Error Message"));
    QCOMPARE(recorded->icon, QMessageBox::Critical);
    // The unread file is left as it was, with the same size and modification time, and the links
    // stay links rather than being replaced by a plain file.
    const QFileInfo after(target);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    QCOMPARE(QFileInfo(history).isSymLink(), file != QLatin1String("endless line"));
    // The rows still take the new result, though nothing was saved.
    QCOMPARE(window.rows(), (QStringList{"Eve", " 100", "", " 0", "", " 0", "", " 0", "", " 0"}));
    QCOMPARE(window.nameBox()->text(), QString());
    QVERIFY(!window.makeHistory()->isEnabled());

    window.close(true);
    QVERIFY(window.game.isEnabled());
}

// Two copies of the game, each with its history window open on one file.
void Form2Test::twoCopiesKeepBothRecords()
{
    HistoryOnGame first(300, AnnaAndBen);
    ClockSeededReals random;
    Form1 otherGame(random);
    otherGame.AvailMoney = 200;
    // The second window belongs to a second game with 200, in the same home and so on the same
    // file, which holds two rows when it opens.
    const std::unique_ptr<Form2> second(new Form2(otherGame, otherGame.AvailMoney));
    second->show();

    second->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Bob"));
    second->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    first.nameBox()->setText(QStringLiteral("Alice"));
    // The second window saves first. The first window opened before that, yet the file keeps the
    // second's row, so the save merges with the file as it now stands and the window shows the
    // merged rows.
    first.makeHistory()->click();

    const QStringList both{"Alice", " 300", "Anna", " 215", "Bob", " 200", "Ben", " 130", "", " 0"};
    QCOMPARE(first.rows(), both);
    QCOMPARE(first.home.readHistory(),
             QByteArray("Alice\r\n 300\r\nAnna\r\n 215\r\nBob\r\n 200\r\nBen\r\n 130\r\n\r\n 0\r\n"));
}

void Form2Test::fileLockedByAnotherCopyLeavesTheWindowToTryAgain()
{
    HistoryOnGame window(300, AnnaAndBen);
    // The lock file beside the history is held as another copy's save would hold it, and
    // tryLock(0) means the test never waits.
    QLockFile otherCopy(window.home.historyFile() + QStringLiteral(".lock"));
    QVERIFY(otherCopy.tryLock(0));

    const auto seen = window.record(QStringLiteral("Cleo"));
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("The history in %1 is being saved by another copy of the game. This "
                                        "result was not saved; try again.")
                             .arg(window.home.historyFile()));
    QCOMPARE(window.home.readHistory(), AnnaAndBen);
    QCOMPARE(window.rows(), (QStringList{"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}));
    // A locked file keeps the name and the offer, so the same click can be tried again, and it
    // succeeds once the lock is gone.
    QCOMPARE(window.nameBox()->text(), QStringLiteral("Cleo"));
    QVERIFY(window.makeHistory()->isEnabled());

    otherCopy.unlock();
    window.makeHistory()->click();
    QCOMPARE(window.home.readHistory(),
             QByteArray("Cleo\r\n 300\r\nAnna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"));
}

void Form2Test::resultOutrankedSinceTheOpeningIsReported()
{
    HistoryOnGame window(300, AnnaAndBen);
    // This is written after the window opened: row 5 is now 300, equal to the money, so 300 no
    // longer beats it.
    const QByteArray fiveAbove("A\r\n 900\r\nB\r\n 800\r\nC\r\n 700\r\nD\r\n 600\r\nE\r\n 300\r\n");
    QVERIFY(window.home.writeHistory(fiveAbove));

    const auto seen = window.record(QStringLiteral("Cleo"));
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("The history in %1 has changed since this window opened, and 300 no "
                                        "longer beats its fifth result. This result was not saved.")
                             .arg(window.home.historyFile()));
    QCOMPARE(window.home.readHistory(), fiveAbove);
    // The file is left alone, the rows are replaced by the file's current ones, and the offer is
    // withdrawn.
    QCOMPARE(window.rows(), (QStringList{"A", " 900", "B", " 800", "C", " 700", "D", " 600", "E", " 300"}));
    QVERIFY(!window.makeHistory()->isEnabled());
}

// The name box takes no more than the file's reader takes back, however long
// the name pasted into it.
void Form2Test::longestNameReadsBack()
{
    HistoryOnGame window(100);
    // 4 << 20 is 4194304 copies of one character, and setText keeps only maxLength of them.
    window.nameBox()->setText(QString(4 << 20, QChar(0x6771)));
    window.makeHistory()->click();

    // LoadTopFive gives no error value here, and row 1 reads back as exactly maxLength characters,
    // so whatever the box took survives the round trip through the file.
    TopFiveTable table;
    QCOMPARE(LoadTopFive(table), std::nullopt);
    QCOMPARE(QString::fromStdString(table.TopNames[1]), QString(window.nameBox()->maxLength(), QChar(0x6771)));
    // The limit still lets through the 40000-letter name used in record_data.
    QVERIFY(window.nameBox()->maxLength() >= 40000);
}

void Form2Test::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // Each rectangle gives x, y, width and height within the history window. The four lines frame
    // the rows from 20,20 to 290,180.
    QTest::newRow("Text1") << "Text1" << QRect(130, 230, 161, 31);
    QTest::newRow("Command2") << "Command2" << QRect(20, 270, 171, 31);
    QTest::newRow("Command1") << "Command1" << QRect(200, 270, 91, 31);
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(30, 30, 24, 31);
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(30, 60, 21, 31);
    QTest::newRow("Label1(4)") << "Label1(4)" << QRect(30, 150, 24, 31);
    QTest::newRow("PName(1)") << "PName(1)" << QRect(50, 30, 171, 31);
    QTest::newRow("PName(5)") << "PName(5)" << QRect(50, 150, 171, 31);
    QTest::newRow("PScore(3)") << "PScore(3)" << QRect(220, 90, 71, 31);
    QTest::newRow("Pmoney") << "Pmoney" << QRect(130, 190, 71, 31);
    QTest::newRow("Line1, bottom") << "Line1" << QRect(20, 180, 271, 1);
    QTest::newRow("Line2, left") << "Line2" << QRect(20, 20, 1, 161);
    QTest::newRow("Line3, top") << "Line3" << QRect(20, 20, 271, 1);
    QTest::newRow("Line4, right") << "Line4" << QRect(290, 20, 1, 161);
}

void Form2Test::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    HistoryOnGame window(0);
    auto *control = window.control<QWidget>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
}

void Form2Test::looks()
{
    HistoryOnGame opened(0);
    Form2 &window = *opened.history;

    // The window is fixed at 313 by 320 at 428,174; equal minimum and maximum sizes stop resizing,
    // and only the close box is offered.
    QCOMPARE(window.geometry(), QRect(428, 174, 313, 320));
    QCOMPARE(window.minimumSize(), QSize(313, 320));
    QCOMPARE(window.maximumSize(), QSize(313, 320));
    QCOMPARE(window.windowTitle(), QStringLiteral("History"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The window's font is 13-pixel bold; the Close button sets its weight back to normal, and the
    // money label uses 19 pixels.
    QCOMPARE(window.font().pixelSize(), 13);
    QCOMPARE(window.font().weight(), QFont::Bold);
    QCOMPARE(opened.closeButton()->font().weight(), QFont::Normal);
    QCOMPARE(opened.label(QStringLiteral("Pmoney"))->font().pixelSize(), 19);
    QCOMPARE(opened.label(QStringLiteral("PName(2)"))->font().pixelSize(), 13);

    // Score labels fill a grey background, while the money label is white.
    QCOMPARE(opened.label(QStringLiteral("PScore(1)"))->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(opened.label(QStringLiteral("PScore(1)"))->autoFillBackground());
    QCOMPARE(opened.label(QStringLiteral("Pmoney"))->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(opened.label(QStringLiteral("Label1(2)"))->text(), QStringLiteral("3."));
    QCOMPARE(opened.closeButton()->text(), QStringLiteral("Close"));
    QCOMPARE(opened.makeHistory()->text(), QStringLiteral("Make History"));

    // The two captions size themselves to their text from their own corner.
    auto *currentMoney = opened.label(QStringLiteral("Label2"));
    QCOMPARE(currentMoney->text(), QStringLiteral("Current Money"));
    QCOMPARE(currentMoney->geometry().topLeft(), QPoint(18, 195));
    QCOMPARE(currentMoney->size(), currentMoney->sizeHint());
    auto *yourName = opened.label(QStringLiteral("Label3"));
    QCOMPARE(yourName->text(), QStringLiteral("Your Name :"));
    QCOMPARE(yourName->geometry().topLeft(), QPoint(20, 234));
    QCOMPARE(yourName->size(), yourName->sizeHint());
}

VORKEL_QTEST_MAIN(Form2Test)
#include "form2_test.moc"
