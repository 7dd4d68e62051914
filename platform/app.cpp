// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: event loop, title, screen size, the main form whose close
// ends the program, signals, tick counter, random numbers and the error boundary.
#include "platform/app.h"
#include "game/translate.h"
#include "platform/dialogs.h"
#include "platform/formimpl.h"
#include "platform/keyguard.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QScreen>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <csignal>
#include <ctime>
#include <random>
#include <vector>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace vcl {

namespace {

struct appstate {
    QApplication* qt = nullptr;
    std::string title;
    form* mainform = nullptr;
    bool ending = false;    // terminate: no more paints, the loop ends
    bool quitting = false;  // the loop is asked to end: run returns at once
    bool running = false;   // inside run's event loop
    int screenwidth = 0, screenheight = 0;  // 0: the real screen's
    int signalpipe[2] = {-1, -1};
    std::function<void()> lostdisplay;  // what must still be saved if the display dies
};

appstate& state()
{
    static appstate s;
    return s;
}

std::mt19937& generator()
{
    static std::mt19937 g;
    return g;
}

// Set by a signal until the loop has handled it: a busy wait ends early for it.
volatile std::sig_atomic_t signalpending = 0;

void onsignal(int)
{
    signalpending = 1;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(state().signalpipe[1], &byte, 1);
}

void closemainform()
{
    if (form* f = state().mainform) f->close();
}

// Qt's own start-up messages, held while the application is made: when no display opens,
// the player reads one line saying so instead of Qt's advice to reinstall.
struct heldmessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<heldmessage>& heldmessages()
{
    static std::vector<heldmessage> held;
    return held;
}

// The game draws with the processor alone, yet Qt's Wayland plugin would load EGL and the
// graphics driver for its windows all the same: some 50 MB resident that nothing uses. It
// is told to load no GPU buffer integration, unless the player chose one.
constexpr const char* bufferintegration = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
bool nobufferintegration = false;

void choosebufferintegration()
{
    if (qEnvironmentVariableIsSet(bufferintegration)) return;
    qputenv(bufferintegration, "none");
    nobufferintegration = true;
}

// Qt's word that the integration the game declined is not there: no news to the player.
bool declinedintegration(const QString& text)
{
    return nobufferintegration && (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
                                   text.startsWith(QLatin1String("Available client buffer integrations")));
}

QtMessageHandler beforequiet = nullptr;

void quietdeclined(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!declinedintegration(text) && beforequiet) beforequiet(type, context, text);
}

void whilestarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt would abort (a core dump) right after this: the program ends here instead.
        std::fputs("palix: no display could be opened (check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)\n",
                   stderr);
        ::_exit(1);
    }
    if (!declinedintegration(text)) heldmessages().push_back({type, QByteArray(context.category), text});
}

void savebeforelostdisplay();

// Qt's Wayland plugin says that the connection broke, then ends the program at once with
// _exit, which runs no exit handler: the save must happen before this returns. The message
// may come from Qt's thread that reads the compositor: the save then runs on the game's
// thread, which is waiting in its event loop, and this waits for it a short while.
QtMessageHandler beforewatch = nullptr;

void watchforlostdisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (beforewatch) beforewatch(type, context, text);
    if (!text.startsWith(QLatin1String("The Wayland connection "))) return;
    if (QThread::currentThread() == qApp->thread()) {
        savebeforelostdisplay();
        return;
    }
    QSemaphore saved;
    QMetaObject::invokeMethod(qApp, [&saved] {
        savebeforelostdisplay();
        saved.release();
    }, Qt::QueuedConnection);
    (void)saved.tryAcquire(1, 2000);
}

// Runs the pending save once, and only while the game is being played: after the event
// loop the main form's close handler has done it, and a test's process never played.
void savebeforelostdisplay()
{
    appstate& s = state();
    if (!s.running || !s.lostdisplay) return;
    const std::function<void()> task = std::move(s.lostdisplay);
    s.lostdisplay = nullptr;
    try {
        task();
    } catch (const std::exception& e) {
        // No box can be shown without a display.
        std::fprintf(stderr, "palix: %s\n", e.what());
    } catch (...) {
    }
}

}  // namespace

namespace app {

void init(int& argc, char** argv)
{
    if (state().qt) return;
    choosebufferintegration();
    const QtMessageHandler before = qInstallMessageHandler(whilestarting);
    state().qt = new QApplication(argc, argv);
    beforequiet = before;
    qInstallMessageHandler(quietdeclined);
    for (const heldmessage& m : heldmessages())
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    heldmessages().clear();
    QApplication::setQuitOnLastWindowClosed(false);
    keyguard::install();
}

void settitle(const std::string& title) { state().title = title; }
std::string title() { return state().title; }

int run()
{
    appstate& s = state();
    int result = 0;
    if (!s.quitting) {
        s.running = true;
        // The picture files were decoded and cut during start-up: what they left free in
        // the heap goes back to the system rather than staying resident all game long.
        malloc_trim(0);
        result = QApplication::exec();
        s.running = false;
    }
    // Ready for another run: tests start the program more than once in one process.
    s.quitting = false;
    s.ending = false;
    return result;
}

void processmessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void terminate()
{
    state().ending = true;
    state().quitting = true;
    // Queued, so that asking during a paint handler only ends the loop after it.
    QMetaObject::invokeMethod(
        qApp, [] { if (state().ending) endloop(); }, Qt::QueuedConnection);
}

bool ending() { return state().ending; }

bool closing() { return state().ending || state().quitting || signalpending != 0; }

void endloop()
{
    state().quitting = true;
    // Outside run (before it, or in tests) exit would end the next nested loop instead.
    if (state().running) QCoreApplication::exit(0);
}

void setmainform(form& f) { state().mainform = &f; }
form* mainform() { return state().mainform; }
void forgetmainform() { state().mainform = nullptr; }

QSize screenlogicalsize()
{
    if (state().screenwidth > 0) return QSize(state().screenwidth, state().screenheight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// The screen in game pixels: larger than the desktop's when the game is zoomed out.
int screenwidth() { return int(std::ceil(screenlogicalsize().width() / zoom::currentfactor())); }
int screenheight() { return int(std::ceil(screenlogicalsize().height() / zoom::currentfactor())); }

void setscreensize(int width, int height)
{
    state().screenwidth = width;
    state().screenheight = height;
}

bool screensizeoverridden() { return state().screenwidth > 0; }

void onlostdisplay(std::function<void()> save)
{
    state().lostdisplay = std::move(save);
    // Qt's X11 plugin ends the program with exit(1) when the server goes away; its Wayland
    // plugin says so first, then ends it with _exit.
    static const bool hooked = [] {
        beforewatch = qInstallMessageHandler(watchforlostdisplay);
        return std::atexit(savebeforelostdisplay) == 0;
    }();
    (void)hooked;
}

void closeonsignals()
{
    appstate& s = state();
    if (s.signalpipe[0] >= 0) return;
    // A signal handler may only write a byte; the loop reads it and closes the form.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s.signalpipe) != 0) return;
    auto* notifier = new QSocketNotifier(s.signalpipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        [[maybe_unused]] const auto n = ::read(state().signalpipe[0], &byte, 1);
        appstate& st = state();
        if (st.mainform) guarded(closemainform);
        else st.quitting = true;  // not yet made: the loop will not start
        signalpending = 0;
        // At start-up, before the event loop runs, a box may be open: the program is
        // ending, so its nested loops end too.
        if (!st.running && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
#if QT_CONFIG(sessionmanager)
    // The desktop session is ending: save as a normal close would.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { guarded(closemainform); });
#endif
}

}  // namespace app

std::uint32_t tickcount()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
    return std::uint32_t(ms);
}

int random(int n)
{
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

void randomize()
{
    timeval now {};
    ::gettimeofday(&now, nullptr);
    generator().seed(std::uint32_t(std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_usec) / 1000u));
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        showerror(e.what());
    } catch (...) {
        showerror(translate("errors", "Unknown error"));
    }
}

}  // namespace vcl
