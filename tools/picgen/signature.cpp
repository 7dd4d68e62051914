// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signature.h"

#include "cardshape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace {

// Never used by the mark itself; the game leaves out every pixel of the bottom-left one's colour.
const QRgb keycolour = qRgb(0xff, 0x00, 0xff);

// Median cut: splits the colours into up to count boxes along their widest channel.
std::vector<QRgb> palettefor(const std::vector<QRgb>& colours, int count)
{
    // One box holds the whole input to begin with. Repeated colours stay in, so frequent ones
    // weigh more in the medians and averages.
    std::vector<std::vector<QRgb>> boxes{colours};
    const auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the largest spread between lowest and highest value in one channel and leaves that
    // channel in which. On a tie the earlier channel wins, red before green before blue.
    const auto widest = [&](const std::vector<QRgb>& box, int& which) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (QRgb c : box) {
                lo = std::min(lo, channel(c, ch));
                hi = std::max(hi, channel(c, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                which = ch;
            }
        }
        return best;
    };
    while (static_cast<int>(boxes.size()) < count) {
        // A box of one repeated colour has spread 0 and cannot beat range, so pick stays -1 once
        // nothing is left to split, and the palette then holds fewer than count colours.
        int pick = -1, range = 0, ch = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            int which = 0;
            const int r = widest(boxes[i], which);
            if (boxes[i].size() > 1 && r > range) {
                range = r;
                pick = i;
                ch = which;
            }
        }
        if (pick < 0)
            break;
        // The reference into boxes is good only until push_back, which may reallocate, so the
        // upper half is copied out and the box cut down first. Five colours split into two and
        // three; neither half is empty, since a picked box holds at least two.
        std::vector<QRgb>& box = boxes[pick];
        std::sort(box.begin(), box.end(), [&](QRgb a, QRgb b) { return channel(a, ch) < channel(b, ch); });
        std::vector<QRgb> upper(box.begin() + box.size() / 2, box.end());
        box.resize(box.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const auto& box : boxes) {
        // The box's colour is the mean of its members. Dividing by the size needs a non-empty box,
        // which holds because the caller comes here only with more than 255 colours.
        long r = 0, g = 0, b = 0;
        for (QRgb c : box) {
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        const long n = static_cast<long>(box.size());
        palette.push_back(qRgb(r / n, g / n, b / n));
    }
    return palette;
}

// Index of the palette colour at the smallest squared RGB distance; the lower index wins a tie.
// The largest possible distance, 3 * 255 * 255 = 195075, is well under the starting value.
int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0, bestdist = 1 << 30;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestdist) {
            bestdist = d;
            best = i;
        }
    }
    return best;
}

// The mark in full colour on a transparent ground.
QImage drawmark(int scale)
{
    QImage image = scaledcanvas(signaturewidth, signatureheight, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath word;
    word.addText(0, 0, exactfont("Z003", 62), "Palix");
    const QRectF b = word.boundingRect();
    // Centres the ink rather than the text origin and sets its lowest point at y = 62. Ink with
    // left 3 and width 101 moves right by 15 - 3 = 12 and so runs from 15 to 116.
    word.translate((signaturewidth - b.width()) / 2 - b.left(), 62 - b.bottom());

    // A flourish under the word, as if the pen ran on after the x.
    QPainterPath swash;
    swash.moveTo(14, 80);
    swash.cubicTo(40, 70, 80, 92, 118, 72);

    QLinearGradient gold(0, 10, 0, 80);
    gold.setColorAt(0, QColor(0xff, 0xf0, 0xa0));
    gold.setColorAt(0.6, QColor(0xf2, 0xbe, 0x3c));
    gold.setColorAt(1, QColor(0xc8, 0x84, 0x1c));
    const QColor ink(0x3a, 0x1a, 0x06);

    // Dark strokes go down before the gold: 3 over 7 leaves a rim of 2 on both sides of the swash.
    // The word's fill likewise hides the inner half of its 4-wide stroke.
    p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(swash);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.setPen(QPen(QBrush(gold), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swash);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(word);

    // Two small stars that sparkle off the flourish.
    const auto star = [&](QPointF c, qreal r) {
        QPolygonF shape;
        // Even corners are tips and odd ones notches, 45 degrees apart from the top clockwise; the
        // cosine is negated because y grows downwards.
        for (int k = 0; k < 8; ++k) {
            const qreal radius = (k % 2) ? r * 0.32 : r;
            const qreal angle = k * 3.14159265358979 / 4;
            shape << c + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        }
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xf6, 0xc8));
        p.drawPolygon(shape);
    };
    star(QPointF(118, 88), 9);
    star(QPointF(101, 95), 5);
    return image;
}

}  // namespace

QImage drawsignature(int scale)
{
    // Unpremultiplied, so an edge pixel keeps its full colour when its alpha is dropped below.
    const QImage mark = drawmark(scale).convertToFormat(QImage::Format_ARGB32);

    // Hard edges: a pixel is either the mark or the key, since the game knows no half-transparency.
    std::vector<QRgb> opaque;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb c = mark.pixel(x, y);
            if (qAlpha(c) >= 128)
                opaque.push_back(qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    std::vector<QRgb> unique = opaque;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    // Index 0 belongs to the key, which leaves 255 for the mark. With no more colours than that
    // the mapping is exact; otherwise the full list, repeats included, goes to palettefor.
    std::vector<QRgb> colours = unique.size() <= 255 ? unique : palettefor(opaque, 255);

    QList<QRgb> table{keycolour};
    // The order of colours is kept, so colours[i] is table[i + 1]. A colour equal to the key is
    // shifted slightly, or the game would leave its pixels out.
    for (QRgb c : colours)
        table.push_back(c == keycolour ? qRgb(0xfe, 0x00, 0xfe) : c);
    while (table.size() < 256)
        table.push_back(qRgb(0, 0, 0));

    QImage out(mark.width(), mark.height(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < mark.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb c = mark.pixel(x, y);
            // The same alpha limit as in the collecting loop, so the pixels matched here are those
            // the palette was built from.
            line[x] = qAlpha(c) >= 128 ? static_cast<uchar>(1 + nearest(colours, qRgb(qRed(c), qGreen(c), qBlue(c)))) : 0;
        }
    }
    // The corner must be the key even where the mark reaches it, since its colour decides what is
    // left out.
    out.setPixel(0, out.height() - 1, 0);
    return out;
}
