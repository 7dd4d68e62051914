// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring a line of text as a label draws it, and shortening it to a width.
#pragma once

#include "platform/controls.h"

#include <string>

namespace vcl {

int textwidth(const font& f, const std::string& line);
// The line itself when it fits in width pixels, else cut and ended with "…" to fit.
std::string elided(const font& f, const std::string& line, int width);

}  // namespace vcl
