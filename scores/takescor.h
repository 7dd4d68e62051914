// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry dialog for a new high score.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>
#include <string>

struct TForm4 : vcl::form {
    TForm4();
    vcl::label Label1{*this};
    vcl::edit Edit1{*this};
    vcl::button Button1{*this};
    bool opening = false;  // the next activation is the dialog coming up
    std::function<void(const std::string&)> onnamechange;  // the text, at every change
};

extern TForm4* Form4;
TForm4* createForm4();
void askname();  // shows Form4 modally; leaves the name in game.playername
