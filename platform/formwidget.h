// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: the top-level widget of a form, which shows its pixels
// and hands Qt's events to the form's handlers.
#pragma once

#include "platform/formimpl.h"

#include <QEvent>
#include <QWidget>

class QKeyEvent;

namespace vcl {

class formwidget : public QWidget {
public:
    formwidget(form::impl& owner, Qt::WindowFlags flags);
    form::impl& owner() { return f; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintwithoutsurface(const QRegion& widgetregion);  // a form that keeps no pixels
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // A form shows no focus of its own: taking or losing the keys repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    bool zoomkey(const QKeyEvent& e);  // Ctrl+Plus, Ctrl+Minus, Ctrl+0
    form::impl& f;
};

// The posted event that runs a form's pending paint.
extern const QEvent::Type painttype;

// The 8-bit character of a key press: Escape 27, Enter 13; 0 for keys without one.
char characterof(const QKeyEvent& e);
// The virtual key code of a key press (platform/keys.h), 0 for keys the game has no code for.
int keycodeof(const QKeyEvent& e);

}  // namespace vcl
