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

// A framed text that works as a push button, named by its text, pressed like a click.
void makebutton(statictext& t);
// A status text whose name is its text; the description says what the text counts.
void describe(statictext& t, const std::string& description);

// A table of columns x rows cells of cellsize pixels from the form's top left corner,
// named by cellname(cell), cells numbered 1.. row by row. One board per form.
void makeboard(form& f, const std::string& name, int columns, int rows, int cellsize,
               std::function<std::string(int cell)> cellname);
// Reads the cells' names again, reports the ones that changed, and gives cell focus
// (0: no cell) to the screen reader.
void updateboard(form& f, int focuscell);
// The board cell's name as the screen reader reads it now, for tests.
std::string cellname(form& f, int cell);

// Says text: the form's news line takes it as its name and reports the change.
void announce(form& f, const std::string& text);

}  // namespace vcl::accessible
