// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader's buses, asked once before Qt's accessibility bridge connects to them.
// The bridge waits for their answers without a limit worth the name (25 s a call), so a
// desktop whose accessibility stack hangs would hold the game's window back for minutes.
// The questions are asked in a child process that is killed when it takes too long.
#include "platform/accessible.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vcl::accessible {

namespace {

// The whole check: long enough for a loaded desktop, short enough that a hung one is not
// noticed as a frozen game.
constexpr int deadlinems = 1000;

// Calls as the bridge does; false only when the call got no answer at all.
bool answers(const QDBusConnection& bus, const QDBusMessage& call, QDBusMessage* reply = nullptr)
{
    const QDBusMessage r = bus.call(call, QDBus::Block, deadlinems);
    if (reply) *reply = r;
    return !(r.type() == QDBusMessage::ErrorMessage && r.errorName() == "org.freedesktop.DBus.Error.NoReply");
}

// In the child: asks what the bridge will ask, in its order. True when every question
// came back, or the bridge will find nothing to ask (no accessibility bus at all).
bool stackanswers()
{
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "palix-busprobe");
        if (!session.isConnected()) return true;
        const auto owned = session.interface()->isServiceRegistered("org.a11y.Bus");
        if (!owned.isValid()) return owned.error().type() != QDBusError::NoReply;
        if (!owned.value()) return true;
        auto status = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
        status << QString("org.a11y.Status") << QString("IsEnabled");
        if (!answers(session, status)) return false;
        QDBusMessage reply;
        if (!answers(session, QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"), &reply))
            return false;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return true;
        address = reply.arguments().first().toString();
    }
    // A bus that refuses at once costs nothing; one that accepts and then stays silent
    // holds this connect until the deadline.
    const QDBusConnection a11y = QDBusConnection::connectToBus(address, "palix-busprobe-a11y");
    if (!a11y.isConnected()) return true;
    // The registry, which the bridge tells of the game and of each key before acting on it.
    return answers(a11y, QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                                        "org.a11y.atspi.Registry", "GetRegisteredEvents"));
}

[[noreturn]] void childprobe(int resultfd)
{
    // Qt's own complaints about a broken bus are the child's, not the player's.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    static int argc = 1;
    static char name[] = "palix-busprobe";
    static char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const char ok = stackanswers() ? 1 : 0;
    [[maybe_unused]] const auto n = ::write(resultfd, &ok, 1);
    ::_exit(0);
}

// True when the child said the stack answers within the deadline.
bool waitforchild(pid_t child, int resultfd)
{
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::milliseconds(deadlinems);
    char ok = 0;
    bool answered = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - clock::now()).count();
        if (left <= 0) break;
        pollfd p {resultfd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR) continue;
        if (r == 1) answered = ::read(resultfd, &ok, 1) == 1;
        break;
    }
    if (!answered) ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    return answered && ok == 1;
}

}  // namespace

void checkbus()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        childprobe(fds[1]);
    }
    ::close(fds[1]);
    const bool ok = child > 0 && waitforchild(child, fds[0]);
    ::close(fds[0]);
    if (ok || child < 0) return;
    // The bridge takes this address over every other and fails on it at once: the game
    // plays without the screen reader rather than waiting for it.
    ::setenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null/palix-no-screen-reader", 1);
    std::fputs("palix: the accessibility bus does not answer: playing without the screen reader\n", stderr);
}

}  // namespace vcl::accessible
