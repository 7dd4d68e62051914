// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form timer: enabling starts a fresh full interval; ticks missed while busy arrive as one.
#pragma once

#include <functional>
#include <memory>

namespace vcl {

class timer {
public:
    timer();
    ~timer();
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    void setinterval(int ms);
    int interval() const;
    void setenabled(bool on);
    bool enabled() const;

    std::function<void()> ontimer;

    struct impl;
    std::unique_ptr<impl> d;
};

}  // namespace vcl
