// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing where the window system takes a frame at a time (Wayland): the direct draws
// the toolkit showed at once go out together, once a pass of the event loop, and only
// after the compositor has shown the last frame.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/app.h"

#include <QApplication>
#include <QWindow>

#include <utility>

namespace vcl {

namespace {

int& coalescing()
{
    static int on = -1;  // not yet known
    return on;
}

// The compositor's word that it has shown a window's last frame comes to the window as an
// update request: the draws held back meanwhile go out then, as one frame.
class framepacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (e->type() == QEvent::Expose) {
            // A compositor sends no frames to a window it does not show (another workspace,
            // the screen off), and Qt stops waiting after a while: the window turns
            // unexposed, and the update request asked for meanwhile is never delivered.
            // Shown again, the draws held since go out at once.
            if (!window->isExposed()) hidden = true;
            else if (std::exchange(hidden, false) && window->property(waitingproperty).toBool()) sendheld(window);
            return false;
        }
        if (e->type() != QEvent::UpdateRequest) return false;
        if (window->property(waitingproperty).toBool()) sendheld(window);
        // Ours alone, even one Qt delivers late: Qt would paint the whole window again for it.
        return true;
    }

private:
    static void sendheld(QWindow* window)
    {
        window->setProperty(waitingproperty, false);
        for (QWidget* w : QApplication::allWidgets()) {
            auto* f = dynamic_cast<formwidget*>(w);
            if (f && f->window()->windowHandle() == window && !f->owner().unshown.isEmpty()) f->update(f->owner().unshown);
        }
    }
    bool hidden = false;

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

}  // namespace vcl
