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
    ~TForm5();

    vcl::form self;
    vcl::timer Timer1;
    vcl::bitmap picture;
    int introticks = 0;
    bool destroyonclose = false;

    void FormCreate();
    void FormPaint();
    void Timer1Timer();
    void FormClose();
};

extern TForm5* Form5;

// The splash as the program shows it: destroyed, picture and surface, once it has closed.
void createForm5();
