// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Forms: pixels kept in a surface of the form's own, a paint handler run from a posted
// low-priority event for the invalid region only, graphic controls drawn after it, and
// modal show in a nested loop.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/inside.h"
#include "platform/keyguard.h"
#include "platform/app.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace vcl {

namespace {

// Whether every shown form (all) or at least one has painted once on screen; a form wholly
// under another inside its window shows that one's frame. A window not yet exposed takes no
// pixels: its paint handler may have run, the frame comes with the exposure.
bool shownpainted(bool all)
{
    bool any = false;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* f = dynamic_cast<formwidget*>(w);
        if (!f || !f->isVisible() || f->owner().coveredwhole()) continue;
        const QWindow* shown = f->window()->windowHandle();
        const bool onscreen = f->owner().painted && shown && shown->isExposed();
        if (all && !onscreen) return false;
        any = any || onscreen;
    }
    return all || any;
}

bool firstframedone = false;
std::vector<std::function<void()>>& waitingforframe()
{
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

}  // namespace

// For start-up timings: with PALIX_EXIT_AT_FIRST_FRAME=all the process ends as soon as every
// shown form has painted once; with any other value at the first form's first frame. The
// work waiting for a first frame is posted behind that end.
void framepainted()
{
    static const QByteArray wanted = qgetenv("PALIX_EXIT_AT_FIRST_FRAME");
    if (!wanted.isEmpty() && shownpainted(wanted == "all"))
        QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    if (firstframedone || !shownpainted(true)) return;
    firstframedone = true;
    for (auto& task : std::exchange(waitingforframe(), {}))
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
}

void app::afterfirstframe(std::function<void()> task)
{
    if (firstframedone) QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    else waitingforframe().push_back(std::move(task));
}

QRect form::impl::area() const
{
    return QRect(0, 0, int(std::ceil(widget->width() / zoom)), int(std::ceil(widget->height() / zoom)));
}

QRect form::impl::keptarea() const
{
    return kept.isEmpty() ? area() : area() & QRect(QPoint(0, 0), kept);
}

QRect form::impl::keptwidget() const { return towidget(keptarea()) & widget->rect(); }

void form::impl::paintbackdrop(QPainter& p, const QRegion& widgetregion) const
{
    p.save();
    p.setClipRegion(widgetregion);
    if (backdroptile.empty()) {
        p.fillRect(widgetregion.boundingRect(), qcolour(colour));
    } else {
        p.setWorldTransform(QTransform::fromScale(zoom, zoom), true);
        const QImage tile = drawable(backdroptile, density());
        const int width = std::max(1, int(std::lround(tile.deviceIndependentSize().width())));
        const int height = std::max(1, int(std::lround(tile.deviceIndependentSize().height())));
        const QRect game = togame(widgetregion.boundingRect());
        for (int top = game.top() / height * height; top <= game.bottom(); top += height)
            for (int left = game.left() / width * width; left <= game.right(); left += width)
                drawpicture(p, left, top, tile);
    }
    p.restore();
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
    return QRectF(r.x() / zoom, r.y() / zoom, r.width() / zoom, r.height() / zoom).toAlignedRect();
}

QPoint form::impl::togame(const QPointF& widgetpoint) const
{
    return QPoint(int(std::floor(widgetpoint.x() / zoom)), int(std::floor(widgetpoint.y() / zoom)));
}

QSize form::impl::devicesize() const
{
    const double ratio = widget->devicePixelRatioF();
    return QSize(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
}

double form::impl::density() const { return widget->devicePixelRatioF() * zoom; }

bool form::impl::ensuresurface()
{
    const double ratio = widget->devicePixelRatioF();
    const QSize size = (scaledrect(keptwidget(), ratio) & QRect(QPoint(0, 0), devicesize())).size();
    if (size.isEmpty()) return false;
    if (surface.size() == size && surface.devicePixelRatio() == ratio) return true;
    // Resized, or moved to a screen of another density: painted afresh. (A new window is
    // wholly invalid already.)
    const bool replaced = !surface.isNull();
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
    if (bounds.isEmpty() || (painting && !paintregion.intersects(bounds)) || !ensuresurface()) return;
    {
        QPainter p(&surface);
        p.setWorldTransform(QTransform::fromScale(zoom, zoom));
        if (!painting) p.setClipRect(bounds);
        else if (paintregion.rectCount() == 1) p.setClipRect(paintregion.boundingRect() & bounds);
        else p.setClipRegion(paintregion & bounds);
        paint(p);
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

void form::impl::setzoom(double z)
{
    if (z == zoom) return;
    zoom = z;
    widget->setFont(zoomedfont(textfont, zoom));
    for (control* c : controls) c->d->place();
    forgetpixels();
}

const QWidget* form::impl::shownover() const
{
    for (const QObject* c : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(c);
        if (w && w->isVisible() && (dynamic_cast<const formwidget*>(w) || dynamic_cast<const inside::windowframe*>(w)))
            return w;
    }
    return nullptr;
}

bool form::impl::coveredwhole() const
{
    const QWidget* over = shownover();
    return over && over->geometry().contains(widget->rect());
}

void form::impl::showinsidemain(form& main)
{
    QWidget* host = main.d->widget;
    if (widget->parentWidget() != host) widget->setParent(host, Qt::Widget);
    widget->setGeometry(host->rect());
    setzoom(main.d->zoom);
    // The keys are this form's while it shows, as they would be for a window of its own.
    focusbefore = QApplication::focusWidget();
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->show();
    widget->raise();
    widget->setFocus(Qt::OtherFocusReason);
    // Nothing of the main form shows meanwhile: a control of it changing (texts are laid out
    // after the first frame) would only send the window system a frame with no change in it.
    for (QObject* c : host->children()) {
        auto* under = qobject_cast<QWidget*>(c);
        if (!under || under == widget || !under->updatesEnabled()) continue;
        under->setUpdatesEnabled(false);
        quieted.emplace_back(under);
    }
}

void form::impl::showframedinside(form& main)
{
    if (!shownframe) {
        const bool titled = border != frame::none;
        shownframe = new inside::windowframe(main.d->widget, widget, titled ? widget->windowTitle() : QString(), titled);
    }
    shownframe->place(where == placement::designed ? QPoint(x, y) : QPoint(0, 0), where == placement::screencentre);
    focusbefore = QApplication::focusWidget();
    widget->show();
    shownframe->show();
    shownframe->raise();
    // Activated as a window of its own would be, a moment after it shows.
    QMetaObject::invokeMethod(
        widget, [this] {
            if (widget->isVisible() && owner->onactivate) guarded(owner->onactivate);
        },
        Qt::QueuedConnection);
    // The keys go where they would in a window of its own: to its first control that takes them.
    for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
        if (widget->isAncestorOf(w) && w->isVisibleTo(widget) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setFocus(Qt::OtherFocusReason);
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
    target = outertarget;
    painting = outerpainting;
    paintregion = outerregion;
}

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
    if (d->where == placement::designed) d->widget->move(x, y);
}

void form::setplacement(placement p) { d->where = p; }

void form::setkeepspixels(bool keep)
{
    if (keep == d->keepspixels) return;
    d->keepspixels = keep;
    // Kept from now on: what the window shows is what it holds. Otherwise the paint
    // handler paints everything again.
    if (!keep) d->forgetpixels();
}

void form::setinsidemain(bool inside) { d->insidemain = inside; }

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
    case placement::designed: d->widget->move(d->x, d->y); break;
    }
    // Only the main form stands in the task bar and the switcher: a form shown over it
    // belongs to it, as a dialog does (X11 window managers only take a dialog's word for
    // that), and is kept above it by every window system, a Wayland compositor over a
    // full-screen window too, only as its transient child.
    if (form* main = app::mainform(); main && main != this) {
        if (d->widget->windowType() == Qt::Window)
            d->widget->setWindowFlags((d->widget->windowFlags() & ~Qt::Window) | Qt::Dialog);
        transientformain(d->widget);
    }
    if (fullscreen) d->widget->showFullScreen();
    else d->widget->show();
    if (!wasvisible) invalidate();
}

namespace {

// The activation the window system gives a window a moment after a window over it goes.
void activatelater(form& f)
{
    QPointer<QWidget> w = f.widget();
    QMetaObject::invokeMethod(
        w, [w] {
            auto* shown = dynamic_cast<formwidget*>(w.data());
            if (!shown || !shown->isActiveWindow() || shown->owner().shownover()) return;
            if (shown->owner().owner->onactivate) guarded(shown->owner().owner->onactivate);
        },
        Qt::QueuedConnection);
}

}  // namespace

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
    if (!d->quieted.empty() && main) {
        for (const QPointer<QWidget>& under : std::exchange(d->quieted, {}))
            if (under) under->setUpdatesEnabled(true);
        for (control* c : main->d->controls) c->d->place();
    }
    if (d->shownframe) d->shownframe->hide();
    if (hadkeys) givekeysback(d->focusbefore);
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

int form::showmodal()
{
    d->modalresult = 0;
    d->widget->setWindowModality(Qt::ApplicationModal);
    // Keys typed before the form shows were not typed at it.
    keyguard::newscreen();
    show();
    activate();
    if (d->shownframe && d->shownframe->isVisible()) d->shownframe->setmodal(true);
    QEventLoop loop;
    d->modalloop = &loop;
    if (d->widget->isVisible()) loop.exec();
    d->modalloop = nullptr;
    // Ended by a result (or by the program's end) rather than by closing: close it now.
    if (d->widget->isVisible()) {
        if (onclose) guarded(onclose);
        hide();
    }
    d->widget->setWindowModality(Qt::NonModal);
    const int result = d->modalresult != 0 ? d->modalresult : 2;
    d->modalresult = 0;
    return result;
}

void form::setmodalresult(int r)
{
    d->modalresult = r;
    if (r != 0 && d->modalloop) d->modalloop->quit();
}

int form::modalresult() const { return d->modalresult; }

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

QWidget* form::widget() const { return d->widget; }

namespace {

int& coalescing()
{
    static int on = -1;  // not yet known
    return on;
}

}  // namespace

namespace {

// The compositor's word that it has shown a window's last frame comes to the window as an
// update request: the draws held back meanwhile go out then, as one frame.
class framepacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (e->type() != QEvent::UpdateRequest || !window->property(waitingproperty).toBool()) return false;
        window->setProperty(waitingproperty, false);
        for (QWidget* w : QApplication::allWidgets()) {
            auto* f = dynamic_cast<formwidget*>(w);
            if (f && f->window()->windowHandle() == window && !f->owner().unshown.isEmpty()) f->update(f->owner().unshown);
        }
        // Ours alone: Qt would paint the whole window again for it.
        return true;
    }

public:
    static constexpr const char* waitingproperty = "palixwaitingforframe";
};

}  // namespace

bool waitingforframe(const QWidget& w)
{
    const QWindow* window = w.window()->windowHandle();
    return window && window->property(framepacer::waitingproperty).toBool();
}

void framesent(QWidget& w)
{
    QWindow* window = w.window()->windowHandle();
    if (!window || window->property(framepacer::waitingproperty).toBool()) return;
    if (!window->findChild<framepacer*>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new framepacer(window));
    window->setProperty(framepacer::waitingproperty, true);
    window->requestUpdate();
}

bool drawscoalesced()
{
    if (coalescing() < 0) coalescing() = QGuiApplication::platformName() == QLatin1String("wayland");
    return coalescing() == 1;
}

void setdrawscoalesced(bool on) { coalescing() = on; }

void app::present()
{
    if (!drawscoalesced()) return;  // every draw is on the screen already
    for (QWidget* w : QApplication::allWidgets()) {
        auto* f = dynamic_cast<formwidget*>(w);
        if (!f || f->owner().unshown.isEmpty()) continue;
        const QRegion region = std::exchange(f->owner().unshown, QRegion());
        if (f->isVisible()) f->repaint(region);
    }
}

void givekeysback(QWidget* before)
{
    if (before && before->isVisible()) before->setFocus(Qt::OtherFocusReason);
    else if (form* main = app::mainform()) main->widget()->setFocus(Qt::OtherFocusReason);
}

void transientformain(QWidget* window)
{
    form* main = app::mainform();
    if (!main || main->widget() == window || !main->widget()->windowHandle()) return;
    window->winId();
    window->windowHandle()->setTransientParent(main->widget()->windowHandle());
}

void windowclosed(const QRect& globalframe, bool wasinside)
{
    form* main = app::mainform();
    if (!main || !main->visible() || globalframe.isEmpty()) return;
    const QPoint topleft = main->widget()->mapFromGlobal(globalframe.topLeft());
    const QRect covered = main->d->togame(QRect(topleft, globalframe.size()));
    main->invalidate(rect{covered.left(), covered.top(), covered.right() + 1, covered.bottom() + 1});
    // Shown inside its window, the box never took the activation from the main form.
    if (wasinside && main->widget()->isActiveWindow()) {
        activatelater(*main);
        return;
    }
    // Ask the window system, and take the activation at once as well: the toolkit's
    // activation arrived before the box's call returned, and a clock tick queued behind
    // the window system's answer must already find the main form active.
    main->widget()->activateWindow();
    QApplication::setActiveWindow(main->widget());
}

}  // namespace vcl

namespace vcl {

void applyzoom()
{
    const double z = zoom::currentfactor();
    for (QWidget* w : QApplication::allWidgets()) {
        auto* f = dynamic_cast<formwidget*>(w);
        if (f && f->owner().where == placement::maximised) f->owner().setzoom(z);
    }
}

}  // namespace vcl
