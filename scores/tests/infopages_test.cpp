// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/infopages.h"

#include "scores/scoreformat.h"

#include <gtest/gtest.h>

// The scores page: rank, ") ", name per line and the score column, every line ending \r\n.
TEST(infopages, scorepagetexts)
{
    scorer t = defaulttable();
    t.names[2] = "<b>Ann</b>";
    t.points[9] = -40;
    scorepage page = scoretexts(t);
    EXPECT_EQ(page.names,
              "1) Made\r\n2) <b>Ann</b>\r\n3) joy\r\n4) by\r\n5) the\r\n6) Palix\r\n7) team\r\n"
              "8) \r\n9) \r\n10) \r\n");
    EXPECT_EQ(page.points,
              "100000\r\n90000\r\n80000\r\n70000\r\n60000\r\n50000\r\n40000\r\n30000\r\n-40\r\n"
              "10000\r\n");
}

// A line break inside a stored name would push every later score beside the wrong name:
// control characters show as spaces, so the page keeps one line per entry.
TEST(infopages, controlcharactersshowasspaces)
{
    scorer t = defaulttable();
    t.names[1] = "Ann\nBo";
    t.names[2] = "a\r\nb\tc\x01\x1f\x7f" "d";
    t.names[3] = "Zoë 🂡";  // UTF-8 is shown as it is
    t.names[4] = "x\u2028y\u0085z";  // Unicode's own line breaks too
    // Controls of writing direction would reorder the line, the rank and what follows it.
    t.names[5] = "\u202Eevil\u202C\u2067a\u2069\u200F\u061C";
    t.names[6] = "\u05E9\u05DC\u05D5\u05DD";  // right-to-left letters themselves stay
    scorepage page = scoretexts(t);
    EXPECT_EQ(page.names.substr(0, page.names.find("7)")),
              "1) Ann Bo\r\n2) a  b c   d\r\n3) Zoë 🂡\r\n4) x y z\r\n5)  evil  a   \r\n"
              "6) \u05E9\u05DC\u05D5\u05DD\r\n");
}

// Help has eleven lines, About fourteen under its title; no break after the last line.
TEST(infopages, helpandaboutshape)
{
    auto lines = [](const std::string& text) {
        int n = 1;
        for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
            ++n;
        return n;
    };
    EXPECT_EQ(lines(helptext()), 11);
    EXPECT_EQ(helptext().rfind("                            HELP\r\nPalix is a game of memory.", 0), 0u);
    EXPECT_NE(helptext().find("\r\nAlso every 50000 you win 1 life."), std::string::npos);
    EXPECT_EQ(helptext().back(), '.');
    EXPECT_EQ(lines(abouttext()), 14);
    EXPECT_EQ(abouttext().rfind("PALIX 3 for Windows\r\n", 0), 0u);
    EXPECT_NE(abouttext().back(), '\n');
}
