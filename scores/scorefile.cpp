#include "scores/scorefile.h"

#include "platform/files.h"

// Errors are left to the caller: the main window runs both inside vcl::guarded, which
// shows the system's text and goes on.

void loadscores()
{
    if (vcl::fexist(scoresfile)) {
        // Read in one go: on an error the table is left as it was, empty.
        game.hiscores = parsescores(vcl::readbytes(scoresfile));
        return;
    }
    // First run. A file that cannot be created leaves the table empty for the run.
    scorer fresh = defaulttable();
    vcl::writeatomically(scoresfile, formatscores(fresh));
    game.hiscores = fresh;
    game.score = 0;  // the default points were counted down from 100000 in it
}

void savescores()
{
    if (!game.scoreschanged)
        return;
    vcl::writeatomically(scoresfile, formatscores(game.hiscores));
}
