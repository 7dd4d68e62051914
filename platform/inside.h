// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: windows shown as parts of the main form's window.
//
// A Wayland compositor places no client's window, and one such as sway neither shows nor
// gives the keyboard to a new window over a full-screen one unless it is that one's own
// child, and even then keeps the keyboard on the full-screen window. There the game's
// dialogs and message boxes are shown inside the main window instead: framed and titled
// as a window would be, where the game places them, with the rest of the main window shut
// to input while one shows. Elsewhere they stay windows of their own.
#pragma once

#include <QFont>
#include <QFrame>
#include <QPoint>
#include <QString>

class QLabel;

namespace vcl::inside {

// Whether windows over the main form are shown inside it: on Wayland, or when a test asks.
bool wanted();
void setwanted(bool on);  // tests: as on Wayland, whatever the platform

// A window's frame inside the main form's window: a title bar over content, which it
// takes as its child. Shut to input around it while modal.
class windowframe : public QFrame {
public:
    // Without a title, only the content shows (a frameless form).
    windowframe(QWidget* main, QWidget* content, const QString& title, bool titled = true);
    ~windowframe() override;
    QWidget* content() const { return inner; }
    // At (x, y) of the main window, or centred on it when centred.
    void place(QPoint at, bool centred);
    void settitle(const QString& title);
    // The title bar and the border at the game's zoom, as the content is drawn.
    void setzoom(double z);
    // While modal, input to the main window outside this frame is dropped.
    void setmodal(bool on);

protected:
    // Tab and the arrows go round the controls in this frame, as in a window of its own,
    // never on to the main window's.
    bool focusNextPrevChild(bool next) override;

private:
    QLabel* bar;
    QWidget* inner;
    bool modal = false;
};

// The desktop's font at the game's zoom, bold if asked.
QFont zoomed(QFont f, double z, bool bold = false);

// The frame that holds w, if w is shown inside the main window in one.
windowframe* frameof(const QWidget* w);

// What the newest modal frame holds (a box or a form), or null: what takes input now, as
// QApplication::activeModalWidget tells for windows of their own.
QWidget* modalcontent();

}  // namespace vcl::inside
