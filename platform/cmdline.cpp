// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line through QCommandLineParser, so --help, --version and their texts are
// the ones every Qt program has.
#include "platform/cmdline.h"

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
                           "Show the game at the desktop's scale (1), twice that (2), or as large as "
                           "the screen allows (fit); remembered for the next start.",
                           "1|2|fit"),
    };
}

QCommandLineParser& parser()
{
    static QCommandLineParser p;
    return p;
}

[[noreturn]] void usageerror(const QString& text)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(text),
                 qPrintable(QCoreApplication::applicationName()));
    std::exit(2);
}

}  // namespace

void withoutscreen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version") {
            qputenv("QT_QPA_PLATFORM", "minimal");
            return;
        }
    }
}

void parse()
{
    // The launcher's name, not the game binary's, in the help and version texts.
    QCoreApplication::setApplicationName("palix");
    QCoreApplication::setApplicationVersion(PALIX_VERSION);

    QCommandLineParser& p = parser();
    p.setApplicationDescription("Palix, a memory game: find the pairs of pictures before the time runs out.");
    p.addOptions(gameoptions());
    const QCommandLineOption help = p.addHelpOption();
    const QCommandLineOption version = p.addVersionOption();

    if (!p.parse(QCoreApplication::arguments())) usageerror(p.errorText());
    if (p.isSet(help)) p.showHelp(0);
    if (p.isSet(version)) p.showVersion();
    if (!p.positionalArguments().isEmpty())
        usageerror(QString("unexpected argument '%1'").arg(p.positionalArguments().first()));
}

bool isset(const std::string& name) { return parser().isSet(QString::fromStdString(name)); }

std::string value(const std::string& name) { return parser().value(QString::fromStdString(name)).toStdString(); }

}  // namespace vcl::cmdline
