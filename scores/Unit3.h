// The info screen: help, about or the high-score table, by game.infomode.
#pragma once

struct TForm3;
extern TForm3* Form3;
TForm3* createForm3();
void showinfo();  // shows Form3 modally
