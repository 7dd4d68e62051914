// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The intro splash: black, full screen, the intro picture, gone after three seconds or at
// a click or key.
#pragma once

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/timer.h"

struct TForm5 {
    TForm5();  // shown at once, over the main window

    vcl::form self;
    vcl::timer Timer1;
    vcl::bitmap picture;
    int introticks = 0;

    void FormCreate();
    void FormPaint();
    void Timer1Timer();
    void FormClose();
};

extern TForm5* Form5;
