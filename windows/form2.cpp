// SPDX-License-Identifier: MIT
#include "windows/form2.h"

#include "history/historyfile.h"
#include "history/historytext.h"
#include "windows/designpalette.h"
#include "windows/designunits.h"
#include "windows/x11taskbar.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QRect ClientArea = twipsRect(5136, 2088, 3756, 3840);
const QColor White(255, 255, 255);

// The rows stand 360 twips apart, row 1 at the top.
constexpr int RowPitch = 360;

const QString ErrorTitle = QStringLiteral("Error Message");

// Plain text only: a name is shown as typed, never read as markup.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  Qt::Alignment alignment, const QColor &back)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (back.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, back);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(designFont(SmallTextPixels, QFont::Normal));
    return button;
}

// A drawn line one pixel wide between two points given in twips.
QFrame *makeLine(QWidget *parent, const char *name, QPoint from, QPoint to)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(from.y() == to.y() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    const QPoint first(pixels(std::min(from.x(), to.x())), pixels(std::min(from.y(), to.y())));
    const QPoint last(pixels(std::max(from.x(), to.x())), pixels(std::max(from.y(), to.y())));
    line->setGeometry(QRect(first, last));
    return line;
}

} // namespace

Form2::Form2(QWidget &game, const std::int16_t &AvailMoney)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , game(game)
    , AvailMoney(AvailMoney)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("History"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/history-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/history-16.png"), QSize(16, 16));
    setWindowIcon(icon);
    setFont(designFont(SmallTextPixels));
    buildControls();
    setGeometry(ClientArea);
    setFixedSize(ClientArea.size());
    // Transient for the game, so that every window manager keeps it above the
    // game it disables. A dialog, as Qt tells the window manager only a
    // dialog's owner; and no Qt parent, which would disable it with the game.
    create();
    windowHandle()->setTransientParent(game.windowHandle());
    keepOffTaskbar(*this);

    Form_Load();
}

void Form2::buildControls()
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(1560, 2760, 1935, 375));
    // Far more than anyone types, and no more than the file's reader takes
    // back: a UTF-16 unit is at most three bytes of UTF-8.
    Text1->setMaxLength(static_cast<int>(LongestLine / 3));

    Command2 = makeButton(this, "Command2", QStringLiteral("Make History"), twipsRect(240, 3240, 2055, 375));
    Command1 = makeButton(this, "Command1", QStringLiteral("Close"), twipsRect(2400, 3240, 1095, 375));
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    for (int index = 0; index < TopRowCount; ++index) {
        const int width = index == 1 ? 252 : 288;
        Label1[static_cast<std::size_t>(index)] =
            makeLabel(this, QStringLiteral("Label1(%1)").arg(index), QStringLiteral("%1.").arg(index + 1),
                      twipsRect(360, RowPitch + RowPitch * index, width, 372), Qt::AlignLeft, LightGrey);
    }
    for (int row = 1; row <= TopRowCount; ++row) {
        PName[row] = makeLabel(this, QStringLiteral("PName(%1)").arg(row), QString(),
                               twipsRect(600, RowPitch * row, 2052, 372), Qt::AlignLeft, LightGrey);
        PScore[row] = makeLabel(this, QStringLiteral("PScore(%1)").arg(row), QString(),
                                twipsRect(2640, RowPitch * row, 852, 372), Qt::AlignHCenter, LightGrey);
    }

    Pmoney = makeLabel(this, QStringLiteral("Pmoney"), QStringLiteral("0"), twipsRect(1560, 2280, 852, 372),
                       Qt::AlignHCenter, White);
    Pmoney->setFont(designFont(MediumTextPixels));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Current Money"),
                       twipsRect(216, 2340, 1248, 192), Qt::AlignHCenter, LightGrey);
    Label2->adjustSize();
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Your Name :"), twipsRect(240, 2808, 1056, 192),
                       Qt::AlignLeft, QColor());
    Label3->adjustSize();

    // The frame around the five rows.
    Line1 = makeLine(this, "Line1", QPoint(240, 2160), QPoint(3480, 2160));
    Line2 = makeLine(this, "Line2", QPoint(240, 240), QPoint(240, 2160));
    Line3 = makeLine(this, "Line3", QPoint(3480, 240), QPoint(240, 240));
    Line4 = makeLine(this, "Line4", QPoint(3480, 240), QPoint(3480, 2160));

    // Labels take no focus, so the keyboard goes round the two buttons and the
    // name box only, and opens on "Close".
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    Command1->setFocus();
}

void Form2::showRows()
{
    for (int row = 1; row <= TopRowCount; ++row) {
        PName[row]->setText(QString::fromUtf8(table.TopNames[row]));
        PScore[row]->setText(QString::fromUtf8(table.TopScoreText[row]));
    }
}

QString Form2::problemText(const HistoryFileProblem &problem) const
{
    using Kind = HistoryFileProblem::Kind;
    switch (problem.kind) {
    case Kind::NotRead:
        return QStringLiteral("The history could not be read from %1: %2.").arg(problem.file, problem.reason);
    case Kind::NotSaved:
        return QStringLiteral("The history could not be saved to %1: %2.").arg(problem.file, problem.reason);
    case Kind::KeptUnread:
        return QStringLiteral("The history in %1 could not be read: %2. It was left as it is, and this result was "
                              "not saved.")
            .arg(problem.file, problem.reason);
    case Kind::InUse:
        return QStringLiteral("The history in %1 is being saved by another copy of the game. This result was not "
                              "saved; try again.")
            .arg(problem.file);
    case Kind::Outranked:
        return QStringLiteral("The history in %1 has changed since this window opened, and %2 no longer beats its "
                              "fifth result. This result was not saved.")
            .arg(problem.file)
            .arg(AvailMoney);
    }
    return problem.reason;
}

void Form2::reportProblem(const HistoryFileProblem &problem)
{
    QMessageBox box(QMessageBox::Critical, ErrorTitle, problemText(problem), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Form2::Form_Load()
{
    game.setEnabled(false);
    Pmoney->setText(QString::number(AvailMoney));
    // The table starts empty at every opening, so what the window shows is
    // what the file holds now.
    if (const auto problem = LoadTopFive(table)) {
        // Told once the window is on the screen, so the player sees the rows
        // it is about.
        QTimer::singleShot(0, this, [this, problem = *problem] { reportProblem(problem); });
    }
    showRows();
    Command2->setEnabled(AvailMoney > table.TopScores[TopRowCount]);
}

void Form2::Command2_Click()
{
    if (Text1->text().isEmpty()) {
        QMessageBox::critical(this, ErrorTitle, QStringLiteral("Please fill your name..!"));
        return;
    }
    const auto problem = recordResult(table, Text1->text().toStdString(), AvailMoney);
    if (problem && problem->kind == HistoryFileProblem::Kind::InUse) {
        // Nothing was read or written, so the window stays as it was for the
        // player to try again.
        reportProblem(*problem);
        return;
    }
    showRows();
    if (problem)
        reportProblem(*problem);
    Text1->clear();
    Command2->setEnabled(false);
}

void Form2::Command1_Click() { close(); }

// The Unload: by "Close" and by the close box alike. It never refuses.
void Form2::closeEvent(QCloseEvent *event)
{
    game.setEnabled(true);
    event->accept();
}
