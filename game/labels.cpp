// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Status labels have fixed capacities that differ from place to place; they cut
// the number first, then the whole text.
#include "game/labels.h"

#include "game/translate.h"

#include <algorithm>
#include <string_view>

std::string statustext(const char* label, long long value, int numcap, int textcap)
{
    const std::string_view english(label);
    const std::size_t mark = std::min(english.find("%1"), english.size());
    const std::string number = std::to_string(value).substr(0, static_cast<std::size_t>(std::max(numcap, 0)));
    const std::string shown = (std::string(english.substr(0, mark)) + number).substr(0, static_cast<std::size_t>(std::max(textcap, 0)));
    // The capacities were made for the English words: a translation's own words take
    // the room they need, and the number stays as whole as it is in English.
    if (shown.size() < mark) return shown;
    return filltext(translate("status", label), {shown.substr(mark)});
}
