// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

#include <functional>

using startendtest = gametest;

// Level 1 is the same under every preset except for its time limit.
TEST_F(startendtest, startSetsUpLevelOne)
{
    for (const preset& p : {easy, medium, difficult}) {
        game = gamestate{};
        w = timedfake{};
        start(p);
        EXPECT_TRUE(game.playing);
        EXPECT_EQ(game.level, 1);
        EXPECT_EQ(game.timelimit, p.timelimit);
        EXPECT_EQ(game.timeleft, p.timelimit);
        EXPECT_EQ(game.pairvalue, 200);
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(game.lives, 2);
        EXPECT_EQ(game.hints, 2);
        EXPECT_EQ(game.nextlife, 50000);
        EXPECT_EQ(game.barpos, 28);
        EXPECT_EQ(game.picbase, 0);
        EXPECT_EQ(game.upcount, 0);
        EXPECT_EQ(game.found, 0);
        EXPECT_EQ(game.firstcell, 0);
        EXPECT_EQ(w.texts[ctl::timlab], std::to_string(p.timelimit));
        EXPECT_GE(find("message Get ready !\rLevel 1\rTime " + std::to_string(p.timelimit)), 0);
    }
}

// The program closed while "Get ready" is open (a signal, the session ending) ends at once:
// the preview's waits do not hold it for two seconds more.
TEST_F(startendtest, closedAtGetReadyEndsWithoutThePreviewsWait)
{
    w.onmessage = [this](const std::string& text) {
        if (text.starts_with("Get ready")) w.closed = true;
    };
    const std::uint32_t before = w.now;
    start();
    EXPECT_LT(w.now - before, 100u);
}

// The preview is on the screen for its two seconds: what was dealt is presented before the
// wait, wherever the window sends its draws out a frame at a time.
TEST_F(startendtest, previewIsPresentedBeforeItsWait)
{
    start();
    ASSERT_FALSE(w.presented.empty());
    const std::size_t before2s = w.presented.back();
    int dealt = 0;
    for (std::size_t i = 0; i < before2s; ++i)
        dealt += w.log[i].rfind("draw ", 0) == 0;
    EXPECT_GE(dealt, 20);
    EXPECT_LT(before2s, w.log.size());  // the cover comes after the wait
}

// The order of the start: attract off, dialog, controls, bar, announcement, then the preview
// with the clock started before its two seconds.
TEST_F(startendtest, startRunsItsStepsInOrder)
{
    start();
    const std::vector<std::string> head{
        "timer Timer2 0",    "difficulty",          "visible timlab 1",  "visible StaticText1 1",
        "visible Shape1 1",  "visible scorlab 1",   "visible levlab 1",  "visible livlab 1",
        "text scorlab Score", "text levlab Level 1", "text livlab Lives 2", "text Boith Hints 2",
        "visible Boith 1",   "visible palix 0",     "visible ozu 0",     "text but1 End",
        "repaint Shape1",    "rect 660 28 685 520 " + std::to_string(clViolet),
        "text timlab 70",    "message Get ready !\rLevel 1\rTime 70", "randomize",
    };
    ASSERT_GE(w.log.size(), head.size() + 41);
    EXPECT_EQ(std::vector<std::string>(w.log.begin(), w.log.begin() + static_cast<long>(head.size())), head);
    const std::size_t clock = head.size() + 20;
    EXPECT_EQ(w.log[clock], "timer Timer1 1");                   // after the deal, before the cover
    EXPECT_GE(w.drawtimes[20] - w.drawtimes[19], 2000u);         // faces up two seconds
    EXPECT_EQ(w.log.size(), clock + 21);
    for (int cell = 1; cell <= 20; ++cell)
        EXPECT_EQ(w.cellshows(cell), pic_back);

    // The tick that fell due in the preview counts the first second right away.
    Timer1Timer(w);
    EXPECT_EQ(game.timeleft, 69);
}

// Closing the difficulty dialog without a choice leaves the window idle, attract running.
TEST_F(startendtest, noDifficultyNoGame)
{
    w.difficultychosen = false;
    but1Click(w);
    EXPECT_EQ((std::vector<std::string>{"timer Timer2 0", "difficulty", "timer Timer2 1"}), w.log);
    EXPECT_FALSE(game.playing);
    EXPECT_EQ(game.timelimit, 0);
}

// End, Escape and Exit ask first during a game; only Yes acts, No restarts the clock.
TEST_F(startendtest, questionsDuringAGame)
{
    struct row {
        const char* what;
        std::function<void(gamewindow&)> press;
        const char* question;
        bool closes;  // Yes closes the program rather than ending the game
    };
    const row table[] = {
        {"End", but1Click, "confirm End this game?", false},
        {"Escape", [](gamewindow& g) { FormKeyPress(g, 27); }, "confirm End this game?", false},
        {"Exit", but5Click, "confirm Really quit ?", true},
    };
    for (const auto& r : table) {
        for (bool yes : {false, true}) {
            game = gamestate{};
            w = timedfake{};
            start();
            w.log.clear();
            w.answers = {yes};
            r.press(w);
            ASSERT_GE(w.log.size(), 2u) << r.what;
            EXPECT_EQ(w.log[0], "timer Timer1 0") << r.what;
            EXPECT_EQ(w.log[1], r.question) << r.what;
            if (!yes) {
                EXPECT_EQ(w.log.size(), 3u) << r.what;  // no redraw of the bar either
                EXPECT_EQ(w.log.back(), "timer Timer1 1") << r.what;
                EXPECT_TRUE(game.playing) << r.what;
            } else if (r.closes) {
                EXPECT_TRUE(w.closed) << r.what;
                EXPECT_EQ(w.count("timer Timer1 1"), 0) << r.what;
                EXPECT_EQ(w.count("addscore"), 0) << r.what;
            } else {
                EXPECT_FALSE(game.playing) << r.what;
                EXPECT_FALSE(w.closed) << r.what;
                EXPECT_EQ(w.texts[ctl::but1], "Start") << r.what;
                EXPECT_EQ(w.count("addscore"), 0) << r.what;
            }
        }
    }
}

// While idle, Escape and Exit close at once; C, H and P do nothing.
TEST_F(startendtest, keysWhileIdle)
{
    for (char key : {'C', 'c', 'H', 'h', 'P', 'p', 'x'})
        FormKeyPress(w, key);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(game.hints, 0);

    FormKeyPress(w, 27);
    EXPECT_EQ((std::vector<std::string>{"close"}), w.log);
    w = timedfake{};
    but5Click(w);
    EXPECT_EQ((std::vector<std::string>{"close"}), w.log);
}

// During a game: C adds ten hints quietly, H takes a hint, P pauses.
TEST_F(startendtest, keysWhilePlaying)
{
    start();
    w.log.clear();
    FormKeyPress(w, 'C');
    FormKeyPress(w, 'c');
    EXPECT_EQ(game.hints, 22);
    EXPECT_TRUE(w.log.empty());  // the label shows it only at the next change

    FormKeyPress(w, 'h');
    EXPECT_EQ(game.hints, 21);
    EXPECT_EQ(game.found, 1);
    EXPECT_EQ(w.texts[ctl::Boith], "Hints 21");

    w.log.clear();
    FormKeyPress(w, 'P');
    EXPECT_EQ((std::vector<std::string>{"timer Timer1 0", "message Pause", "timer Timer1 1"}), w.log);
}

// Any key, Escape included, only stops a running logo animation.
TEST_F(startendtest, keyDuringTheLogoOnlyStopsIt)
{
    game.logorun = true;
    FormKeyPress(w, 27);
    EXPECT_FALSE(game.logorun);
    EXPECT_FALSE(w.closed);
    EXPECT_TRUE(w.log.empty());
}

// Nothing of a finished game leaks into the next one.
TEST_F(startendtest, secondGameStartsLikeTheFirst)
{
    start(medium);
    const gamestate first = game;
    const auto firsttexts = w.texts;
    // Play on a bit, then lose the game on time.
    click(1);
    click(partner(1));
    FormKeyPress(w, 'c');
    game.level = 7;
    game.timelimit = 36;
    game.pairvalue = 290;
    game.picbase = 23;
    game.nextlife = 150000;
    game.lives = 0;
    game.timeleft = 1;
    click(3);
    Timer1Timer(w);
    ASSERT_FALSE(game.playing);

    start(medium);
    for (auto [field, a, b] : {std::tuple{"level", game.level, first.level},
                               {"timelimit", game.timelimit, first.timelimit},
                               {"timeleft", game.timeleft, first.timeleft},
                               {"pairvalue", game.pairvalue, first.pairvalue},
                               {"picbase", game.picbase, first.picbase},
                               {"score", game.score, first.score},
                               {"nextlife", game.nextlife, first.nextlife},
                               {"lives", game.lives, first.lives},
                               {"hints", game.hints, first.hints},
                               {"barpos", game.barpos, first.barpos},
                               {"upcount", game.upcount, first.upcount},
                               {"firstcell", game.firstcell, first.firstcell},
                               {"found", int(game.found), int(first.found)}})
        EXPECT_EQ(a, b) << field;
    EXPECT_EQ(game.cellopen, first.cellopen);
    for (ctl c : {ctl::scorlab, ctl::levlab, ctl::livlab, ctl::Boith, ctl::timlab, ctl::but1})
        EXPECT_EQ(w.texts[c], firsttexts.at(c)) << fakewindow::name(c);
    EXPECT_EQ(w.texts[ctl::livlab], "Lives 2");
}
