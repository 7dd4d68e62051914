// The difficulty dialog, shown at every game start.
#pragma once

struct TForm2;
extern TForm2* Form2;
TForm2* createForm2();
bool choosedifficulty();  // shows Form2; false when it was closed without a choice
