// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: Qt's standard --help and --version, and the game's own options.
#pragma once

#include <string>

namespace vcl::cmdline {

// Before app::init, so without a screen: ends the program with status 2 and a message on
// stderr at an option it does not know, a value it does not take or an argument it does
// not want. Qt's own options (-platform, -style, -reverse ...) are left to Qt. Asked for
// its help or its version, the program needs no screen either, so both print from a
// terminal without a display.
void check(int argc, char** argv);

// Reads the program's arguments, after app::init. Prints the help or the version and ends
// the program with status 0 when asked; ends it with status 2 and a message on stderr at
// what check would refuse.
void parse();

bool isset(const std::string& name);       // was the option given?
std::string value(const std::string& name);  // its value, empty when not given

}  // namespace vcl::cmdline
