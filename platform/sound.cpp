// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through libpulse's sample cache, the library opened at run time from the sound
// thread: it and its two dozen dependencies stay off the start-up path, and a system
// without it plays silently. Chosen over OpenAL Soft (15 MB more, a mixing thread always
// awake, 70 ms to the output) and Qt's QSoundEffect by the probes in tools/bench/soundprobes;
// in the game (tools/bench/sound.sh) it costs some 2 MB resident and one sleeping thread, and
// a play is answered by the server about half a millisecond after the game asks for it.
#include "platform/sound.h"

#include "game/cue.h"
#include "platform/app.h"
#include "platform/settings.h"
#include "platform/wav.h"

#include <QResource>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A static library's resources are linked in only when named (outside any namespace).
static void initsounds() { Q_INIT_RESOURCE(sounds); }

namespace vcl::sound {

namespace {

constexpr int count = cuecount;
const char* name(int sound) { return cuename(static_cast<cue>(sound)); }
// Its name in the server's sample cache: the game's own among other programs' samples.
std::string samplename(int sound) { return std::string("palix-") + name(sound); }
constexpr const char* settingskey = "mute";
constexpr int maxqueued = 16;       // plays asked for and not yet handed over
constexpr int maxunanswered = 8;    // handed over, the server's answer still to come
constexpr double retryseconds = 5;  // after a lost or refused connection

double monotonic()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// libpulse's functions, found with dlsym.
struct library {
#define PALIX_PA(f) decltype(&::f) f = nullptr;
#define PALIX_PA_ALL                                                                                   \
    PALIX_PA(pa_threaded_mainloop_new)                                                                 \
    PALIX_PA(pa_threaded_mainloop_start) PALIX_PA(pa_threaded_mainloop_stop)                           \
    PALIX_PA(pa_threaded_mainloop_get_api) PALIX_PA(pa_proplist_new) PALIX_PA(pa_proplist_sets)        \
    PALIX_PA(pa_context_new_with_proplist) PALIX_PA(pa_context_set_state_callback)                     \
    PALIX_PA(pa_context_connect) PALIX_PA(pa_context_get_state) PALIX_PA(pa_context_unref)             \
    PALIX_PA(pa_context_play_sample_with_proplist) PALIX_PA(pa_stream_new_with_proplist)               \
    PALIX_PA(pa_stream_set_state_callback) PALIX_PA(pa_stream_set_write_callback)                      \
    PALIX_PA(pa_stream_connect_upload) PALIX_PA(pa_stream_write) PALIX_PA(pa_stream_finish_upload)     \
    PALIX_PA(pa_stream_get_state) PALIX_PA(pa_stream_unref) PALIX_PA(pa_operation_unref)
    PALIX_PA_ALL
#undef PALIX_PA

    bool open()
    {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        bool all = true;
#define PALIX_PA(f) all = all && (f = reinterpret_cast<decltype(f)>(dlsym(handle, #f))) != nullptr;
        PALIX_PA_ALL
#undef PALIX_PA
        return all;
    }
};

struct request {
    int sound;
    double asked;
};

struct upload {
    int sound;
    std::size_t sent = 0;
};

// Shared by the game's thread and the sound thread; never freed, so the sound thread may
// run on while the program ends.
struct state {
    int wake = -1;  // an eventfd: the game's thread rings it after queueing a play
    std::mutex lock;  // guards queue only, held for a push or a swap
    std::vector<request> queue;
    pcm sounds[count];
    std::FILE* log = nullptr;
    std::thread starter;

    // Sound thread only.
    library pa;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_proplist* props = nullptr;
    bool uploaded[count] = {};
    int unanswered = 0;
    double lastattempt = 0;
};

state* st = nullptr;
std::atomic<bool> mutedflag{false};  // the player's choice; other threads may ask it too

void note(int sound, double asked, double answered)
{
    if (!st->log)
        return;
    if (answered > 0)
        std::fprintf(st->log, "%s %.6f %.6f\n", name(sound), asked, answered);
    else
        std::fprintf(st->log, "%s %.6f -\n", name(sound), asked);
    std::fflush(st->log);
}

void uploadall();

void connect()
{
    library& pa = st->pa;
    st->lastattempt = monotonic();
    std::fill(std::begin(st->uploaded), std::end(st->uploaded), false);
    st->context = pa.pa_context_new_with_proplist(pa.pa_threaded_mainloop_get_api(st->loop), "Palix", st->props);
    if (!st->context)
        return;
    pa.pa_context_set_state_callback(
        st->context,
        [](pa_context* c, void*) {
            const pa_context_state_t s = st->pa.pa_context_get_state(c);
            if (s == PA_CONTEXT_READY) {
                uploadall();
            } else if (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED) {
                // Gone (or never there): dropped here, tried again at a later play.
                st->pa.pa_context_unref(c);
                if (st->context == c)
                    st->context = nullptr;
                st->unanswered = 0;
            }
        },
        nullptr);
    // Never start a server of our own: no server, no sound.
    // A refusal may already have gone through the callback above, which let the context go.
    pa_context* c = st->context;
    if (pa.pa_context_connect(c, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && st->context == c) {
        pa.pa_context_unref(c);
        st->context = nullptr;
    }
}

// Each sound into the server's sample cache, under a name of the game's own.
void uploadall()
{
    library& pa = st->pa;
    for (int i = 0; i < count; ++i) {
        const pcm& s = st->sounds[i];
        if (!s.data)
            continue;
        const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(s.rate), static_cast<std::uint8_t>(s.channels)};
        pa_stream* stream = pa.pa_stream_new_with_proplist(st->context, samplename(i).c_str(),
                                                           &format, nullptr, st->props);
        if (!stream)
            continue;
        auto* u = new upload{i};
        pa.pa_stream_set_write_callback(
            stream,
            [](pa_stream* str, std::size_t n, void* data) {
                auto* up = static_cast<upload*>(data);
                const pcm& snd = st->sounds[up->sound];
                n = std::min(n, snd.size - up->sent);
                if (n > 0 && st->pa.pa_stream_write(str, snd.data + up->sent, n, nullptr, 0, PA_SEEK_RELATIVE) == 0)
                    up->sent += n;
                if (up->sent == snd.size) {
                    st->pa.pa_stream_set_write_callback(str, nullptr, nullptr);
                    st->pa.pa_stream_finish_upload(str);
                }
            },
            u);
        pa.pa_stream_set_state_callback(
            stream,
            [](pa_stream* str, void* data) {
                auto* up = static_cast<upload*>(data);
                const pa_stream_state_t now = st->pa.pa_stream_get_state(str);
                if (now != PA_STREAM_TERMINATED && now != PA_STREAM_FAILED)
                    return;
                st->uploaded[up->sound] = now == PA_STREAM_TERMINATED;
                st->pa.pa_stream_set_state_callback(str, nullptr, nullptr);
                st->pa.pa_stream_unref(str);
                delete up;
            },
            u);
        if (pa.pa_stream_connect_upload(stream, s.size) < 0) {
            pa.pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa.pa_stream_unref(stream);
            delete u;
        }
    }
}

struct answerwait {
    int sound;
    double asked;
};

// On the sound thread, when the game has rung: hands over what it queued.
void handover(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*)
{
    std::uint64_t rings;
    if (read(fd, &rings, sizeof rings) < 0) {}
    std::vector<request> asked;
    {
        std::lock_guard<std::mutex> hold(st->lock);
        asked.swap(st->queue);
    }
    library& pa = st->pa;
    const bool ready = st->context && pa.pa_context_get_state(st->context) == PA_CONTEXT_READY;
    if (!st->context && monotonic() - st->lastattempt > retryseconds)
        connect();
    for (const request& r : asked) {
        if (!ready || !st->uploaded[r.sound] || st->unanswered >= maxunanswered) {
            note(r.sound, r.asked, 0);
            continue;
        }
        ++st->unanswered;
        pa_operation* o = pa.pa_context_play_sample_with_proplist(
            st->context, samplename(r.sound).c_str(), nullptr, PA_VOLUME_NORM, st->props,
            [](pa_context*, std::uint32_t played, void* data) {
                auto* a = static_cast<answerwait*>(data);
                note(a->sound, a->asked, played != PA_INVALID_INDEX ? monotonic() : 0);
                if (st->unanswered > 0)
                    --st->unanswered;
                delete a;
            },
            new answerwait{r.sound, r.asked});
        if (o)
            pa.pa_operation_unref(o);
    }
}

// Without a runtime folder libpulse keeps one of its own in the player's config folder and
// makes every missing folder on the way there, a missing home included: the game never makes
// a player's home, so it stays silent rather than let that happen.
bool leaveshomealone()
{
    const auto folder = [](const char* path) {
        struct stat s;
        return path && path[0] == '/' && stat(path, &s) == 0 && S_ISDIR(s.st_mode);
    };
    if (folder(std::getenv("XDG_RUNTIME_DIR")))
        return true;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return folder(config);
    if (const char* home = std::getenv("HOME"); home && *home)
        return folder(home);
    passwd entry;
    passwd* found = nullptr;
    char text[4096];
    return getpwuid_r(getuid(), &entry, text, sizeof text, &found) == 0 && found && folder(found->pw_dir);
}

// The sound thread's start: the library, the loop and the connection. The loop then runs
// on a thread of libpulse's own, asleep until the game rings or the server speaks.
void begin()
{
    library& pa = st->pa;
    if (!leaveshomealone() || !pa.open())
        return;
    st->loop = pa.pa_threaded_mainloop_new();
    if (!st->loop)
        return;
    // Named as the game, so the desktop's mixer shows whose sounds these are.
    st->props = pa.pa_proplist_new();
    pa.pa_proplist_sets(st->props, PA_PROP_APPLICATION_NAME, "Palix");
    pa.pa_proplist_sets(st->props, PA_PROP_APPLICATION_ID, "io.github.palix.Palix");
    pa.pa_proplist_sets(st->props, PA_PROP_APPLICATION_ICON_NAME, "io.github.palix.Palix");
    pa.pa_proplist_sets(st->props, PA_PROP_MEDIA_ROLE, "game");
    pa_mainloop_api* api = pa.pa_threaded_mainloop_get_api(st->loop);
    api->io_new(api, st->wake, PA_IO_EVENT_INPUT, handover, nullptr);
    connect();
    if (pa.pa_threaded_mainloop_start(st->loop) < 0)
        st->loop = nullptr;
}

// After the first frame, on the game's thread: the sounds from the program's resources
// (uncompressed, so no copy), then the thread that connects.
void connectlater()
{
    initsounds();
    for (int i = 0; i < count; ++i) {
        const QResource file(QString(":/sounds/") + name(i) + ".wav");
        if (file.compressionAlgorithm() != QResource::NoCompression)
            continue;
        if (const auto s = readwav(reinterpret_cast<const char*>(file.data()), static_cast<std::size_t>(file.size())))
            st->sounds[i] = *s;
    }
    st->starter = std::thread(begin);
}

}  // namespace

void start(bool mutedbyoption)
{
    if (st)
        return;
    st = new state;
    const auto remembered = settings::read(settings::path(), settingskey);
    mutedflag = mutedbyoption || remembered == "true";
    st->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (const char* log = std::getenv("PALIX_SOUND_LOG"); log && *log)
        st->log = std::fopen(log, "ae");
    if (st->wake >= 0)
        app::afterfirstframe(connectlater);
}

void play(cue c)
{
    if (!st || mutedflag || st->wake < 0)
        return;
    const int sound = static_cast<int>(c);
    {
        std::lock_guard<std::mutex> hold(st->lock);
        if (st->queue.size() >= maxqueued)
            return;
        st->queue.push_back({sound, monotonic()});
    }
    const std::uint64_t one = 1;
    if (write(st->wake, &one, sizeof one) < 0) {}
}

bool muted() { return mutedflag; }

void setmuted(bool on)
{
    mutedflag = on;
    settings::write(settings::path(), settingskey, on ? "true" : "false");
}

void stop()
{
    if (!st)
        return;
    if (st->starter.joinable())
        st->starter.join();
    if (st->loop)
        st->pa.pa_threaded_mainloop_stop(st->loop);
}

}  // namespace vcl::sound
