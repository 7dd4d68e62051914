// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys act only on what the player could have seen when pressing them. A key typed or a
// button pressed while a box was opening must not answer that box, nor act behind it on the
// window it shuts; a key held down acts once. Presses made while the game waits (the
// preview, the look at a mismatch) are the player's own: they act after the wait, in order.
#pragma once

namespace vcl::keyguard {

void install();  // once, when the application starts

// A box or dialog opens: the keys and button presses already on their way are dropped (the
// pointer's moves still arrive), and the keys still held act on nothing more until released.
void newscreen();

// A busy wait has ended: the keys held down since before it repeat no more until pressed
// again. Nothing is delivered here: what was pressed during the wait comes afterwards.
void forgetheld();

// For ms from now no key acts (presses are dropped, as while a box opens); the pointer is
// not held. For a box that opened without the player's doing, which a screen reader reads
// only some time after it shows.
void holdkeys(int ms);

}  // namespace vcl::keyguard
