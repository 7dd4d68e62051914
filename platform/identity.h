// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the game: its application id, its icon, the class of its windows.
#pragma once

namespace vcl {

// The id of the menu entry, the AppStream file and the icon.
inline constexpr const char* applicationid = "io.github.palix.Palix";

// After app::init, before the first window: the windows then carry a class matching the
// menu entry, and the game's icon from their first frame on, so task bars and switchers
// show them as Palix.
void setidentity();

}  // namespace vcl
