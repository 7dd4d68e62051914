// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a form (AT-SPI on Linux, through Qt's accessibility): framed
// texts that act as buttons, status texts, a board of named cells and spoken news.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>
#include <string>

class QWidget;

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
// focus stays on it (its card was just turned); quiet moves the focus without a word (the
// news says enough), and the cell is read at the next move or turn.
void updateboard(form& f, int focuscell, bool sayagain = false, bool quiet = false);
// The board cell's name as the screen reader reads it now, for tests.
std::string cellname(form& f, int cell);

// Says text: the form's news line, an object of the notification role, shows it anew.
// News a moment apart (a pair and the clock's warning in the same instant) is joined into
// one line: a screen reader that has not yet read the first would say only the second.
// now: at once, unjoined, for a busy wait where no timer runs.
void announce(form& f, const std::string& text, bool now = false);
// The same in the main form's news line, from a box or dialog over it: a news line of the
// box's own would first be read as a new, empty notification.
void announce(const std::string& text);
// The news line as it was last shown, for tests.
std::string lastnews(form& f);

// The label is left out for a screen reader, which finds its text elsewhere.
void silence(QWidget* label);

// Whether a screen reader is listening now; tests may have it so without one.
bool active();
void pretendactive(bool on);

// The menu's highlighted button takes the screen reader's focus (nullptr: none).
void focusbutton(statictext* t);

// Answers the screen reader's pending calls, and nothing else: for the game's busy waits,
// which must not handle the player's input or its own timers.
void answerpending();

}  // namespace vcl::accessible
