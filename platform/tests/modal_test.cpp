// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/formimpl.h"
#include "platform/inside.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace vcl;
using namespace palixtest;

namespace {

// Presses a button of the message box that is open when the timer fires; remembers the box.
struct boxcloser {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QRect frame;
    void arm(QMessageBox::StandardButton which, int ms = 50)
    {
        QTimer::singleShot(ms, [this, which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            frame = box->frameGeometry();
            box->button(which)->click();
        });
    }
};

// The main form for the length of one test.
struct mainform : paintedform {
    int activations = 0;
    mainform() : paintedform(green, 800, 800)
    {
        app::setmainform(f);
        f.onactivate = [this] { ++activations; };
        showandpaint();
        waituntil([this] { return f.active(); });
    }
};

// A form shown inside the main window, all blue, as the splash is.
struct insideform {
    form f;
    insideform()
    {
        f.setinsidemain(true);
        f.setkeepspixels(false);
        f.setcolor(blue);
        f.show();
        settle();
    }
};

// The key the main form gets when Down is pressed in its window, as the window system
// delivers it: to the window's focus.
int keyafter(mainform& m)
{
    int got = 0;
    m.f.onkeydown = [&got](int key, bool, bool) {
        got = key;
        return true;
    };
    QTest::keyClick(m.f.widget()->window()->windowHandle(), Qt::Key_Down);
    m.f.onkeydown = nullptr;
    return got;
}

}  // namespace

// When a box goes away the game repaints what it covered (and nothing else), and the main
// window is active again so its activation handler runs, with or without a window manager.
TEST(Modal, ClosedMessageBoxRepaintsWhatItCoveredAndReactivatesMain)
{
    mainform m;
    m.f.canvas().setbrush(red);
    m.f.canvas().fillrect(rect{0, 0, 800, 800});
    const int activations = m.activations;

    boxcloser closer;
    closer.arm(QMessageBox::Ok);
    showmessage("Get ready\rfor level 2");
    waituntil([&] { return m.activations > activations && insurface(m.f, 400, 400) == green; });

    EXPECT_EQ(closer.text, QString("Get ready\nfor level 2"));
    EXPECT_EQ(closer.title, QString("Palix test"));
    EXPECT_EQ(closer.icon, QMessageBox::NoIcon);
    EXPECT_NEAR(closer.frame.center().x(), 400, 1);  // centred on the 800 x 800 screen
    EXPECT_NEAR(closer.frame.center().y(), 400, 1);
    EXPECT_EQ(onscreen(m.f, 400, 400), green);
    EXPECT_EQ(onscreen(m.f, closer.frame.left() - 1, closer.frame.top() - 1), red);
    EXPECT_EQ(onscreen(m.f, closer.frame.right() + 1, closer.frame.bottom() + 1), red);
    EXPECT_GT(m.activations, activations);
    EXPECT_TRUE(m.f.active());
}

// A splash drawn inside the main window has no window of its own; the keys and the
// activation are its own while it shows. Once it hides, the main window repaints what it
// covered and its activation handler runs once, as after a window of its own.
TEST(Modal, FormInsideTheMainWindowHandsBackActivationAndRepaint)
{
    mainform m;
    m.f.canvas().setbrush(red);
    m.f.canvas().fillrect(rect{0, 0, 800, 800});
    insideform inside;
    form& splash = inside.f;
    EXPECT_FALSE(splash.widget()->isWindow());
    EXPECT_EQ(onscreen(m.f, 400, 400), blue);
    EXPECT_FALSE(m.f.active());
    EXPECT_TRUE(splash.active());
    EXPECT_EQ(QApplication::focusWidget(), splash.widget());
    const int activations = m.activations;

    splash.hide();
    waituntil([&] { return m.activations > activations && insurface(m.f, 400, 400) == green; });
    settle();
    EXPECT_EQ(m.activations, activations + 1);
    EXPECT_TRUE(m.f.active());
    EXPECT_EQ(onscreen(m.f, 400, 400), green);
    EXPECT_NE(QApplication::focusWidget(), splash.widget());
}

// Wholly under such a form the main window's paint handler waits; its scene is on screen
// the moment the form goes, and is painted once.
TEST(Modal, MainFormUnderAFormInsideItPaintsOnlyOnceUncovered)
{
    paintedform m(green, 800, 800);
    app::setmainform(m.f);
    m.f.show();
    insideform inside;
    form& splash = inside.f;
    EXPECT_EQ(m.paints, 0);
    EXPECT_EQ(onscreen(m.f, 400, 400), blue);

    splash.hide();
    EXPECT_EQ(m.paints, 1);
    EXPECT_EQ(onscreen(m.f, 400, 400), green);  // no event handled in between
    settle();
    EXPECT_EQ(m.paints, 1);
    EXPECT_EQ(onscreen(m.f, 400, 400), green);
}

// Where the compositor would keep a window of its own under the full-screen game
// (Wayland), a box is drawn inside the main window instead: titled, centred, with the
// keys on its button and the rest of the main window shut to input until it is answered;
// then the main window repaints what it covered and is activated again.
TEST(Modal, BoxInsideTheMainWindowTakesTheKeysAndShutsTheRestToInput)
{
    inside::setwanted(true);
    mainform m;
    m.f.canvas().setbrush(red);
    m.f.canvas().fillrect(rect{0, 0, 800, 800});
    int clicks = 0;
    m.f.onmousedown = [&](mbutton, int, int) { ++clicks; };
    const int activations = m.activations;

    bool wasinside = false, keysonbox = false;
    QString title;
    QRect covered;
    QTimer::singleShot(50, [&] {
        auto* box = m.f.widget()->findChild<QMessageBox*>();
        const inside::windowframe* frame = inside::frameof(box);
        if (!box || !frame) return;
        wasinside = !box->isWindow() && frame->isVisible() && onscreen(m.f, 400, 400) != red;
        title = frame->accessibleName();
        covered = frame->geometry();
        keysonbox = box->isAncestorOf(QApplication::focusWidget());
        QTest::mouseClick(m.f.widget(), Qt::LeftButton, {}, QPoint(5, 5));  // goes nowhere
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);   // to the focused OK
    });
    showmessage("Get ready");
    waituntil([&] { return m.activations > activations && insurface(m.f, 400, 400) == green; });
    inside::setwanted(false);

    EXPECT_TRUE(wasinside);
    EXPECT_EQ(title, QString("Palix test"));
    EXPECT_NEAR(covered.center().x(), 400, 1);
    EXPECT_NEAR(covered.center().y(), 400, 1);
    EXPECT_TRUE(keysonbox);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(m.activations, activations);
    EXPECT_TRUE(m.f.active());
    EXPECT_EQ(onscreen(m.f, 400, 400), green);  // what it covered, painted again
    EXPECT_EQ(onscreen(m.f, 5, 5), red);
    EXPECT_EQ(m.f.widget()->findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(keyafter(m), vk::down);
}

// A form with a window's frame (the difficulty dialog) inside the main window: where the
// game places it, titled with its caption, its first button taking the keys.
TEST(Modal, DialogInsideTheMainWindowIsTitledPlacedAndTakesTheKeys)
{
    inside::setwanted(true);
    mainform m;
    form dialog(frame::dialognoclose);
    dialog.setcaption("Chose difficulty");
    dialog.setclientsize(300, 150);
    dialog.setplacement(placement::screencentre);
    button easy(dialog);
    easy.setbounds(100, 20, 100, 25);
    easy.settext("Easy");
    easy.onclick = [&] { dialog.setmodalresult(1); };

    QString title;
    QRect placed;
    bool keysoneasy = false;
    QTimer::singleShot(50, [&] {
        const inside::windowframe* frame = inside::frameof(dialog.widget());
        if (!frame) return;
        title = frame->accessibleName();
        placed = frame->geometry();
        keysoneasy = QApplication::focusWidget() == easy.d->widget;
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    });
    const int result = dialog.showmodal();
    inside::setwanted(false);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(title, QString("Chose difficulty"));
    EXPECT_NEAR(placed.center().x(), 400, 1);
    EXPECT_NEAR(placed.center().y(), 400, 1);
    EXPECT_TRUE(keysoneasy);
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(m.f.active());
    EXPECT_EQ(keyafter(m), vk::down);
}

// Only Yes acts on a question.
TEST(Modal, ConfirmIsTrueOnlyForYes)
{
    boxcloser closer;
    closer.arm(QMessageBox::Yes);
    EXPECT_TRUE(confirm("End game ?"));
    EXPECT_EQ(closer.title, QString("Confirm"));
    EXPECT_EQ(closer.icon, QMessageBox::Question);
    closer.arm(QMessageBox::No);
    EXPECT_FALSE(confirm("End game ?"));
}

// An error that escapes a handler is shown in the error box, and the program goes on.
TEST(Modal, GuardedShowsTheErrorAndCarriesOn)
{
    boxcloser closer;
    closer.arm(QMessageBox::Ok);
    bool after = false;
    guarded([] { throw std::runtime_error("Disk full"); });
    guarded([&] { after = true; });
    EXPECT_EQ(closer.text, QString("Disk full"));
    EXPECT_EQ(closer.icon, QMessageBox::Critical);
    EXPECT_TRUE(after);
}

// While a dialog is open the game clock still ticks; its result comes back and is reset,
// and a dialog closed without one answers 2 (cancel).
TEST(Modal, ShowModalDeliversTicksAndReturnsItsResult)
{
    form dialog(frame::dialog);
    dialog.setclientsize(100, 60);
    dialog.setplacement(placement::screencentre);
    timer clock;
    clock.setinterval(20);
    int ticks = 0;
    clock.ontimer = [&] {
        if (++ticks == 3) dialog.setmodalresult(6);
    };
    clock.setenabled(true);
    EXPECT_EQ(dialog.showmodal(), 6);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(dialog.modalresult(), 0);
    EXPECT_FALSE(dialog.visible());

    int closes = 0;
    dialog.onclose = [&] { ++closes; };
    clock.ontimer = [&] { dialog.close(); };
    EXPECT_EQ(dialog.showmodal(), 2);
    EXPECT_EQ(closes, 1);
    clock.setenabled(false);
}
