// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"

#include "platform/files.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct scorefile : testing::Test {
    tempfolder folder;
    void SetUp() override { game = gamestate{}; }
};

filebytes scramble(const std::string& text)
{
    filebytes b;
    for (char c : text)
        b.push_back(static_cast<unsigned char>(static_cast<unsigned char>(c) + 7));
    b.push_back(0x01);
    return b;
}

// Files the folder holds apart from "scores": a failed save must leave no temporary behind.
int otherfiles()
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
        n += e.path().filename() != "scores";
    return n;
}

}  // namespace

// The first run writes the default table at once, byte for byte, and not again at exit.
TEST_F(scorefile, firstruncreatesthedefaultfile)
{
    game.score = 100000;
    loadscores();

    filebytes expected;
    const char* names[] = {"Made", "with", "joy", "by", "the", "Palix", "team", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        filebytes n = scramble(names[i]), s = scramble(std::to_string(100000 - i * 10000));
        expected.insert(expected.end(), n.begin(), n.end());
        expected.insert(expected.end(), s.begin(), s.end());
    }
    EXPECT_EQ(filecontents("scores"), expected);
    EXPECT_EQ(game.hiscores.names[6], "Palix");
    EXPECT_EQ(game.hiscores.points[10], 10000);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.scoreschanged);

    writefile("scores", {'x'});  // any rewrite would show
    savescores();
    EXPECT_EQ(filecontents("scores"), filebytes{'x'});
}

// An existing file is read as it stands and left alone at exit when nothing changed.
TEST_F(scorefile, existingfileisreadandnotrewritten)
{
    scorer t = defaulttable();
    t.names[3] = "Ελένη K.";
    t.points[3] = -7;
    filebytes bytes = formatscores(t);
    writefile("scores", bytes);
    game.score = 100000;

    loadscores();
    EXPECT_EQ(game.hiscores.names[3], "Ελένη K.");
    EXPECT_EQ(game.hiscores.points[3], -7);
    EXPECT_EQ(game.score, 100000);
    savescores();
    EXPECT_EQ(filecontents("scores"), bytes);
}

// Two entries added in one run are both in the file written at exit, in their new order.
TEST_F(scorefile, changedtableiswrittenwhole)
{
    loadscores();
    insertscore(game.hiscores, 1, "First", 150000);
    insertscore(game.hiscores, 5, "Second", 75000);
    game.scoreschanged = true;
    savescores();

    scorer expected = defaulttable();
    insertscore(expected, 1, "First", 150000);
    insertscore(expected, 5, "Second", 75000);
    EXPECT_EQ(filecontents("scores"), formatscores(expected));

    game = gamestate{};
    loadscores();
    EXPECT_EQ(game.hiscores.names[5], "Second");
    EXPECT_EQ(game.hiscores.points[1], 150000);
}

// A save that fails part-way leaves the previous file whole and reports the system's text,
// and that the new score is lost.
TEST_F(scorefile, failedsavekeepstheoldfile)
{
    loadscores();
    filebytes before = filecontents("scores");
    game.hiscores.names[1] = std::string(200, 'n');
    game.scoreschanged = true;

    // A file size limit below the new file's size makes the write fail, even for root.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = before.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string what;
    try {
        savescores();
    } catch (const vcl::ioerror& e) {
        what = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldhandler);

    EXPECT_EQ(what, "File too large\r\n\r\nThe new high score was not saved.");
    EXPECT_EQ(filecontents("scores"), before);
    EXPECT_EQ(otherfiles(), 0);
}

// A file that cannot be created leaves the table empty for the run.
TEST_F(scorefile, uncreatablefileleavesthetableempty)
{
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(std::filesystem::current_path());  // the working folder vanished
    EXPECT_THROW(loadscores(), vcl::ioerror);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(game.hiscores.names[i], "");
        EXPECT_EQ(game.hiscores.points[i], 0);
    }
    std::filesystem::current_path(folder.path);
}

// A read-only "scores" is the player's table, not a first run: it is not replaced.
TEST_F(scorefile, readonlyfileisnotreplaced)
{
    scorer mine = defaulttable();
    mine.names[1] = "Mine";
    writefile("scores", formatscores(mine));
    ASSERT_EQ(::chmod("scores", 0444), 0);
    EXPECT_THROW(loadscores(), vcl::ioerror);
    EXPECT_EQ(filecontents("scores"), formatscores(mine));
    EXPECT_EQ(game.hiscores.points[1], 0);
    EXPECT_EQ(otherfiles(), 0);
}

// A "scores" made read-only after start-up is still the player's: a save at exit refuses
// rather than rename a new table over it.
TEST_F(scorefile, readonlyfileisnotreplacedatexit)
{
    loadscores();
    filebytes before = filecontents("scores");
    ASSERT_EQ(::chmod("scores", 0444), 0);
    insertscore(game.hiscores, 1, "New", 150000);
    game.scoreschanged = true;
    try {
        savescores();
        ADD_FAILURE() << "no error";
    } catch (const vcl::ioerror& e) {
        // The system's reason, and what it means for the player.
        EXPECT_STREQ(e.what(), "Permission denied\r\n\r\nThe new high score was not saved.");
    }
    EXPECT_EQ(filecontents("scores"), before);
    EXPECT_EQ(otherfiles(), 0);
}

// A save killed between creating its temporary file and the rename leaves
// ".scores.palix-save-XXXXXX" behind; the next start clears such leftovers, whether or not
// "scores" itself is there, and leaves the player's own files alone, whatever their names
// look like ("scores.backup", "scores.201612").
TEST_F(scorefile, startclearsleftoversofkilledsavesonly)
{
    const char* leftovers[] = {".scores.palix-save-a1B2c3", ".scores.palix-save-zzzzzz", ".scores.palix-save-000000"};
    const char* kept[] = {"scores.backup", "scores.old123", "scores.201612", "scores.a1B2c3",
                          ".scores.palix-save-a1B2c3d", ".scores.palix-save-a1-2c3", ".notes.palix-save-a1B2c3"};
    for (bool firstrun : {false, true}) {
        std::filesystem::remove("scores");
        if (!firstrun)
            vcl::writeatomically("scores", formatscores(defaulttable()));
        for (const char* name : leftovers)
            vcl::writeatomically(name, scramble("half a tab"));
        for (const char* name : kept)
            vcl::writeatomically(name, scramble("mine"));
        std::filesystem::create_directory(".scores.palix-save-folder");

        loadscores();
        for (const char* name : leftovers)
            EXPECT_FALSE(std::filesystem::exists(name)) << name << (firstrun ? " (first run)" : "");
        for (const char* name : kept)
            EXPECT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_TRUE(std::filesystem::is_directory(".scores.palix-save-folder"));
        EXPECT_EQ(game.hiscores.names[1], "Made");
    }
}
