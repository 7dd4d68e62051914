// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info screen: help, about or the high-score table, by game.infomode.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <string>

struct TForm3 : vcl::form {
    TForm3();
    vcl::label Lab{*this};
    vcl::label Label1{*this};
    vcl::button Button1{*this};

    void FormActivate();  // builds the page anew
    std::string spokenpage();
};

extern TForm3* Form3;
TForm3* createForm3();
void showinfo();  // shows Form3 modally
