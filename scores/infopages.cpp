// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/infopages.h"

#include "game/translate.h"

// A page's lines, broken as the page shows them.
static std::string pagelines(const std::string& text)
{
    std::string page;
    for (char c : text)
        page += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return page;
}

std::string helptext()
{
    // The title is centred by the spaces before it.
    const std::string title = "                            " + translate("help", "HELP");
    //: The help page: a line of the page for each line here, none much longer than these.
    return title + "\r\n" +
           pagelines(translate("help",
                               "Palix is a game of memory. The goal of the game\n"
                               "is to match 10 hidden pair of pictures in a specific time.\n"
                               "At the begining of every level you see all the pictures\n"
                               "for 2 seconds. Just memorize where each pair is and\n"
                               "then find it!\n"
                               "You start with 2 lives and hints.\n"
                               "Pressing 'h' or clicking in 'Hints' you spend 1 hint\n"
                               "and 1 pair reveals. Every level you take 1 hint,\n"
                               "and bonus for the time (how speed are you ?)\n"
                               "Also every 50000 you win 1 life."));
}

std::string helpkeys()
{
    //: Read by a screen reader after the help page; a list in words, as punctuation such as
    //: colons and brackets is read out aloud.
    return translate("help", "Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, "
                             "P pauses and goes on, S says the score, level, lives, seconds and hints, "
                             "W says where the cursor is, M turns the sounds off and on, F1 help, "
                             "F2 a new game, Escape ends the game.");
}

std::string abouttext()
{
    //: The about page: a line of the page for each line here, none much longer than these.
    return pagelines(translate("about",
                               "PALIX 3 for Windows\n"
                               "Written and drawn by the Palix team.\n"
                               "Free to play, to copy and to share;\n"
                               "no warranty, and no cards were harmed.\n"
                               "Built in C++ on the Qt toolkit,\n"
                               "with libjpeg-turbo for the picture sheets.\n"
                               "Pictures drawn from the Noto Color Emoji font,\n"
                               "used under the SIL Open Font License 1.1.\n"
                               "Palix 1 and Palix 2 came first;\n"
                               "this third one keeps their game and adds levels.\n"
                               "Thank you for playing, and good luck!\n"
                               "Made at the Palix workshop,\n"
                               "in a quiet room full of cards,\n"
                               "December 2026."));
}

namespace {

// The length in bytes of a character at p that would break the line or reorder the text
// around it: C1 controls, Unicode's line and paragraph separators, and the bidirectional
// marks, embeddings, overrides and isolates. 0 for any other.
std::size_t hiddenlength(const std::string& text, std::size_t p)
{
    const auto at = [&](std::size_t k) { return p + k < text.size() ? static_cast<unsigned char>(text[p + k]) : 0; };
    const unsigned char a = at(0), b = at(1), c = at(2);
    if (a < 0x20 || a == 0x7F) return 1;
    if (a == 0xC2 && b >= 0x80 && b <= 0x9F) return 2;  // U+0080..U+009F
    if (a == 0xD8 && b == 0x9C) return 2;               // U+061C, the Arabic letter mark
    if (a == 0xE2 && b == 0x80 && (c == 0x8E || c == 0x8F || (c >= 0xA8 && c <= 0xAE)))
        return 3;  // U+200E, U+200F, U+2028..U+202E
    if (a == 0xE2 && b == 0x81 && c >= 0xA6 && c <= 0xA9) return 3;  // U+2066..U+2069
    return 0;
}

}  // namespace

std::string showablename(const std::string& name)
{
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t hidden = hiddenlength(name, i);
        shown += hidden ? ' ' : name[i];
        i += hidden ? hidden : 1;
    }
    return shown;
}

std::string spokenscores(const scorer& table)
{
    std::string lines;
    for (int i = 1; i <= 10; ++i)
        lines += std::to_string(i) + ", " + showablename(table.names[i]) + ", " + std::to_string(table.points[i]) + "\n";
    return lines;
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
