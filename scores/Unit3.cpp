// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Unit3.h"

#include "game/gamestate.h"
#include "game/gamewindow.h"
#include "game/translate.h"
#include "scores/infopages.h"
#include "platform/accessible.h"
#include "platform/textfit.h"

#include <algorithm>
#include <cstdint>

TForm3* Form3 = nullptr;

namespace {

constexpr vcl::tcolor labelback = 0xFF8080;  // RGB(0x80,0x80,0xFF)
constexpr int bigtext = 27;                  // 20 points
constexpr int abouttextsize = 21;            // 16 points

vcl::font windowfont()
{
    return vcl::font{"Arial Greek", bigtext, true, clMaroon};
}

void setlabfont(vcl::label& lab, int height)
{
    vcl::font f = windowfont();
    f.height = height;
    lab.setfont(f);
}

}  // namespace

TForm3::TForm3() : vcl::form(vcl::frame::none)
{
    setclientsize(792, 523);
    setposition(0, 0);
    setcolor(vcl::clBtnFace);
    setfont(windowfont());

    Lab.setfont(windowfont());
    Lab.setcolor(labelback);
    Lab.setposition(16, 8);
    Lab.setmaxwidth(clientwidth() - 2 * Lab.left());  // a page's longest line, with its margins

    Label1.setfont(windowfont());
    Label1.setcolor(labelback);
    Label1.setposition(240, 8);
    Label1.setvisible(false);

    Button1.setfont(windowfont());
    Button1.setbounds(8, 488, 777, 33);
    Button1.settext(translate("forms", "OK"));

    // Any click closes it; Enter and Space reach the focused OK button.
    auto closeit = [this] { close(); };
    onclick = closeit;
    Lab.onclick = closeit;
    Label1.onclick = closeit;
    Button1.onclick = closeit;
    onclose = [this] { setmodalresult(1); };
    onactivate = [this] { FormActivate(); };
}

void TForm3::FormActivate()
{
    setposition(0, 0);
    switch (game.infomode) {
    case 1:
        Label1.setvisible(false);
        setlabfont(Lab, bigtext);
        setcaption(translate("menu", "Help"));
        Lab.settext(helptext());
        break;
    case 2:
        setlabfont(Lab, abouttextsize);
        Label1.setvisible(false);
        setcaption(translate("menu", "About"));
        Lab.settext(abouttext());
        break;
    case 3: {
        setlabfont(Lab, bigtext);
        setcaption(translate("forms", "High Scores"));
        // Long names are shortened so the score column stays on the page beside them,
        // with the page's left margin on its right as well.
        int pointswidth = 0;
        for (int i = 1; i <= 10; ++i) {
            const std::int32_t points = game.hiscores.points[i];
            pointswidth = std::max(pointswidth, vcl::textwidth(Label1.getfont(), std::to_string(points)));
        }
        const int room = clientwidth() - Lab.left() - 1 - pointswidth - Lab.left();
        const scorepage page = scoretexts(game.hiscores, [&](const std::string& line) {
            return vcl::elided(Lab.getfont(), line, room);
        });
        Lab.settext(page.names);
        Label1.settext(page.points);
        Label1.setleft(Lab.left() + Lab.width() + 1);
        Label1.setvisible(true);
        break;
    }
    default:
        break;
    }
    // Drawn texts are nothing to a screen reader: the page is read with its button.
    vcl::accessible::describe(Button1, translate("forms", "OK"), spokenpage());
    Button1.setfocus();
}

// The page as a screen reader reads it, a line at a time: help with the keys after it, the
// table with its points and without its punctuation.
std::string TForm3::spokenpage()
{
    if (Label1.visible()) return spokenscores(game.hiscores);
    std::string page;
    const std::string text = Lab.text();
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text.compare(at, 2, "\r\n") != 0) page += text[at];
        else page += '\n', ++at;
    if (game.infomode == 1) page += "\n" + helpkeys();
    return page;
}

TForm3* createForm3()
{
    Form3 = new TForm3;
    return Form3;
}

void showinfo()
{
    // Activation builds the page again; building it first as well means the window never
    // opens on the previous page, whatever the window system does with activations.
    Form3->FormActivate();
    Form3->showmodal();
}
