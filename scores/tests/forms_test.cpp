// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamestate.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/inside.h"
#include "scores/Unit3.h"
#include "scores/addscore.h"
#include "scores/choselev.h"
#include "scores/infopages.h"
#include "scores/scorefile.h"
#include "scores/takescor.h"
#include "modalscript.h"
#include "tempfolder.h"

#include "platform/formimpl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The player's next click goes to the main window, which has the activation by then.
void settle()
{
    vcl::form& main = *vcl::app::mainform();
    main.activate();
    for (int i = 0; i < 200 && !main.active(); ++i) {
        vcl::app::processmessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Opens f under the script, each step once f is up.
template <typename Show>
auto withscript(vcl::form& f, std::vector<std::function<void()>> actions, Show show)
{
    modalscript s;
    s.watched = {&f};
    for (auto& a : actions)
        s.steps.push_back([&f, a] {
            if (!f.visible())
                return false;
            a();
            return true;
        });
    s.start();
    auto result = show();
    EXPECT_FALSE(s.forced) << "the dialog did not close";
    return result;
}

}  // namespace

// Each difficulty button stores its preset and ends the dialog with a choice.
TEST(difficulty, buttonsstoretheirpresets)
{
    struct {
        vcl::button& b;
        preset p;
        const char* caption;
    } cases[] = {
        {Form2->Button1, easy, "Easy"},
        {Form2->Button2, medium, "Medium"},
        {Form2->Button3, difficult, "Difficult"},
    };
    for (auto& c : cases) {
        game = gamestate{};
        EXPECT_EQ(c.b.text(), c.caption);
        bool chosen = withscript(*Form2, {[&] { c.b.onclick(); }}, [] { return choosedifficulty(); });
        EXPECT_TRUE(chosen) << c.caption;
        EXPECT_EQ(game.timelimit, c.p.timelimit) << c.caption;
        EXPECT_EQ(game.timedec, c.p.timedec) << c.caption;
        EXPECT_EQ(game.pairinc, c.p.pairinc) << c.caption;
        EXPECT_FALSE(Form2->visible());
    }
}

// Closed by the system's close command, the dialog reports no choice and changes nothing.
TEST(difficulty, closewithoutachoice)
{
    game = gamestate{};
    bool chosen = withscript(*Form2, {[] { Form2->close(); }}, [] { return choosedifficulty(); });
    EXPECT_FALSE(chosen);
    EXPECT_EQ(game.timelimit, 0);
}

// The name dialog over one run: "Cansel" until the first change, then "OK" for good;
// Enter, the close box and the button all leave the box's text as the name.
TEST(namedialog, namesandthebuttoncaption)
{
    game = gamestate{};
    EXPECT_EQ(Form4->Button1.text(), "Cansel");
    EXPECT_EQ(Form4->Edit1.text(), "");

    std::string captionbefore, captionafter;
    withscript(*Form4,
               {[&] {
                   captionbefore = Form4->Button1.text();
                   Form4->Edit1.settext("Ann Lee");
                   captionafter = Form4->Button1.text();
                   Form4->Edit1.onkeypress('\r');
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(captionbefore, "Cansel");
    EXPECT_EQ(captionafter, "OK");
    // A screen reader does not say a button's new name by itself: the game does.
    vcl::form& main = *vcl::app::mainform();
    QElapsedTimer waited;
    waited.start();
    while (vcl::accessible::lastnews(main) != "The button now reads OK." && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(vcl::accessible::lastnews(main), "The button now reads OK.");
    EXPECT_EQ(game.playername, "Ann Lee");
    EXPECT_FALSE(Form4->visible());

    // The second showing keeps the previous name; the close box stores what is typed.
    std::string shown;
    withscript(*Form4,
               {[&] {
                   shown = Form4->Edit1.text();
                   Form4->Edit1.settext("<b>Bob</b>");
                   Form4->close();
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(shown, "Ann Lee");
    EXPECT_EQ(game.playername, "<b>Bob</b>");

    // Emptied again the button stays "OK", and pressing it stores the empty name.
    withscript(*Form4,
               {[] {
                   Form4->Edit1.settext("");
                   Form4->Button1.onclick();
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(Form4->Button1.text(), "OK");
    EXPECT_EQ(game.playername, "");
}

// Switching to another program and back leaves the keyboard focus where the player put it:
// a tabbed-to "Medium" stays under Enter, and a half-typed name is not selected (and so not
// replaced by the next key).
TEST(dialogs, focussurvivesareactivation)
{
    auto awayandback = [](vcl::form& f) {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(f.widget());
    };

    game = gamestate{};
    bool chosen = withscript(*Form2,
                             {[&] {
                                 Form2->Button2.setfocus();
                                 awayandback(*Form2);
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                             }},
                             [] { return choosedifficulty(); });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(game.timelimit, medium.timelimit);

    settle();
    Form4->Edit1.settext("");
    withscript(*Form4,
               {[&] {
                   QTest::keyClicks(QApplication::focusWidget(), "Zo");
                   awayandback(*Form4);
                   QTest::keyClicks(QApplication::focusWidget(), "e");
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(game.playername, "Zoe");

    // The next showing opens with that name selected, so typing replaces it.
    settle();
    withscript(*Form4,
               {[&] {
                   QTest::keyClicks(QApplication::focusWidget(), "Al");
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(game.playername, "Al");
}

// Help, then Scores, then Help: the score column shows only on the scores page, and sits
// one pixel right of the widest name line.
TEST(infoscreen, pagesandthescorecolumn)
{
    game = gamestate{};
    game.hiscores = defaulttable();
    TForm3& f = *Form3;

    game.infomode = 1;
    f.FormActivate();
    EXPECT_EQ(f.Lab.text(), helptext());
    EXPECT_EQ(f.Lab.getfont().height, 27);
    EXPECT_FALSE(f.Label1.visible());

    game.infomode = 3;
    game.hiscores.names[4] = "Someone with a rather long name";
    f.FormActivate();
    scorepage page = scoretexts(game.hiscores);
    EXPECT_EQ(f.Lab.text(), page.names);
    EXPECT_EQ(f.Label1.text(), page.points);
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.Label1.top(), 8);

    vcl::label widest(f);  // the longest line alone, in the same font
    widest.setvisible(false);
    widest.setfont(f.Lab.getfont());
    widest.settext("4) Someone with a rather long name");
    EXPECT_EQ(f.Lab.left(), 16);
    EXPECT_EQ(f.Label1.left(), 16 + widest.width() + 1);

    game.infomode = 2;
    f.FormActivate();
    EXPECT_EQ(f.Lab.text(), abouttext());
    EXPECT_EQ(f.Lab.getfont().height, 21);
    EXPECT_FALSE(f.Label1.visible());

    game.infomode = 1;
    f.FormActivate();
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(f.Lab.getfont().height, 27);
}

// The pages are drawn, which a screen reader cannot read: each is the description of its OK
// button, read as the page opens; help with the keys after it (the page names only 'h'),
// the table a line per place, the points beside the whole name, without the page's
// bracket (read aloud as "right paren").
TEST(infoscreen, pagesarereadwiththeirbutton)
{
    game = gamestate{};
    game.hiscores = defaulttable();
    TForm3& f = *Form3;
    const auto description = [&] { return f.Button1.d->widget->accessibleDescription().toStdString(); };

    game.infomode = 1;
    f.FormActivate();
    std::string help = helptext();
    for (std::size_t at; (at = help.find("\r\n")) != std::string::npos;) help.replace(at, 2, "\n");
    EXPECT_EQ(description(), help + "\n" + helpkeys());
    EXPECT_NE(helpkeys().find("M turns the sounds off and on"), std::string::npos);
    game.infomode = 3;
    game.hiscores.names[2] = "Ann Lee";
    game.hiscores.points[2] = 4321;
    f.FormActivate();
    const std::string table = description();
    EXPECT_NE(table.find("2, Ann Lee, 4321\n"), std::string::npos) << table;
    EXPECT_EQ(table.find(')'), std::string::npos) << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);
}

// The name box says its prompt and the score it is for.
TEST(namedialog, saysitspromptandthescore)
{
    game = gamestate{};
    game.score = 123456;
    std::string name, description;
    withscript(*Form4,
               {[&] {
                   name = Form4->Edit1.d->widget->accessibleName().toStdString();
                   description = Form4->Edit1.d->widget->accessibleDescription().toStdString();
                   Form4->close();
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(name, "Great Score ! Enter your name:");
    EXPECT_EQ(description, "Score 123456");
}

// Showing the info screen builds its page; a click on the text, the column, the
// background or OK closes it.
TEST(infoscreen, everyclickcloses)
{
    game = gamestate{};
    game.hiscores = defaulttable();
    game.infomode = 3;
    TForm3& f = *Form3;
    std::vector<std::function<void()>*> clicks = {&f.onclick, &f.Lab.onclick, &f.Label1.onclick,
                                                 &f.Button1.onclick};
    for (auto* click : clicks) {
        settle();
        f.Lab.settext("");
        int result = withscript(f, {[click] { (*click)(); }}, [&] { return f.showmodal(); });
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(f.Lab.text(), scoretexts(game.hiscores).names);
    }
}

// At game over: a good score asks the name, takes its rank and shows the table; a score
// that beats nothing opens nothing. Two entries in one run are both saved.
TEST(addscore, entriesatgameover)
{
    tempfolder folder;
    game = gamestate{};
    loadscores();

    auto play = [](std::int32_t score, const std::string& name) {
        game.score = score;
        std::string tableshown;
        modalscript s;
        s.watched = {Form4, Form3};
        s.steps.push_back([&] {
            if (!Form4->visible())
                return false;
            Form4->Edit1.settext(name);
            Form4->Edit1.onkeypress('\r');
            return true;
        });
        s.steps.push_back([&] {
            if (!Form3->visible())
                return false;
            tableshown = Form3->Lab.text();
            Form3->Button1.onclick();
            return true;
        });
        s.start();
        addscore();
        EXPECT_FALSE(s.forced);
        return tableshown;
    };

    std::string shown = play(95000, "Kim");
    EXPECT_EQ(game.infomode, 3);
    EXPECT_TRUE(game.scoreschanged);
    EXPECT_NE(shown.find("2) Kim\r\n3) with\r\n"), std::string::npos);
    EXPECT_EQ(game.hiscores.points[2], 95000);
    EXPECT_EQ(game.hiscores.points[10], 20000);  // the old tenth dropped out

    play(20000, "Lou");  // equals the tenth: below it
    EXPECT_EQ(game.hiscores.names[10], "");
    EXPECT_EQ(game.hiscores.points[10], 20000);

    play(20001, "Lou");  // a new tenth
    EXPECT_EQ(game.hiscores.names[10], "Lou");

    savescores();
    game = gamestate{};
    loadscores();
    EXPECT_EQ(game.hiscores.names[2], "Kim");
    EXPECT_EQ(game.hiscores.points[2], 95000);
    EXPECT_EQ(game.hiscores.names[10], "Lou");
    EXPECT_EQ(game.hiscores.points[10], 20001);
}

// Ten names of the longest kind the file stores: each is shortened with "…" to the room
// the score column leaves, so every score stays on the page; the table keeps them whole.
TEST(infoscreen, longnameskeepthescoresonthepage)
{
    game = gamestate{};
    game.hiscores = defaulttable();
    const std::string longest(maxnamebytes, 'W');
    for (int i = 1; i <= 10; ++i)
        game.hiscores.names[i] = longest;
    game.hiscores.points[1] = -2000000000;  // the widest score text there is
    game.infomode = 3;
    TForm3& f = *Form3;
    f.FormActivate();

    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.Label1.text(), scoretexts(game.hiscores).points);
    EXPECT_LE(f.Label1.left() + f.Label1.width(), f.clientwidth());
    EXPECT_GT(f.Label1.left(), f.Lab.left() + f.Lab.width());
    const std::string names = f.Lab.text();
    for (int i = 1; i <= 10; ++i) {
        const std::string start = std::to_string(i) + ") WWW";
        const auto line = names.find(start);
        ASSERT_NE(line, std::string::npos) << i;
        const auto end = names.find("\r\n", line);
        EXPECT_EQ(names.substr(end - 3, 3), "…") << i;
        EXPECT_EQ(game.hiscores.names[i], longest);
    }

    // Short names are shown whole.
    game.hiscores = defaulttable();
    f.FormActivate();
    EXPECT_EQ(f.Lab.text(), scoretexts(game.hiscores).names);
}

// Control characters typed or pasted into the name box are refused: a stored line break
// would split the scores page.
TEST(namedialog, refusescontrolcharacters)
{
    game = gamestate{};
    settle();
    withscript(*Form4,
               {[&] {
                   auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                   ASSERT_NE(box, nullptr);
                   box->selectAll();
                   box->insert("Ann\nBo\tb\x7f");
                   QTest::keyClick(box, Qt::Key_Return);
               }},
               [] { askname(); return 0; });
    EXPECT_EQ(game.playername, "AnnBob");
}

// The program may end while the name box is open (a signal, the desktop session ending):
// the save it makes on the way out already holds the new entry, with the name as typed.
TEST(addscore, saveduringthenameboxkeepstheentry)
{
    tempfolder folder;
    game = gamestate{};
    loadscores();
    game.score = 95000;
    modalscript s;
    s.watched = {Form4, Form3};
    s.steps.push_back([&] {
        if (!Form4->visible())
            return false;
        Form4->Edit1.settext("Kim");
        savescores();  // what the main window's close handler does
        Form4->Edit1.settext("Kim Lee");
        savescores();
        Form4->Edit1.onkeypress('\r');
        return true;
    });
    s.steps.push_back([&] {
        if (!Form3->visible())
            return false;
        Form3->Button1.onclick();
        return true;
    });
    s.start();
    addscore();
    EXPECT_FALSE(s.forced);

    game = gamestate{};
    loadscores();
    EXPECT_EQ(game.hiscores.names[2], "Kim Lee");
    EXPECT_EQ(game.hiscores.points[2], 95000);
    EXPECT_EQ(game.hiscores.names[3], "with");
}

int main(int argc, char** argv)
{
    vcl::app::init(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // --inside: every form and box over the main window shown inside it, as on Wayland.
    vcl::inside::setwanted(argc > 1 && std::string(argv[1]) == "--inside");
    // The game's main window stands behind the dialogs and takes the activation back
    // when one closes.
    vcl::form mainwindow;
    mainwindow.setclientsize(800, 600);
    vcl::app::setmainform(mainwindow);
    mainwindow.show();
    settle();
    createForm2();
    createForm3();
    createForm4();
    return RUN_ALL_TESTS();
}
