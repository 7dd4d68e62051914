// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture sheets the game cuts its cards from, and the numbered contact sheet for people.
#pragma once

#include <QImage>
#include <vector>

// The sheets come out at the scale the faces were drawn. faces[0] is picture 1. Sheet 1: pictures 1-24, sheet 2: 25-48, 6 x 4 squares row by row.
QImage picturesheet(const std::vector<QImage>& faces, int first);
// Pictures 49 and 50, then the background tile.
QImage lastsheet(const std::vector<QImage>& faces, const QImage& tile);
// All fifty faces, ten to a row (one level's set per row), each with its number beneath.
QImage contactsheet(const std::vector<QImage>& faces);
