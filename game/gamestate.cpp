// The one game record; zero-initialised before anything else runs.
#include "game/gamestate.h"

gamestate game;
