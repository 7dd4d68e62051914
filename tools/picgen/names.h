// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the fifty card faces, written as a C++ source the game compiles in, so a
// screen reader can say what a card shows.
#pragma once

#include <QString>

void writenames(const QString& path);
