// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form shown inside the main form's window rather than as a window of its own: the splash
// over the whole of it, and, where the window system places no windows (Wayland), dialogs
// in a window's frame. It takes the keys and the activation as its own window would.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/inside.h"
#include "platform/app.h"

#include <QApplication>

#include <utility>

namespace vcl {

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
    shownframe->setzoom(zoom);
    shownframe->place(where == placement::designed ? QPoint(x, y) * zoom : QPoint(0, 0), where == placement::screencentre);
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

void form::impl::leaveinside(form* main, bool hadkeys)
{
    if (!quieted.empty() && main) {
        for (const QPointer<QWidget>& under : std::exchange(quieted, {}))
            if (under) under->setUpdatesEnabled(true);
        for (control* c : main->d->controls) c->d->place();
    }
    if (shownframe) shownframe->hide();
    if (hadkeys) givekeysback(focusbefore);
}

void givekeysback(QWidget* before)
{
    if (before && before->isVisible()) before->setFocus(Qt::OtherFocusReason);
    else if (form* main = app::mainform()) main->widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace vcl
