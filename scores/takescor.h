// The name-entry dialog for a new high score.
#pragma once

struct TForm4;
extern TForm4* Form4;
TForm4* createForm4();
void askname();  // shows Form4 modally; leaves the name in game.playername
