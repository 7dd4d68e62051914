// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tests need one application object for the whole run, on the offscreen platform
// unless the caller chose another.
#include "platform/app.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    vcl::app::init(argc, argv);
    vcl::app::settitle("Palix test");
    return RUN_ALL_TESTS();
}
