// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include "gamefolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace palixtest;

namespace {

// The middle and two opposite corners of a card: a square cut a few pixels off shows its
// neighbour's colour there.
void expectsquare(const vcl::bitmap& b, vcl::tcolor colour, const std::string& what)
{
    ASSERT_EQ(b.width(), 130) << what;
    ASSERT_EQ(b.height(), 130) << what;
    for (auto [x, y] : {std::pair{65, 65}, {1, 1}, {128, 128}, {128, 1}, {1, 128}})
        EXPECT_TRUE(near(b.pixel(x, y), colour)) << what << " at " << x << "," << y;
}

// The pictures loaded when the window is made, and the same decoded on a thread from before.
const std::pair<const char*, pictureset (*)()> loads[] = {
    {"loaded", [] { return loadpictures(); }},
    {"started early", [] {
         startedpictures started = startloadingpictures(1);
         return loadpictures(started);
     }},
};

}  // namespace

// Every card face and the tile come from their own square of the right sheet.
TEST(pictures, fiftyFacesAndTheTileAreCutFromTheirSquares)
{
    for (const auto& [how, load] : loads) {
        SCOPED_TRACE(how);
        gamefolder folder;
        folder.writepictures();
        pictureset set = load();
        for (int k = 1; k <= 50; ++k)
            expectsquare(face(set, k), squarecolour(k), "picture " + std::to_string(k));
        expectsquare(set.bgtile, squarecolour(51), "tile");
        expectsquare(set.back, backcolour, "back");
        expectsquare(set.backhi, backhicolour, "highlighted back");
    }
}

// A picture file that opens but cannot be used stops the start with a text naming it.
TEST(pictures, unusableFilesAreRefusedByName)
{
    struct spoil {
        const char* file;
        void (*damage)();
    };
    const spoil cases[] = {
        {"mm2.jpg", [] { std::filesystem::resize_file("mm2.jpg", 700); }},
        {"mm.jpg", [] { std::ofstream("mm.jpg") << "not a picture at all"; }},
        {"mm3.jpg", [] { vcl::savejpeg(sheet(300, 130, 49, 2, 2), "mm3.jpg", 95); }},
        {"mm.jpg", [] { vcl::savejpeg(sheet(780, 500, 1, 18, 6), "mm.jpg", 95); }},
        {"kal.bmp", [] { vcl::savebmp(flat(100, backcolour), "kal.bmp"); }},
        {"kal2.bmp", [] { std::ofstream("kal2.bmp") << "BM"; }},
    };
    for (const auto& [how, load] : loads) {
        for (const spoil& c : cases) {
            gamefolder folder;
            folder.writepictures();
            c.damage();
            // A later file spoilt too: the first one in the order of the checks is named.
            if (std::string(c.file) != "mm3.jpg") std::ofstream("mm3.jpg") << "not a picture either";
            try {
                load();
                ADD_FAILURE() << c.file << " was accepted, " << how;
            } catch (const vcl::loaderror& e) {
                EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what() << ", " << how;
            }
        }
    }
}

// Faces are decoded as they are drawn, or a level's ten together, and only the last dozen
// kept: a level's ten and the idle sweep's two stay decoded through a level, the memory of
// fifty never taken.
TEST(pictures, onlyTheFacesDrawnLatelyStayDecoded)
{
    gamefolder folder;
    folder.writepictures();
    pictureset set = loadpictures();
    const auto decoded = [&set] {
        std::vector<int> kept;
        for (int k = 1; k <= 50; ++k)
            if (!set.faces[std::size_t(k)].empty()) kept.push_back(k);
        return kept;
    };
    EXPECT_TRUE(decoded().empty());
    for (int k = 1; k <= 50; ++k) face(set, k);
    EXPECT_EQ(decoded().size(), 12u);
    // A level of faces 21..30 while the sweep went on over 1 and 2: its faces all stay.
    for (int round = 0; round < 5; ++round) {
        for (int k = 21; k <= 30; ++k) face(set, k);
        face(set, 1 + round % 2);
        face(set, 2 - round % 2);
    }
    EXPECT_EQ(decoded(), (std::vector<int>{1, 2, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    // One let go is decoded again, the same picture.
    expectsquare(face(set, 40), squarecolour(40), "picture 40 again");
    // A level's ten across two sheets, decoded together, each from its own square.
    decodefaces(set, 19, 28);
    const std::vector<int> kept = decoded();
    EXPECT_EQ(kept.size(), 12u);
    for (int k = 19; k <= 28; ++k) {
        EXPECT_NE(std::find(kept.begin(), kept.end(), k), kept.end()) << k;
        expectsquare(set.faces[std::size_t(k)], squarecolour(k), "picture " + std::to_string(k) + " of a level");
    }
    EXPECT_THROW(face(set, 0), std::out_of_range);
    EXPECT_THROW(face(set, 51), std::out_of_range);
}
