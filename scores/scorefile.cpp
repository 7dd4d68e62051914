#include "scores/scorefile.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

// Errors are left to the caller: the main window runs both inside vcl::guarded, which
// shows the system's text and goes on.

void loadscores()
{
    if (vcl::fexist(scoresfile)) {
        // Read in one go: on an error the table is left as it was, empty.
        game.hiscores = parsescores(vcl::readbytes(scoresfile));
        return;
    }
    // A "scores" that is there but cannot be opened for writing is the player's, not a
    // first run: refuse as creating it would, rather than rename the default table over it.
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(scoresfile, ignored)))
        throw vcl::ioerror(std::strerror(EACCES));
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
