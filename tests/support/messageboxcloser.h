// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
    MessageBoxCloser() { QTimer::singleShot(0, this, &MessageBoxCloser::poll); }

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
        box->done(QMessageBox::Ok);
    }

    static constexpr int MaxPolls = 500;
    int polls = 0;
};
