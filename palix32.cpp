// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Palix: a pair-matching memory card game.
#include "game/gamestate.h"
#include "game/translate.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/cmdline.h"
#include "platform/gamefolders.h"
#include "platform/identity.h"
#include "platform/language.h"
#include "platform/scale.h"
#include "platform/sound.h"
#include "platform/zoom.h"
#include "scores/choselev.h"
#include "scores/scorefile.h"
#include "scores/takescor.h"
#include "scores/Unit3.h"
#include "window/intro.h"
#include "window/palix.h"

int main(int argc, char** argv)
{
    // The language first: even a wrong argument is told in the player's.
    vcl::language::load();
    // Both before Qt: a wrong argument is told without a display, and Qt reads its scale
    // as it starts.
    vcl::cmdline::check(argc, argv);
    vcl::scale::checkenvironment();
    // Before Qt's accessibility bridge: a hung screen-reader bus must not freeze the start.
    vcl::accessible::checkbus();
    // Where the high scores are kept; a folder that cannot hold them fails the start-up check.
    vcl::enterscoresfolder();
    vcl::app::init(argc, argv);
    vcl::language::applytoqt();
    // Before any window: a signal during the start (a box open, pictures loading) must
    // still end the program through the main window's close handler.
    vcl::app::closeonsignals();
    vcl::cmdline::parse();
    vcl::setidentity();
    vcl::zoom::start({argv, argv + argc});
    vcl::sound::start(vcl::cmdline::isset("mute"));
    vcl::app::settitle(translate("boxes", "Palix 3 for Windows"));
    vcl::app::afterfirstframe(vcl::language::choosefont);
    vcl::app::laytextsafterfirstframe();

    // The main window comes first: closing it ends the program.
    new TForm1;
    vcl::app::setmainform(Form1->self);
    createForm2();
    createForm3();
    createForm4();
    if (!game.startfail)
        createForm5();
    // A display that dies ends the program without the close handler: the table is saved anyway.
    vcl::app::onlostdisplay([] { if (!game.startfail) savescores(); });

    const int status = vcl::app::run();
    vcl::sound::stop();
    return status;
}
