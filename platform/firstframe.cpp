// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame: work the game puts off until every shown form is on screen (fonts,
// texts laid out, the window icon), so that nothing delays the window's first picture.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/app.h"

#include <QApplication>
#include <QWindow>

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
std::vector<std::function<void()>>& waitingtasks()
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
    for (auto& task : std::exchange(waitingtasks(), {}))
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
}

void app::afterfirstframe(std::function<void()> task)
{
    if (firstframedone) QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    else waitingtasks().push_back(std::move(task));
}

}  // namespace vcl
