// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <optional>

// What a message box said before it was closed.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
};

// Waits for the next modal message box, keeps what it says and closes it with
// OK. Polls for a while, so a box shown later (or never) cannot hang a test.
class MessageBoxCloser : public QObject {
public:
    MessageBoxCloser()
    {
        ++waiting;
        QTimer::singleShot(0, this, &MessageBoxCloser::poll);
    }

    ~MessageBoxCloser() override { stopWaiting(); }

    MessageBoxCloser(const MessageBoxCloser &) = delete;
    MessageBoxCloser &operator=(const MessageBoxCloser &) = delete;

    // How many closers wait for a box now.
    static inline int waiting = 0;

    std::optional<SeenBox> seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (++polls < MaxPolls)
                QTimer::singleShot(10, this, &MessageBoxCloser::poll);
            return;
        }
        seen = SeenBox{box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->windowModality()};
        stopWaiting();
        box->done(QMessageBox::Ok);
    }

    void stopWaiting()
    {
        if (!stopped)
            --waiting;
        stopped = true;
    }

    static constexpr int MaxPolls = 500;
    int polls = 0;
    bool stopped = false;
};

// Installed on the application, fails the running test at once when a
// message box shows that no MessageBoxCloser waits for, naming its text, and
// closes the box, so the test ends instead of hanging until the runner's time
// limit.
class UnexpectedBoxGuard : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box != nullptr && event->type() == QEvent::Show && MessageBoxCloser::waiting == 0) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + box->text()), __FILE__, __LINE__);
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return false;
    }
};
