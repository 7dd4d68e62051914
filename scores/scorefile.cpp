// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"

#include "game/translate.h"
#include "scores/scoremerge.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

// Errors are left to the caller: the main window runs both inside vcl::guarded, which
// shows the system's text and goes on.

namespace {

// Another game of the same player may save to the same file while this one runs: a save
// reads the file again and puts only this game's own entries into it. These are the table
// as this game read it, and its entries as it last saved them.
scorer loaded;
std::vector<scoreentry> saved;

// How long a save waits for another game's save to finish: a save takes milliseconds.
constexpr int holdwaitms = 2000;

// A "scores" that is there but cannot be opened for writing is the player's: refuse as
// opening it for writing would, rather than rename another table over it.
void refuseunwritable()
{
    std::error_code ignored;
    if (!vcl::fexist(scoresfile) &&
        std::filesystem::exists(std::filesystem::symlink_status(scoresfile, ignored)))
        throw vcl::ioerror(std::strerror(EACCES));
}

}  // namespace

bool firstrun()
{
    std::error_code ignored;
    return !std::filesystem::exists(std::filesystem::symlink_status(scoresfile, ignored));
}

void loadscores()
{
    loaded = game.hiscores;
    saved.clear();
    // A save killed before its rename leaves its temporary file behind: clear them first.
    vcl::removeleftovers(scoresfile);
    if (vcl::fexist(scoresfile)) {
        // Read in one go: on an error the table is left as it was, empty.
        game.hiscores = parsescores(vcl::readbytes(scoresfile));
        loaded = game.hiscores;
        return;
    }
    // Not a first run either: the file is there but read-only.
    refuseunwritable();
    // First run. A file that cannot be created leaves the table empty for the run.
    scorer fresh = defaulttable();
    vcl::writeatomically(scoresfile, formatscores(fresh));
    game.hiscores = loaded = fresh;
    game.score = 0;  // the default points were counted down from 100000 in it
}

void savescores()
{
    if (!game.scoreschanged)
        return;
    try {
        refuseunwritable();
        const vcl::filehold file(scoresfile, holdwaitms);
        const std::vector<scoreentry> mine = newentries(loaded, game.hiscores);
        // With no file any more, this game's table is all there is to keep.
        const scorer table = file.held() ? mergescores(parsescores(file.read()), saved, mine) : game.hiscores;
        vcl::writeatomically(scoresfile, formatscores(table));
        saved = mine;
    } catch (const vcl::ioerror& e) {
        // The system's reason alone ("No space left on device") leaves the player guessing
        // what was lost.
        throw vcl::ioerror(std::string(e.what()) + "\r\n\r\n" + translate("boxes", "The new high score was not saved."));
    }
}
