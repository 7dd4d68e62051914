// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons.h"

#include "cardshape.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Colours of the animal cards and of the elephant.
const QColor cardtop(0xf0, 0xfa, 0xf2), cardbottom(0xc9, 0xe6, 0xd1), cardframe(0x5a, 0x96, 0x6c);
const QColor skin(0x9a, 0xa5, 0xb1), earskin(0x84, 0x90, 0x9d), inner(0xe7, 0xb3, 0xbb);
const QColor outline(0x3b, 0x42, 0x4c), tusk(0xfb, 0xf8, 0xef);

// The elephant in a 100 x 100 square: ears, head and a trunk curling to the right.
void drawelephant(QPainter& p, bool detailed, qreal pen)
{
    p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(earskin);
    p.drawEllipse(QPointF(27, 45), 21, 24);
    p.drawEllipse(QPointF(73, 45), 21, 24);
    if (detailed) {
        p.setPen(Qt::NoPen);
        p.setBrush(inner);
        p.drawEllipse(QPointF(25, 46), 12, 15);
        p.drawEllipse(QPointF(75, 46), 12, 15);
        p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    QPainterPath trunk;
    trunk.moveTo(50, 52);
    trunk.cubicTo(50, 72, 47, 84, 60, 86);
    // The trunk: an outline stroke under a skin stroke, so it joins the head without a seam.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 13 + 2 * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trunk);
    p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    p.drawEllipse(QPointF(50, 42), 21, 23);
    p.setPen(QPen(skin, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trunk);

    if (detailed) {
        p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(tusk);
        QPainterPath left, right;
        left.moveTo(41, 58);
        left.quadTo(36, 66, 39, 72);
        left.quadTo(41, 65, 45, 61);
        right.moveTo(59, 58);
        right.quadTo(64, 66, 61, 72);
        right.quadTo(59, 65, 55, 61);
        p.drawPath(left);
        p.drawPath(right);
    }
    // Eyes: at the small sizes larger than life, or they vanish.
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    const qreal eye = detailed ? 3 : 4.5;
    p.drawEllipse(QPointF(42, 40), eye, eye);
    p.drawEllipse(QPointF(58, 40), eye, eye);
}

}  // namespace

const std::vector<int>& iconsizes()
{
    static const std::vector<int> sizes {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QImage drawicon(int size)
{
    const bool detailed = size >= 48;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    // The card fills the small icons to the edge; the large ones keep room for a shadow.
    const qreal margin = detailed ? size * 0.06 : 0.5;
    const QRectF card(margin, margin, size - 2 * margin, size - 2 * margin * (detailed ? 1.4 : 1));
    const qreal radius = card.width() * (detailed ? 0.14 : 0.18);
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);

    if (detailed) {
        QImage shadow(size, size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.fillPath(shape.translated(0, size * 0.02), QColor(0, 0, 0, 110));
        s.end();
        QPainter(&icon).drawImage(0, 0, blurred(shadow, std::max(1, size / 64)));
    }

    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(card.topLeft(), card.bottomLeft());
    body.setColorAt(0, cardtop);
    body.setColorAt(1, cardbottom);
    p.fillPath(shape, body);
    p.setPen(QPen(cardframe, detailed ? size / 64.0 : 1));
    p.drawPath(shape);

    // The elephant: nearly the whole card at the small sizes, a picture on it at the large.
    const qreal scale = detailed ? card.width() / 118.0 : card.width() / 100.0;
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-50, -55);
    drawelephant(p, detailed, detailed ? 1.6 : 1.0 / scale);
    return icon;
}
