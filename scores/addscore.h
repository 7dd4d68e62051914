// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At game over: a score good enough for the table asks for a name and shows the table.
#pragma once

void addscore();
