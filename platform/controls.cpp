// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every control shares: bounds, visibility, font, colour, cursor; a graphic control's
// changes invalidate its part of the form.
#include "platform/formimpl.h"
#include "platform/app.h"
#include "platform/formwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vcl {

namespace {

rect torect(const QRect& r) { return rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

bool textswait = false;
std::vector<control::impl*>& waitinglayouts()
{
    static std::vector<control::impl*> controls;
    return controls;
}

void stopwaiting(control::impl* c)
{
    auto& waiting = waitinglayouts();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), c), waiting.end());
}

}  // namespace

void app::laytextsafterfirstframe()
{
    textswait = true;
    afterfirstframe([] {
        textswait = false;
        for (control::impl* c : std::exchange(waitinglayouts(), {})) c->layoutnow();
    });
}

bool control::impl::waitforlayout()
{
    if (!textswait) return false;
    if (!layoutwaiting) waitinglayouts().push_back(this);
    layoutwaiting = true;
    return true;
}

void control::impl::layoutnow()
{
    if (!layoutwaiting) return;
    layoutwaiting = false;
    stopwaiting(this);
    const bool waited = std::exchange(textswait, false);
    if (what == kind::edit && !widget) makeeditbox(static_cast<edit&>(*owner));
    applyfont();
    fittext();
    textswait = waited;
}

control::control(form& parent) : d(std::make_unique<impl>())
{
    d->owner = this;
    d->parent = parent.d.get();
    d->textfont = parent.getfont();
    d->colour = parent.d->colour;
}

control::~control()
{
    if (d->layoutwaiting) stopwaiting(d.get());
    if (d->parent) {
        auto& list = d->parent->controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (d->graphic && d->visible) d->invalidate();
    }
    delete d->widget.data();
}

void control::impl::invalidate() const
{
    if (parent && !bounds.isEmpty()) parent->owner->invalidate(torect(bounds));
}

void control::impl::applylook()
{
    if (!widget) return;
    applyfont();
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, qcolour(textfont.color));
    pal.setColor(QPalette::Text, qcolour(textfont.color));
    pal.setColor(QPalette::ButtonText, qcolour(textfont.color));
    if (what == kind::statictext) pal.setColor(QPalette::Window, qcolour(colour));
    widget->setPalette(pal);
}

void control::impl::fittext()
{
    if (waitforlayout()) return;
    if (what == kind::label) {
        const QFontMetrics metrics(labelfont());
        int widest = 0;
        auto lines = linesof(text);
        // A break at the very end starts no line of its own (the score column ends so).
        if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
        for (const auto& line : lines) widest = std::max(widest, metrics.horizontalAdvance(qtext(line)));
        const QRect fitted(bounds.topLeft(), QSize(widest, int(lines.size()) * metrics.height()));
        if (fitted == bounds) return;
        if (graphic && visible) invalidate();
        bounds = fitted;
        applygeometry();
        if (visible) invalidate();
    } else if (what == kind::statictext && autosize && widget) {
        applyfont();
        widget->adjustSize();
        const QSize shown = widget->size();
        const QRect fitted(bounds.topLeft(), QSize(int(std::ceil(shown.width() / zoom())), int(std::ceil(shown.height() / zoom()))));
        if (fitted == bounds) return;
        if (visible) invalidate();  // the form where it was, and beneath it now
        bounds = fitted;
        if (visible) invalidate();
    } else if (what == kind::statictext) {
        applyfont();
    }
}

QFont control::impl::labelfont() const
{
    return maxwidth > 0 ? narrowedtofit(qfont(textfont), qtext(text), maxwidth) : qfont(textfont);
}

void control::setmaxwidth(int width)
{
    d->maxwidth = std::max(width, 0);
    d->fittext();
}

double control::impl::zoom() const { return parent ? parent->zoom : 1.0; }

QRect control::impl::onwidget(const QRect& game) const { return parent ? parent->towidget(game) : game; }

void control::impl::applygeometry()
{
    // Under a form that covers all of this one (the splash) a move would only repaint what
    // cannot be seen: the control takes its place when that form goes.
    if (widget && !parent->coveredwhole()) widget->setGeometry(onwidget(bounds));
}

void control::impl::place()
{
    if (!widget) return;
    applygeometry();
    applyfont();
    fittext();
}

void control::impl::applyfont()
{
    if (!widget || waitforlayout()) return;
    QFont f = zoomedfont(textfont, zoom());
    // A fixed-size framed text keeps all of its letters: narrower only when it must be.
    if (what == kind::statictext && !autosize)
        f = narrowedtofit(f, qtext(text), widget->contentsRect().width() - 2, widget->contentsRect().height());
    // So does one that sizes itself, at its largest width (the frame and margins stay).
    if (what == kind::statictext && autosize && maxwidth > 0) {
        const int frame = widget->width() - widget->contentsRect().width();
        f = narrowedtofit(f, qtext(text), int(std::floor(maxwidth * zoom())) - frame - 2);
    }
    if (f != widget->font()) widget->setFont(f);
}

void control::setbounds(int left, int top, int width, int height)
{
    const QRect wanted(left, top, std::max(width, 0), std::max(height, 0));
    // A control moved uncovers the form where it was, as the form shows through a graphic
    // control: both are painted again.
    if (d->visible && wanted != d->bounds) d->invalidate();
    d->bounds = wanted;
    d->applygeometry();
    d->fittext();
    if (d->graphic && d->visible) d->invalidate();
}

void control::setleft(int left) { setposition(left, top()); }

void control::setposition(int left, int top)
{
    // Its size is not asked for: a self-sizing text waiting for the first frame stays waiting.
    QRect wanted = d->bounds;
    wanted.moveTo(left, top);
    if (wanted == d->bounds) return;
    if (d->visible) d->invalidate();
    d->bounds = wanted;
    d->applygeometry();
    if (d->visible) d->invalidate();
}
int control::left() const { return d->bounds.left(); }
int control::top() const { return d->bounds.top(); }
int control::width() const
{
    d->layoutnow();
    return d->bounds.width();
}
int control::height() const
{
    d->layoutnow();
    return d->bounds.height();
}

void control::setvisible(bool visible)
{
    if (d->visible == visible) return;
    d->visible = visible;
    if (d->widget) d->widget->setVisible(visible);
    if (d->graphic) d->invalidate();
}

bool control::visible() const { return d->visible; }

void control::setfont(const font& f)
{
    d->textfont = f;
    d->applylook();
    d->fittext();
    if (d->graphic && d->visible) d->invalidate();
}

const font& control::getfont() const { return d->textfont; }

void control::setcolor(tcolor background)
{
    d->colour = background;
    d->owncolour = true;
    d->applylook();
    if (d->graphic && d->visible) d->invalidate();
}

void control::setcursor(cursorshape c)
{
    if (d->widget) d->widget->setCursor(c == cursorshape::handpoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void control::repaint()
{
    if (!d->parent) return;
    if (d->graphic) {
        d->invalidate();
        d->parent->owner->update();
    } else if (d->widget) {
        d->widget->repaint();
    }
}

}  // namespace vcl
