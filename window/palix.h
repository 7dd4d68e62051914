// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board, the time bar, the menu and the status labels. It gives the
// rules their window (drawing, labels, timers, boxes) and hands its events to them.
#pragma once

#include "game/gamewindow.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "window/pictures.h"
#include "window/speech.h"

#include <functional>
#include <memory>
#include <string>

struct TForm1 final : gamewindow {
    TForm1();  // lays out the window, runs FormCreate and shows it

    vcl::form self;
    // Created in this order, which is also the order the graphic ones are drawn in.
    vcl::shape Shape1{self};
    vcl::image palix{self};
    vcl::image ozu{self};
    vcl::label Label1{self};
    vcl::statictext but1{self}, but2{self}, but3{self}, but4{self}, but5{self};
    vcl::statictext scorlab{self}, levlab{self}, StaticText1{self}, timlab{self}, livlab{self};
    vcl::statictext Boith{self};
    vcl::timer Timer1, Timer2;

    vcl::bitmap ozupicture;
    std::string failure;  // why the start-up check failed, when a picture could not be used

    void FormCreate();
    void FormPaint();
    void FormClose();
    void pressbutton(int n);  // as a click on menu button n (1..5)
    void spoken(const std::function<void()>& handler);
    vcl::statictext& menubuttonat(int n);  // 1..5, Start to Exit
    int boxesshown = 0;  // boxes the game has opened, to read the cursor's card after one
    // The cards, backs and tile, waiting for their decoding if it has not ended.
    pictureset& pictures();

    // gamewindow
    void drawpic(int pic, int x, int y) override;
    void willdraw(int first, int last) override;
    void rectangle(int left, int top, int right, int bottom, tcolor brush) override;
    void settext(ctl c, const std::string& text) override;
    void setvisible(ctl c, bool visible) override;
    void setcolor(ctl c, tcolor background) override;
    void repaintcontrol(ctl c) override;
    void repaintwindow() override;
    void settimer(timerid t, bool enabled) override;
    bool isactive() override;
    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool choosedifficulty() override;
    void showinfo() override;
    void addscore() override;
    void closewindow() override;
    bool closing() override;
    void present() override;
    void forgetheldkeys() override;
    void answerscreenreader() override;
    void sound(cue c) override;
    void processevents() override;
    std::uint32_t tickcount() override;
    int random(int n) override;
    void randomize() override;
    int screenwidth() override;
    int screenheight() override;

private:
    // The state before the innermost handler now running, while one runs; whether it is
    // the clock's, whose boxes the player did not ask for.
    const snapshot* handlerbefore = nullptr;
    bool clockhandler = false;
    bool secondcardread = false;  // the second card's face told during the look at it
    bool leveltold = false;       // the new level told during its preview
    vcl::boxmanner boxmannerfor(const std::string& text);
    void design();
    void wire();
    bool startupcheck();
    vcl::control& controlof(ctl c);
    vcl::statictext* textof(ctl c);
    vcl::bitmap bitmapof(int pic);
    bool takepictures();
    void hidecontrols();
    bool failureshown = false;
    pictureset loaded;
    // Decoding not yet taken into loaded; shared with the task that starts it after the
    // first frame, which finds it gone once taken.
    std::shared_ptr<startedpictures> decoding;
};

extern TForm1* Form1;
