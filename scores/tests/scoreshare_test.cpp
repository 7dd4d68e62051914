// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One scores file shared by several games of the same player running at once: no game's
// new entry is lost to another's save, and no start-up takes away a save in progress.
#include "scores/scorefile.h"
#include "scores/scoremerge.h"

#include "platform/files.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using entries = std::vector<scoreentry>;

scorer tableof(const entries& list)
{
    scorer t;
    for (std::size_t i = 0; i < list.size(); ++i) {
        t.names[i + 1] = list[i].name;
        t.points[i + 1] = list[i].points;
    }
    return t;
}

entries listof(const scorer& t)
{
    entries list;
    for (int i = 1; i <= tablesize; ++i)
        list.push_back({t.names[i], t.points[i]});
    return list;
}

// Ten entries "a" with the given points, best first.
entries filler(std::int32_t from, std::int32_t step = 10)
{
    entries list;
    for (int i = 0; i < tablesize; ++i)
        list.push_back({"a", from - step * i});
    return list;
}

entries with(entries list, std::size_t at, scoreentry e)
{
    list.insert(list.begin() + std::ptrdiff_t(at), std::move(e));
    list.resize(tablesize);
    return list;
}

// Another program's hold on a file: flock conflicts between two opens even in one process.
struct otherhold {
    int fd;
    explicit otherhold(const char* name) : fd(::open(name, O_RDONLY | O_CLOEXEC))
    {
        EXPECT_GE(fd, 0) << name;
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << name;
    }
    ~otherhold() { ::close(fd); }
};

// Runs one game's save in a child process, which starts from this process's game: the
// scores as this one read them. The child's own entry goes in as addscore puts it.
// With a pipe, the save waits until every writer of the pipe has closed it.
pid_t savingchild(const std::string& name, std::int32_t points, const int* start = nullptr)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    int code = 0;
    try {
        insertscore(game.hiscores, scorerank(game.hiscores, points), name, points);
        game.scoreschanged = true;
        char go;
        if (start && (::close(start[1]) != 0 || ::read(start[0], &go, 1) < 0))
            code = 3;
        savescores();
    } catch (...) {
        code = 2;
    }
    ::_exit(code);
}

int exitcode(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// What a save puts into the table another game saved meanwhile: the other's entries stay,
// this game's go where it would have put them, and its earlier save of an entry whose name
// changed since is replaced, not doubled.
TEST(mergescores, keepsbothgamesentries)
{
    const entries start = filler(1000);
    struct testcase {
        const char* what;
        entries ondisk, savedbefore, mine, expected;
    } cases[] = {
        {"another game saved first", with(start, 0, {"Alice", 5000}), {}, {{"Bob", 3000}},
         with(with(start, 0, {"Alice", 5000}), 1, {"Bob", 3000})},
        {"mine beats the other's", with(start, 0, {"Alice", 3000}), {}, {{"Bob", 5000}},
         with(with(start, 0, {"Alice", 3000}), 0, {"Bob", 5000})},
        {"a tie goes below the one already there", with(start, 0, {"Alice", 3000}), {}, {{"Bob", 3000}},
         with(with(start, 0, {"Alice", 3000}), 1, {"Bob", 3000})},
        {"two of mine keep their order", start, {}, {{"Bob", 3000}, {"Bo", 3000}},
         with(with(start, 0, {"Bob", 3000}), 1, {"Bo", 3000})},
        {"renamed since the last save", with(with(start, 0, {"Alice", 5000}), 1, {"Ki", 3000}),
         {{"Ki", 3000}}, {{"Kim", 3000}}, with(with(start, 0, {"Alice", 5000}), 1, {"Kim", 3000})},
        {"the earlier save was pushed out", filler(90000), {{"Ki", 3000}}, {{"Kim", 3000}}, filler(90000)},
        {"mine beats none", filler(90000), {}, {{"Bob", 5}}, filler(90000)},
        {"an entry equal to one already there", with(start, 0, {"Bob", 3000}), {}, {{"Bob", 3000}},
         with(with(start, 0, {"Bob", 3000}), 1, {"Bob", 3000})},
        {"below negative scores too", filler(-10), {}, {{"Bob", -15}}, with(filler(-10), 1, {"Bob", -15})},
    };
    for (const testcase& c : cases)
        EXPECT_EQ(listof(mergescores(tableof(c.ondisk), c.savedbefore, c.mine)), c.expected) << c.what;
}

// A game's own entries are what its table holds beyond the one it read, each as often as
// it is new; entries pushed out at the bottom are no concern of the merge.
TEST(mergescores, newentriesareonlythisgames)
{
    const entries start = with(filler(1000), 3, {"Kim", 700});
    EXPECT_EQ(newentries(tableof(start), tableof(start)), entries{});
    EXPECT_EQ(newentries(tableof(start), tableof(with(start, 0, {"Bob", 5000}))), (entries{{"Bob", 5000}}));
    EXPECT_EQ(newentries(tableof(start), tableof(with(with(start, 0, {"Bob", 5000}), 5, {"Kim", 700}))),
              (entries{{"Bob", 5000}, {"Kim", 700}}));
}

struct sharedscores : testing::Test {
    tempfolder folder;
    // A full table any score beats: every game's entry earns a place.
    void SetUp() override
    {
        game = gamestate{};
        writefile("scores", formatscores(tableof(filler(-1, 0))));
        loadscores();
    }
    std::vector<std::string> savednames()
    {
        game = gamestate{};
        loadscores();
        std::vector<std::string> names(game.hiscores.names.begin() + 1, game.hiscores.names.end());
        return names;
    }
};

// Two games read the same file at their start and save in turn: the first one's entry is
// still there after the second's save, ranked by points.
TEST_F(sharedscores, savesinturnkeepbothentries)
{
    ASSERT_EQ(exitcode(savingchild("Alice", 300)), 0);
    insertscore(game.hiscores, 1, "Bob", 500);
    game.scoreschanged = true;
    savescores();
    const std::vector<std::string> names = savednames();
    EXPECT_EQ(names[0], "Bob");
    EXPECT_EQ(names[1], "Alice");
    EXPECT_EQ(names[2], "a");
    EXPECT_EQ(game.hiscores.points[3], -1);
}

// Six games save at the same moment: each save waits for the one before it, and every
// entry is in the file.
TEST_F(sharedscores, savesatoncekeepeveryentry)
{
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 6; ++i)
        children.push_back(savingchild("game" + std::to_string(i), 100 + i, start));
    ::close(start[0]);
    ::close(start[1]);  // all of them go
    for (pid_t child : children)
        EXPECT_EQ(exitcode(child), 0);
    const std::vector<std::string> names = savednames();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(names[std::size_t(i)], "game" + std::to_string(5 - i));
    EXPECT_EQ(names[6], "a");
}

// A save that cannot get the file from another game within a short time gives up with the
// usual report and leaves the file as it was: no hang, no half-merged table.
TEST_F(sharedscores, aheldfilegivesthefailurereport)
{
    const filebytes before = filecontents("scores");
    insertscore(game.hiscores, 1, "Bob", 500);
    game.scoreschanged = true;
    otherhold other("scores");
    const auto began = std::chrono::steady_clock::now();
    try {
        savescores();
        ADD_FAILURE() << "saved although another game held the file";
    } catch (const vcl::ioerror& e) {
        EXPECT_NE(std::string(e.what()).find("The new high score was not saved."), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
    EXPECT_EQ(filecontents("scores"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

// A temporary file another game is still writing (it holds it) survives the clean-up at
// start-up; one nobody holds, a killed save's, goes.
TEST_F(sharedscores, cleanupleavesatemporaryfileinuse)
{
    writefile(".scores.palix-save-Ab12Cd", {1, 2, 3});
    writefile(".scores.palix-save-Zz99zz", {1, 2, 3});
    {
        otherhold other(".scores.palix-save-Ab12Cd");
        loadscores();
        EXPECT_TRUE(std::filesystem::exists(".scores.palix-save-Ab12Cd"));
        EXPECT_FALSE(std::filesystem::exists(".scores.palix-save-Zz99zz"));
    }
    loadscores();
    EXPECT_FALSE(std::filesystem::exists(".scores.palix-save-Ab12Cd"));
}
