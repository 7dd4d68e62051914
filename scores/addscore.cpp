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
    askname();
    insertscore(game.hiscores, rank, game.playername, game.score);
    game.infomode = 3;
    showinfo();
}
