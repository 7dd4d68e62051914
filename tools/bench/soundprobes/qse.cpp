// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Multimedia's QSoundEffect: load one of the game's sounds, play it 20 times.
//   g++ -O2 -fPIC -o qse qse.cpp $(pkg-config --cflags --libs Qt6Multimedia Qt6Gui)
//   QT_QPA_PLATFORM=offscreen PULSE_SERVER=unix:SOCKET ./qse data/sounds/pair.wav
#include "common.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
int main(int argc,char** argv){
  QGuiApplication app(argc,argv);
  report("before (QGuiApplication)",0);
  double t0=now_ms();
  QSoundEffect e; e.setSource(QUrl::fromLocalFile(argc > 1 ? argv[1] : "data/sounds/pair.wav"));
  QObject::connect(&e,&QSoundEffect::statusChanged,[&]{ if(e.status()==QSoundEffect::Ready) report("loaded",now_ms()-t0);});
  std::vector<double> call; int n=0; double c0=0;
  QTimer::singleShot(500,[&]{ c0=cpums(); });
  QTimer::singleShot(3500,[&]{ printf("idle cpu over 3 s (after load): %.1f ms\n",cpums()-c0);});
  QTimer t; t.setInterval(150);
  QObject::connect(&t,&QTimer::timeout,[&]{ double r=now_ms(); e.play(); call.push_back(now_ms()-r); if(++n==20){ printf("play() call median %.3f ms\n",median(call)); report("after plays",0); app.quit();}});
  QTimer::singleShot(3600,[&]{ t.start(); });
  return app.exec();
}
