// Turning cards, matching pairs and scoring them.
#pragma once

#include "game/gamewindow.h"

void FormMouseDown(gamewindow& w, mousebutton button, int x, int y);
void lifecheck(gamewindow& w);
