// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Declared only, so this header needs no Form1 definition.
class Form1;

class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(Form1 &game);
};
