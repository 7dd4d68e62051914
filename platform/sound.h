// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Short sounds through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
// service). Each sound is uploaded once into the server's sample cache and then played by
// name: a play is a few bytes on a socket, the server mixes, and nothing of ours runs while
// the game is quiet.
#pragma once

#include "game/cue.h"

namespace vcl::sound {

// Reads whether the player muted the game (mutedbyoption: --mute was given) and, once the
// first frame is on the screen, connects from a thread of its own: nothing of the sound
// system lies on the way to the first frame. Without the library or a server the game
// plays silently.
void start(bool mutedbyoption);

// Hands the sound to the server and returns at once, during a busy wait too; never waits
// for the server. Nothing when muted or not (yet) connected. With PALIX_SOUND_LOG=FILE
// each play writes a line "NAME REQUESTED ACKNOWLEDGED" (monotonic seconds; "-" for one
// that was not handed over).
void play(cue c);

bool muted();
void setmuted(bool on);  // remembered in palix.conf

// Before the program ends: lets the sound thread go.
void stop();

}  // namespace vcl::sound
