// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/identity.h"
#include "platform/qtbridge.h"
#include "platform/app.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

// Outside any namespace, as Qt's macro wants: the built-in icons live in a static library.
static void initicons() { Q_INIT_RESOURCE(icons); }

namespace vcl {

namespace {

// The sizes drawn for the icon theme up to 128, built into the program: Qt's theme lookup
// offers only some of the installed sizes to the window manager. Task bars and switchers
// take 16 to 64 (128 on a screen at 200 %); a larger one would cost more at every start to
// decode and hand over than all the others, while desktops find the theme's own by the
// desktop file.
QIcon gameicon()
{
    initicons();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(readbuiltin(QString(":/icons/%1.png").arg(size), "png")));
    return icon;
}

}  // namespace

void setidentity()
{
    // The X window class is the application name; desktops match it to the menu entry's
    // file name, Wayland compositors use the desktop file name.
    QCoreApplication::setApplicationName(applicationid);
    QGuiApplication::setDesktopFileName(applicationid);
    // Decoding the pictures would hold up the first frame; a task bar takes the icon as
    // readily a moment later.
    app::afterfirstframe([] { QApplication::setWindowIcon(gameicon()); });
}

}  // namespace vcl
