// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual key codes of the key-down handler, the numbers the game's toolkit gave them.
// Letters are their capitals' codes, F-keys start at 112.
#pragma once

namespace vcl::vk {

inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int f1 = 112;
inline constexpr int f2 = 113;

}  // namespace vcl::vk
