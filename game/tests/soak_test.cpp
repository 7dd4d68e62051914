// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session against the fake window: clicks, keys, clock and attract ticks and
// every answer to every box, with the game's invariants checked after each event. The
// run here is short; PALIX_SOAK_EVENTS=1000000 gives a long one, PALIX_SOAK_SEED another.
#include "game/tests/gametest.h"
#include "scores/infobuttons.h"
#include "window/hover.h"
#include "window/idle.h"

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

namespace {

constexpr char escape = 27;

// An unset or empty variable gives the fallback. Text that does not start with a number parses as
// 0, and 0 events would fail the test's last check, since no game gets played.
std::uint64_t fromenv(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// Each call of event() makes one random move, then check() compares the global game with what the
// window shows. Problems are gathered in faults instead of being asserted on the spot, so the test
// can print them with the seed. As the game state is global, two of these cannot run side by side.
struct soak {
    fakewindow w;
    std::mt19937 rng;
    std::deque<std::string> recent;  // the last events, for the report
    std::vector<std::string> faults;
    std::uint64_t checks = 0;
    int clockdepth = 0;   // Timer1Timer calls on the stack
    int modaldepth = 0;   // modal windows open
    bool wasplaying = false;
    int lastscore = 0, lastlevel = 0;

    explicit soak(std::uint32_t seed) : rng(seed)
    {
        // The window has a generator of its own, seeded alike so that its numbers also follow from
        // the seed in the report.
        w.rng.seed(seed);
        w.tickstep = 7;
        freshprogram();
        // Boxes and dialogs: ticks of running timers still arrive while one is open, input
        // to the window does not. The clock must be stopped before any box of a game opens.
        auto modal = [this](const std::string& what) {
            if (game.playing && w.timers[timerid::Timer1])
                fault("the clock runs under " + what);
            // A tick sent from here may itself open a box and come back to this lambda. Only the
            // outermost box sends ticks, 0 to 2 of them, which keeps the nesting from growing.
            ++modaldepth;
            if (modaldepth == 1)
                for (int n = pick(3); n > 0; --n) tick();
            --modaldepth;
        };
        // The hooks outlive the constructor, so each holds its own copy of modal. They also hold
        // this, so a soak must stay where it was built: a copied or moved one would still call
        // into the old object.
        w.onmessage = [modal](const std::string& text) { modal("the box \"" + text + "\""); };
        w.ondifficulty = [this, modal] {
            static const preset presets[] = {easy, medium, difficult};
            choosepreset(presets[pick(3)]);
            // One time in ten the dialog is closed without a choice, although the preset has been
            // set by then.
            w.difficultychosen = pick(10) != 0;
            modal("the difficulty dialog");
        };
        w.onaddscore = [modal] { modal("the name box"); };
        w.onshowinfo = [modal] { modal("the info screen"); };
        // The logo runs until a key, a move or a click comes in.
        w.onprocessevents = [this] {
            if (pick(5) == 0)
                FormKeyPress(w, 'x');
        };
    }

    // Uniform over 0 to n - 1, so n must be at least 1. The standard leaves the distribution's
    // algorithm open, so a seed repeats a session only with the same standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // The program as it stands after its start and the intro.
    void freshprogram()
    {
        game = gamestate{};
        game.logobounce = true;
        game.demofirst = true;
        game.introdone = true;
        game.timedec = 6;
        game.pairinc = 20;
        game.demopic = 1;
        game.democell = 1;
        game.score = 100000;
        w.closed = false;
        w.timers.clear();
        w.timers[timerid::Timer2] = true;
        w.visible[ctl::Boith] = false;
        // The next game starts from a lower score and level, which must not be compared with those
        // of the last one.
        wasplaying = false;
    }

    // Only records the problem; the handler or check that called it runs on, so one event can add
    // several entries. The test loop stops before the next event.
    void fault(const std::string& what)
    {
        std::ostringstream report;
        report << what << "; last events:";
        for (const auto& e : recent)
            report << " [" << e << "]";
        faults.push_back(report.str());
    }

    // Ticks of whichever timers run.
    void tick()
    {
        // With both timers on, either may fire. With only the clock on, about half the calls do
        // nothing.
        if (w.timers[timerid::Timer1] && pick(2) == 0) {
            if (clockdepth > 0)
                fault("the clock handler was entered again");
            // Timer1Timer can open a box, whose hook calls tick() again before this call returns.
            // The depth is what reveals a clock left running at that point.
            ++clockdepth;
            Timer1Timer(w);
            --clockdepth;
        } else if (w.timers[timerid::Timer2]) {
            Timer2Timer(w);
        }
    }

    // Returns x and hands back y. Cells count from 1, five to a row, 130 pixels apart: cell 8 has
    // column 2 and row 1, so x is 325 and y is 195.
    int cellcentre(int cell, int& y) const
    {
        y = 130 * ((cell - 1) / 5) + 65;
        return 130 * ((cell - 1) % 5) + 65;
    }

    // Gives 0 when no other cell has the same picture, so callers must test the result before
    // using it as a cell.
    int partnerof(int cell) const
    {
        for (int j = 1; j <= 20; ++j)
            if (j != cell && game.cellpic[j] == game.cellpic[cell])
                return j;
        return 0;
    }

    void event()
    {
        w.log.clear();  // the fake's log would grow without end
        // Replaces what the last event left unused, so each event begins with exactly one answer,
        // yes or no at even odds.
        w.answers.assign({pick(2) == 0});
        // The gap between two bounds is the chance in percent: 35 for a press, 7 for a move, 13
        // for a key, 30 for a tick. A new kind of event has to take its share from a neighbour.
        const int roll = pick(100);
        std::string name;
        if (roll < 35) {
            // Mostly on a card, sometimes on the pending card's partner, else anywhere.
            mousebutton b = pick(12) == 0 ? mousebutton::right : pick(20) == 0 ? mousebutton::middle : mousebutton::left;
            int x = 0, y = 0;
            // Blind clicks seldom find a pair, so this is what carries the session into later
            // levels. The upcount test comes before the lookup because firstcell is 0 when no card
            // is pending.
            if (pick(4) == 0 && game.upcount == 1 && partnerof(game.firstcell) != 0) {
                x = cellcentre(partnerof(game.firstcell), y);
            } else if (pick(3) == 0) {
                // Reaches from -50 to 849 across and -50 to 649 down, past all four edges of the
                // 650 by 520 board.
                x = pick(900) - 50;
                y = pick(700) - 50;
            } else {
                x = cellcentre(1 + pick(20), y);
            }
            name = "press " + std::to_string(int(b)) + " " + std::to_string(x) + "," + std::to_string(y);
            FormMouseDown(w, b, x, y);
        } else if (roll < 42) {
            const int x = pick(800), y = pick(600);
            name = "move " + std::to_string(x) + "," + std::to_string(y);
            FormMouseMove(w, x, y);
        } else if (roll < 55) {
            static const char keys[] = {escape, 'c', 'C', 'h', 'H', 'p', 'P', 'x', ' ', '\r', '1'};
            const char key = pick(4) == 0 ? char(pick(256)) : keys[pick(sizeof keys)];
            // Through unsigned char, byte 200 is reported as 200 and not as -56 where char is
            // signed.
            name = "key " + std::to_string(int(static_cast<unsigned char>(key)));
            FormKeyPress(w, key);
        } else if (roll < 85) {
            name = "tick";
            tick();
        } else if (roll < 89) {
            name = "Start/End";
            but1Click(w);
        } else if (roll < 93) {
            name = "Hints";
            // A hidden button cannot be clicked by a player, so the handler is not called then.
            if (w.visible[ctl::Boith])
                BoithClick(w);
        } else if (roll < 95) {
            name = "menu move";
            butMouseMove(w, 1 + pick(5));
        } else if (roll < 97) {
            const int page = 1 + pick(3);
            name = "info " + std::to_string(page);
            infoclick(w, page);
        } else if (roll < 98) {
            name = "logo";
            if (!game.playing)
                palixClick(w);
        } else if (roll < 99) {
            name = "activate";
            FormActivate(w);
        } else {
            name = "Exit";
            but5Click(w);
        }
        // Added only after the handler has returned: a fault raised inside a handler lists the
        // events that led up to it, while one from check() ends with the event itself.
        recent.push_back(name);
        if (recent.size() > 12)
            recent.pop_front();
        // Runs before the restart below, so the state in which the program closed is checked too.
        check();
        if (w.closed)
            freshprogram();
    }

    // Any one of the allowed texts will do. The list must not be empty, as its first entry is
    // quoted in the report.
    void expectlabel(ctl c, const std::vector<std::string>& allowed)
    {
        const std::string& shown = w.texts[c];
        for (const auto& a : allowed)
            if (shown == a)
                return;
        fault(fakewindow::name(c) + " shows \"" + shown + "\", expected \"" + allowed.front() + "\"");
    }

    void check()
    {
        ++checks;
        if (game.lives < -1)
            fault("lives below -1");
        if (!game.playing) {
            wasplaying = false;
            return;
        }
        // A second card is settled within its own press, as a match or a mismatch, so 2 is never
        // left standing between events.
        if (game.upcount < 0 || game.upcount > 1)
            fault("upcount " + std::to_string(game.upcount) + " between events");
        // The range is tested first, so that cellopen is never read with a bad index. A pending
        // card is face up but not yet open, as cellopen marks matched cards only.
        if (game.upcount == 1 && (game.firstcell < 1 || game.firstcell > 20 || game.cellopen[game.firstcell]))
            fault("the pending card is not a closed cell");
        int open = 0;
        for (int i = 1; i <= 20; ++i) {
            if (!game.cellopen[i])
                continue;
            ++open;
            const int p = partnerof(i);
            if (p == 0 || !game.cellopen[p])
                fault("cell " + std::to_string(i) + " is open without its partner");
        }
        // With 3 pairs found, 6 cells must be open.
        if (open != 2 * game.found)
            fault("found " + std::to_string(game.found) + " but " + std::to_string(open) + " open cells");
        if (wasplaying && (game.score < lastscore || game.level < lastlevel))
            fault("score or level went down during a game");
        wasplaying = true;
        lastscore = game.score;
        lastlevel = game.level;

        // The handlers cut numbers at different lengths, and which one wrote a label last is not
        // tracked, so each of the four forms is accepted.
        auto texts = [](const char* label, long long value, bool bare) {
            std::vector<std::string> t = {statustext(label, value, 6, 12), statustext(label, value, 10, 16),
                                          statustext(label, value, 3, 9), statustext(label, value, 2, 8)};
            // Drops the last three characters, turning "Score %1" into "Score", the text a new
            // game shows before any points are made.
            if (bare)
                t.push_back(std::string(label).substr(0, std::string(label).size() - 3));
            return t;
        };
        expectlabel(ctl::livlab, texts("Lives %1", game.lives, false));
        expectlabel(ctl::levlab, texts("Level %1", game.level, false));
        expectlabel(ctl::scorlab, texts("Score %1", game.score, game.score == 0));
        if (!w.visible[ctl::Boith])
            fault("Hints hidden during a game");
        if (w.texts[ctl::but1] != "End")
            fault("the Start button does not read End during a game");
    }
};

}  // namespace

// Every handler, in any order, with any answers: the game's state stays whole.
TEST(soak, randomsessionkeepstheinvariants)
{
    // The seed keeps its low 32 bits, so 4294967297 becomes 1. The value printed is the one used.
    const auto seed = static_cast<std::uint32_t>(fromenv("PALIX_SOAK_SEED", 20261216));
    const std::uint64_t events = fromenv("PALIX_SOAK_EVENTS", 200000);
    soak s(seed);
    int games = 0, bestlevel = 0;
    // Stops at the first event with a fault, since later states would only repeat the damage.
    for (std::uint64_t i = 0; i < events && s.faults.empty(); ++i) {
        const bool before = game.playing;
        s.event();
        // Counts the events that go from idle to playing.
        games += !before && game.playing;
        bestlevel = std::max(bestlevel, game.level);
    }
    for (const auto& f : s.faults)
        ADD_FAILURE() << "seed " << seed << ": " << f;
    // The first number is what was asked for, the second what was reached; they differ when a
    // fault cut the session short.
    std::cout << events << " events, " << s.checks << " states checked, " << games << " games, best level "
              << bestlevel << ", seed " << seed << "\n";
    // A session that never plays proves nothing: the random player must get into games.
    EXPECT_GT(games, 0);
}
