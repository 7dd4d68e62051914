// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile.h"

#include "cardshape.h"

#include <QPainter>
#include <cstdint>

namespace {

// A fixed small generator, so the tile is the same on every run.
struct lcg {
    std::uint32_t state;
    int below(int n)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// Draws at all nine wrapped positions, so whatever leaves one edge enters the opposite one.
template <typename Draw>
void wrapped(QPainter& p, Draw draw)
{
    for (int dy = -cardsize; dy <= cardsize; dy += cardsize)
        for (int dx = -cardsize; dx <= cardsize; dx += cardsize) {
            p.save();
            p.translate(dx, dy);
            draw();
            p.restore();
        }
}

}  // namespace

QImage drawtile(int scale)
{
    QImage tile = scaledcanvas(cardsize, cardsize, scale);
    tile.fill(QColor(0x1d, 0x46, 0x4d));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);

    // Faint felt: short fibres of slightly lighter and darker green.
    lcg rng{20261215};
    for (int i = 0; i < 420; ++i) {
        const QPointF a(rng.below(130), rng.below(130));
        const QPointF b = a + QPointF(rng.below(9) - 4, rng.below(9) - 4);
        const QColor colour = rng.below(2) ? QColor(255, 255, 255, 12) : QColor(0, 0, 0, 16);
        wrapped(p, [&] {
            p.setPen(QPen(colour, 1));
            p.drawLine(a, b);
        });
    }

    // Quiet four-pointed stars on a diagonal grid, one in the corner and one in the middle.
    const auto star = [&](QPointF c, qreal r, QColor colour) {
        QPolygonF shape;
        for (int k = 0; k < 8; ++k) {
            const qreal radius = (k % 2) ? r * 0.28 : r;
            const qreal angle = k * 3.14159265358979 / 4;
            shape << c + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(shape);
    };
    wrapped(p, [&] {
        star(QPointF(0, 0), 13, QColor(255, 255, 255, 20));
        star(QPointF(65, 65), 13, QColor(255, 255, 255, 20));
        star(QPointF(65, 0), 5, QColor(0, 0, 0, 30));
        star(QPointF(0, 65), 5, QColor(0, 0, 0, 30));
    });

    // Thin diagonal threads joining the stars.
    wrapped(p, [&] {
        p.setPen(QPen(QColor(255, 255, 255, 10), 1));
        p.drawLine(QPointF(0, 0), QPointF(130, 130));
        p.drawLine(QPointF(130, 0), QPointF(0, 130));
    });
    return tile;
}
