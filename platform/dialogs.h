// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, centred, captioned with the application title. Each closes with the
// main form invalidated where the box covered it, and the main form active again.
#pragma once

#include <string>

namespace vcl {

void showmessage(const std::string& text);  // OK only, no icon
bool confirm(const std::string& text);      // "Confirm", question icon, Yes and No; Yes gives true
void showerror(const std::string& text);    // the standard error box

// Line breaks as the game writes them (CR, LF, CRLF, LFCR) as single newlines.
std::string normalisebreaks(const std::string& text);

}  // namespace vcl
