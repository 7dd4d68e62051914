// Starting and ending a game, and the keyboard.
#pragma once

#include "game/gamewindow.h"

void but1Click(gamewindow& w);
void but5Click(gamewindow& w);
void FormKeyPress(gamewindow& w, char key);
