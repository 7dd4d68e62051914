// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets.h"

#include "cardshape.h"

#include <QPainter>

namespace {

// columns x rows squares of a card, at the scale the card was drawn.
QImage scaledsheet(int columns, int rows, const QImage& card)
{
    // The card's own pixel ratio sets the sheet's, so callers place squares in logical units at
    // any scale: six columns of 130 at ratio 2 make 1560 pixels. The pixels start uninitialised,
    // so the caller must paint every square.
    const qreal scale = card.devicePixelRatio();
    QImage sheet(qRound(columns * cardsize * scale), qRound(rows * cardsize * scale), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(scale);
    return sheet;
}

}  // namespace

QImage picturesheet(const std::vector<QImage>& faces, int first)
{
    QImage sheet = scaledsheet(6, 4, faces.at(first - 1));
    QPainter p(&sheet);
    // Squares fill row by row: with first = 25, k = 8 puts faces[32], picture 33, in column 2 of
    // row 1, counting from 0. A list too short for the run makes at() throw std::out_of_range.
    for (int k = 0; k < 24; ++k)
        p.drawImage((k % 6) * cardsize, (k / 6) * cardsize, faces.at(first - 1 + k));
    return sheet;
}

QImage lastsheet(const std::vector<QImage>& faces, const QImage& tile)
{
    QImage sheet = scaledsheet(3, 1, tile);
    QPainter p(&sheet);
    p.drawImage(0, 0, faces.at(48));
    p.drawImage(cardsize, 0, faces.at(49));
    p.drawImage(2 * cardsize, 0, tile);
    return sheet;
}

QImage contactsheet(const std::vector<QImage>& faces)
{
    const int cellw = cardsize + 8;
    const int cellh = cardsize + 26;
    // Five rows are fixed, room for fifty faces; the extra 8 closes the right and bottom margins.
    QImage sheet(10 * cellw + 8, 5 * cellh + 8, QImage::Format_RGB32);
    sheet.fill(QColor(0x20, 0x24, 0x28));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(exactfont("Liberation Sans", 16, true));
    p.setPen(QColor(0xe8, 0xe8, 0xe8));
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
        const int x = 8 + (i % 10) * cellw;
        const int y = 8 + (i / 10) * cellh;
        p.drawImage(x, y, faces[i]);
        p.drawText(QRect(x, y + cardsize, cardsize, 24), Qt::AlignCenter, QString::number(i + 1));
    }
    return sheet;
}
