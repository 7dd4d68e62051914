// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty dialog, shown at every game start.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

struct TForm2 : vcl::form {
    TForm2();
    vcl::button Button1{*this};
    vcl::button Button2{*this};
    vcl::button Button3{*this};
};

extern TForm2* Form2;
TForm2* createForm2();
bool choosedifficulty();  // shows Form2; false when it was closed without a choice
