// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: the mouse handling shared by static texts and the
// stand-ins of graphic controls.
#pragma once

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/formimpl.h"

#include <QMouseEvent>
#include <QWidget>

namespace vcl {

// Clicks and moves of a control go to its handlers and never on to the form.
template <class base>
class mousearea : public base {
public:
    mousearea(control& c, QWidget* parent) : base(parent), owner(c) { base::setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) pressed = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        const bool click = pressed && e->button() == Qt::LeftButton && base::rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton) pressed = false;
        if (click && owner.onclick) guarded(owner.onclick);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        e->accept();
        const double zoom = owner.d->zoom();
        const QPoint at(int(e->position().x() / zoom), int(e->position().y() / zoom));
        if (owner.onmousemove) guarded([&] { owner.onmousemove(at.x(), at.y()); });
    }

private:
    control& owner;
    bool pressed = false;
};

}  // namespace vcl
