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

// Keys and button presses already on their way when a box opens are dropped (they were
// aimed at the window it shuts); the game's timers do not run meanwhile; a key typed after acts.
TEST(Keyguard, PressesQueuedBeforeABoxAreDroppedAndLaterOnesAct)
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
    int clicks = 0;
    w.f.onmousedown = [&](mbutton, int, int) { ++clicks; };
    const QPointF at(10, 10);
    QCoreApplication::postEvent(w.f.widget(), new QMouseEvent(QEvent::MouseButtonPress, at, at, w.f.widget()->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    keyguard::newscreen();
    EXPECT_FALSE(ticked);
    settle();
    EXPECT_EQ(keys, "");
    EXPECT_EQ(clicks, 0);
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

// The end of a busy wait hands nothing out: what was pressed during it is still queued and
// acts afterwards, in order. Only the repeats of a key held since before the wait are dropped.
TEST(Keyguard, PressesMadeDuringAWaitActAfterItInOrder)
{
    paintedform w(blue);
    w.showandpaint();
    std::string seen;
    w.f.onkeypress = [&](char c) { seen += c; };
    w.f.onmousedown = [&](mbutton, int, int) { seen += 'M'; };

    send(w.f.widget(), QEvent::KeyPress, Qt::Key_Space);  // the Space that began the wait, held
    const auto post = [&](QEvent* e) { QCoreApplication::postEvent(w.f.widget(), e); };
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true));  // its repeat
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    const QPointF at(10, 10);
    post(new QMouseEvent(QEvent::MouseButtonPress, at, at, w.f.widget()->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier));
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));  // pressed again
    keyguard::forgetheld();
    EXPECT_EQ(seen, " ");
    settle();
    EXPECT_EQ(seen, " aMb ");
}
