// SPDX-License-Identifier: MIT
#include "rules/card.h"

#include <cstdio>

// Two zero-padded digits: index 7 gives "cards/card-07.png".
std::string cardPictureName(int cardIndex)
{
    char name[32];
    std::snprintf(name, sizeof name, "cards/card-%02d.png", cardIndex);
    return name;
}
