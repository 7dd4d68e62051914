// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: how the game's colours, fonts and bitmaps become Qt's.
#pragma once

#include "platform/bitmap.h"
#include "platform/form.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace vcl {

struct bitmap::impl {
    QImage image;  // Format_RGB32
    bool transparent = false;
    QImage keyed;  // image with its key colour cleared, made at the first draw
    QImage atratio;  // what a draw puts down on a surface of another pixel ratio, made once
};

// 0x00BBGGRR, the toolkit's colour values, to and from Qt.
QColor qcolour(tcolor c);
tcolor tcolourof(QRgb rgb);

// Pixel heights, and the Windows faces mapped to an installed sans family.
QFont qfont(const font& f);

// The same font for a form shown at a zoom: pixel heights scaled.
QFont zoomedfont(const font& f, double zoom);

// The width a text's ink and advance take in f, widest line.
int inkwidth(const QFont& f, const QString& text);

// The height a text's lines take as a label lays them out: with the font that draws each
// letter, which for Japanese or Chinese is a taller one than the game's own.
int lineheights(const QFont& f, const QString& text);

// The font as it stands when every line of text fits in room pixels; otherwise condensed
// just enough, or a narrower face, or at last smaller. Given a height, the lines fit in it
// too, smaller where they must.
QFont narrowedtofit(QFont f, const QString& text, int room, int height = 0);

// A picture file's bytes, read whole, from a regular file only (a FIFO or a device cannot
// block the start); throws loaderror("Cannot open file ...").
std::vector<unsigned char> picturebytes(const std::string& path);

// A picture file's size in pixels as its header gives it, read without decoding a pixel;
// invalid when the header is damaged (a BMP must also hold all its pixels).
QSize jpegsize(const std::vector<unsigned char>& bytes);

// The part of a JPEG picture inside rectangle part, in Format_RGB32; null when the picture
// does not hold the rectangle or cannot be decoded.
QImage decodejpegpart(const std::vector<unsigned char>& bytes, const QRect& part);

// small at density times its pixels, each pixel's centre where it was; smoothly, or pixel by
// pixel for a picture with a key colour, which blended edges would lose.
QImage enlarged(const QImage& small, int density, bool smooth);
QSize bmpsize(const std::vector<unsigned char>& bytes);

// A picture in one of Qt's own formats ("bmp", "png"), read by that format alone: guessing
// it would load every image plugin installed, at a cost of milliseconds at start-up.
QImage readbuiltin(const QByteArray& bytes, const char* format);
QImage readbuiltin(const QString& path, const char* format);

// What a draw puts down: the picture itself, or with its key colour cleared to alpha 0.
QImage drawable(const bitmap& b);

// The same, smoothly scaled once to a surface's device pixel ratio unless made for it.
QImage drawable(const bitmap& b, double ratio);


// The smallest whole-pixel rectangle holding r scaled by factor (game pixels to the widget's,
// logical pixels to device pixels).
QRect scaledrect(const QRect& r, double factor);

// Game texts (UTF-8) with their line breaks made single newlines.
QString qtext(const std::string& text);
std::string stdtext(const QString& text);

// The lines of a game text, split at its breaks of any kind.
std::vector<std::string> linesof(const std::string& text);

}  // namespace vcl
