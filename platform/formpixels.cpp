// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form's kept pixels: the persistent surface that direct draws land in and reach the
// screen from at once, as the toolkit's window surface did; beyond the scene, the backdrop
// tile painted into every frame instead of kept.
#include "platform/formimpl.h"
#include "platform/formwidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace vcl {

QRect form::impl::keptarea() const
{
    return kept.isEmpty() ? area() : area() & QRect(QPoint(0, 0), kept);
}

QRect form::impl::keptwidget() const
{
    // Draws into the surface are clipped at the scene's edge rounded to the nearest device
    // pixel (813 x 1.8 = 1463.4 ends at 1463). The kept pixels end at a whole logical pixel
    // no further out, and the backdrop begins there: no column of the surface's bare colour
    // shows between the scene and the tiles beyond it.
    const QRect game = keptarea();
    const double ratio = widget->devicePixelRatioF();
    const auto edge = [&](int length) { return int(std::floor(std::lround(length * zoom * ratio) / ratio)); };
    return QRect(0, 0, edge(game.width()), edge(game.height())) & widget->rect();
}

void form::impl::paintbackdrop(QPainter& p, const QRegion& widgetregion) const
{
    if (backdroptile.empty()) {
        for (const QRect& r : widgetregion) p.fillRect(r, qcolour(colour));
        return;
    }
    const QImage tile = drawable(backdroptile, density());
    const int width = std::max(1, int(std::lround(tile.deviceIndependentSize().width())));
    const int height = std::max(1, int(std::lround(tile.deviceIndependentSize().height())));
    const double ratio = tile.devicePixelRatio();  // device pixels per game pixel
    if (tile.width() == width * ratio && tile.height() == height * ratio && ratio == zoom * widget->devicePixelRatioF()) {
        // Each tile is whole device pixels from the corner on: one textured fill a rectangle
        // gives the same pixels as the tiles drawn one by one, without hundreds of calls.
        QImage pixels = tile;
        pixels.setDevicePixelRatio(1);
        const QBrush brush(pixels);
        const double widgetratio = widget->devicePixelRatioF();
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / widgetratio, 1 / widgetratio));
        for (const QRect& r : widgetregion) p.fillRect(scaledrect(r, widgetratio), brush);
        p.restore();
        return;
    }
    // Rectangle by rectangle under a plain clip rectangle: under a clip region of several
    // (the L around the scene) every tile would be copied span by span, several times slower.
    for (const QRect& r : widgetregion) {
        p.save();
        p.setClipRect(r);
        p.setWorldTransform(QTransform::fromScale(zoom, zoom), true);
        const QRect game = togame(r);
        for (int top = game.top() / height * height; top <= game.bottom(); top += height)
            for (int left = game.left() / width * width; left <= game.right(); left += width)
                drawpicture(p, left, top, tile);
        p.restore();
    }
}

bool form::impl::ensuresurface()
{
    const double ratio = widget->devicePixelRatioF();
    const QSize size = (scaledrect(keptwidget(), ratio) & QRect(QPoint(0, 0), devicesize())).size();
    if (size.isEmpty()) return false;
    if (surface.size() == size && surface.devicePixelRatio() == ratio) return true;
    // Resized, or moved to a screen of another density: painted afresh. (A new window is
    // wholly invalid already.)
    const bool replaced = !surface.isNull();
    scenepainter.reset();
    surface = QImage(size, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(qcolour(colour));
    if (replaced) owner->invalidate();
    return true;
}

void form::impl::draw(const QRect& within, std::function<void(QPainter&)> paint)
{
    if (target) {  // painting straight into the window, already clipped
        target->save();
        paint(*target);
        target->restore();
        return;
    }
    if (!keepspixels) owner->setkeepspixels(true);  // a direct draw must stay on screen
    const QRect bounds = within & keptarea();
    // Within a paint handler the surface is made before its first draw.
    if (bounds.isEmpty() || (painting && !paintregion.intersects(bounds))) return;
    if (!(painting && scenepainter) && !ensuresurface()) return;
    {
        std::optional<QPainter> own;
        QPainter* p = nullptr;
        if (painting) {
            if (!scenepainter) scenepainter = std::make_unique<QPainter>(&surface);
            p = scenepainter.get();
            p->save();
        } else {
            p = &own.emplace(&surface);
        }
        p->setWorldTransform(QTransform::fromScale(zoom, zoom));
        if (!painting) p->setClipRect(bounds);
        else if (paintregion.rectCount() == 1) p->setClipRect(paintregion.boundingRect() & bounds);
        else p->setClipRegion(paintregion & bounds);
        paint(*p);
        if (painting) p->restore();
    }
    // Inside the paint handler everything is shown at its end.
    if (!painting) showsurface(towidget(bounds));
}

void form::impl::showsurface(const QRegion& widgetregion)
{
    if (!widget->isVisible()) return;
    if (drawscoalesced()) {
        // Qt's Wayland plugin takes a new buffer for every frame sent while the compositor
        // still holds the last one, and keeps it: one frame per pass of the loop, and none
        // before the compositor has shown the last.
        unshown += widgetregion;
        if (!waitingforframe(*widget)) widget->update(widgetregion);
        return;
    }
    // Painted now, and on the screen before this returns: the game may busy-wait next.
    widget->repaint(widgetregion);
}

void form::impl::paintevent(QPainter& p, const QRegion& widgetregion)
{
    // Wholly under a form inside its window (the splash) nothing of this one shows: its
    // surface is made, and filled, once it does.
    if (coveredwhole() || !ensuresurface()) return;
    unshown -= widgetregion;
    // Device pixel for device pixel; Qt paints the windowed controls over them after.
    const double ratio = surface.devicePixelRatio();
    const QRect within = keptwidget();
    p.save();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& r : widgetregion & within) {
        const QRect device = scaledrect(r, ratio) & surface.rect();
        p.drawImage(QRectF(device), surface, QRectF(device));
    }
    p.restore();
    const QRegion beyond = widgetregion - within;
    if (!beyond.isEmpty()) paintbackdrop(p, beyond);
    if (drawscoalesced()) framesent(*widget);
}

void form::impl::forgetpixels()
{
    scenepainter.reset();
    surface = QImage();
    owner->invalidate();
}

QImage form::impl::pixelsnow() const
{
    if (surface.size() == devicesize()) {
        QImage shot = surface;
        shot.setDevicePixelRatio(density());
        return shot;
    }
    // The kept part with the backdrop around it, as the window shows them.
    const double ratio = widget->devicePixelRatioF();
    QImage shot(devicesize(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(qcolour(colour));
    {
        QPainter p(&shot);
        paintbackdrop(p, QRegion(widget->rect()) - keptwidget());
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        p.drawImage(QPoint(0, 0), surface);
    }
    shot.setDevicePixelRatio(density());
    return shot;
}

void form::setkeepspixels(bool keep)
{
    if (keep == d->keepspixels) return;
    d->keepspixels = keep;
    // Kept from now on: what the window shows is what it holds. Otherwise the paint
    // handler paints everything again.
    if (!keep) d->forgetpixels();
}

void form::setbackdrop(int width, int height)
{
    d->kept = QSize(width, height);
    d->forgetpixels();
}

void form::setbackdroptile(const bitmap& tile)
{
    d->backdroptile = tile;
    d->showsurface(QRegion(d->widget->rect()) - d->keptwidget());
}

bitmap form::snapshot() const
{
    bitmap b;
    if (d->keepspixels) {
        b.d->image = d->pixelsnow();
        return b;
    }
    // Painted afresh, as the window shows it.
    const double ratio = d->density();
    const QRect all = d->area();
    QImage shot(d->devicesize(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(qcolour(d->colour));
    {
        QPainter p(&shot);
        p.setClipRegion(all);
        d->painthandler(&p, all);
    }
    b.d->image = shot;
    return b;
}

}  // namespace vcl
