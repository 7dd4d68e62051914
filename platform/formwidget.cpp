// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level widget of a form: shows its pixels and hands Qt's events to the form's
// handlers, each through the error boundary.
#include "platform/formwidget.h"
#include "platform/app.h"
#include "platform/zoom.h"
#include "platform/keys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vcl {

const QEvent::Type painttype = QEvent::Type(QEvent::registerEventType());

char characterof(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString text = e.text();
    if (text.size() != 1 || text[0].unicode() > 0xFF) return 0;
    return char(text[0].unicode());
}

int keycodeof(const QKeyEvent& e)
{
    const int k = e.key();
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::enter;
    case Qt::Key_Escape: return vk::escape;
    case Qt::Key_Space: return vk::space;
    case Qt::Key_Left: return vk::left;
    case Qt::Key_Up: return vk::up;
    case Qt::Key_Right: return vk::right;
    case Qt::Key_Down: return vk::down;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vk::f1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;  // ASCII
    return 0;
}

formwidget::formwidget(form::impl& owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), f(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

void formwidget::paintEvent(QPaintEvent* e)
{
    // Its texts are seen now: those still waiting for the first frame are laid out first.
    for (control* c : f.controls) c->d->layoutnow();
    if (!f.keepspixels) {
        paintwithoutsurface(e->region());
        return framepainted();
    }
    QPainter p(this);
    f.paintevent(p, e->region());
    framepainted();
}

void formwidget::paintwithoutsurface(const QRegion& widgetregion)
{
    QPainter p(this);
    p.setWorldTransform(QTransform::fromScale(f.zoom, f.zoom));
    QRegion region;
    for (const QRect& r : widgetregion) region += f.togame(r);
    p.setClipRegion(region);
    f.painthandler(&p, region);
}

void formwidget::resizeEvent(QResizeEvent*)
{
    // The surface follows at the next draw or paint.
    f.owner->invalidate();
}

bool formwidget::event(QEvent* e)
{
    if (e->type() == painttype) {
        f.paintposted = false;
        f.paintnow();
        return true;
    }
    // While a form inside this window shows, that one is the active form.
    if (e->type() == QEvent::WindowActivate && f.owner->onactivate && !f.shownover()) guarded(f.owner->onactivate);
    return QWidget::event(e);
}

void formwidget::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = f.togame(e->position());
    if (e->button() == Qt::LeftButton) f.pressedhere = true;
    mbutton b = mbutton::left;
    if (e->button() == Qt::RightButton) b = mbutton::right;
    else if (e->button() == Qt::MiddleButton) b = mbutton::middle;
    else if (e->button() != Qt::LeftButton) return;
    if (f.owner->onmousedown) guarded([&] { f.owner->onmousedown(b, at.x(), at.y()); });
}

void formwidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const bool click = f.pressedhere && rect().contains(e->position().toPoint());
    f.pressedhere = false;
    if (click && f.owner->onclick) guarded(f.owner->onclick);
}

void formwidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = f.togame(e->position());
    if (f.owner->onmousemove) guarded([&] { f.owner->onmousemove(at.x(), at.y()); });
}

void formwidget::keyPressEvent(QKeyEvent* e)
{
    if (zoomkey(*e)) return;
    if (f.owner->onkeydown) {
        const int code = keycodeof(*e);
        const Qt::KeyboardModifiers m = e->modifiers();
        bool handled = false;
        if (code != 0)
            guarded([&] { handled = f.owner->onkeydown(code, m & Qt::ControlModifier, m & Qt::ShiftModifier); });
        if (handled) return;
    }
    const char key = characterof(*e);
    if (key == 0 || !f.owner->onkeypress) return QWidget::keyPressEvent(e);
    guarded([&] { f.owner->onkeypress(key); });
}

void formwidget::closeEvent(QCloseEvent* e)
{
    e->ignore();  // the form hides itself, after its close handler
    // Even a dialog without a close box can be closed by the system's close command (many
    // window managers draw one anyway); a modal show then returns without a result.
    f.owner->close();
}

bool formwidget::zoomkey(const QKeyEvent& e)
{
    if (!(e.modifiers() & Qt::ControlModifier) || f.where != placement::maximised) return false;
    zoom::mode m = zoom::current();
    switch (e.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: m = zoom::larger(m); break;
    case Qt::Key_Minus: m = zoom::smaller(m); break;
    case Qt::Key_0: m = zoom::mode::one; break;
    default: return false;
    }
    zoom::choose(m);
    applyzoom();
    return true;
}

}  // namespace vcl
