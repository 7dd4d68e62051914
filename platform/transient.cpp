// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows over the main form's: kept above it as its transient children, and, when one
// goes, the part it covered painted again and the activation given back to the main form,
// as the toolkit's window system did.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/app.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace vcl {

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

void belongtomain(QWidget* window)
{
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::Window) | Qt::Dialog);
    transientformain(window);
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
