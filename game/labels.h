// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Status texts: a prefix and a number, each place with its own capacities.
#pragma once

#include <string>
#include <string_view>

// prefix + the decimal value cut to its first numcap characters, the whole cut to textcap.
std::string statustext(std::string_view prefix, long long value, int numcap, int textcap);
