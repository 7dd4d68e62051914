// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Acts inside the modal loops the code under test runs: a timer that fires once the
// loop is up, and a second one that closes whatever is still open so a test that goes
// wrong fails instead of hanging.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

#include <functional>
#include <vector>

struct modalscript {
    // Each step runs on a tick while the loop is open; a step returns false to be run
    // again on the next tick (the dialog it waits for is not up yet).
    std::vector<std::function<bool()>> steps;
    std::vector<vcl::form*> watched;  // closed by force after the deadline
    bool forced = false;

    vcl::timer tick, deadline;

    modalscript()
    {
        tick.setinterval(15);
        tick.ontimer = [this] {
            if (!steps.empty() && steps.front()())
                steps.erase(steps.begin());
            if (steps.empty())
                tick.setenabled(false);
        };
        deadline.setinterval(5000);
        deadline.ontimer = [this] {
            deadline.setenabled(false);
            for (vcl::form* f : watched)
                if (f->visible()) {
                    forced = true;
                    f->close();
                }
        };
    }
    void start()
    {
        tick.setenabled(true);
        deadline.setenabled(true);
    }
};
