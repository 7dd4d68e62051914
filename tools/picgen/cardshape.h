// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape every card shares, face or back: a rounded card lying on the dark table, with a shadow.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

constexpr int cardsize = 130;

// Seen between neighbouring cards on the board; darker than the background tile.
QColor tablecolour();

// Outline of the card, shrunk by inset pixels on every side.
QPainterPath cardpath(qreal inset = 0);

// A transparent picture of width x height logical pixels drawn at scale times the pixels: a
// painter on it works in logical coordinates, and drawing it elsewhere keeps its logical size.
QImage scaledcanvas(int width, int height, int scale);

// A 130 x 130 picture (at scale: 130 x 130 logical pixels): table colour, the card's soft
// shadow, and nothing on the card yet.
QImage cardbase(int scale = 1);

// Box blur of a premultiplied ARGB picture, repeated three times (close to a gaussian).
// The radius is in the picture's own pixels.
QImage blurred(const QImage& image, int radius);

// The smallest rectangle holding every pixel of alpha above 16; empty when there is none.
QRect inkbounds(const QImage& image);

// Copy of image with every pixel set to colour, keeping the image's coverage scaled by opacity.
QImage silhouette(const QImage& image, QColor colour, qreal opacity);

// A font of an installed family; stops the program if fontconfig would substitute another one,
// since the pictures must come out the same on every machine.
QFont exactfont(const QString& family, int pixelsize, bool bold = false, bool italic = false);
