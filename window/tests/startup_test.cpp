// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/palix.h"

#include "player.h"
#include "game/gamestate.h"
#include "gamefolder.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/gamefolders.h"
#include "scores/scorefile.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace palixtest;

namespace {

// Runs the program's event loop until it ends by itself, or fails after a few seconds.
bool runsandends(int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(ms);
    return vcl::app::run() == 0 && clock.elapsed() < ms;
}


struct failurecase {
    const char* name;
    int screenwidth;
    const char* missing;   // a file to delete, or ""
    const char* damaged;   // a file to spoil, or ""
    const char* expected;  // the start-up message, or a part of it
};

class startupfailure : public testing::TestWithParam<failurecase> {};

// The window made over the shipped pictures, one of which is spoilt right after.
std::unique_ptr<TForm1> startshippedthenspoil(const gamefolder& folder)
{
    folder.copyshipped();
    vcl::app::setscreensize(1024, 768);
    game = gamestate{};
    auto form = std::make_unique<TForm1>();
    EXPECT_FALSE(game.startfail) << form->failure;
    std::filesystem::resize_file("mm2.jpg", 600);
    return form;
}

}  // namespace

// A failed start-up check shows one message, chosen by the screen width, and ends the
// program after OK without touching "scores".
TEST_P(startupfailure, showsItsMessageAndEnds)
{
    const failurecase& c = GetParam();
    gamefolder folder;
    folder.writepictures();
    if (*c.missing)
        std::filesystem::remove(c.missing);
    if (*c.damaged)
        std::filesystem::resize_file(c.damaged, 600);
    vcl::app::setscreensize(c.screenwidth, 768);
    game = gamestate{};

    player boxes;
    auto form = std::make_unique<TForm1>();
    EXPECT_TRUE(game.startfail);
    EXPECT_TRUE(runsandends());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find(c.expected), std::string::npos) << boxes.seen[0];
    EXPECT_FALSE(folder.has("scores"));
    // Nothing of the game stood behind the message.
    for (const vcl::control* shown : {static_cast<vcl::control*>(&form->Label1), static_cast<vcl::control*>(&form->palix),
                                      static_cast<vcl::control*>(&form->but1), static_cast<vcl::control*>(&form->ozu)})
        EXPECT_FALSE(shown->visible());
}

INSTANTIATE_TEST_SUITE_P(
    startup, startupfailure,
    testing::Values(
        failurecase{"missingBack", 1024, "kal2.bmp", "", "Some files are missing..."},
        failurecase{"missingFirstSheet", 800, "mm.jpg", "", "Some files are missing..."},
        failurecase{"narrowScreen", 640, "", "", "This game requires 800x600 screen resolution or greater"},
        failurecase{"narrowAndMissing", 640, "mm3.jpg", "", "This game requires 800x600 screen resolution or greater"},
        failurecase{"damagedSheet", 800, "", "mm2.jpg", "mm2.jpg"}),
    [](const testing::TestParamInfo<failurecase>& p) { return std::string(p.param.name); });

// The shipped picture files are known to decode, so the window shows without waiting for
// them: they are decoded from the files as they are at the first frame or the first paint.
// One spoilt in between still fails the start then, with its message, and "scores" is kept.
// (A player's own files are checked before the window shows: damagedSheet above.)
TEST(startup, shippedPicturesAreDecodedAfterTheWindowIsMade)
{
    gamefolder folder;
    vcl::writeatomically(scoresfile, formatscores(defaulttable()));
    const auto table = vcl::readbytes(scoresfile);
    player boxes;
    auto form = startshippedthenspoil(folder);
    EXPECT_TRUE(runsandends());
    EXPECT_TRUE(game.startfail);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find("mm2.jpg"), std::string::npos) << boxes.seen[0];
    EXPECT_EQ(vcl::readbytes(scoresfile), table);
}

// A failed start writes nothing. On a first run the shipped pictures are decoded before
// "scores" is made, so spoiling one afterwards can no longer fail a start that made it.
TEST(startup, firstRunMakesScoresOnlyWithPicturesInHand)
{
    gamefolder folder;
    player boxes;
    auto form = startshippedthenspoil(folder);
    settle(50);
    EXPECT_FALSE(game.startfail && folder.has("scores")) << "a failed start left a new scores file";
    EXPECT_TRUE(boxes.seen.empty());
}

// A good start: the start values, a new "scores", and a first paint with the first card
// picture in cell 1, backs elsewhere, tiles around the board and the logo from picture 4.
TEST(startup, firstPaintShowsTheIdleBoard)
{
    gamefolder folder;
    folder.writepictures();
    vcl::app::setscreensize(1024, 768);
    game = gamestate{};

    auto form = std::make_unique<TForm1>();
    ASSERT_FALSE(game.startfail);
    EXPECT_TRUE(folder.has("scores"));
    EXPECT_EQ(game.score, 0);  // the default table was written
    EXPECT_TRUE(game.demofirst);
    EXPECT_EQ(game.timedec, 6);
    EXPECT_EQ(game.pairinc, 20);
    settle(50);

    const vcl::bitmap shot = form->self.snapshot();
    EXPECT_TRUE(near(shot.pixel(65, 65), squarecolour(1)));
    for (int cell = 2; cell <= 20; ++cell)
        EXPECT_TRUE(near(shot.pixel(130 * ((cell - 1) % 5) + 20, 130 * ((cell - 1) / 5) + 20),
                         backcolour)) << "cell " << cell;
    EXPECT_TRUE(near(shot.pixel(20, 600), squarecolour(51)));   // a tile below the board
    EXPECT_TRUE(near(shot.pixel(1000, 700), squarecolour(51))); // and at the screen's far corner
    EXPECT_TRUE(near(shot.pixel(741, 300), squarecolour(4)));   // the logo
    EXPECT_FALSE(form->Shape1.visible());
    EXPECT_TRUE(form->palix.visible());
}

namespace {

// The launcher's two folders for one test: PALIX_PICTURES and PALIX_SCORES.
struct installedfolders {
    installedfolders(const std::string& pictures, const std::string& scores)
    {
        ::setenv("PALIX_PICTURES", pictures.c_str(), 1);
        ::setenv("PALIX_SCORES", scores.c_str(), 1);
    }
    ~installedfolders()
    {
        ::unsetenv("PALIX_PICTURES");
        ::unsetenv("PALIX_SCORES");
    }
};

struct foldercase {
    const char* name;
    const char* scores;   // the scores folder, under the test's folder
    bool blocked;         // a file where the scores folder's parent belongs
    bool readonly;        // the scores folder is there, and nobody may write it
    bool starts;
};

class scoresfolder : public testing::TestWithParam<foldercase> {};

}  // namespace

// An installed game: the pictures read where they lie, read-only, and "scores" kept in the
// player's folder, made when missing. A folder that cannot hold the scores fails the start
// with the missing files' message, and nothing is written anywhere.
TEST_P(scoresfolder, holdsTheScoresAndNothingElse)
{
    const foldercase& c = GetParam();
    gamefolder installed;
    installed.writepictures();
    namespace fs = std::filesystem;
    for (const auto& f : fs::directory_iterator(installed.folder))
        fs::permissions(f.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    scratchfolder home;
    const fs::path scores = home.folder / c.scores;
    if (c.blocked) {
        fs::create_directories(scores.parent_path().parent_path());
        std::FILE* f = std::fopen(scores.parent_path().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    if (c.readonly) {
        fs::create_directories(scores);
        fs::permissions(scores, fs::perms::owner_read | fs::perms::owner_exec);
    }
    installedfolders folders(installed.folder.string(), scores.string());
    EXPECT_EQ(vcl::enterscoresfolder(), c.starts);
    vcl::app::setscreensize(1024, 768);
    game = gamestate{};

    player boxes;
    auto form = std::make_unique<TForm1>();
    EXPECT_EQ(game.startfail, !c.starts);
    if (c.starts) {
        settle(50);
        EXPECT_TRUE(boxes.seen.empty());
        EXPECT_TRUE(fs::exists(scores / "scores"));
        EXPECT_EQ(std::distance(fs::directory_iterator(scores), fs::directory_iterator()), 1);
    } else {
        EXPECT_TRUE(runsandends());
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0], "Some files are missing...");
    }
    if (c.readonly) fs::permissions(scores, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(installed.folder / "scores"));
}

INSTANTIATE_TEST_SUITE_P(
    startup, scoresfolder,
    testing::Values(foldercase{"made", "data/palix", false, false, true},
                    foldercase{"there", "palix", false, false, true},
                    foldercase{"cannotBeMade", "data/palix", true, false, false},
                    foldercase{"readOnly", "palix", false, true, false}),
    [](const testing::TestParamInfo<foldercase>& p) { return std::string(p.param.name); });
