// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted stand-in for the main window: it records what the game draws and labels,
// answers its questions from a script and serves a fake clock, so whole games run in
// microseconds and the same way every time.
#pragma once

#include "game/gamewindow.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct fakewindow : gamewindow {
    // What happened, in order: "draw 7 130 0", "message Pause", "timer Timer1 1", ...
    std::vector<std::string> log;
    // The picture last drawn with its corner at each point.
    std::map<std::pair<int, int>, int> drawnat;
    std::map<ctl, std::string> texts;
    std::map<ctl, bool> visible;
    std::map<ctl, tcolor> colours;
    std::map<timerid, bool> timers;

    // Script.
    bool active = true;
    std::deque<bool> answers;        // for confirm(); an empty script answers No
    bool difficultychosen = true;    // choosedifficulty() result
    std::function<void()> ondifficulty;             // runs inside the difficulty dialog
    std::function<void(const std::string&)> onmessage;  // runs inside a message box
    std::function<void()> onaddscore;
    std::function<void()> onshowinfo;
    std::function<void()> onprocessevents;
    std::uint32_t now = 1000;        // the tick counter
    std::uint32_t tickstep = 1;      // milliseconds that pass per read of the counter
    std::mt19937 rng{12345};
    int screenw = 800, screenh = 600;
    bool closed = false;

    static std::string name(ctl c)
    {
        static const char* const names[] = {"Shape1", "palix", "ozu", "Label1", "but1", "but2",
                                            "but3", "but4", "but5", "scorlab", "levlab",
                                            "StaticText1", "timlab", "livlab", "Boith"};
        return names[static_cast<int>(c)];
    }

    // The picture a cell (1..20) shows now, as far as the direct draws tell.
    int cellshows(int cell) const
    {
        auto it = drawnat.find({130 * ((cell - 1) % 5), 130 * ((cell - 1) / 5)});
        return it == drawnat.end() ? 0 : it->second;
    }

    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& e : log)
            n += e.compare(0, prefix.size(), prefix) == 0;
        return n;
    }

    // Faces announced as about to be drawn together, each with the length of log then.
    struct announcement {
        int first, last;
        std::size_t at;
    };
    std::vector<announcement> announced;
    void willdraw(int first, int last) override { announced.push_back({first, last, log.size()}); }

    void drawpic(int pic, int x, int y) override
    {
        drawnat[{x, y}] = pic;
        log.push_back("draw " + std::to_string(pic) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void rectangle(int l, int t, int r, int b, tcolor brush) override
    {
        log.push_back("rect " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) +
                      " " + std::to_string(b) + " " + std::to_string(brush));
    }
    void settext(ctl c, const std::string& text) override
    {
        texts[c] = text;
        log.push_back("text " + name(c) + " " + text);
    }
    void setvisible(ctl c, bool on) override
    {
        visible[c] = on;
        log.push_back("visible " + name(c) + " " + std::to_string(on));
    }
    void setcolor(ctl c, tcolor colour) override
    {
        colours[c] = colour;
        log.push_back("colour " + name(c) + " " + std::to_string(colour));
    }
    void repaintcontrol(ctl c) override { log.push_back("repaint " + name(c)); }
    void repaintwindow() override { log.push_back("repaintwindow"); }
    void settimer(timerid t, bool on) override
    {
        timers[t] = on;
        log.push_back(std::string("timer ") + (t == timerid::Timer1 ? "Timer1 " : "Timer2 ") +
                      std::to_string(on));
    }
    bool isactive() override { return active; }
    void message(const std::string& text) override
    {
        log.push_back("message " + text);
        if (onmessage)
            onmessage(text);
    }
    bool confirm(const std::string& text) override
    {
        log.push_back("confirm " + text);
        bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    bool choosedifficulty() override
    {
        log.push_back("difficulty");
        if (ondifficulty)
            ondifficulty();
        return difficultychosen;
    }
    void showinfo() override
    {
        log.push_back("info");
        if (onshowinfo)
            onshowinfo();
    }
    void addscore() override
    {
        log.push_back("addscore");
        if (onaddscore)
            onaddscore();
    }
    void closewindow() override
    {
        closed = true;
        log.push_back("close");
    }
    bool closing() override { return closed; }
    std::vector<std::size_t> presented;  // the log's length at each present()
    void present() override { presented.push_back(log.size()); }
    std::vector<std::string> sounds;       // the cues' names, in order
    std::vector<std::size_t> soundsat;     // the log's length at each
    void sound(cue c) override
    {
        sounds.push_back(cuename(c));
        soundsat.push_back(log.size());
    }
    void forgetheldkeys() override {}
    void answerscreenreader() override {}
    void processevents() override
    {
        if (onprocessevents)
            onprocessevents();
    }
    std::uint32_t tickcount() override
    {
        std::uint32_t t = now;
        now += tickstep;
        return t;
    }
    int random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    void randomize() override { log.push_back("randomize"); }
    int screenwidth() override { return screenw; }
    int screenheight() override { return screenh; }
};
