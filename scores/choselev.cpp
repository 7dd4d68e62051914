// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/choselev.h"

#include "game/gamestate.h"
#include "game/translate.h"

TForm2* Form2 = nullptr;

namespace {

void setup(TForm2& f, vcl::button& b, int top, const std::string& caption, const preset& p)
{
    b.setbounds(72, top, 153, 25);
    b.settext(caption);
    b.setcursor(vcl::cursorshape::handpoint);
    b.onclick = [&f, p] {
        choosepreset(p);
        f.setmodalresult(1);
    };
}

}  // namespace

TForm2::TForm2() : vcl::form(vcl::frame::dialognoclose)
{
    //: The title of the box that asks for the difficulty (spelt so on purpose in English).
    setcaption(translate("forms", "Chose difficulty"));
    setclientsize(318, 188);
    setplacement(vcl::placement::screencentre);
    // Created in tab order.
    setup(*this, Button1, 40, translate("forms", "Easy"), easy);
    setup(*this, Button2, 72, translate("forms", "Medium"), medium);
    setup(*this, Button3, 104, translate("forms", "Difficult"), difficult);
}

TForm2* createForm2()
{
    Form2 = new TForm2;
    return Form2;
}

bool choosedifficulty()
{
    Form2->Button1.setfocus();
    return Form2->showmodal() == 1;
}
