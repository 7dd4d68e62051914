// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and news as a screen reader meets them: the message first, a box the player did not
// open deaf to keys for its first second while a screen reader listens, the pause box's own
// keys, and news of one instant said as one line.
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/inside.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>

using namespace vcl;
using namespace palixtest;

namespace {

QDialog* openbox()
{
    if (QWidget* in = inside::modalcontent()) return qobject_cast<QDialog*>(in);
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

void key(Qt::Key k)
{
    QWindow* to = QGuiApplication::focusWindow();
    if (!to && QApplication::focusWidget()) to = QApplication::focusWidget()->window()->windowHandle();
    QTest::keyClick(to, k);
}

struct shownform {
    paintedform m{green, 400, 300};
    shownform()
    {
        app::setmainform(m.f);
        m.showandpaint();
        waituntil([&] { return m.f.active(); });
    }
    ~shownform() { m.f.hide(); }
};

}  // namespace

// Return at 300 ms and again at 1300 ms: the box closes at the first, unless it came
// unasked while a screen reader listens; then the first is dropped, for the reader has not
// yet said what the box is.
TEST(BoxSpeech, UnaskedBoxIgnoresKeysForASecondOnlyWithAScreenReader)
{
    struct {
        bool reader, unasked;
        int closedafter;  // ms, about
    } cases[] = {
        {true, true, 1300},
        {false, true, 300},
        {true, false, 300},
        {false, false, 300},
    };
    shownform main;
    for (const auto& c : cases) {
        accessible::pretendactive(c.reader);
        QObject scope;  // its timers end with the case
        QTimer::singleShot(300, &scope, [] { key(Qt::Key_Return); });
        QTimer::singleShot(1300, &scope, [] { key(Qt::Key_Return); });
        QTimer::singleShot(2500, &scope, [] {
            if (QDialog* box = openbox()) box->done(0);
        });
        QElapsedTimer clock;
        clock.start();
        boxmanner manner;
        manner.unasked = c.unasked;
        showmessage("End of time,\n\rYou lose 1 life", manner);
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.closedafter - 50) << "reader " << c.reader << ", unasked " << c.unasked;
        EXPECT_LT(took, c.closedafter + 600) << "reader " << c.reader << ", unasked " << c.unasked;
    }
    accessible::pretendactive(false);
}

// The box is named by its message, in one line, after the news it would otherwise hide: a
// screen reader reads the name first, not the application's title.
TEST(BoxSpeech, BoxIsNamedByItsMessage)
{
    shownform main;
    for (const bool drawninside : {false, true}) {
        inside::setwanted(drawninside);
        QString name;
        QObject scope;
        QTimer::singleShot(100, &scope, [&] {
            if (QDialog* box = openbox()) {
                name = box->accessibleName();
                box->done(0);
            }
        });
        boxmanner manner;
        manner.preface = "whale, pair.";
        showmessage("Get ready !\rLevel 2\rTime 64", manner);
        EXPECT_EQ(name.toStdString(), "whale, pair. Get ready ! Level 2 Time 64") << "inside " << drawninside;
    }
    inside::setwanted(false);
}

// The pause box answers the keys of play: S and W are said in the main window's news line
// and leave it open, P closes it; another letter does neither.
TEST(BoxSpeech, PauseBoxTakesItsOwnKeys)
{
    shownform main;
    boxmanner manner;
    manner.closekey = 'P';
    manner.spoken = [](int k) { return k == 'S' ? std::string("Score 0.") : k == 'W' ? std::string("row 1, column 1.") : ""; };
    std::string afters, afterw;
    bool openafterx = false;
    QObject scope;
    QTimer::singleShot(100, &scope, [] { key(Qt::Key_S); });
    QTimer::singleShot(300, &scope, [&] { afters = accessible::lastnews(main.m.f); });
    QTimer::singleShot(400, &scope, [] { key(Qt::Key_W); });
    QTimer::singleShot(600, &scope, [&] { afterw = accessible::lastnews(main.m.f); });
    QTimer::singleShot(700, &scope, [] { key(Qt::Key_X); });
    QTimer::singleShot(800, &scope, [&] {
        openafterx = openbox() != nullptr;
        key(Qt::Key_P);
    });
    QTimer::singleShot(2000, &scope, [] {
        if (QDialog* box = openbox()) box->done(0);
    });
    QElapsedTimer clock;
    clock.start();
    showmessage("Pause", manner);
    EXPECT_EQ(afters, "Score 0.");
    EXPECT_EQ(afterw, "row 1, column 1.");
    EXPECT_TRUE(openafterx);
    EXPECT_LT(clock.elapsed(), 1500);  // closed by P, not by the fallback
}

// News a few milliseconds apart (a pair and the clock's warning) is shown as one line, once
// the first has waited a moment; the same news from a handler inside another is said once.
// A line told at once (during a busy wait, where no timer runs) is shown there and then.
TEST(BoxSpeech, NewsOfOneInstantIsOneLine)
{
    shownform main;
    form& f = main.m.f;
    accessible::announce(f, "Level 1, 70 seconds.", true);
    EXPECT_EQ(accessible::lastnews(f), "Level 1, 70 seconds.");
    accessible::announce(f, "lion, pair.");
    accessible::announce(f, "lion, pair.");
    settle(5);
    accessible::announce(f, "10 seconds left.");
    EXPECT_EQ(accessible::lastnews(f), "Level 1, 70 seconds.");
    EXPECT_TRUE(waituntil([&] { return accessible::lastnews(f) != "Level 1, 70 seconds."; }));
    EXPECT_EQ(accessible::lastnews(f), "lion, pair. 10 seconds left.");
    // Later news is a line of its own.
    settle(100);
    accessible::announce(f, "1 life left.");
    EXPECT_TRUE(waituntil([&] { return accessible::lastnews(f) == "1 life left."; }));
}
