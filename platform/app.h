// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the system services around it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

class form;

namespace app {

void init(int& argc, char** argv);  // before any form
void settitle(const std::string& title);
std::string title();
int run();               // the event loop, until the main form closes or terminate
void processmessages();  // handle what is pending, then return
void terminate();        // end the event loop without the main form's close handler
bool closing();          // the main form has closed, terminate was asked for, or a signal came
// What the forms have drawn is on the screen when this returns. Draws are shown at once
// where the window system takes every frame as it comes (X11); on Wayland those made
// within one pass of the event loop go out together, and a busy wait presents them first.
void present();
void setmainform(form& f);
form* mainform();

int screenwidth();
int screenheight();
void setscreensize(int width, int height);  // tests: pretend another screen

// What must not be lost (the high-score table) when the display connection breaks during
// play and Qt ends the program without the main form's close handler: save runs once then.
void onlostdisplay(std::function<void()> save);

// Closing the main form on SIGTERM, SIGINT, SIGHUP and at the end of the desktop session.
void closeonsignals();

// Runs task from the event loop once every shown form has painted its first frame (at
// once, through the loop, if that has happened): work the player does not see yet waits
// until there is something on screen.
void afterfirstframe(std::function<void()> task);

// From now on the texts of the controls made are measured, and self-sizing ones sized, only
// where their size is asked for, or else once the first frame is on screen: starting the
// font system costs more than all the windows cost without it, and nothing is seen of them
// before then.
void laytextsafterfirstframe();

}  // namespace app

std::uint32_t tickcount();  // milliseconds from an arbitrary start, wrapping at 2^32
int random(int n);          // uniform in 0..n-1
void randomize();           // re-seed from the clock

// Runs an event handler; an exception that escapes it is shown in the error box.
void guarded(const std::function<void()>& handler);

}  // namespace vcl
