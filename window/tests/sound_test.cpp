// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on the real window: M turns it off and on and is remembered, without disturbing what
// keys do (during the logo animation it only stops the logo); the sounds of a game that ends
// in a high score reach the sound system in order, logged with no server to hear them.
#include "window/palix.h"

#include "game/gamestate.h"
#include "gamefolder.h"
#include "player.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "scores/choselev.h"
#include "scores/scorefile.h"
#include "scores/scoreformat.h"
#include "scores/takescor.h"
#include "scores/Unit3.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

using namespace palixtest;

namespace {

struct session {
    gamefolder folder;
    std::unique_ptr<TForm1> form;

    session()
    {
        // The game's settings in the test's folder, never the tester's.
        ::setenv("XDG_CONFIG_HOME", folder.path("config").c_str(), 1);
        folder.writepictures();
        vcl::app::setscreensize(1024, 768);
        game = gamestate{};
        form = std::make_unique<TForm1>();
        vcl::app::setmainform(form->self);
        if (!Form2) createForm2();
        if (!Form3) createForm3();
        if (!Form4) createForm4();
        settle();
    }
    std::string conf() const
    {
        const auto bytes = vcl::readbytes(folder.path("config/palix/palix.conf"));
        return {bytes.begin(), bytes.end()};
    }
    void key(Qt::Key k) { QTest::keyClick(form->self.widget(), k); }
    void start()
    {
        for (QLabel* l : form->self.widget()->findChildren<QLabel*>())
            if (l->text() == "Start" && l->isVisible())
                QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(10, 10));
    }
    void clickcell(int cell)
    {
        QTest::mouseClick(form->self.widget(), Qt::LeftButton, {},
                          QPoint(130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65));
    }
};

int partner(int cell)
{
    for (int other = 1; other <= 20; ++other)
        if (other != cell && game.cellpic[other] == game.cellpic[cell])
            return other;
    return 0;
}

}  // namespace

TEST(sound, mKeyMutesAndIsRemembered)
{
    session s;
    player p;
    vcl::sound::setmuted(false);

    // During the logo animation M is any key: it stops the logo and does nothing else.
    game.logorun = true;
    s.key(Qt::Key_M);
    EXPECT_FALSE(game.logorun);
    EXPECT_FALSE(vcl::sound::muted());

    s.key(Qt::Key_M);  // idle
    EXPECT_TRUE(vcl::sound::muted());
    EXPECT_NE(s.conf().find("mute=true\n"), std::string::npos) << s.conf();

    // In a game: the card under the pointer and the state of play are left as they were.
    s.start();
    ASSERT_TRUE(game.playing);
    s.clickcell(1);
    const gamestate before = game;
    s.key(Qt::Key_M);
    EXPECT_FALSE(vcl::sound::muted());
    EXPECT_NE(s.conf().find("mute=false\n"), std::string::npos) << s.conf();
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(game.upcount, before.upcount);
    EXPECT_EQ(game.firstcell, before.firstcell);
    EXPECT_EQ(game.cursorcell, before.cursorcell);
    EXPECT_EQ(game.hints, before.hints);
    EXPECT_EQ(p.seen.size(), 2u);  // the difficulty and "Get ready": no box from M
}

TEST(sound, highScoreGameInOrder)
{
    session s;
    player p;
    p.name = "Ann";
    const std::string log = s.folder.path("sound.log");
    ::setenv("PALIX_SOUND_LOG", log.c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + s.folder.path("no-server")).c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", s.folder.path("").c_str(), 1);  // a session's, where libpulse keeps its own
    vcl::sound::setmuted(false);
    vcl::sound::start(false);
    settle(100);  // the sound thread starts after the first frame

    scorer low = game.hiscores;
    for (int i = 1; i <= 10; ++i)
        low.points[i] = 110 - 10 * i;
    vcl::writeatomically(scoresfile, formatscores(low));
    loadscores();

    s.start();
    ASSERT_TRUE(game.playing);
    s.clickcell(1);
    s.clickcell(partner(1));
    runoutoftime();
    ASSERT_FALSE(game.playing);

    std::string heard;
    QElapsedTimer wait;
    wait.start();
    const std::string expected = "turn turn pair lifelost lifelost lifelost gameover highscore";
    while (heard != expected && wait.elapsed() < 2000) {
        settle(20);
        std::istringstream lines(vcl::fexist(log) ? [&] {
            const auto bytes = vcl::readbytes(log);
            return std::string(bytes.begin(), bytes.end());
        }() : std::string());
        heard.clear();
        for (std::string name, rest; lines >> name && std::getline(lines, rest);)
            heard += (heard.empty() ? "" : " ") + name;
    }
    EXPECT_EQ(heard, expected);
}

// The pair sound speaks for a pair: the screen reader then names the card alone. Muted, the
// pair is said in words again.
TEST(sound, mutedPairsAreSaidInWords)
{
    for (const bool muted : {false, true}) {
        session s;
        player p;
        vcl::sound::setmuted(muted);
        s.start();
        ASSERT_TRUE(game.playing);
        s.clickcell(1);
        s.clickcell(partner(1));
        settle(100);
        const std::string said = vcl::accessible::lastnews(s.form->self);
        EXPECT_EQ(said.find("pair") != std::string::npos, muted) << (muted ? "muted: " : "sounding: ") << said;
        game.playing = false;
    }
    vcl::sound::setmuted(false);
}
