// SPDX-License-Identifier: MIT
#include "form2.h"

#include "table/form1.h"

// Takes the game window by reference, so one must already exist.
Form2::Form2(Form1 &game)
{
    Q_UNUSED(game);
}
