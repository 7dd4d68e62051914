// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <gtest/gtest.h>

// The game writes its breaks as CR, LF, CRLF or LFCR; each must become exactly one line break.
TEST(Breaks, EachWindowsBreakBecomesOneNewline)
{
    const std::pair<std::string, std::string> rows[] = {
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a\n\rb", "a\nb"},
        {"You lost all lives,\n\rGame Over", "You lost all lives,\nGame Over"},
        {"a\r\rb", "a\n\nb"},
        {"a\n\nb", "a\n\nb"},
        {"a\r\n\rb", "a\n\nb"},
        {"\r", "\n"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(vcl::normalisebreaks(in), out) << testing::PrintToString(in);
}
