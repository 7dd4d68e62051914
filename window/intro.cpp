// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/intro.h"

#include "game/gamestate.h"
#include "platform/app.h"
#include "platform/density.h"

TForm5* Form5 = nullptr;

namespace {
constexpr vcl::tcolor black = 0x000000;
}

TForm5::TForm5()
{
    Form5 = this;
    self.setcolor(black);
    self.setplacement(vcl::placement::maximised);
    // Painted whole by its handler, never drawn on directly: no full-screen copy of it.
    self.setkeepspixels(false);
    self.setinsidemain(true);
    self.onpaint = [this] { FormPaint(); };
    self.onclick = [this] { self.close(); };
    self.onkeypress = [this](char) { self.close(); };
    self.onclose = [this] { FormClose(); };
    Timer1.ontimer = [this] { Timer1Timer(); };
    FormCreate();
    Timer1.setinterval(1000);
    Timer1.setenabled(true);
    self.show();
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

void createForm5()
{
    auto* splash = new TForm5;
    splash->destroyonclose = true;
}

void TForm5::FormCreate()
{
    introticks = 0;
    // Without its picture the splash still opens, black, and closes as usual.
    vcl::guarded([this] { picture = vcl::atdensity(vcl::loadjpeg("intro.jpg"), "intro.jpg", vcl::screendensity()); });
}

void TForm5::FormPaint()
{
    vcl::canvas& canvas = self.canvas();
    canvas.setbrush(black);
    canvas.fillrect({0, 0, self.clientwidth(), self.clientheight()});
    if (!picture.empty())
        canvas.draw(100, 155, picture);
}

void TForm5::Timer1Timer()
{
    ++introticks;
    if (introticks > 2)
        self.close();
}

void TForm5::FormClose()
{
    game.introdone = true;
    Timer1.setenabled(false);
    // Shown once: nothing of it needs to stay.
    picture = vcl::bitmap();
    if (destroyonclose)
        self.release([this] { delete this; });
    // The main window is active again: its activation starts the attract animation.
    if (vcl::form* main = vcl::app::mainform())
        main->activate();
}
