// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icon: the grey elephant of the logo card, drawn in shapes for each size.
#pragma once

#include <QImage>
#include <vector>

// The sizes of the hicolor icon theme the game installs.
const std::vector<int>& iconsizes();

// A size x size picture on a transparent ground. Small sizes are drawn plainer and bolder,
// not shrunk, so that they still read as an elephant on a card.
QImage drawicon(int size);
