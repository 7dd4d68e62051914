// Answers the message boxes a test provokes, from a timer inside their modal loops, and
// keeps their texts.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace palixtest {

struct boxanswerer {
    std::vector<std::string> texts;
    QTimer timer;

    boxanswerer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.push_back(box->text().toStdString());
            if (QAbstractButton* b = box->button(QMessageBox::Ok))
                b->click();
            else if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        });
        timer.start();
    }
};

}  // namespace palixtest
