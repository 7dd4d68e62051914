// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Status labels have fixed capacities that differ from place to place; they cut
// the number first, then the whole text.
#include "game/labels.h"

std::string statustext(std::string_view prefix, long long value, int numcap, int textcap)
{
    std::string text(prefix);
    text += std::to_string(value).substr(0, static_cast<std::size_t>(numcap < 0 ? 0 : numcap));
    return text.substr(0, static_cast<std::size_t>(textcap < 0 ? 0 : textcap));
}
