// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on a high-density screen: the same cards at the same logical places, from the
// sharper files where they can be trusted; the start-up check still about the plain files.
#include "window/palix.h"
#include "window/pictures.h"

#include "game/gamestate.h"
#include "gamefolder.h"
#include "platform/app.h"
#include "platform/density.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <fstream>
#include <map>
#include <memory>
#include <string>

using namespace palixtest;

namespace {

constexpr vcl::tcolor white = 0xFFFFFF;

// A white mark of 4 x 4 pixels at 2x, where logical pixels (9, 9) and (10, 10) meet: only a
// picture taken from the sharper file shows it, and it is too small to make the file another
// picture.
vcl::bitmap marked(vcl::bitmap b)
{
    b.fill(18, 18, 4, 4, white);
    return b;
}

// Every plain picture of writepictures() again at twice the pixels, each with the mark in its
// first square.
void writesharp()
{
    vcl::savebmp(marked(flat(260, backcolour)), "kal@2x.bmp");
    vcl::savebmp(marked(flat(260, backhicolour)), "kal2@2x.bmp");
    vcl::savejpeg(marked(sheet(780, 520, 1, 24, 6).stretched(1560, 1040)), "mm@2x.jpg", 100);
    vcl::savejpeg(marked(sheet(780, 520, 25, 24, 6).stretched(1560, 1040)), "mm2@2x.jpg", 100);
    vcl::savejpeg(marked(sheet(390, 130, 49, 3, 3).stretched(780, 260)), "mm3@2x.jpg", 100);
}

// Near white in every colour: no square of the fixture is, and JPEG keeps the mark's colour
// less exactly than its brightness.
bool hasmark(const vcl::bitmap& b)
{
    const auto bright = [](vcl::tcolor c) { return (c & 0xFF) > 0xB0 && (c >> 8 & 0xFF) > 0xB0 && (c >> 16 & 0xFF) > 0xB0; };
    return bright(b.pixel(9, 9)) && bright(b.pixel(10, 10));
}

void expectcards(pictureset& set, int density)
{
    for (int k = 1; k <= 50; ++k) {
        const vcl::bitmap b = face(set, k);
        ASSERT_EQ(b.width(), 130) << k;
        ASSERT_EQ(b.height(), 130) << k;
        EXPECT_EQ(vcl::densityof(b), density) << k;
        // Two pixels in: an enlarged plain picture blends in its edge pixels, the JPEG's noisiest.
        for (auto [x, y] : {std::pair{65, 65}, {2, 2}, {127, 127}, {127, 2}, {2, 127}})
            EXPECT_TRUE(near(b.pixel(x, y), squarecolour(k))) << "picture " << k << " at " << x << "," << y;
    }
    EXPECT_EQ(vcl::densityof(set.back), density);
    EXPECT_EQ(vcl::densityof(set.bgtile), density);
    EXPECT_TRUE(near(set.bgtile.pixel(65, 65), squarecolour(51)));
}

}  // namespace

// At 2x every card comes from its own square of the sharper sheet, at the plain logical size.
TEST(density, cardsAreCutFromTheSharperSheetsAtTheSameLogicalPlaces)
{
    gamefolder folder;
    folder.writepictures();
    writesharp();
    pictureset set = loadpictures(2);
    expectcards(set, 2);
    EXPECT_TRUE(hasmark(set.back));
    EXPECT_TRUE(hasmark(set.backhi));
    EXPECT_TRUE(hasmark(face(set, 1)));
    EXPECT_TRUE(hasmark(face(set, 25)));
    EXPECT_TRUE(hasmark(face(set, 49)));
    EXPECT_FALSE(hasmark(face(set, 2)));
}

// A sharper file that is missing, damaged or of another picture is left out alone: its plain
// picture is enlarged, the other files still give their sharper pictures, nothing fails.
TEST(density, unusableSharperFilesFallBackOneByOne)
{
    gamefolder folder;
    folder.writepictures();
    writesharp();
    std::filesystem::remove("mm@2x.jpg");
    std::filesystem::resize_file("kal@2x.bmp", 5000);
    vcl::savejpeg(sheet(780, 520, 26, 24, 6).stretched(1560, 1040), "mm2@2x.jpg", 95);  // shifted by one
    pictureset set = loadpictures(2);
    expectcards(set, 2);
    EXPECT_FALSE(hasmark(face(set, 1)));
    EXPECT_FALSE(hasmark(set.back));
    EXPECT_FALSE(hasmark(face(set, 25)));
    EXPECT_TRUE(hasmark(set.backhi));
    EXPECT_TRUE(hasmark(face(set, 49)));
}

// The start-up check concerns the plain files alone: a damaged one refuses the start by its
// own name even when its sharper file is perfect.
TEST(density, aDamagedPlainFileStillFailsTheStartByName)
{
    for (const char* name : {"kal2.bmp", "mm2.jpg"}) {
        gamefolder folder;
        folder.writepictures();
        writesharp();
        std::ofstream(name) << "not a picture at all";
        try {
            loadpictures(2);
            ADD_FAILURE() << name << " was accepted";
        } catch (const vcl::loaderror& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// The real window takes the set for its screen's device pixel ratio: run once as it is and
// again under QT_SCALE_FACTOR (see CMakeLists.txt), the way a desktop at 150 % or 200 % sets it.
TEST(density, mainWindowTakesTheSetForItsScreen)
{
    const std::map<QString, int> expected = {{"", 1}, {"1", 1}, {"1.5", 2}, {"2", 2}, {"3", 3}};
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    ASSERT_TRUE(expected.contains(factor)) << factor.toStdString();
    const int density = expected.at(factor);

    gamefolder folder;
    folder.writepictures();
    writesharp();
    vcl::app::setscreensize(1024, 768);
    game = gamestate{};
    auto form = std::make_unique<TForm1>();
    ASSERT_FALSE(game.startfail) << form->failure;
    expectcards(form->pictures(), density);
    EXPECT_EQ(vcl::densityof(form->ozupicture), density);
    EXPECT_TRUE(form->ozupicture.transparent());
    EXPECT_EQ(hasmark(form->pictures().back), density == 2);  // there is no 3x file here
}
