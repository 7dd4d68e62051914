// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: draws land in the surface and reach the screen before the call returns;
// inside the paint handler they are clipped to the invalid region and shown at its end.
#include "platform/formimpl.h"

#include <QPainter>

#include <cmath>

namespace vcl {

namespace {

// Paints into the surface, clipped to the invalid region inside the paint handler.
template <class F>
void drawon(form::impl& f, const QRect& area, F&& paint)
{
    if (f.target) {  // painting straight into the window, already clipped
        f.target->save();
        paint(*f.target);
        f.target->restore();
        return;
    }
    if (!f.keepspixels) f.owner->setkeepspixels(true);  // a direct draw must stay on screen
    {
        QPainter p(&f.pixels());
        if (f.painting) p.setClipRegion(f.paintregion);
        paint(p);
    }
    if (!f.painting) f.flush(area);
}

}  // namespace

void canvas::draw(int x, int y, const bitmap& b)
{
    if (b.empty()) return;
    const QImage picture = drawable(b, d->owner->density());
    const QRect area = QRectF(QPointF(x, y), picture.deviceIndependentSize()).toAlignedRect();
    const double ratio = picture.devicePixelRatio();
    drawon(*d->owner, area, [&](QPainter& p) {
        // Already at the surface's density: copied in device pixels, never resampled.
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
        const QRectF device(std::round(x * ratio), std::round(y * ratio), picture.width(), picture.height());
        p.drawImage(device, picture, QRectF(picture.rect()));
    });
}

void canvas::setbrush(tcolor c) { d->brush = c; }
tcolor canvas::brush() const { return d->brush; }

void canvas::rectangle(int left, int top, int right, int bottom)
{
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.isEmpty()) return;
    drawon(*d->owner, area, [&](QPainter& p) {
        // A frame one game pixel wide at any density: black under, the brush inside.
        p.fillRect(area, Qt::black);
        p.fillRect(area.adjusted(1, 1, -1, -1), qcolour(d->brush));
    });
}

void canvas::fillrect(const rect& r)
{
    const QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    if (area.isEmpty()) return;
    drawon(*d->owner, area, [&](QPainter& p) { p.fillRect(area, qcolour(d->brush)); });
}

}  // namespace vcl
