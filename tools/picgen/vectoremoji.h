// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Emoji drawn from Noto Emoji's vector pictures (Apache-2.0), read from the npm package
// @iconify-json/noto installed beside this tool (see README.md): sharp at any size.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The emoji's picture cut to its ink and fitted, keeping its proportions, into the middle of
// box (logical pixels), drawn at scale times the pixels. Throws when the package is not
// installed or holds no picture for the emoji.
QImage vectoremoji(const QString& emoji, QSize box, int scale);
