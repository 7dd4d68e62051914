// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, centred, captioned with the application title. Each closes with the
// main form invalidated where the box covered it, and the main form active again.
#pragma once

#include <functional>
#include <string>

namespace vcl {

// How a box meets a screen reader, which otherwise reads its title first and takes it in
// only after keys have already reached it. Nothing here changes what the box shows.
struct boxmanner {
    std::string preface;  // said before the box's text: news the box would otherwise hide
    // Opened without the player's doing (the clock ran out, a level was cleared): while a
    // screen reader is active it takes no key for its first second, so a key meant for the
    // board does not close it unheard.
    bool unasked = false;
    // Keys the box answers itself (an upper-case letter): closekey closes it as OK does;
    // for a key of spoken, what it returns is said.
    int closekey = 0;
    std::function<std::string(int key)> spoken;
};
constexpr int unaskedholdms = 1000;

void showmessage(const std::string& text, const boxmanner& manner = {});  // OK only, no icon
bool confirm(const std::string& text);      // "Confirm", question icon, Yes and No; Yes gives true
void showerror(const std::string& text);    // the standard error box

// Line breaks as the game writes them (CR, LF, CRLF, LFCR) as single newlines.
std::string normalisebreaks(const std::string& text);

}  // namespace vcl
