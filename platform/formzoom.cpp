// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form's zoom: the game's pixels drawn larger on the window (the toolkit knew one pixel
// size only), and the mapping between game pixels, the widget's logical pixels and the
// device's.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/zoom.h"

#include <QApplication>

#include <cmath>

namespace vcl {

QRect form::impl::area() const
{
    // Rounded up, so a game pixel that the edge cuts through still counts: a widget 1001 wide at
    // zoom 2 gives 501, not 500.
    return QRect(0, 0, int(std::ceil(widget->width() / zoom)), int(std::ceil(widget->height() / zoom)));
}

QRect form::impl::towidget(const QRect& game) const
{
    if (zoom == 1) return game;
    return scaledrect(game, zoom);
}

QRegion form::impl::towidget(const QRegion& game) const
{
    if (zoom == 1) return game;
    QRegion shown;
    for (const QRect& r : game) shown += towidget(r);
    return shown;
}

QRect form::impl::togame(const QRect& widgetrect) const
{
    if (zoom == 1) return widgetrect;
    const QRectF r(widgetrect);
    // Grows outward to whole game pixels, so a part that needs repainting is never cut short: x 3,
    // width 2 at zoom 2 spans 1.5 to 2.5 and becomes x 1, width 2.
    return QRectF(r.x() / zoom, r.y() / zoom, r.width() / zoom, r.height() / zoom).toAlignedRect();
}

QPoint form::impl::togame(const QPointF& widgetpoint) const
{
    // Floor, not a plain cast, which would round towards zero: -1 at zoom 2 must give -1, outside
    // the form, not 0.
    return QPoint(int(std::floor(widgetpoint.x() / zoom)), int(std::floor(widgetpoint.y() / zoom)));
}

QSize form::impl::devicesize() const
{
    const double ratio = widget->devicePixelRatioF();
    return QSize(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
}

double form::impl::density() const { return widget->devicePixelRatioF() * zoom; }

void form::impl::setzoom(double z)
{
    if (z == zoom) return;
    zoom = z;
    widget->setFont(zoomedfont(textfont, zoom));
    for (control* c : controls) c->d->place();
    forgetpixels();
}

void form::impl::followzoom(double z)
{
    if (z == zoom) return;
    // Taken before setzoom, because area() divides by the current zoom. A form 400 game pixels
    // wide keeps them: from zoom 1 to 1.5 its widget grows from 400 to 600.
    const QSize client = area().size();
    setzoom(z);
    const QSize shown(int(std::lround(client.width() * z)), int(std::lround(client.height() * z)));
    if (border != frame::none) widget->setFixedSize(shown);
    else widget->resize(shown);
}

void applyzoom()
{
    const double z = zoom::currentfactor();
    for (QWidget* w : QApplication::allWidgets()) {
        auto* f = dynamic_cast<formwidget*>(w);
        // A maximised form keeps its window size, so a new factor changes how many game pixels
        // fit, not the widget.
        if (f && f->owner().where == placement::maximised) f->owner().setzoom(z);
    }
}

}  // namespace vcl
