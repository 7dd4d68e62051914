// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line through QCommandLineParser, so --help, --version and their texts are
// the ones every Qt program has.
#include "platform/cmdline.h"
#include "game/translate.h"
#include "platform/language.h"
#include "platform/qtbridge.h"
#include "platform/zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vcl::cmdline {

namespace {

// The game's own options, one a line: names, description, and a value name if it takes one.
QList<QCommandLineOption> gameoptions()
{
    return {
        QCommandLineOption(QStringList{"zoom"},
                           qtext(translate("commandline",
                                           "Show the game at the desktop's scale (1), twice that (2), or as large as "
                                           "the screen allows (fit); remembered for the next start.")),
                           "1|2|fit"),
        QCommandLineOption(QStringList{"mute"},
                           qtext(translate("commandline", "Start without sound (M turns it on again)."))),
    };
}

// The one set of options, for the check before Qt and for the parser after it.
void describe(QCommandLineParser& p)
{
    // The launcher's name, not the game binary's, in the help, version and error texts.
    QCoreApplication::setApplicationName("palix");
    QCoreApplication::setApplicationVersion(PALIX_VERSION);
    p.setApplicationDescription(
        qtext(translate("commandline", "Palix, a memory game: find the pairs of pictures before the time runs out.")));
    p.addOptions(gameoptions());
    p.addHelpOption();
    p.addVersionOption();
}

QCommandLineParser& parser()
{
    static QCommandLineParser p;
    return p;
}

[[noreturn]] void usageerror(const QString& text)
{
    const std::string name = QCoreApplication::applicationName().toStdString();
    std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), qPrintable(text),
                 filltext(translate("commandline", "Try '%1 --help' for more information."), {name}).c_str());
    std::exit(2);
}

bool printing(const QCommandLineParser& p)
{
    return p.isSet("help") || p.isSet("help-all") || p.isSet("version");
}

// What is wrong with the arguments, empty when nothing is. Asked for the help or the
// version, the program prints it whatever else follows; a mistake in the options themselves
// still comes first.
QString mistake(QCommandLineParser& p, const QStringList& arguments)
{
    if (!p.parse(arguments)) return p.errorText();
    if (printing(p)) return {};
    if (!p.positionalArguments().isEmpty())
        return qtext(filltext(translate("commandline", "unexpected argument '%1'"), {p.positionalArguments().first().toStdString()}));
    for (const QString& zoom : p.values("zoom"))
        if (!zoom::parse(zoom.toStdString()))
            return qtext(filltext(translate("commandline", "Invalid value '%1' for '--zoom': use 1, 2 or fit."), {zoom.toStdString()}));
    return {};
}

// Qt's own options, which QApplication takes out of the arguments before the game sees
// them: those of QCoreApplication, QGuiApplication and QApplication and those of the X11
// platform, each with one dash or two. They are left out of the judging before Qt and after
// it alike, whatever the platform, so both come to the same verdict: on the minimal platform
// of --help, say, an X11 option is still Qt's.
struct qtoption {
    const char* name;
    bool value;   // takes the next argument
    bool equals;  // or one after '='
};
constexpr qtoption qtoptions[] = {
    {"platform", true, false},      {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},        {"qwindowgeometry", true, false},    {"geometry", true, false},
    {"qwindowicon", true, false},   {"icon", true, false},               {"qwindowtitle", true, false},
    {"title", true, false},         {"session", true, false},            {"style", true, true},
    {"stylesheet", true, true},     {"qmljsdebugger", true, true},       {"display", true, false},
    {"name", true, false},          {"visual", true, false},             {"reverse", false, false},
    {"testability", false, false},  {"widgetcount", false, false},       {"nograb", false, false},
    {"dograb", false, false},       {"qdevel", false, false},            {"qdebug", false, false},
};

QStringList withoutqtoptions(const QStringList& arguments)
{
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        bool qts = false;
        if (a.startsWith('-')) {
            const QString name = a.mid(a.startsWith("--") ? 2 : 1);
            for (const qtoption& o : qtoptions) {
                if (name == QLatin1String(o.name)) {
                    qts = true;
                    if (o.value) ++i;  // and its value
                } else {
                    qts = o.equals && name.startsWith(QLatin1String(o.name) + '=');
                }
                if (qts) break;
            }
        }
        if (!qts) left << a;
    }
    return left;
}

}  // namespace

void check(int argc, char** argv)
{
    QCommandLineParser p;
    describe(p);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString wrong = mistake(p, withoutqtoptions(arguments));
    if (!wrong.isEmpty()) {
        // The parser's own words (an unknown option) are Qt's, which it says in the player's
        // language only once it runs: a core application needs no display.
        QCoreApplication core(argc, argv);
        language::applytoqt();
        usageerror(mistake(p, withoutqtoptions(arguments)));
    }
    if (p.isSet("help") || p.isSet("version")) {
        // Answered before any display platform starts: nothing but the answer is printed
        // (Qt's platforms would warn about and make a runtime folder, say).
        QCoreApplication core(argc, argv);
        language::applytoqt();
        if (p.isSet("help")) p.showHelp(0);
        p.showVersion();
    }
    // Qt's own options are listed by the full application only.
    if (printing(p)) qputenv("QT_QPA_PLATFORM", "minimal");
}

void parse()
{
    QCommandLineParser& p = parser();
    describe(p);
    const QStringList arguments = withoutqtoptions(QCoreApplication::arguments());
    const QString wrong = mistake(p, arguments);
    if (!wrong.isEmpty()) usageerror(wrong);
    if (p.isSet("help")) p.showHelp(0);
    if (p.isSet("version")) p.showVersion();
    // The help with Qt's own options: only the parser's full run prints it, and ends there.
    if (p.isSet("help-all")) p.process(arguments);
}

bool isset(const std::string& name) { return parser().isSet(QString::fromStdString(name)); }

std::string value(const std::string& name) { return parser().value(QString::fromStdString(name)).toStdString(); }

}  // namespace vcl::cmdline
