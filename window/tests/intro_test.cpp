// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/intro.h"

#include "player.h"
#include "game/gamestate.h"
#include "gamefolder.h"
#include "platform/app.h"
#include "window/palix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace palixtest;

namespace {


// The main window and the splash over it, as the program starts them.
struct started {
    gamefolder folder;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm5> splash;

    explicit started(void (*prepare)() = nullptr)
    {
        folder.writepictures();
        vcl::savejpeg(flat(200, 0x00C0FF), "intro.jpg", 95);
        if (prepare)
            prepare();
        vcl::app::setscreensize(1024, 768);
        game = gamestate{};
        main = std::make_unique<TForm1>();
        vcl::app::setmainform(main->self);
        splash = std::make_unique<TForm5>();
        settle(50);
    }
    bool attractrunning() const { return main->Timer2.enabled(); }
};

}  // namespace

// The splash shows its picture at (100, 155) on black, and goes at its third tick; only
// then does the attract animation start.
TEST(intro, closesAtTheThirdTickAndOnlyThenTheSweepStarts)
{
    started s;
    const vcl::bitmap shot = s.splash->self.snapshot();
    EXPECT_TRUE(near(shot.pixel(200, 255), 0x00C0FF));
    EXPECT_TRUE(near(shot.pixel(50, 50), 0x000000));
    EXPECT_TRUE(near(shot.pixel(310, 365), 0x000000));

    settle(2500);
    EXPECT_TRUE(s.splash->self.visible());
    EXPECT_FALSE(game.introdone);
    EXPECT_FALSE(s.attractrunning());
    settle(900);
    EXPECT_FALSE(s.splash->self.visible());
    EXPECT_TRUE(game.introdone);
    EXPECT_TRUE(s.attractrunning());
}

// A click or any character key closes the splash at once.
TEST(intro, closesOnAClickOrAKey)
{
    {
        started s;
        QTest::mouseClick(s.splash->self.widget(), Qt::LeftButton, {}, QPoint(500, 500));
        settle(50);
        EXPECT_FALSE(s.splash->self.visible());
        EXPECT_TRUE(game.introdone);
        EXPECT_TRUE(s.attractrunning());
    }
    {
        started s;
        QTest::keyClick(s.splash->self.widget(), Qt::Key_Q);
        settle(50);
        EXPECT_FALSE(s.splash->self.visible());
        EXPECT_TRUE(s.attractrunning());
    }
}

// Without a usable intro picture the player is told why, and the splash still opens black
// and closes as usual.
TEST(intro, missingOrDamagedPictureIsReportedAndTheSplashStillRuns)
{
    struct spoil {
        void (*damage)();
        const char* text;
    };
    const spoil cases[] = {
        {[] { std::filesystem::remove("intro.jpg"); }, "Cannot open file intro.jpg"},
        {[] { std::filesystem::resize_file("intro.jpg", 300); }, "intro.jpg"},
    };
    for (const spoil& c : cases) {
        player boxes;
        started s(c.damage);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_NE(boxes.seen[0].find(c.text), std::string::npos) << boxes.seen[0];
        EXPECT_TRUE(s.splash->self.visible());
        EXPECT_TRUE(near(s.splash->self.snapshot().pixel(200, 255), 0x000000));
        QTest::mouseClick(s.splash->self.widget(), Qt::LeftButton, {}, QPoint(500, 500));
        settle(50);
        EXPECT_TRUE(game.introdone);
    }
}

// As the program shows it, the splash is destroyed once closed, picture, full-screen
// surface and all: nothing of it stays in memory for the rest of the game.
TEST(intro, isDestroyedOnceClosed)
{
    started s;
    s.splash.reset();
    createForm5();
    ASSERT_NE(Form5, nullptr);
    EXPECT_FALSE(Form5->picture.empty());
    QTest::mouseClick(Form5->self.widget(), Qt::LeftButton, {}, QPoint(500, 500));
    settle(50);
    EXPECT_EQ(Form5, nullptr);
    EXPECT_TRUE(game.introdone);
    EXPECT_TRUE(s.attractrunning());
}
