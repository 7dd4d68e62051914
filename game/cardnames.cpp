// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/picgen --names from its table of faces: do not edit by hand.
#include "game/cardnames.h"

namespace {

const char* const names[51] = {
    "",
    "lion",  // 1
    "penguin",  // 2
    "turtle",  // 3
    "elephant",  // 4
    "butterfly",  // 5
    "octopus",  // 6
    "owl",  // 7
    "snail",  // 8
    "crab",  // 9
    "whale",  // 10
    "apple",  // 11
    "banana",  // 12
    "grapes",  // 13
    "watermelon",  // 14
    "pineapple",  // 15
    "carrot",  // 16
    "ice cream",  // 17
    "cupcake",  // 18
    "burger",  // 19
    "avocado",  // 20
    "car",  // 21
    "bus",  // 22
    "scooter",  // 23
    "aeroplane",  // 24
    "rocket",  // 25
    "helicopter",  // 26
    "sailing boat",  // 27
    "steam engine",  // 28
    "tractor",  // 29
    "flying saucer",  // 30
    "sunflower",  // 31
    "cactus",  // 32
    "mushroom",  // 33
    "rainbow",  // 34
    "snowman",  // 35
    "moon",  // 36
    "snowflake",  // 37
    "maple leaf",  // 38
    "volcano",  // 39
    "wave",  // 40
    "alarm clock",  // 41
    "guitar",  // 42
    "scissors",  // 43
    "light bulb",  // 44
    "umbrella",  // 45
    "present",  // 46
    "football",  // 47
    "top hat",  // 48
    "camera",  // 49
    "teddy bear",  // 50
};

}  // namespace

const char* cardname(int pic) { return pic >= 1 && pic <= 50 ? names[pic] : ""; }
