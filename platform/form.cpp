// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Forms: a paint handler run from a posted low-priority event for the invalid region only,
// graphic controls drawn after it, show and hide as the toolkit's windows had them.
// The pieces: kept pixels and the backdrop (formpixels.cpp), zoom (formzoom.cpp), frame
// pacing on Wayland (framepacing.cpp), the first frame (firstframe.cpp), forms inside the
// main window (forminside.cpp), windows over the main one (transient.cpp), modal show
// (modal.cpp).
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/inside.h"
#include "platform/app.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>

#include <functional>

namespace vcl {

namespace {

Qt::WindowFlags flagsfor(frame f)
{
    switch (f) {
    case frame::dialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case frame::dialognoclose: return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case frame::none: break;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

}  // namespace

form::form(frame f) : d(std::make_unique<impl>())
{
    d->owner = this;
    d->border = f;
    d->canvasstate.owner = d.get();
    d->paintcanvas.d = &d->canvasstate;
    d->widget = new formwidget(*d, flagsfor(f));
    d->widget->setFont(qfont(d->textfont));
    setclientsize(320, 240);
}

form::~form()
{
    if (app::mainform() == this) app::forgetmainform();
    for (control* c : d->controls) c->d->parent = nullptr;
    // A form shown inside this one's window belongs to its own owner, not to this window.
    for (QObject* c : d->widget->children()) {
        if (auto* shown = dynamic_cast<formwidget*>(c)) shown->setParent(nullptr);
        if (auto* framed = dynamic_cast<inside::windowframe*>(c)) framed->content()->setParent(nullptr);
    }
    QWidget* const framed = d->shownframe;
    delete d->widget;
    delete framed;
}

void form::setcaption(const std::string& caption)
{
    d->widget->setWindowTitle(qtext(caption));
    if (d->shownframe && d->border != frame::none) d->shownframe->settitle(qtext(caption));
}

void form::setclientsize(int width, int height)
{
    // Dialog frames are not resizable (and so get no maximise button).
    if (d->border != frame::none) d->widget->setFixedSize(width, height);
    else d->widget->resize(width, height);
}

void form::setposition(int x, int y)
{
    d->x = x;
    d->y = y;
    if (d->where == placement::designed) d->widget->move(QPoint(x, y) * d->zoom);
}

void form::setplacement(placement p) { d->where = p; }

void form::setinsidemain(bool inside) { d->insidemain = inside; }

void form::setcolor(tcolor c)
{
    d->colour = c;
    QPalette pal = d->widget->palette();
    pal.setColor(QPalette::Window, qcolour(c));
    d->widget->setPalette(pal);
}

void form::setfont(const font& f)
{
    d->textfont = f;
    d->widget->setFont(zoomedfont(f, d->zoom));
}

const font& form::getfont() const { return d->textfont; }

void form::setcursor(cursorshape c)
{
    d->widget->setCursor(c == cursorshape::handpoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int form::clientwidth() const { return d->area().width(); }
int form::clientheight() const { return d->area().height(); }

void form::show()
{
    const bool wasvisible = d->widget->isVisible();
    // Placed as at zoom 1, scaled.
    if (form* main = app::mainform(); main && main != this && !d->insidemain) d->followzoom(main->d->zoom);
    if (form* main = app::mainform(); main && main != this && main->visible() && (d->insidemain || inside::wanted())) {
        if (d->insidemain) d->showinsidemain(*main);
        else d->showframedinside(*main);
        if (!wasvisible) invalidate();
        return;
    }
    const QSize screen = app::screenlogicalsize();
    const int sw = screen.width(), sh = screen.height();
    bool fullscreen = false;
    switch (d->where) {
    case placement::maximised:
        // Without a window manager showFullScreen alone leaves the window at 640 x 480.
        d->widget->setGeometry(0, 0, sw, sh);
        d->setzoom(zoom::currentfactor());
        fullscreen = !app::screensizeoverridden();
        break;
    case placement::screencentre:
        d->widget->move((sw - d->widget->width()) / 2, (sh - d->widget->height()) / 2);
        break;
    case placement::topleft: d->widget->move(0, 0); break;
    case placement::designed: d->widget->move(QPoint(d->x, d->y) * d->zoom); break;
    }
    // Only the main form stands in the task bar and the switcher: a form shown over it
    // belongs to it, as a dialog does (X11 window managers only take a dialog's word for
    // that), and is kept above it by every window system, a Wayland compositor over a
    // full-screen window too, only as its transient child.
    if (form* main = app::mainform(); main && main != this) belongtomain(d->widget);
    if (fullscreen) d->widget->showFullScreen();
    else d->widget->show();
    if (!wasvisible) invalidate();
}

void form::hide()
{
    if (!d->widget->isVisible()) return;
    const bool inside = !d->widget->isWindow();
    QWidget* const shown = d->shownframe && d->shownframe->isVisible() ? static_cast<QWidget*>(d->shownframe) : d->widget;
    const QRect covered = inside ? QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())
                                 : d->widget->frameGeometry();
    form* main = app::mainform();
    // Inside the main form's window the window system never took the activation away.
    const bool mainstaysactive = inside && main && main->widget()->isActiveWindow();
    // The keys go back where they were, or to the main form: the window would otherwise
    // keep sending them to a control of this one, hidden.
    const QWidget* focused = QApplication::focusWidget();
    const bool hadkeys = inside && (focused == d->widget || d->widget->isAncestorOf(focused) ||
                                    d->widget->isAncestorOf(d->widget->window()->focusWidget()));
    if (d->shownframe) d->shownframe->setmodal(false);
    d->widget->hide();
    d->leaveinside(main, hadkeys);
    if (d->modalloop) d->modalloop->quit();
    if (main != this) windowclosed(covered, false);
    // The main form has not painted while it was covered: its scene goes on screen now,
    // before the window shows a frame of its bare colour where this form was.
    if (inside && main && !main->d->painted) main->update();
    if (mainstaysactive) activatelater(*main);
}

void form::close()
{
    if (onclose) guarded(onclose);
    hide();
    if (app::mainform() == this) app::endloop();
}

void form::release(std::function<void()> destroy)
{
    QMetaObject::invokeMethod(qApp, [destroy = std::move(destroy)] { guarded(destroy); }, Qt::QueuedConnection);
}

bool form::visible() const { return d->widget->isVisible(); }
bool form::active() const { return d->widget->isActiveWindow() && !d->shownover(); }

void form::activate()
{
    d->widget->raise();
    d->widget->activateWindow();
}

vcl::canvas& form::canvas() { return d->paintcanvas; }

void form::invalidate()
{
    const QRect all = d->area();
    invalidate(rect{0, 0, all.width(), all.height()});
}

void form::invalidate(const rect& r)
{
    const QRect area = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)) & d->area();
    if (area.isEmpty()) return;
    d->invalid += area;
    if (d->paintposted) return;
    d->paintposted = true;
    QCoreApplication::postEvent(d->widget, new QEvent(painttype), Qt::LowEventPriority);
}

void form::update() { d->paintnow(); }

void form::repaint()
{
    invalidate();
    update();
}

void form::impl::drawgraphics(const QRegion& region)
{
    for (const control* c : controls) {
        if (!c->d->graphic || !c->d->visible) continue;
        c->d->layoutnow();
        if (!region.intersects(c->d->bounds)) continue;
        draw(c->d->bounds, [c](QPainter& p) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            c->d->draw(p);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        });
    }
}

void form::impl::paintnow()
{
    if (invalid.isEmpty()) return;
    // Wholly under a form inside its window (the splash) nothing of it can be seen: the
    // paint waits, its region kept, until that form goes.
    if (coveredwhole()) return;
    const QRegion region = invalid & area();
    invalid = QRegion();
    if (!widget->isVisible() || app::ending() || region.isEmpty()) return;

    if (keepspixels) {
        if (!ensuresurface()) return;
        painthandler(nullptr, region);
        painted = true;
        showsurface(towidget(region));
    } else {
        painted = true;
        // The widget's paint event runs the handler itself.
        if (widget->isVisible()) widget->repaint(towidget(region));
    }
    framepainted();
}

void form::impl::painthandler(QPainter* onwindow, const QRegion& region)
{
    // A paint handler may open a message box whose loop paints again: keep ours.
    QPainter* const outertarget = target;
    const bool outerpainting = painting;
    const QRegion outerregion = paintregion;
    target = onwindow;
    painting = true;
    paintregion = region;
    const QRect all = area();
    if (owner->onpaint) guarded(owner->onpaint);
    else draw(all, [all, c = qcolour(colour)](QPainter& p) { p.fillRect(all, c); });
    drawgraphics(region);
    if (!outerpainting) scenepainter.reset();
    target = outertarget;
    painting = outerpainting;
    paintregion = outerregion;
}

QWidget* form::widget() const { return d->widget; }

}  // namespace vcl
