// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Graphic controls (label, image, shape): drawn into the surface after the paint handler,
// in creation order; each owns a see-through child widget only to take its mouse events
// and show its cursor.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/mousearea.h"

#include <QPainter>

namespace vcl {

namespace {

// A graphic control's stand-in: paints nothing, takes the mouse.
class hitarea : public mousearea<QWidget> {
public:
    hitarea(control& c, QWidget* parent) : mousearea<QWidget>(c, parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
    }
};

// Creation order among graphic controls, all of them under the windowed ones.
void stackgraphic(QWidget* w, const std::vector<control*>& siblings)
{
    for (const control* c : siblings) {
        if (!c->d->graphic && c->d->widget) {
            w->stackUnder(c->d->widget);
            return;
        }
    }
    w->raise();
}

void startgraphic(control& c, control::impl::kind k)
{
    c.d->what = k;
    c.d->graphic = true;
    auto* w = new hitarea(c, c.d->parent->widget);
    stackgraphic(w, c.d->parent->controls);
    c.d->widget = w;
    c.d->parent->controls.push_back(&c);
    w->setVisible(true);
}

}  // namespace

void control::impl::draw(QPainter& p) const
{
    p.save();
    p.setClipRect(bounds, Qt::IntersectClip);
    switch (what) {
    case kind::label: {
        if (!transparent) p.fillRect(bounds, qcolour(owncolour || !parent ? colour : parent->colour));
        p.setFont(labelfont());
        p.setPen(qcolour(textfont.color));
        const QFontMetrics metrics(p.font());
        int y = bounds.top();
        for (const auto& line : linesof(text)) {
            p.drawText(QPoint(bounds.left(), y + metrics.ascent()), qtext(line));
            y += metrics.height();
        }
        break;
    }
    case kind::image: {
        if (picture.empty()) break;
        // Device pixels per game pixel, whatever the painter paints on.
        const double density = parent ? parent->density() : p.device()->devicePixelRatioF();
        // On a denser screen the picture is scaled once, straight to the device pixels.
        if (stretch && density != 1) p.drawImage(QRectF(bounds), drawable(picture));
        else if (stretch) p.drawImage(bounds.topLeft(), stretchedpicture());
        else p.drawImage(bounds.topLeft(), drawable(picture, density));
        break;
    }
    case kind::shape:
        p.fillRect(bounds, Qt::black);
        p.fillRect(bounds.adjusted(1, 1, -1, -1), qcolour(colour));
        break;
    default: break;
    }
    p.restore();
}

const QImage& control::impl::stretchedpicture() const
{
    const qint64 from = drawable(picture).cacheKey();
    if (from != stretchedfrom || stretched.size() != bounds.size()) {
        stretched = drawable(picture.stretched(bounds.width(), bounds.height()));
        stretchedfrom = from;
    }
    return stretched;
}

label::label(form& parent) : control(parent)
{
    startgraphic(*this, impl::kind::label);
    d->fittext();
}

void label::settext(const std::string& text)
{
    d->text = text;
    d->fittext();
    if (d->visible) d->invalidate();
}

std::string label::text() const { return d->text; }

void label::settransparent(bool on)
{
    d->transparent = on;
    if (d->visible) d->invalidate();
}

image::image(form& parent) : control(parent) { startgraphic(*this, impl::kind::image); }

void image::setpicture(const bitmap& b)
{
    d->picture = b;
    if (d->visible) d->invalidate();
}

void image::setstretch(bool on)
{
    d->stretch = on;
    if (d->visible) d->invalidate();
}

shape::shape(form& parent) : control(parent)
{
    d->colour = 0xFFFFFF;
    startgraphic(*this, impl::kind::shape);
}

}  // namespace vcl
