// A hint reveals the lowest-numbered unmatched pair.
#pragma once

#include "game/gamewindow.h"

void BoithClick(gamewindow& w);
