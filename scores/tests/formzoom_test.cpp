// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs at the board's zoom, as windows of their own and drawn inside the main
// window (--inside): each scaled as a whole, its controls and text with it.
#include "game/gamestate.h"
#include "platform/app.h"
#include "platform/formimpl.h"
#include "scores/Unit3.h"
#include "scores/choselev.h"
#include "scores/takescor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

struct seen {
    QSize client, edit;
    QPoint at;
    int textpixels = 0;
};

// What f shows once it is up, then closes it.
seen shownat(vcl::form& f, const std::function<void()>& show, vcl::control* text)
{
    seen s;
    std::function<void()> look = [&] {
        if (!f.visible()) {
            QTimer::singleShot(10, look);
            return;
        }
        QWidget* w = f.widget();
        s.client = w->size();
        s.at = w->mapTo(w->window(), QPoint(0, 0)) + (w->isWindow() ? w->pos() : QPoint(0, 0));
        if (text) {
            s.edit = text->d->widget->size();
            s.textpixels = text->d->widget->font().pixelSize();
        }
        f.close();
    };
    QTimer::singleShot(10, look);
    show();
    return s;
}

}  // namespace

// At zoom 2 the name box, the difficulty dialog and the info screen are twice their size,
// their controls and text too; the info screen stays at the top left, over the board.
TEST(zoom, dialogsfollowtheboard)
{
    vcl::form& main = *vcl::app::mainform();
    game = gamestate{};
    game.infomode = 1;
    struct {
        vcl::form& f;
        std::function<void()> show;
        vcl::control* text;
        QSize client;
    } cases[] = {
        {*Form4, [] { askname(); }, &Form4->Edit1, {399, 177}},
        {*Form2, [] { choosedifficulty(); }, &Form2->Button1, {318, 188}},
        {*Form3, [] { showinfo(); }, &Form3->Button1, {792, 523}},
    };
    for (auto& c : cases) {
        const seen one = shownat(c.f, c.show, c.text);
        main.d->setzoom(2);
        const seen two = shownat(c.f, c.show, c.text);
        main.d->setzoom(1);
        const seen again = shownat(c.f, c.show, c.text);
        EXPECT_EQ(one.client, c.client);
        EXPECT_EQ(two.client, c.client * 2);
        EXPECT_EQ(two.edit, one.edit * 2);
        EXPECT_EQ(two.textpixels, one.textpixels * 2);
        EXPECT_EQ(again.client, c.client);
    }
    // The info screen's top left corner stays on the board's.
    main.d->setzoom(2);
    EXPECT_EQ(shownat(*Form3, [] { showinfo(); }, nullptr).at, QPoint(0, 0));
    main.d->setzoom(1);
}
