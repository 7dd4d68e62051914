// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files written byte for byte by hand, so the output does not depend on Qt's encoders.
#pragma once

#include <QImage>
#include <QString>

// 24-bit BMP, bottom-up rows, no compression.
void writebmp24(const QImage& image, const QString& path);
// 8-bit BMP with a full 256-entry palette; image must be Format_Indexed8.
void writebmp8(const QImage& image, const QString& path);
// Baseline JPEG without chroma subsampling: flat card colours keep clean edges.
void writejpeg(const QImage& image, const QString& path, int quality);
void writepng(const QImage& image, const QString& path);
