// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The back of every card: a palm tree on a sandy beach by the sea under a
// yellow sun.
QImage drawBack();
