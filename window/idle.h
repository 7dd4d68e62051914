// The idle screen: the attract sweep of the fifty pictures and the logo animation.
#pragma once

#include "game/gamewindow.h"

void Timer2Timer(gamewindow& w);
void FormActivate(gamewindow& w);
void palixClick(gamewindow& w);
