// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up and memory: an empty frameless full-screen Qt window, ended at
// its first frame (as the game is) when PALIX_EXIT_AT_FIRST_FRAME is set.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

class emptywindow : public QWidget {
public:
    emptywindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        // Queued: the frame reaches the window system when this paint returns.
        if (qEnvironmentVariableIsSet("PALIX_EXIT_AT_FIRST_FRAME"))
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    emptywindow w;
    w.setGeometry(QGuiApplication::primaryScreen()->geometry());
    w.showFullScreen();
    return QApplication::exec();
}
