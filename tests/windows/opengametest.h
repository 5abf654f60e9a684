// SPDX-License-Identifier: MIT
#pragma once

#include "tests/windows/gamecontrols.h"

#include <memory>

// A test class whose every test starts on a game window of its own, shown and
// active, that deals the cards the test chooses.
class OpenGameTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<OpenGame> game;

protected slots:
    void init()
    {
        game = std::make_unique<OpenGame>();
        QVERIFY(QTest::qWaitForWindowActive(&game->form));
    }

    void cleanup() { game.reset(); }
};
