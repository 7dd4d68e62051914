// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/infopages.h"

#include <initializer_list>

static std::string joinlines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

std::string helptext()
{
    return joinlines({
        "                            HELP",
        "Palix is a game of memory. The goal of the game",
        "is to match 10 hidden pair of pictures in a specific time.",
        "At the begining of every level you see all the pictures",
        "for 2 seconds. Just memorize where each pair is and",
        "then find it!",
        "You start with 2 lives and hints.",
        "Pressing 'h' or clicking in 'Hints' you spend 1 hint",
        "and 1 pair reveals. Every level you take 1 hint,",
        "and bonus for the time (how speed are you ?)",
        "Also every 50000 you win 1 life.",
    });
}

std::string abouttext()
{
    return joinlines({
        "PALIX 3 for Windows",
        "Written and drawn by the Palix team.",
        "Free to play, to copy and to share;",
        "no warranty, and no cards were harmed.",
        "Built in C++ on the Qt toolkit,",
        "with libjpeg-turbo for the picture sheets.",
        "Pictures drawn from the Noto Color Emoji font,",
        "used under the SIL Open Font License 1.1.",
        "Palix 1 and Palix 2 came first;",
        "this third one keeps their game and adds levels.",
        "Thank you for playing, and good luck!",
        "Made at the Palix workshop,",
        "in a quiet room full of cards,",
        "December 2026.",
    });
}

std::string showablename(const std::string& name)
{
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        const auto third = i + 2 < name.size() ? static_cast<unsigned char>(name[i + 2]) : 0;
        if (c < 0x20 || c == 0x7F) {
            shown += ' ';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080..U+009F
            shown += ' ';
            ++i;
        } else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) {  // U+2028, U+2029
            shown += ' ';
            i += 2;
        } else {
            shown += char(c);
        }
    }
    return shown;
}

scorepage scoretexts(const scorer& table, const std::function<std::string(const std::string&)>& fit)
{
    scorepage page;
    for (int i = 1; i <= 10; ++i) {
        const std::string line = std::to_string(i) + ") " + showablename(table.names[i]);
        page.names += (fit ? fit(line) : line) + "\r\n";
        page.points += std::to_string(table.points[i]) + "\r\n";
    }
    return page;
}
