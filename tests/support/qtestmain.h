// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QtTest>

// Like QTEST_MAIN, but falls back to the offscreen platform when none is set,
// so the test also runs from a shell without a display. The minimal platform
// is no substitute: it has no fonts.
#define VORKEL_QTEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                    \
    {                                                                   \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))              \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QApplication app(argc, argv);                                   \
        TestObject test;                                                \
        return QTest::qExec(&test, argc, argv);                         \
    }
