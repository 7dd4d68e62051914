// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys act only on what the player could have seen when pressing them. A key typed while a
// box was opening, or while the game waited (the preview), must not answer that box or turn
// a card after it; a key held down acts once. The mouse is left as it always was.
#pragma once

namespace vcl::keyguard {

void install();  // once, when the application starts

// Something new is on the screen (a box, the board after a wait): the keys already pressed
// are dropped, and those still held act on nothing more until released.
void newscreen();

}  // namespace vcl::keyguard
