// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "highdensity.h"

#include "backs.h"
#include "faces.h"
#include "intro.h"
#include "sheets.h"
#include "signature.h"
#include "tile.h"
#include "writers.h"

#include <vector>

// Renders the whole picture set at one scale and writes it into the data folder. The faces are
// drawn once and shared by the three sheets, while the remaining pictures are drawn as they are
// written. Only the JPEG files use quality.
void writehighdensity(const QDir& data, int scale, int quality)
{
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    const auto name = [&](const char* base, const char* extension) {
        return data.filePath(QString::fromLatin1(base) + suffix + "." + extension);
    };
    std::vector<QImage> faces;
    // Faces are numbered from 1 but stored from 0, so face 50 is faces[49].
    for (int n = 1; n <= 50; ++n)
        faces.push_back(drawface(n, scale));
    writejpeg(picturesheet(faces, 1), name("mm", "jpg"), quality);
    writejpeg(picturesheet(faces, 25), name("mm2", "jpg"), quality);
    writejpeg(lastsheet(faces, drawtile(scale)), name("mm3", "jpg"), quality);
    writejpeg(drawintro(scale), name("intro", "jpg"), quality);
    writebmp24(drawback(false, scale), name("kal", "bmp"));
    writebmp24(drawback(true, scale), name("kal2", "bmp"));
    writebmp8(drawsignature(scale), name("ozu", "bmp"));
}
