// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "intro.h"

#include "backs.h"
#include "cardshape.h"
#include "faces.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A card lying turned on the table, drawn about its centre.
void dealt(QPainter& p, const QImage& card, QPointF centre, qreal degrees)
{
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    // Only the card itself, not the table colour around it.
    QPainterPath outline = cardpath().translated(-cardsize / 2.0, -cardsize / 2.0);
    p.setClipPath(outline);
    p.drawImage(QPointF(-cardsize / 2.0, -cardsize / 2.0), card);
    p.restore();
}

}  // namespace

QImage drawintro(int scale)
{
    QImage image = scaledcanvas(introwidth, introheight, scale);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // A pool of table-green light that fades to the black of the splash window at every edge.
    // An ellipse as wide as the picture and as high, squeezed from a circle.
    p.save();
    p.scale(1, qreal(introheight) / introwidth);
    QRadialGradient glow(QPointF(introwidth / 2.0, introwidth / 2.0), introwidth / 2.0);
    glow.setColorAt(0, QColor(0x22, 0x58, 0x60));
    glow.setColorAt(0.6, QColor(0x10, 0x2c, 0x31));
    glow.setColorAt(0.97, Qt::black);
    p.fillRect(QRectF(0, 0, introwidth, introwidth), glow);
    p.restore();

    // A found pair of elephants on top of two covered cards, as if just turned.
    const QImage back = drawback(false, scale);
    const QImage elephant = drawface(4, scale);
    const QImage shadowed = blurred(silhouette(back, Qt::black, 0.6), 3 * scale);
    const struct { QImage card; QPointF centre; qreal degrees; } hand[] = {
        {back, {72, 162}, -18},
        {back, {270, 162}, 18},
        {elephant, {124, 142}, -6},
        {elephant, {218, 142}, 6},
    };
    for (const auto& c : hand) {
        p.save();
        p.translate(c.centre + QPointF(4, 6));
        p.rotate(c.degrees);
        p.drawImage(QPointF(-cardsize / 2.0, -cardsize / 2.0), shadowed);
        p.restore();
        dealt(p, c.card, c.centre, c.degrees);
    }

    // The name, in gold with a dark edge, to the right of the cards.
    QFont font = exactfont("URW Bookman", 90, true, true);
    QPainterPath name;
    name.addText(0, 0, font, "Palix");
    const QRectF bounds = name.boundingRect();
    name.translate(470 - bounds.width() / 2 - bounds.left(), 150 + bounds.height() / 2 - bounds.bottom() - 6);
    const QRectF placed = name.boundingRect();

    p.fillPath(name.translated(4, 6), QColor(0, 0, 0, 150));
    QLinearGradient gold(0, placed.top(), 0, placed.bottom());
    gold.setColorAt(0, QColor(0xff, 0xf1, 0xa8));
    gold.setColorAt(0.5, QColor(0xf0, 0xc0, 0x48));
    gold.setColorAt(1, QColor(0xb0, 0x74, 0x18));
    p.setPen(QPen(QColor(0x4a, 0x24, 0x08), 3));
    p.setBrush(gold);
    p.drawPath(name);

    // A thin gold rule beneath the name.
    QLinearGradient rule(placed.left(), 0, placed.right(), 0);
    rule.setColorAt(0, QColor(0xf0, 0xc0, 0x48, 0));
    rule.setColorAt(0.5, QColor(0xf0, 0xc0, 0x48));
    rule.setColorAt(1, QColor(0xf0, 0xc0, 0x48, 0));
    p.fillRect(QRectF(placed.left(), placed.bottom() + 14, placed.width(), 2), rule);
    return image;
}
