// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: draws land in the surface and reach the screen before the call returns;
// inside the paint handler they are clipped to the invalid region and shown at its end.
#include "platform/formimpl.h"

#include <QPainter>

namespace vcl {

namespace {

// Paints into the surface, clipped to the invalid region inside the paint handler.
template <class F>
void drawon(form::impl& f, const QRect& area, F&& paint)
{
    {
        QPainter p(&f.surface);
        if (f.painting) p.setClipRegion(f.paintregion);
        paint(p);
    }
    if (!f.painting) f.flush(area);
}

}  // namespace

void canvas::draw(int x, int y, const bitmap& b)
{
    if (b.empty()) return;
    drawon(*d->owner, QRect(x, y, b.width(), b.height()), [&](QPainter& p) { p.drawImage(x, y, drawable(b)); });
}

void canvas::setbrush(tcolor c) { d->brush = c; }
tcolor canvas::brush() const { return d->brush; }

void canvas::rectangle(int left, int top, int right, int bottom)
{
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.isEmpty()) return;
    drawon(*d->owner, area, [&](QPainter& p) {
        p.fillRect(area, qcolour(d->brush));
        p.setPen(Qt::black);
        p.drawRect(area.adjusted(0, 0, -1, -1));
    });
}

void canvas::fillrect(const rect& r)
{
    const QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    if (area.isEmpty()) return;
    drawon(*d->owner, area, [&](QPainter& p) { p.fillRect(area, qcolour(d->brush)); });
}

}  // namespace vcl
