// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader's buses, asked once before Qt's accessibility bridge connects to them.
// The bridge waits for their answers without a limit worth the name (25 s a call), so a
// desktop whose accessibility stack hangs would hold the game's window back for minutes.
// The questions are asked in a child process that is killed when it takes too long, with
// libdbus itself (loaded already, under Qt's D-Bus): a Qt application in the child would
// cost the start-up more than all the questions.
#include "platform/accessible.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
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

DBusMessage* methodcall(const char* service, const char* path, const char* interface, const char* method)
{
    return dbus_message_new_method_call(service, path, interface, method);
}

// Sends call (and lets go of it) as the bridge does; false only when it got no answer at
// all. The answer, an error's included, is *reply's to let go of; null for an error.
bool answers(DBusConnection* bus, DBusMessage* call, DBusMessage** reply = nullptr)
{
    if (!call) return true;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* r = dbus_connection_send_with_reply_and_block(bus, call, deadlinems, &error);
    dbus_message_unref(call);
    const bool silent = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY);
    dbus_error_free(&error);
    if (reply) *reply = r;
    else if (r) dbus_message_unref(r);
    return !silent;
}

// The string or boolean a reply carries first (a property's comes in a variant).
template <typename value>
bool firstarg(DBusMessage* reply, int type, value& out)
{
    DBusMessageIter it;
    if (!reply || !dbus_message_iter_init(reply, &it)) return false;
    if (dbus_message_iter_get_arg_type(&it) != type) return false;
    dbus_message_iter_get_basic(&it, &out);
    return true;
}

// In the child: asks what the bridge will ask, in its order. True when every question
// came back, or the bridge will find nothing to ask (no accessibility bus at all).
bool stackanswers()
{
    DBusError error;
    dbus_error_init(&error);
    const char* given = std::getenv("AT_SPI_BUS_ADDRESS");
    std::string address = given ? given : "";
    if (address.empty()) {
        DBusConnection* session = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        if (!session) return true;
        // A bus that goes away is an answer too, not this process's end.
        dbus_connection_set_exit_on_disconnect(session, false);
        DBusMessage* call = methodcall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner");
        const char* launcher = "org.a11y.Bus";
        if (call) dbus_message_append_args(call, DBUS_TYPE_STRING, &launcher, DBUS_TYPE_INVALID);
        DBusMessage* reply = nullptr;
        if (!answers(session, call, &reply)) return false;
        dbus_bool_t owned = false;
        const bool known = firstarg(reply, DBUS_TYPE_BOOLEAN, owned);
        if (reply) dbus_message_unref(reply);
        if (!known || !owned) return true;
        call = methodcall("org.a11y.Bus", "/org/a11y/bus", DBUS_INTERFACE_PROPERTIES, "Get");
        const char* interface = "org.a11y.Status";
        const char* property = "IsEnabled";
        if (call) dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
        if (!answers(session, call)) return false;
        if (!answers(session, methodcall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"), &reply))
            return false;
        const char* text = nullptr;
        const bool told = firstarg(reply, DBUS_TYPE_STRING, text) && text && *text;
        if (told) address = text;
        if (reply) dbus_message_unref(reply);
        if (!told) return true;
    }
    // A bus that refuses at once costs nothing; one that accepts and then stays silent
    // holds this connect until the deadline.
    DBusConnection* a11y = dbus_connection_open_private(address.c_str(), &error);
    if (!a11y || !dbus_bus_register(a11y, &error)) return true;
    // The registry, which the bridge tells of the game and of each key before acting on it.
    return answers(a11y, methodcall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                    "GetRegisteredEvents"));
}

[[noreturn]] void childprobe(int resultfd)
{
    // A broken bus's complaints are the child's, not the player's.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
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
