// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/addscore.h"

#include "game/gamestate.h"
#include "scores/Unit3.h"
#include "scores/scoreformat.h"
#include "scores/takescor.h"

void addscore()
{
    int rank = scorerank(game.hiscores, game.score);
    if (rank == 0)
        return;
    game.scoreschanged = true;
    // The entry is in the table while the name box is open, its name following the typing:
    // if the program ends meanwhile (a signal, the session's end) its save keeps the entry.
    insertscore(game.hiscores, rank, Form4->Edit1.text(), game.score);
    Form4->onnamechange = [rank](const std::string& name) { renamescore(game.hiscores, rank, name); };
    askname();
    Form4->onnamechange = nullptr;
    renamescore(game.hiscores, rank, game.playername);
    game.infomode = 3;
    showinfo();
}
