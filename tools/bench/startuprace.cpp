// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// startuprace [--limit SECONDS] [--language LOCALE] GAMEFOLDER RUNS PROGRAM... -- YARDSTICK...
// Starts the game and the empty window in turn, RUNS times each, on the current display:
// whole-process CPU and wall time until the first frame (both end there; PALIX_FRAMES=all:
// until every window of the game has shown its first frame), then the peak
// and present resident memory of each left running idle for six seconds. Prints medians and ratios.
// A start that has not reached its first frame within the limit (20 s unless told; a start
// that fails shows a message box and never does) is ended and ends the race with status 1.
// --language runs both in that locale (LANG, nothing else of the locale set).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct sample {
    double wallms = 0, cpums = 0;
};

std::string language;  // the locale both programs start in; empty: as this one's
double limitseconds = 20;

pid_t launch(const std::vector<std::string>& command, const std::string& folder, bool exitatfirstframe)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (!language.empty()) {
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
        setenv("LANG", language.c_str(), 1);
    }
    if (exitatfirstframe) setenv("PALIX_EXIT_AT_FIRST_FRAME", getenv("PALIX_FRAMES") ? getenv("PALIX_FRAMES") : "first", 1);
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

sample tofirstframe(const std::vector<std::string>& command, const std::string& folder)
{
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = launch(command, folder, true);
    int status = 0;
    rusage use{};
    const auto deadline = t0 + std::chrono::duration<double>(limitseconds);
    while (wait4(pid, &status, WNOHANG, &use) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::fprintf(stderr, "%s reached no first frame within %g s: does it start at all here?\n",
                         command[0].c_str(), limitseconds);
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended badly\n", command[0].c_str());
        std::exit(1);
    }
    sample s;
    s.wallms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    s.cpums = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    return s;
}

struct memory {
    double peak = 0, now = 0;  // MB
};

// VmHWM and VmRSS of the program after it has run idle for six seconds.
memory idlememory(const std::vector<std::string>& command, const std::string& folder)
{
    const pid_t pid = launch(command, folder, false);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    memory m;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) m.peak = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmRSS:", 0) == 0) m.now = std::atof(line.c_str() + 6) / 1024;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return m;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int first = 1;
    for (; first + 1 < argc && std::string(argv[first]).starts_with("--"); first += 2) {
        const std::string option = argv[first];
        if (option == "--limit") limitseconds = std::atof(argv[first + 1]);
        else if (option == "--language") language = argv[first + 1];
        else break;
    }
    std::vector<std::string> game, yardstick;
    bool second = false;
    for (int i = first + 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") second = true;
        else (second ? yardstick : game).push_back(argv[i]);
    }
    if (argc < first + 3 || game.empty() || yardstick.empty() || limitseconds <= 0) {
        std::fprintf(stderr, "usage: startuprace [--limit SECONDS] [--language LOCALE] GAMEFOLDER RUNS "
                             "PROGRAM [ARGS...] -- YARDSTICK [ARGS...]\n");
        return 2;
    }
    const std::string folder = argv[first];
    const int runs = std::max(1, std::atoi(argv[first + 1]));
    // Both start in the game folder: a program named from here is found from there too.
    for (std::vector<std::string>* command : {&game, &yardstick}) {
        if (char* absolute = realpath((*command)[0].c_str(), nullptr)) {
            (*command)[0] = absolute;
            std::free(absolute);
        }
    }
    std::vector<double> gamewall, gamecpu, emptywall, emptycpu;
    for (int i = 0; i < runs; ++i) {
        // Alternating, so that a busy moment of the machine weighs on both alike, and each
        // first in turn: the second of a pair starts while the display still tidies up
        // after the first (measured: the same program against itself, 7 % slower second).
        sample g, e;
        if (i % 2 == 0) {
            g = tofirstframe(game, folder);
            e = tofirstframe(yardstick, folder);
        } else {
            e = tofirstframe(yardstick, folder);
            g = tofirstframe(game, folder);
        }
        gamewall.push_back(g.wallms);
        gamecpu.push_back(g.cpums);
        emptywall.push_back(e.wallms);
        emptycpu.push_back(e.cpums);
    }
    const double gw = median(gamewall), gc = median(gamecpu), ew = median(emptywall), ec = median(emptycpu);
    std::printf("first frame, median of %d alternating runs:\n", runs);
    std::printf("  wall  game %.1f ms, empty window %.1f ms, ratio %.3f\n", gw, ew, gw / ew);
    std::printf("  CPU   game %.1f ms, empty window %.1f ms, ratio %.3f\n", gc, ec, gc / ec);
    std::vector<double> gamepeak, emptypeak, gamenow, emptynow;
    for (int i = 0; i < 3; ++i) {
        const memory g = idlememory(game, folder), e = idlememory(yardstick, folder);
        gamepeak.push_back(g.peak);
        gamenow.push_back(g.now);
        emptypeak.push_back(e.peak);
        emptynow.push_back(e.now);
    }
    const double gp = median(gamepeak), ep = median(emptypeak), gn = median(gamenow), en = median(emptynow);
    std::printf("resident memory after 6 s idle, median of 3:\n");
    std::printf("  peak  game %.1f MB, empty window %.1f MB, +%.1f MB\n", gp, ep, gp - ep);
    std::printf("  now   game %.1f MB, empty window %.1f MB, +%.1f MB\n", gn, en, gn - en);
    return 0;
}
