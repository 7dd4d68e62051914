// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Status texts: a label and a number, each place with its own capacities.
#pragma once

#include <string>

// label (English, "Score %1", named with PALIX_NOOP) with %1 the decimal value cut to its
// first numcap characters, the English text then cut to textcap. In another language the
// label is translated and the number kept as the English text keeps it.
std::string statustext(const char* label, long long value, int numcap, int textcap);
