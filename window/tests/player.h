// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the part of the player in every modal window, from a timer inside their loops:
// picks a difficulty, reads and dismisses the message boxes (their texts as shown, one
// newline a break), answers questions, types a name, closes the info screen.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>

#include "game/gamestate.h"
#include "platform/inside.h"
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace palixtest {

// Lets the program run for ms milliseconds: timers, paints, the player's answers.
inline void settle(int ms = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the clock out on the game in play, life after life, until the game is over (the
// player answering its boxes); gives up on a life that does not go within three seconds.
inline void runoutoftime()
{
    for (int timeout = 1; timeout <= 3 && game.playing; ++timeout) {
        game.timeleft = 1;
        QElapsedTimer wait;
        wait.start();
        const int lives = game.lives;
        while (game.lives == lives && wait.elapsed() < 3000)
            settle(20);
    }
    settle(300);
}

struct player {
    std::vector<std::string> seen;
    std::string difficulty = "Easy";
    std::string name;  // typed into the name box
    std::string ok = "OK";  // the info screen's button, in the language spoken
    QTimer timer;

    player()
    {
        timer.setInterval(15);
        QObject::connect(&timer, &QTimer::timeout, [this] { act(); });
        timer.start();
    }

    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) modal = vcl::inside::modalcontent();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back(box->text().toStdString());
            QAbstractButton* b = box->button(QMessageBox::Ok);
            (b ? b : box->button(QMessageBox::Yes))->click();
            return;
        }
        if (auto* edit = modal->findChild<QLineEdit*>()) {
            seen.push_back("name " + name);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        }
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
            const std::string text = b->text().toStdString();
            if (text == difficulty) {
                seen.push_back("difficulty " + difficulty);
                b->click();
                return;
            }
            if (text == ok) {
                seen.push_back("info");
                b->click();
                return;
            }
        }
    }
};

}  // namespace palixtest
