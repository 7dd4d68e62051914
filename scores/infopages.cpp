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

scorepage scoretexts(const scorer& table)
{
    scorepage page;
    for (int i = 1; i <= 10; ++i) {
        page.names += std::to_string(i) + ") " + table.names[i] + "\r\n";
        page.points += std::to_string(table.points[i]) + "\r\n";
    }
    return page;
}
