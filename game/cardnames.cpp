// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/picgen --names from its table of faces: do not edit by hand.
#include "game/cardnames.h"
#include "game/translate.h"

namespace {

const char* const names[51] = {
    "",
    PALIX_NOOP("cards", "lion"),  // 1
    PALIX_NOOP("cards", "penguin"),  // 2
    PALIX_NOOP("cards", "turtle"),  // 3
    PALIX_NOOP("cards", "elephant"),  // 4
    PALIX_NOOP("cards", "butterfly"),  // 5
    PALIX_NOOP("cards", "octopus"),  // 6
    PALIX_NOOP("cards", "owl"),  // 7
    PALIX_NOOP("cards", "snail"),  // 8
    PALIX_NOOP("cards", "crab"),  // 9
    PALIX_NOOP("cards", "whale"),  // 10
    PALIX_NOOP("cards", "apple"),  // 11
    PALIX_NOOP("cards", "banana"),  // 12
    PALIX_NOOP("cards", "grapes"),  // 13
    PALIX_NOOP("cards", "watermelon"),  // 14
    PALIX_NOOP("cards", "pineapple"),  // 15
    PALIX_NOOP("cards", "carrot"),  // 16
    PALIX_NOOP("cards", "ice cream"),  // 17
    PALIX_NOOP("cards", "cupcake"),  // 18
    PALIX_NOOP("cards", "burger"),  // 19
    PALIX_NOOP("cards", "avocado"),  // 20
    PALIX_NOOP("cards", "car"),  // 21
    PALIX_NOOP("cards", "bus"),  // 22
    PALIX_NOOP("cards", "scooter"),  // 23
    PALIX_NOOP("cards", "aeroplane"),  // 24
    PALIX_NOOP("cards", "rocket"),  // 25
    PALIX_NOOP("cards", "helicopter"),  // 26
    PALIX_NOOP("cards", "sailing boat"),  // 27
    PALIX_NOOP("cards", "steam engine"),  // 28
    PALIX_NOOP("cards", "tractor"),  // 29
    PALIX_NOOP("cards", "flying saucer"),  // 30
    PALIX_NOOP("cards", "sunflower"),  // 31
    PALIX_NOOP("cards", "cactus"),  // 32
    PALIX_NOOP("cards", "mushroom"),  // 33
    PALIX_NOOP("cards", "rainbow"),  // 34
    PALIX_NOOP("cards", "snowman"),  // 35
    PALIX_NOOP("cards", "moon"),  // 36
    PALIX_NOOP("cards", "snowflake"),  // 37
    PALIX_NOOP("cards", "maple leaf"),  // 38
    PALIX_NOOP("cards", "volcano"),  // 39
    PALIX_NOOP("cards", "wave"),  // 40
    PALIX_NOOP("cards", "alarm clock"),  // 41
    PALIX_NOOP("cards", "guitar"),  // 42
    PALIX_NOOP("cards", "scissors"),  // 43
    PALIX_NOOP("cards", "light bulb"),  // 44
    PALIX_NOOP("cards", "umbrella"),  // 45
    PALIX_NOOP("cards", "present"),  // 46
    PALIX_NOOP("cards", "football"),  // 47
    PALIX_NOOP("cards", "top hat"),  // 48
    PALIX_NOOP("cards", "camera"),  // 49
    PALIX_NOOP("cards", "teddy bear"),  // 50
};

}  // namespace

const char* cardname(int pic) { return pic >= 1 && pic <= 50 ? names[pic] : ""; }
