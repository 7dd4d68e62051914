// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the full-screen windows: the choice, its factor for a screen, and where it
// is remembered.
#include "platform/zoom.h"
#include "platform/formimpl.h"
#include "platform/settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace vcl::zoom {

namespace {

mode& chosen()
{
    static mode m = mode::one;
    return m;
}

constexpr char settingskey[] = "zoom";

// Remembered where that is safe; otherwise the choice holds for this run only, without a word.
void remember(mode m);

}  // namespace

std::optional<mode> parse(const std::string& text)
{
    if (text == "1") return mode::one;
    if (text == "2") return mode::two;
    if (text == "fit") return mode::fit;
    return std::nullopt;
}

std::string name(mode m)
{
    switch (m) {
    case mode::two: return "2";
    case mode::fit: return "fit";
    case mode::one: break;
    }
    return "1";
}

std::optional<mode> fromarguments(const std::vector<std::string>& arguments)
{
    const std::string option = "--zoom";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a.rfind(option + "=", 0) == 0) return parse(a.substr(option.size() + 1));
        if (a == option && i + 1 < arguments.size()) return parse(arguments[i + 1]);
    }
    return std::nullopt;
}

double factor(mode m, double screenwidth, double screenheight, double pixelratio)
{
    if (screenwidth <= 0 || screenheight <= 0) return 1;
    const double fits = std::min(screenwidth / scenewidth, screenheight / sceneheight);
    // A screen too small in device pixels stays as it is: the game says so at start-up.
    const bool roomy = screenwidth * pixelratio >= scenewidth && screenheight * pixelratio >= sceneheight;
    if (!roomy) return 1;
    const double wanted = m == mode::fit ? fits : m == mode::two ? 2.0 : 1.0;
    return std::min(wanted, fits);
}

mode larger(mode m) { return m == mode::one ? mode::two : mode::fit; }
mode smaller(mode m) { return m == mode::fit ? mode::two : mode::one; }

namespace {

void remember(mode m) { settings::write(settings::path(), settingskey, name(m)); }

}  // namespace

void start(const std::vector<std::string>& arguments)
{
    if (const auto given = fromarguments(arguments)) {
        chosen() = *given;
        remember(*given);
    } else {
        const auto remembered = settings::read(settings::path(), settingskey);
        chosen() = remembered ? parse(*remembered).value_or(mode::one) : mode::one;
    }
}

mode current() { return chosen(); }

void choose(mode m)
{
    chosen() = m;
    remember(m);
}

double currentfactor()
{
    const QSize screen = app::screenlogicalsize();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return factor(chosen(), screen.width(), screen.height(), primary ? primary->devicePixelRatio() : 1.0);
}

}  // namespace vcl::zoom
