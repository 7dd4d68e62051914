// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fifty card faces: an emoji on a card of its set's colour.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

struct face {
    QString emoji;   // the characters drawn, as Unicode text
    QString name;    // what it shows, for the contact sheet and for people reading the list
};

// Pictures 1 to 50 in game order: levels 1 to 5 show ten each, one themed set per level.
const std::vector<face>& allfaces();

// Face number n (1..50), 130 x 130 logical pixels at scale 1, 2 or 3. Scale 1 draws the
// emoji from the colour font's bitmap; larger scales draw the same emoji from its vector
// picture, fitted to the very box the bitmap takes at scale 1.
QImage drawface(int n, int scale = 1);
