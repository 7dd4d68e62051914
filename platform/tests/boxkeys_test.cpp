// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes by keys alone: the same keys give the same answer whether a box is a
// window of its own (X11) or drawn inside the main window (Wayland).
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/inside.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

using namespace vcl;
using namespace palixtest;

namespace {

// Keys as the window system sends them: to the window that has the keyboard, which hands
// them to its focused widget.
void type(const std::vector<Qt::Key>& keys)
{
    for (const Qt::Key k : keys) {
        QWindow* to = QGuiApplication::focusWindow();
        if (!to && QApplication::focusWidget()) to = QApplication::focusWidget()->window()->windowHandle();
        QTest::keyClick(to, k);
    }
}

// The box now taking input, a window of its own or inside the main window.
QDialog* openbox()
{
    if (QWidget* in = inside::modalcontent()) return qobject_cast<QDialog*>(in);
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

enum class answer { yes, no, ok, stuck };

// The box is up and has the keyboard, as a player sees it before typing.
bool ready(QDialog* box)
{
    const QWidget* focused = QApplication::focusWidget();
    return box && box->isVisible() && focused && (focused == box || box->isAncestorOf(focused));
}

// Types the keys at the next box once it is ready; a box still open a moment later is
// closed and counts as stuck: the keys went somewhere it could not hear them. Waiting for
// the box, not for a set time, keeps a slow machine from typing before it is there.
answer keysanswer(bool question, const std::vector<Qt::Key>& keys)
{
    bool stuck = false, checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!ready(openbox())) return;
        poll.stop();
        type(keys);
        QTimer::singleShot(200, [&] {
            checked = true;
            if (QDialog* box = openbox()) {
                stuck = true;
                box->done(0);
            }
        });
    });
    poll.start(10);
    answer got = answer::ok;
    if (question) got = confirm("End this game?") ? answer::yes : answer::no;
    else showmessage("Get ready !");
    waituntil([&] { return checked; });
    return stuck ? answer::stuck : got;
}

const char* named(answer a)
{
    switch (a) {
    case answer::yes: return "Yes";
    case answer::no: return "No";
    case answer::ok: return "OK";
    default: return "nothing (the box stayed open)";
    }
}

}  // namespace

// Return takes the default button (Yes, OK); Escape the box's way out (No, OK); Space the
// focused button; Tab and the arrows move between the buttons and never out of the box.
TEST(BoxKeys, SameAnswerInsideTheMainWindowAsInAWindowOfItsOwn)
{
    struct {
        bool question;
        std::vector<Qt::Key> keys;
        answer expected;
    } cases[] = {
        {false, {Qt::Key_Return}, answer::ok},
        {false, {Qt::Key_Escape}, answer::ok},
        {false, {Qt::Key_Space}, answer::ok},
        {false, {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Return}, answer::ok},
        {true, {Qt::Key_Return}, answer::yes},
        {true, {Qt::Key_Space}, answer::yes},
        {true, {Qt::Key_Escape}, answer::no},
        {true, {Qt::Key_Tab, Qt::Key_Return}, answer::no},
        {true, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, answer::yes},
        {true, {Qt::Key_Backtab, Qt::Key_Space}, answer::no},
        {true, {Qt::Key_Right, Qt::Key_Space}, answer::no},
        {true, {Qt::Key_Left, Qt::Key_Return}, answer::no},
        {true, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, answer::yes},
        {true, {Qt::Key_Down, Qt::Key_Return}, answer::no},
    };
    for (const bool drawninside : {false, true}) {
        inside::setwanted(drawninside);
        paintedform m(green, 800, 800);
        app::setmainform(m.f);
        // A button on the main window, as the game's Hints button: the keys never go there.
        button hints(m.f);
        hints.setbounds(10, 10, 80, 25);
        hints.settext("Hints");
        int hinted = 0;
        hints.onclick = [&] { ++hinted; };
        m.showandpaint();
        waituntil([&] { return m.f.active(); });
        for (const auto& c : cases) {
            std::string keys;
            for (const Qt::Key k : c.keys) keys += QKeySequence(k).toString().toStdString() + " ";
            EXPECT_STREQ(named(keysanswer(c.question, c.keys)), named(c.expected))
                << (drawninside ? "inside the main window" : "in a window of its own") << ", keys " << keys;
        }
        EXPECT_EQ(hinted, 0);
        m.f.hide();
    }
    inside::setwanted(false);
}
