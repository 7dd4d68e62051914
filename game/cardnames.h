// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each card face shows, in words: "lion", "ice cream". Pictures are 1..50; any other
// number gives an empty name.
#pragma once

const char* cardname(int pic);
