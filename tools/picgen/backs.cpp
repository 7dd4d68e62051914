// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "backs.h"

#include "cardshape.h"

#include <QPainter>

namespace {

struct backcolours {
    QColor top, bottom, lattice, gold, medallion;
};

// The lit back is brighter all over and its frame glows, so the card under the pointer is
// plain to see even at the edge of the eye.
const backcolours plain = {QColor(0xa8, 0x1c, 0x34), QColor(0x6a, 0x0c, 0x1e),
                           QColor(255, 255, 255, 26), QColor(0xd9, 0xae, 0x4c), QColor(0x5a, 0x08, 0x18)};
const backcolours lit = {QColor(0xf0, 0x4e, 0x62), QColor(0xc0, 0x26, 0x40),
                         QColor(255, 255, 255, 48), QColor(0xff, 0xe8, 0x7a), QColor(0x8c, 0x12, 0x28)};

}  // namespace

QImage drawback(bool highlighted, int scale)
{
    const backcolours& c = highlighted ? lit : plain;
    QImage card = cardbase(scale);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient body(0, 2, 0, 126);
    body.setColorAt(0, c.top);
    body.setColorAt(1, c.bottom);
    p.fillPath(cardpath(), body);

    // A fine diamond lattice inside the frame.
    p.save();
    p.setClipPath(cardpath(8));
    p.setPen(QPen(c.lattice, 1.2));
    for (int k = -130; k <= 260; k += 13) {
        p.drawLine(QPointF(k, 0), QPointF(k + 130, 130));
        p.drawLine(QPointF(k, 130), QPointF(k + 130, 0));
    }
    p.restore();

    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.drawPath(cardpath(1.2));
    p.setPen(QPen(c.gold, highlighted ? 3.5 : 2));
    p.drawPath(cardpath(6));
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.drawPath(cardpath(0.5));

    // The medallion with the game's name.
    const QRectF oval(19, 40, 92, 46);
    p.setPen(QPen(c.gold, 2));
    p.setBrush(c.medallion);
    p.drawEllipse(oval);
    p.setPen(QPen(c.gold, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setFont(exactfont("Z003", 34));
    p.setPen(c.gold);
    p.drawText(oval.adjusted(0, 0, 0, 2), Qt::AlignCenter, "Palix");

    // Small gold diamonds above and below the medallion.
    p.setPen(Qt::NoPen);
    p.setBrush(c.gold);
    for (qreal cy : {24.0, 102.0}) {
        QPolygonF diamond;
        diamond << QPointF(65, cy - 7) << QPointF(71, cy) << QPointF(65, cy + 7) << QPointF(59, cy);
        p.drawPolygon(diamond);
    }
    return card;
}
