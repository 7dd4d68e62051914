// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/takescor.h"

#include "game/gamestate.h"
#include "game/translate.h"
#include "platform/accessible.h"

TForm4* Form4 = nullptr;

namespace {

std::string withoutcontrols(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            kept += c;
    return kept;
}

}  // namespace

TForm4::TForm4() : vcl::form(vcl::frame::dialog)
{
    setcaption(translate("forms", "High Scores"));
    setclientsize(399, 177);
    setplacement(vcl::placement::screencentre);

    vcl::font big;
    big.height = 24;
    big.bold = true;
    Label1.setfont(big);
    Label1.setbounds(16, 16, 359, 29);
    Label1.setmaxwidth(clientwidth() - 2 * Label1.left());
    Label1.settext(translate("forms", "Great Score ! Enter your name:"));

    Edit1.setbounds(48, 64, 297, 21);
    Button1.setbounds(152, 120, 81, 25);
    //: The name box's button until a name is typed (spelt so on purpose in English): Cancel.
    Button1.settext(translate("forms", "Cansel"));

    // From the first change on the button reads OK, for the rest of the run.
    Edit1.onchange = [this] {
        // A screen reader does not tell a button's new name: said once, when it changes.
        if (Button1.text() != translate("forms", "OK"))
            vcl::accessible::announce(filltext(translate("speech", "The button now reads %1."), {translate("forms", "OK")}));
        Button1.settext(translate("forms", "OK"));
        // Control characters (a pasted line break) would split the line on the scores page.
        const std::string typed = Edit1.text();
        const std::string kept = withoutcontrols(typed);
        if (kept != typed) {
            Edit1.settext(kept);  // comes back here with the text clean
            return;
        }
        if (onnamechange)
            onnamechange(typed);
    };
    Edit1.onkeypress = [this](char key) {
        if (key == '\r') {
            setmodalresult(1);
            game.playername = Edit1.text();
        }
    };
    Button1.onclick = [this] { setmodalresult(1); };
    // However it closes, the name is what the box holds then.
    onclose = [this] {
        setmodalresult(1);
        game.playername = Edit1.text();
    };
    // The box takes the focus, its text selected, as the dialog comes up; coming back from
    // another program leaves the focus and the selection as the player left them.
    onactivate = [this] {
        if (!opening)
            return;
        opening = false;
        Edit1.setfocus();
    };
}

TForm4* createForm4()
{
    Form4 = new TForm4;
    return Form4;
}

void askname()
{
    vcl::accessible::describe(Form4->Edit1, Form4->Label1.text(), filltext(translate("status", "Score %1"), {std::to_string(game.score)}));
    Form4->Edit1.setfocus();
    Form4->opening = true;
    Form4->showmodal();
    Form4->opening = false;
    // The close handler stores the name; setting the modal result alone may end the
    // loop without it, so take the box's text here as well.
    game.playername = Form4->Edit1.text();
}
