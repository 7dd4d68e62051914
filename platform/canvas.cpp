// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: draws reach the screen before the call returns; inside the paint handler
// they are clipped to the invalid region and shown at its end.
#include "platform/formimpl.h"

#include <QPainter>

#include <cmath>

namespace vcl {

void drawpicture(QPainter& p, int x, int y, const QImage& picture)
{
    // Already at the window's density: copied in device pixels, never resampled.
    // The transform alone is put back: saving the painter's whole state for each of the
    // dozens of pictures a repaint draws costs more than the picture.
    const double ratio = picture.devicePixelRatio();
    const QTransform before = p.worldTransform();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    const QRectF device(std::round(x * ratio), std::round(y * ratio), picture.width(), picture.height());
    p.drawImage(device, picture, QRectF(picture.rect()));
    p.setWorldTransform(before);
}

void canvas::draw(int x, int y, const bitmap& b)
{
    if (b.empty()) return;
    const QImage picture = drawable(b, d->owner->density());
    const QRect area = QRectF(QPointF(x, y), picture.deviceIndependentSize()).toAlignedRect();
    d->owner->draw(area, [picture, x, y](QPainter& p) { drawpicture(p, x, y, picture); });
}

void canvas::setbrush(tcolor c) { d->brush = c; }
tcolor canvas::brush() const { return d->brush; }

void canvas::rectangle(int left, int top, int right, int bottom)
{
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.isEmpty()) return;
    d->owner->draw(area, [area, brush = qcolour(d->brush)](QPainter& p) {
        // A frame one game pixel wide at any density: black under, the brush inside.
        p.fillRect(area, Qt::black);
        p.fillRect(area.adjusted(1, 1, -1, -1), brush);
    });
}

void canvas::fillrect(const rect& r)
{
    const QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    if (area.isEmpty()) return;
    d->owner->draw(area, [area, brush = qcolour(d->brush)](QPainter& p) { p.fillRect(area, brush); });
}

}  // namespace vcl
