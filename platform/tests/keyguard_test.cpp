// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyguard.h"
#include "platform/form.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

using namespace vcl;
using namespace palixtest;

namespace {

void send(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat = false)
{
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
    QApplication::sendEvent(to, &e);
}

}  // namespace

// Keys already on their way when something new shows (typed during the preview, or as a box
// opened) are dropped; the game's timers do not run meanwhile; a key typed after acts.
TEST(Keyguard, KeysQueuedBeforeANewScreenAreDroppedAndLaterOnesAct)
{
    paintedform w(blue);
    w.showandpaint();
    std::string keys;
    w.f.onkeypress = [&](char c) { keys += c; };
    bool ticked = false;
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, [&] { ticked = true; });
    tick.start(0);

    QCoreApplication::postEvent(w.f.widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(w.f.widget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    keyguard::newscreen();
    EXPECT_FALSE(ticked);
    settle();
    EXPECT_EQ(keys, "");
    EXPECT_TRUE(ticked);

    QTest::keyClick(w.f.widget(), Qt::Key_Space);
    EXPECT_EQ(keys, " ");
}

// A key held down while the screen changes acts once: its repeats and its release are
// dropped until it is pressed again.
TEST(Keyguard, AKeyHeldAcrossANewScreenActsOnlyWhenPressedAgain)
{
    paintedform w(blue);
    w.showandpaint();
    std::string keys;
    w.f.onkeypress = [&](char c) { keys += c; };

    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(keys, " ");
    keyguard::newscreen();
    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space, true);
    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space, true);
    send(w.f.widget(), QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(keys, " ");

    // Pressed again, or pressed again with its release lost to a window since closed.
    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(keys, "  ");
    keyguard::newscreen();
    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(keys, "   ");
    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_EQ(keys, "    ");  // a repeat of a key pressed on this screen is the player's own
}
