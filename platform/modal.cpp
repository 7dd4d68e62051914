// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Modal show as the toolkit had it: a nested loop that returns the form's modal result once
// it is set or the form closes, with keys typed before the form showed kept from it.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/inside.h"
#include "platform/keyguard.h"
#include "platform/app.h"

#include <QEventLoop>

namespace vcl {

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

}  // namespace vcl
