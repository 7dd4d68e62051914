// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/palix.h"

#include "game/gamestate.h"
#include "game/hints.h"
#include "game/play.h"
#include "game/clock.h"
#include "game/startend.h"
#include "game/translate.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/density.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/gamefolders.h"
#include "platform/keyguard.h"
#include "platform/sound.h"
#include "scores/addscore.h"
#include "scores/choselev.h"
#include "scores/infobuttons.h"
#include "scores/scorefile.h"
#include "scores/scoreformat.h"
#include "scores/Unit3.h"
#include "window/hover.h"
#include "window/idle.h"
#include "window/keys.h"
#include "window/scene.h"
#include "window/speech.h"

#include <utility>

TForm1* Form1 = nullptr;

namespace {

constexpr tcolor statuscolour = 0x808040;  // the status labels' teal ground
constexpr int minimumwidth = 800;
// Everything but the background tiles lies within this corner of the window; the bouncing
// logo reaches furthest (to 680 + 133 across, 505 + 105 down). Beyond it the window shows
// only the tiles, and keeps no pixels of its own there.
constexpr int scenewidth = 813, sceneheight = 610;

// The pair and mismatch sounds play unless the player muted them with M: then the screen
// reader says pairs and mismatches in words again.
bool soundsforpairs() { return !vcl::sound::muted(); }

vcl::font boldfont(int height, tcolor colour)
{
    return vcl::font{"MS Sans Serif", height, true, colour};
}

void placetext(vcl::statictext& t, int left, int top, int width, int height, const std::string& text)
{
    t.setbounds(left, top, width, height);
    t.settext(text);
}

void menubutton(vcl::statictext& b, int top, const std::string& text)
{
    placetext(b, 696, top, 105, 41, text);
    b.setfont(boldfont(32, clBlack));
    b.setcolor(clBlue);
    b.setalignment(vcl::alignment::centre);
    b.setsunken(true);
}

void statuslabel(vcl::statictext& t, int left, int top, int width, int height, const std::string& text,
                 int fontheight = 24)
{
    placetext(t, left, top, width, height, text);
    t.setfont(boldfont(fontheight, clLime));
    t.setcolor(statuscolour);
    t.setautosize(true);
    t.setvisible(false);
}

}  // namespace

TForm1::TForm1()
{
    Form1 = this;
    design();
    wire();
    FormCreate();
    self.show();
}

void TForm1::design()
{
    self.setcaption("Palix32");
    self.setfont(boldfont(24, vcl::clWindowText));
    self.setcolor(vcl::clBtnFace);
    self.setplacement(vcl::placement::maximised);
    self.setbackdrop(scenewidth, sceneheight);

    Shape1.setbounds(656, 24, 33, 500);
    Shape1.setcolor(clBlack);
    Shape1.setvisible(false);

    palix.setbounds(680, 272, 122, 122);
    palix.setstretch(true);
    palix.setcursor(vcl::cursorshape::handpoint);

    ozu.setbounds(668, 427, 133, 105);
    ozupicture = vcl::loadresource("ozu.bmp");
    ozupicture.settransparent(true);
    ozupicture = vcl::atdensity(ozupicture, ":/ozu.bmp", vcl::screendensity());
    ozu.setpicture(ozupicture);

    Label1.setbounds(672, 392, 133, 37);
    Label1.setfont(boldfont(32, vcl::clWindowText));
    Label1.setcolor(vcl::clBtnFace);
    Label1.settext("Palix 3");

    //: The menu's buttons and the window's status labels are small: a short word each.
    menubutton(but1, 32, translate("menu", "Start"));
    menubutton(but2, 80, translate("menu", "Help"));
    menubutton(but3, 128, translate("menu", "About"));
    menubutton(but4, 176, translate("menu", "Scores"));
    menubutton(but5, 224, translate("menu", "Exit"));

    statuslabel(scorlab, 8, 544, 74, 33, translate("status", "Score"));
    statuslabel(levlab, 192, 544, 89, 33, filltext(translate("status", "Level %1"), {"1"}));
    //: The heading over the time bar, very narrow: as short as the language allows.
    statuslabel(StaticText1, 656, 0, 40, 20, translate("status", "Time"), 13);
    statuslabel(timlab, 656, 536, 19, 33, "0");
    statuslabel(livlab, 360, 544, 87, 33, filltext(translate("status", "Lives %1"), {"2"}));

    // A status label grows with its number as far as the next one.
    scorlab.setmaxwidth(levlab.left() - scorlab.left() - 8);
    levlab.setmaxwidth(livlab.left() - levlab.left() - 8);
    livlab.setmaxwidth(StaticText1.left() - livlab.left() - 8);

    placetext(Boith, 695, 536, 105, 41, filltext(translate("status", "Hints %1"), {"2"}));
    Boith.setfont(boldfont(29, clBlack));
    Boith.setcolor(clViolet);
    Boith.setalignment(vcl::alignment::centre);
    Boith.setsunken(true);
    Boith.setvisible(false);

    Timer1.setinterval(1000);
    Timer2.setinterval(200);

    for (vcl::statictext* b : {&but1, &but2, &but3, &but4, &but5, &Boith})
        vcl::accessible::makebutton(*b);
    vcl::accessible::describe(scorlab, translate("status", "Score"));
    vcl::accessible::describe(levlab, translate("speech", "Level"));
    vcl::accessible::describe(livlab, translate("speech", "Lives"));
    vcl::accessible::describe(timlab, translate("speech", "Seconds left"));
    vcl::accessible::makeboard(self, translate("speech", "Board"), 5, 4, 130, [](int cell) { return cellname(cell); });
}

// Runs a handler, then tells the screen reader what it changed: a card turned under the
// cursor is read at once, the rest as news; after a box the cursor's card is read again.
void TForm1::spoken(const std::function<void()>& handler)
{
    const snapshot before = takesnapshot();
    const int button = game.curbut;
    const int boxes = boxesshown;
    // A handler inside another (a key that presses a button) shares what was told during it.
    const snapshot* outer = handlerbefore;
    if (!outer) secondcardread = leveltold = false;
    handlerbefore = &before;
    handler();
    handlerbefore = outer;
    setpreviewing(false);
    const news now = newssince(before, soundsforpairs(), leveltold);
    const bool told = secondcardread;
    if (!outer) secondcardread = leveltold = false;
    // A level's start is told by its news; the cursor's card is read at the first key.
    const bool levelstart = game.playing && (!before.playing || game.level != before.level);
    vcl::accessible::updateboard(self, game.playing ? game.cursorcell : 0,
                                 (now.cardturned && !told) || (boxesshown != boxes && !levelstart), levelstart);
    vcl::accessible::announce(self, now.notice);
    if (!game.playing && game.curbut != button)
        vcl::accessible::focusbutton(game.curbut != 0 ? &menubuttonat(game.curbut) : nullptr);
}

vcl::statictext& TForm1::menubuttonat(int n)
{
    vcl::statictext* buttons[] = {&but1, &but2, &but3, &but4, &but5};
    return *buttons[n - 1];
}

void TForm1::wire()
{
    self.onpaint = [this] { FormPaint(); };
    self.onclose = [this] { FormClose(); };
    self.onactivate = [this] { ::FormActivate(*this); };
    self.onkeypress = [this](char key) { spoken([&] { ::FormKeyPress(*this, key); }); };
    self.onkeydown = [this](int key, bool ctrl, bool shift) {
        // The state of play, read out for a player who cannot see the labels.
        if (key == 'S' && !ctrl && !game.logorun) {
            vcl::accessible::announce(self, statusline());
            return true;
        }
        // Sound off and on again, remembered for the next start.
        if (key == 'M' && !ctrl && !game.logorun) {
            vcl::sound::setmuted(!vcl::sound::muted());
            return true;
        }
        if (key == 'W' && !ctrl && game.playing) {
            vcl::accessible::announce(self, cellplace(game.cursorcell) + ".");
            return true;
        }
        bool used = false;
        spoken([&] { used = ::FormKeyDown(*this, key, ctrl, shift, [this](int n) { pressbutton(n); }); });
        return used;
    };
    self.onmousemove = [this](int x, int y) { spoken([&] { ::FormMouseMove(*this, x, y); }); };
    self.onmousedown = [this](vcl::mbutton b, int x, int y) {
        mousebutton button = b == vcl::mbutton::right    ? mousebutton::right
                             : b == vcl::mbutton::middle ? mousebutton::middle
                                                         : mousebutton::left;
        spoken([&] { ::FormMouseDown(*this, button, x, y); });
    };

    for (int n = 1; n <= 5; ++n)
        menubuttonat(n).onmousemove = [this, n](int, int) { ::butMouseMove(*this, n); };
    but1.onclick = [this] { spoken([this] { ::but1Click(*this); }); };
    but2.onclick = [this] { ::infoclick(*this, 1); };
    but3.onclick = [this] { ::infoclick(*this, 2); };
    but4.onclick = [this] { ::infoclick(*this, 3); };
    but5.onclick = [this] { ::but5Click(*this); };
    Boith.onclick = [this] { spoken([this] { ::BoithClick(*this); }); };
    palix.onclick = [this] { ::palixClick(*this); };

    Timer1.ontimer = [this] {
        const bool outer = std::exchange(clockhandler, true);
        spoken([this] { ::Timer1Timer(*this); });
        clockhandler = outer;
    };
    Timer2.ontimer = [this] { ::Timer2Timer(*this); };
}

void TForm1::pressbutton(int n)
{
    if (n >= 1 && n <= 5 && menubuttonat(n).onclick)
        menubuttonat(n).onclick();
}

// The files first, then the screen, then the sheets: the first failure decides. The
// pictures are only read (an installed game's are read-only); the high scores need their
// folder.
bool TForm1::startupcheck()
{
    const auto picture = [](const char* name) { return vcl::freadable(vcl::picturepath(name)); };
    return picture("kal.bmp") && picture("kal2.bmp") && vcl::app::screenwidth() >= minimumwidth &&
           picture("mm.jpg") && picture("mm2.jpg") && picture("mm3.jpg") && vcl::scoresfolderready();
}

void TForm1::FormCreate()
{
    game.startfail = !startupcheck();
    if (game.startfail) {
        hidecontrols();
        return;
    }

    game.logobounce = true;
    game.demofirst = true;
    game.introdone = false;
    game.curbut = 0;
    game.hitok = false;
    game.picbase = 0;
    game.playing = false;
    game.hovercell = 0;
    game.timedec = 6;
    game.pairinc = 20;
    game.infomode = 0;
    game.scoreschanged = false;
    game.demopic = 1;
    game.democell = 1;
    game.score = 100000;
    game.firstload = true;
    game.logorun = false;

    if (game.firstload) {
        decoding = std::make_shared<startedpictures>();
        // A failed start writes nothing: on a first run "scores" is created only once the
        // pictures are decoded, so even shipped ones are decoded first then.
        if (shippedpictures() && !firstrun()) {
            // Known to decode: they are decoded while the splash shows, or at the first draw
            // of a card if that comes sooner, so the splash is on screen without waiting.
            vcl::app::afterfirstframe([later = std::weak_ptr(decoding)] {
                if (auto files = later.lock(); files && !files->files[0].valid())
                    *files = startloadingpictures(vcl::screendensity());
            });
        } else if (!takepictures()) {
            // A damaged picture fails the start like a missing one, before "scores" is touched.
            return;
        }
        vcl::guarded([] { loadscores(); });
    }
    game.firstload = false;
}

// A failed start shows its message over the bare window, none of the game behind it.
void TForm1::hidecontrols()
{
    for (ctl c : {ctl::Shape1, ctl::palix, ctl::ozu, ctl::Label1, ctl::but1, ctl::but2, ctl::but3, ctl::but4,
                  ctl::but5, ctl::scorlab, ctl::levlab, ctl::StaticText1, ctl::timlab, ctl::livlab, ctl::Boith})
        controlof(c).setvisible(false);
}

// Waits for the decoding, starting it if need be, and gives the logo its picture. A picture
// that cannot be used fails the start: false.
bool TForm1::takepictures()
{
    const std::shared_ptr<startedpictures> files = std::move(decoding);
    try {
        if (!files->files[0].valid()) *files = startloadingpictures(vcl::screendensity());
        loaded = loadpictures(*files);
    } catch (const vcl::loaderror& e) {
        game.startfail = true;
        failure = e.what();
        hidecontrols();
        return false;
    }
    palix.setpicture(face(loaded, 4));
    self.setbackdroptile(loaded.bgtile);
    return true;
}

pictureset& TForm1::pictures()
{
    // A shipped file changed while the splash showed: reported at the next paint.
    if (decoding && !takepictures()) self.invalidate();
    return loaded;
}

void TForm1::FormPaint()
{
    pictures();
    if (game.startfail) {
        if (failureshown)
            return;
        failureshown = true;
        if (vcl::app::screenwidth() < minimumwidth)
            vcl::showmessage(translate("boxes", "This game requires 800x600 screen resolution or greater"));
        else if (!failure.empty())
            vcl::showmessage(failure);
        else
            vcl::showmessage(translate("boxes", "Some files are missing..."));
        vcl::app::terminate();
        return;
    }
    paintscene(*this);
}

void TForm1::FormClose()
{
    game.logorun = false;  // a running logo animation ends at its next step
    decoding.reset();      // a decoding still running ends before the program
    // A failed save is shown in the error box; the program still ends, the old file whole.
    if (!game.startfail)
        vcl::guarded([] { savescores(); });
}

vcl::bitmap TForm1::bitmapof(int pic)
{
    switch (pic) {
    case pic_back: return pictures().back;
    case pic_backhi: return pictures().backhi;
    case pic_tile: return pictures().bgtile;
    case pic_ozu: return ozupicture;
    default: return face(pictures(), pic);
    }
}

vcl::control& TForm1::controlof(ctl c)
{
    switch (c) {
    case ctl::Shape1: return Shape1;
    case ctl::palix: return palix;
    case ctl::ozu: return ozu;
    case ctl::Label1: return Label1;
    default: return *textof(c);
    }
}

vcl::statictext* TForm1::textof(ctl c)
{
    switch (c) {
    case ctl::but1: return &but1;
    case ctl::but2: return &but2;
    case ctl::but3: return &but3;
    case ctl::but4: return &but4;
    case ctl::but5: return &but5;
    case ctl::scorlab: return &scorlab;
    case ctl::levlab: return &levlab;
    case ctl::StaticText1: return &StaticText1;
    case ctl::timlab: return &timlab;
    case ctl::livlab: return &livlab;
    case ctl::Boith: return &Boith;
    default: return nullptr;
    }
}

void TForm1::drawpic(int pic, int x, int y) { self.canvas().draw(x, y, bitmapof(pic)); }

void TForm1::willdraw(int first, int last) { decodefaces(pictures(), first, last); }

void TForm1::rectangle(int left, int top, int right, int bottom, tcolor brush)
{
    vcl::canvas& canvas = self.canvas();
    canvas.setbrush(brush);
    canvas.rectangle(left, top, right, bottom);
    canvas.setbrush(clBlack);
}

void TForm1::settext(ctl c, const std::string& text)
{
    if (c == ctl::Label1)
        Label1.settext(text);
    else if (vcl::statictext* t = textof(c))
        t->settext(text);
}

void TForm1::setvisible(ctl c, bool visible) { controlof(c).setvisible(visible); }
void TForm1::setcolor(ctl c, tcolor background) { controlof(c).setcolor(background); }
void TForm1::repaintcontrol(ctl c) { controlof(c).repaint(); }
void TForm1::repaintwindow() { self.repaint(); }

void TForm1::settimer(timerid t, bool enabled)
{
    (t == timerid::Timer1 ? Timer1 : Timer2).setenabled(enabled);
}

bool TForm1::isactive() { return self.active(); }
void TForm1::message(const std::string& text)
{
    ++boxesshown;
    vcl::showmessage(text, boxmannerfor(text));
}

// A box the clock or a level's end opened came without the player's doing. The pause box
// answers the keys of play: P goes on, S and W tell the state and the cursor's place.
vcl::boxmanner TForm1::boxmannerfor(const std::string& text)
{
    vcl::boxmanner manner;
    if (handlerbefore) manner.preface = beforebox(*handlerbefore, soundsforpairs());
    const bool levelcleared = handlerbefore && handlerbefore->playing && game.level > handlerbefore->level;
    manner.unasked = clockhandler || levelcleared;
    if (text == translate("boxes", "Pause")) {
        manner.closekey = 'P';
        manner.spoken = [](int key) {
            if (key == 'S') return statusline();
            if (key == 'W' && game.playing) return cellplace(game.cursorcell) + ".";
            return std::string();
        };
    }
    return manner;
}
bool TForm1::confirm(const std::string& text)
{
    ++boxesshown;
    return vcl::confirm(text);
}
bool TForm1::choosedifficulty()
{
    ++boxesshown;
    return ::choosedifficulty();
}
void TForm1::showinfo()
{
    ++boxesshown;
    ::showinfo();
}
void TForm1::addscore()
{
    ++boxesshown;
    if (scorerank(game.hiscores, game.score) != 0)
        sound(cue::highscore);
    ::addscore();
}
void TForm1::closewindow() { self.close(); }
bool TForm1::closing() { return vcl::app::closing(); }
void TForm1::present() { vcl::app::present(); }
void TForm1::forgetheldkeys() { vcl::keyguard::forgetheld(); }
void TForm1::answerscreenreader()
{
    // Before play the game waits only while the board shows its faces.
    setpreviewing(!game.playing);
    // A new level is told while its faces show, before its clock runs; at once, as no
    // timer runs to join news meanwhile.
    if (!game.playing && handlerbefore && (!handlerbefore->playing || game.level != handlerbefore->level) &&
        game.level >= 1 && game.timeleft == game.timelimit && !leveltold) {
        leveltold = true;
        vcl::accessible::announce(self, levelnews(), true);
    }
    // The look at a mismatched second card: with no sentence to name it, the card under the
    // cursor is read while it still shows its face.
    if (game.playing && game.upcount == 2 && game.clickcell == game.cursorcell && soundsforpairs() &&
        !secondcardread) {
        secondcardread = true;
        vcl::accessible::updateboard(self, game.cursorcell, true);
    }
    vcl::accessible::answerpending();
}
void TForm1::sound(cue c) { vcl::sound::play(c); }
void TForm1::processevents() { vcl::app::processmessages(); }
std::uint32_t TForm1::tickcount() { return vcl::tickcount(); }
int TForm1::random(int n) { return vcl::random(n); }
void TForm1::randomize() { vcl::randomize(); }
int TForm1::screenwidth() { return vcl::app::screenwidth(); }
int TForm1::screenheight() { return vcl::app::screenheight(); }
