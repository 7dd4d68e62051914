// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form timers on a precise QTimer: QTimer already merges missed ticks into one, and
// enabling a stopped timer begins a fresh full interval.
#include "platform/timer.h"
#include "platform/app.h"

#include <QTimer>

namespace vcl {

struct timer::impl {
    QTimer qt;
    int interval = 1000;
    bool enabled = false;

    void apply()
    {
        if (enabled && interval > 0) qt.start(interval);
        else qt.stop();
    }
};

timer::timer() : d(std::make_unique<impl>())
{
    d->qt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d->qt, &QTimer::timeout, [this] {
        if (ontimer) guarded(ontimer);
    });
}

timer::~timer() = default;

void timer::setinterval(int ms)
{
    if (ms == d->interval) return;
    d->interval = ms;
    d->apply();
}

int timer::interval() const { return d->interval; }

void timer::setenabled(bool on)
{
    // Switching on a timer that already runs leaves its rhythm alone.
    if (on == d->enabled) return;
    d->enabled = on;
    d->apply();
}

bool timer::enabled() const { return d->enabled; }

}  // namespace vcl
