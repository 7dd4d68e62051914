// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty dialog, the name box and the info screen by keys alone. Run as windows of
// their own and again drawn inside the main window (--inside): the same keys must give the
// same result both ways.
#include "game/gamestate.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "scores/Unit3.h"
#include "scores/choselev.h"
#include "scores/takescor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using keystroke = std::variant<Qt::Key, const char*>;  // a key, or letters typed

QWindow* haskeyboard()
{
    if (QWindow* w = QGuiApplication::focusWindow()) return w;
    return QApplication::focusWidget() ? QApplication::focusWidget()->window()->windowHandle() : nullptr;
}

// Keys as the window system sends them: to the window that has the keyboard.
void type(const std::vector<keystroke>& keys)
{
    for (const keystroke& k : keys) {
        if (const auto* key = std::get_if<Qt::Key>(&k)) QTest::keyClick(haskeyboard(), *key);
        else
            for (const char* c = std::get<const char*>(k); *c; ++c) QTest::keyClick(haskeyboard(), *c);
    }
}

std::string spelt(const std::vector<keystroke>& keys)
{
    std::string s;
    for (const keystroke& k : keys) {
        if (const auto* key = std::get_if<Qt::Key>(&k)) s += QKeySequence(*key).toString().toStdString();
        else s += std::string("\"") + std::get<const char*>(k) + "\"";
        s += " ";
    }
    return s;
}

// Shows f by show(), types the keys once it is up; true when the keys closed it. A form
// still open a moment later is closed by force.
bool keysclose(vcl::form& f, const std::vector<keystroke>& keys, const std::function<void()>& show)
{
    bool typed = false, stuck = false, checked = false;
    std::function<void()> whenup = [&] {
        if (!f.visible()) {
            QTimer::singleShot(10, whenup);
            return;
        }
        QTimer::singleShot(50, [&] {
            type(keys);
            typed = true;
        });
        QTimer::singleShot(300, [&] {
            checked = true;
            if (!f.visible()) return;
            stuck = true;
            f.close();
        });
    };
    QTimer::singleShot(10, whenup);
    show();
    while (!checked) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return typed && !stuck;
}

// A button on the main window under the dialogs, as the game's Hints button: the keys
// never reach it while a dialog shows.
struct hintsbutton {
    vcl::button b{*vcl::app::mainform()};
    int clicks = 0;
    hintsbutton()
    {
        b.setbounds(650, 500, 80, 25);
        b.settext("Hints");
        b.onclick = [this] { ++clicks; };
    }
};

}  // namespace

// The first button has the keys; Return and Space press the focused button; Tab and Left or
// Right move between the three and around, never out of the dialog; Up, Down and Escape do
// nothing (it has no other way out).
TEST(keys, difficultydialog)
{
    struct {
        std::vector<keystroke> keys;
        int timelimit;
    } cases[] = {
        {{Qt::Key_Return}, easy.timelimit},
        {{Qt::Key_Space}, easy.timelimit},
        {{Qt::Key_Tab, Qt::Key_Return}, medium.timelimit},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, difficult.timelimit},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, easy.timelimit},
        {{Qt::Key_Backtab, Qt::Key_Return}, difficult.timelimit},
        {{Qt::Key_Right, Qt::Key_Space}, medium.timelimit},
        {{Qt::Key_Left, Qt::Key_Return}, difficult.timelimit},
        {{Qt::Key_Down, Qt::Key_Up, Qt::Key_Escape, Qt::Key_Return}, easy.timelimit},
    };
    hintsbutton hints;
    for (const auto& c : cases) {
        game = gamestate{};
        bool chosen = false;
        EXPECT_TRUE(keysclose(*Form2, c.keys, [&] { chosen = choosedifficulty(); })) << spelt(c.keys);
        EXPECT_TRUE(chosen) << spelt(c.keys);
        EXPECT_EQ(game.timelimit, c.timelimit) << spelt(c.keys);
    }
    EXPECT_EQ(hints.clicks, 0);
}

// The name is typed into the box at once; Return there or Space on the button (Tab) ends
// it; Tab goes round the box and its button only; Escape leaves it open.
TEST(keys, namebox)
{
    struct {
        std::vector<keystroke> keys;
        std::string name;
    } cases[] = {
        {{"Zoe Q", Qt::Key_Return}, "Zoe Q"},
        {{"Bo", Qt::Key_Tab, Qt::Key_Space}, "Bo"},
        {{"Cy", Qt::Key_Tab, Qt::Key_Return}, "Cy"},
        {{"Di", Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, "Di"},
        {{"Ed", Qt::Key_Escape, Qt::Key_Return}, "Ed"},
    };
    hintsbutton hints;
    for (const auto& c : cases) {
        game = gamestate{};
        EXPECT_TRUE(keysclose(*Form4, c.keys, [] { askname(); })) << spelt(c.keys);
        EXPECT_EQ(game.playername, c.name) << spelt(c.keys);
    }
    EXPECT_EQ(hints.clicks, 0);
}

// Return and Space close the info screen through its focused OK; Tab and the arrows keep
// the keys on that OK; Escape and letters leave it open.
TEST(keys, infoscreen)
{
    const std::vector<keystroke> cases[] = {
        {Qt::Key_Return},
        {Qt::Key_Space},
        {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
        {Qt::Key_Escape, "q", Qt::Key_Space},
    };
    hintsbutton hints;
    game = gamestate{};
    game.infomode = 1;
    for (const auto& keys : cases) EXPECT_TRUE(keysclose(*Form3, keys, [] { showinfo(); })) << spelt(keys);
    // Escape alone does not close it.
    EXPECT_FALSE(keysclose(*Form3, {Qt::Key_Escape}, [] { showinfo(); }));
    EXPECT_EQ(hints.clicks, 0);
}
