// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a form (AT-SPI on Linux, through Qt's accessibility): framed
// texts that act as buttons, status texts, a board of named cells and spoken news.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>
#include <string>

namespace vcl::accessible {

// Before the application object: when the screen reader's buses do not answer within a
// second, the game plays without the screen reader and says so in one line on stderr.
void checkbus();

// A framed text that works as a push button, named by its text, pressed like a click.
void makebutton(statictext& t);
// A status text whose name is its text; the description says what the text counts.
void describe(statictext& t, const std::string& description);
// A control's name and description for a screen reader, which reads both when the control
// takes the focus: a box's prompt and what it is about, a page's whole text on its button.
void describe(control& c, const std::string& name, const std::string& description);

// A table of columns x rows cells of cellsize pixels from the form's top left corner,
// named by cellname(cell), cells numbered 1.. row by row. One board per form.
void makeboard(form& f, const std::string& name, int columns, int rows, int cellsize,
               std::function<std::string(int cell)> cellname);
// Reads the cells' names again, reports the ones that changed, and gives cell focus
// (0: no cell) to the screen reader; sayagain has the focused cell read again though the
// focus stays on it (its card was just turned).
void updateboard(form& f, int focuscell, bool sayagain = false);
// The board cell's name as the screen reader reads it now, for tests.
std::string cellname(form& f, int cell);

// Says text: the form's news line, an object of the notification role, shows it anew.
void announce(form& f, const std::string& text);

// The menu's highlighted button takes the screen reader's focus (nullptr: none).
void focusbutton(statictext* t);

// Answers the screen reader's pending calls, and nothing else: for the game's busy waits,
// which must not handle the player's input or its own timers.
void answerpending();

}  // namespace vcl::accessible
