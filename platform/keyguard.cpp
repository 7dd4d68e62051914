// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key guard: an application-wide filter of key events.
#include "platform/keyguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QObject>

#include <set>

namespace vcl::keyguard {

namespace {

class filter : public QObject {
public:
    std::set<int> down;   // pressed and not yet released
    std::set<int> stale;  // held since before the screen changed
    bool dropping = false;
    QDeadlineTimer holding;  // keys dropped until it expires

    // No key acts now: a box is opening, or a hold has not yet run out.
    bool dropnow() const { return dropping || (!holding.isForever() && !holding.hasExpired()); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (dropnow()) {
                if (e->type() == QEvent::KeyPress) stale.insert(key);
                return true;
            }
            // Repeats of a key held across the change are for what it first acted on. A
            // fresh press means it was let go, though the release went to a window since gone.
            if (stale.count(key) != 0) {
                if (static_cast<QKeyEvent*>(e)->isAutoRepeat()) return true;
                stale.erase(key);
            }
            if (e->type() == QEvent::KeyPress) down.insert(key);
            return false;
        }
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            down.erase(key);
            return stale.erase(key) != 0 || dropnow();
        }
        case QEvent::Shortcut: return dropnow();
        // The window they were aimed at takes no input once the box shows.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return dropping;
        default: return false;
        }
    }
};

filter* installed = nullptr;

}  // namespace

void install()
{
    if (installed || !QCoreApplication::instance()) return;
    installed = new filter;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void forgetheld()
{
    if (!installed) return;
    installed->stale.insert(installed->down.begin(), installed->down.end());
    installed->down.clear();
}

void newscreen()
{
    if (!installed) return;
    forgetheld();
    // What the window system has already delivered is handled now, its presses dropped; no
    // timer runs meanwhile, so the game's clock and animations keep their pace.
    installed->dropping = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    installed->dropping = false;
}

void holdkeys(int ms)
{
    if (installed) installed->holding = QDeadlineTimer(ms, Qt::PreciseTimer);
}

}  // namespace vcl::keyguard
