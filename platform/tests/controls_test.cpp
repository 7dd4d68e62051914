// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"
#include "platform/app.h"
#include "platform/formimpl.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace vcl;
using namespace palixtest;

// Shape, logo and label are drawn after the paint handler in creation order, and hiding one
// repaints the background where it was (the time bar's shape at game end).
TEST(Controls, GraphicControlsPaintAfterHandlerInCreationOrder)
{
    paintedform w(white);
    shape first(w.f), second(w.f);
    first.setbounds(0, 0, 50, 50);
    first.setcolor(red);
    second.setbounds(25, 25, 50, 50);
    second.setcolor(blue);
    w.showandpaint();
    EXPECT_EQ(onscreen(w.f, 10, 10), red);
    EXPECT_EQ(onscreen(w.f, 30, 30), blue);  // the later one on top
    EXPECT_EQ(onscreen(w.f, 60, 60), blue);
    EXPECT_EQ(onscreen(w.f, 100, 100), white);

    const int before = w.paints;
    second.setvisible(false);
    waituntil([&] { return w.paints > before; });
    EXPECT_EQ(onscreen(w.f, 30, 30), red);
    EXPECT_EQ(onscreen(w.f, 60, 60), white);
}

// Direct draws go over graphic controls (the logo trail) until the next repaint, which
// touches only the control's own rectangle.
TEST(Controls, DirectDrawCoversGraphicControlUntilRepaint)
{
    paintedform w(white);
    shape s(w.f);
    s.setbounds(10, 10, 30, 30);
    s.setcolor(red);
    w.showandpaint();
    w.f.canvas().setbrush(green);
    w.f.canvas().fillrect(rect{0, 0, 50, 50});
    EXPECT_EQ(onscreen(w.f, 20, 20), green);
    s.repaint();
    EXPECT_EQ(onscreen(w.f, 20, 20), red);
    EXPECT_EQ(onscreen(w.f, 45, 45), green);  // outside the control: still the direct draw
}

namespace {

// Shows the form, then draws red straight onto it, under its controls along the top.
void showwithdrawunder(paintedform& w)
{
    w.showandpaint();
    settle();
    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{10, 10, 190, 60});
    settle();
}

}  // namespace

// Qt paints a windowed control over the form's pixels: a button drawn again (hover, focus)
// keeps its rounded corners over the board as they were, and a static text hidden shows
// what was drawn beneath it while it was up, the direct draws too.
TEST(Controls, WindowedControlsKeepTheFormsPixelsBeneathThem)
{
    paintedform w(blue);
    button b(w.f);
    b.setbounds(20, 20, 80, 30);
    b.settext("Hints");
    statictext t(w.f);
    t.setbounds(120, 20, 60, 30);
    t.settext("Start");
    t.setcolor(white);
    showwithdrawunder(w);
    QWidget* window = w.f.widget();
    const auto around = [&] { return window->screen()->grabWindow(window->winId(), 18, 18, 84, 34).toImage(); };
    const QImage before = around();
    EXPECT_EQ(onscreen(w.f, 19, 19), red);
    for (int i = 0; i < 6; ++i) b.repaint();
    settle();
    EXPECT_TRUE(around() == before) << "the button drawn again changed the pixels around it";

    const int paints = w.paints;
    t.setvisible(false);
    settle();
    EXPECT_EQ(onscreen(w.f, 150, 35), red);
    EXPECT_EQ(w.paints, paints);  // no paint handler needed
}

// A static text that sizes itself to a shorter text (the score) uncovers part of where it
// was: that part shows what the form held beneath it at once, then what its paint handler
// paints there.
TEST(Controls, ShrunkStaticTextUncoversTheFormsPixels)
{
    paintedform w(blue);
    statictext t(w.f);
    t.setbounds(20, 20, 100, 30);
    t.setautosize(true);
    t.settext("A long score text");
    t.setcolor(white);
    showwithdrawunder(w);
    const int paints = w.paints;
    const int right = t.left() + t.width() - 3;
    t.settext("1");
    ASSERT_LT(t.left() + t.width(), right);
    // A draw elsewhere brings everything waiting on screen, before any paint handler.
    w.f.canvas().setbrush(green);
    w.f.canvas().fillrect(rect{150, 80, 160, 90});
    EXPECT_EQ(w.paints, paints);
    EXPECT_EQ(onscreen(w.f, right, 30), red);
    waituntil([&] { return w.paints > paints; });
    EXPECT_EQ(onscreen(w.f, right, 30), blue);
}

// The info screen places a column one pixel right of a label, so its size must follow its
// text at once; a player's name with markup is shown as typed.
TEST(Controls, LabelSizesToItsTextAsTypedAtOnce)
{
    form f;
    font big;
    big.height = 24;
    f.setfont(big);
    label l(f);
    l.setbounds(10, 20, 5, 5);
    const QFontMetrics metrics(QFont("Liberation Sans"));
    l.settext("<b>Ann</b>");
    QFont q("Liberation Sans");
    q.setPixelSize(24);
    const QFontMetrics m24(q);
    EXPECT_EQ(l.width(), m24.horizontalAdvance("<b>Ann</b>"));
    EXPECT_EQ(l.height(), m24.height());
    EXPECT_EQ(l.left(), 10);

    l.settext("short\r\nthe longest line\rmid");
    EXPECT_EQ(l.width(), m24.horizontalAdvance("the longest line"));
    EXPECT_EQ(l.height(), 3 * m24.height());
}

// The score column ends every line, the tenth included, with a break: a break at the very
// end starts no line of its own, so no empty band shows below the table.
TEST(Controls, LabelEndingInABreakIsAsTallAsItsLines)
{
    form f;
    label l(f);
    QFont q("Liberation Sans");
    q.setPixelSize(11);
    const QFontMetrics m(q);
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"100000\r\n90000\r\n", 2}, {"a\r\n\r\n", 2}, {"\r\n", 1}, {"a\r\nb", 2}};
    for (const auto& c : cases) {
        l.settext(c.text);
        EXPECT_EQ(l.height(), c.lines * m.height()) << c.text;
    }
}

// Static texts show names literally too, and a lone CR is a line break there as well.
TEST(Controls, StaticTextIsPlain)
{
    form f;
    statictext t(f);
    t.settext("<i>Bob</i>\rsecond");
    auto* q = f.widget()->findChild<QLabel*>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->textFormat(), Qt::PlainText);
    EXPECT_EQ(q->text(), QString("<i>Bob</i>\nsecond"));
    EXPECT_EQ(t.text(), "<i>Bob</i>\rsecond");
}

// A graphic control takes its own clicks and moves, so the form's handlers do not see them.
TEST(Controls, GraphicControlOwnsItsMouseEvents)
{
    paintedform w(white);
    image logo(w.f);
    logo.setbounds(10, 10, 40, 40);
    w.showandpaint();
    int logoclicks = 0, formpresses = 0, formclicks = 0;
    std::vector<QPoint> formmoves;
    logo.onclick = [&] { ++logoclicks; };
    w.f.onmousedown = [&](mbutton, int, int) { ++formpresses; };
    w.f.onclick = [&] { ++formclicks; };
    w.f.onmousemove = [&](int x, int y) { formmoves.emplace_back(x, y); };

    QWidget* surface = w.f.widget();
    QTest::mouseClick(surface->childAt(20, 20), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(logoclicks, 1);
    EXPECT_EQ(formpresses, 0);
    QTest::mouseMove(surface, QPoint(30, 30));
    QTest::mouseMove(surface, QPoint(100, 90));
    settle();
    EXPECT_EQ(std::count(formmoves.begin(), formmoves.end(), QPoint(30, 30)), 0);
    EXPECT_EQ(std::count(formmoves.begin(), formmoves.end(), QPoint(100, 90)), 1);

    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(100, 90));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(formpresses, 2);
    EXPECT_EQ(formclicks, 1);  // the right button presses but does not click
    EXPECT_EQ(logoclicks, 1);
}

// The name box reports every change of its text and lets the dialog see keys first.
TEST(Controls, EditReportsChangesAndKeys)
{
    paintedform w(white);
    edit box(w.f);
    box.setbounds(10, 10, 100, 20);
    w.showandpaint();
    int changes = 0;
    std::string keys;
    box.onchange = [&] { ++changes; };
    box.onkeypress = [&](char c) { keys += c + std::string(box.text()); };
    box.settext("Ann");
    EXPECT_EQ(changes, 1);
    box.setfocus();
    QTest::keyClick(w.f.widget()->focusWidget(), 'B');
    EXPECT_EQ(keys, "BAnn");  // seen before the box took it
    EXPECT_EQ(box.text(), "B");  // setfocus selected all, so the key replaced it
    EXPECT_EQ(changes, 2);
}

// Texts made while they wait for the first frame come out as if laid out at once: a size
// asked for is the text's own at once, the rest is laid out once the form shows its frame;
// the name box, made then, works as ever.
TEST(Controls, TextsWaitingForTheFirstFrameComeOutAsIfLaidOutAtOnce)
{
    struct texts {
        statictext grown, fixed;  // sizing itself; too long for its frame
        label asked;
        explicit texts(form& f) : grown(f), fixed(f), asked(f)
        {
            font bold;
            bold.height = 32;
            bold.bold = true;
            for (statictext* t : {&grown, &fixed}) {
                t->setbounds(10, 10, 105, 41);
                t->settext("Scores");
                t->setfont(bold);
            }
            grown.setautosize(true);
            asked.setfont(bold);
            asked.settext("Palix 3");
        }
    };
    paintedform w(white, 300, 200);
    texts atonce(w.f);
    app::laytextsafterfirstframe();
    texts waiting(w.f);
    edit box(w.f);
    box.setbounds(10, 100, 120, 21);
    int changes = 0;
    box.onchange = [&] { ++changes; };

    EXPECT_EQ(waiting.asked.width(), atonce.asked.width());
    EXPECT_EQ(waiting.asked.height(), atonce.asked.height());
    EXPECT_NE(waiting.fixed.d->widget->font(), atonce.fixed.d->widget->font());  // not yet
    EXPECT_EQ(box.d->widget, nullptr);

    w.showandpaint();
    settle();
    EXPECT_EQ(waiting.fixed.d->widget->font(), atonce.fixed.d->widget->font());
    EXPECT_LT(waiting.fixed.d->widget->font().stretch(), 100);  // condensed to fit
    EXPECT_EQ(waiting.grown.width(), atonce.grown.width());
    EXPECT_EQ(waiting.grown.d->widget->font(), atonce.grown.d->widget->font());
    ASSERT_NE(box.d->widget, nullptr);
    EXPECT_TRUE(box.d->widget->isVisible());
    EXPECT_EQ(box.d->widget->geometry(), QRect(10, 100, 120, 21));
    box.settext("Ann");
    EXPECT_EQ(box.text(), "Ann");
    EXPECT_EQ(changes, 1);
}

// Players' names are UTF-8: what is typed or read from the scores file comes back byte for byte.
TEST(Controls, TextsAreUtf8BothWays)
{
    paintedform w(white);
    edit box(w.f);
    statictext caption(w.f);
    box.setbounds(10, 10, 100, 20);
    w.showandpaint();
    const std::string name = "Zoë Ωμέγα 🐘";
    box.settext(name);
    EXPECT_EQ(box.text(), name);
    caption.settext(name);
    auto* shown = w.f.widget()->findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QString::fromUtf8(name.c_str()));
    box.setfocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é€"));
    QApplication::sendEvent(w.f.widget()->focusWidget(), &typed);
    EXPECT_EQ(box.text(), "é€");
}
