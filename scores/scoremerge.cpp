// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoremerge.h"

#include "scores/scoreformat.h"

#include <algorithm>
#include <array>

// Lets a save add this game's entries to a table that may have changed on disk. newentries pairs
// each earlier row at most once, so a second identical entry counts as new. mergescores takes out
// the entries this game saved before, lest they appear twice, then inserts the current list and
// keeps the top ten.
std::vector<scoreentry> newentries(const scorer& before, const scorer& now)
{
    std::array<bool, 11> matched{};
    std::vector<scoreentry> added;
    for (int i = 1; i <= tablesize; ++i) {
        bool old = false;
        for (int j = 1; j <= tablesize && !old; ++j) {
            if (!matched[j] && before.names[j] == now.names[i] && before.points[j] == now.points[i])
                matched[j] = old = true;
        }
        if (!old)
            added.push_back({now.names[i], now.points[i]});
    }
    return added;
}

scorer mergescores(const scorer& ondisk, const std::vector<scoreentry>& savedbefore,
                   const std::vector<scoreentry>& mine)
{
    std::vector<scoreentry> table;
    for (int i = 1; i <= tablesize; ++i)
        table.push_back({ondisk.names[i], ondisk.points[i]});
    for (const scoreentry& e : savedbefore)
        if (const auto at = std::find(table.begin(), table.end(), e); at != table.end())
            table.erase(at);
    for (const scoreentry& e : mine) {
        const auto below = std::find_if(table.begin(), table.end(),
                                        [&](const scoreentry& t) { return e.points > t.points; });
        // An equal score goes below those already there: 500 put into 900, 500, 100 lands before
        // the 100. When it beats none, it is appended.
        table.insert(below, e);
    }
    scorer merged;
    for (int i = 1; i <= tablesize && i <= int(table.size()); ++i) {
        merged.names[i] = table[std::size_t(i - 1)].name;
        merged.points[i] = table[std::size_t(i - 1)].points;
    }
    return merged;
}
