// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card back and the lit card back shown under the mouse pointer.
#pragma once

#include <QImage>

QImage drawback(bool highlighted);
