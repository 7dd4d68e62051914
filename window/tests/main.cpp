// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the run, on the offscreen platform unless the caller chose another.
#include "platform/app.h"
#include "platform/inside.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    vcl::app::init(argc, argv);
    vcl::app::settitle("Palix 3 for Windows");
    // --inside: every form and box over the main window shown inside it, as on Wayland.
    vcl::inside::setwanted(argc > 1 && std::string(argv[1]) == "--inside");
    return RUN_ALL_TESTS();
}
