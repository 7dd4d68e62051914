// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: draws every picture file of the game. Usage: picgen DATADIR DOCSDIR
// picgen --names FILE writes the faces' names as the game's source file FILE.
#include "backs.h"
#include "faces.h"
#include "icons.h"
#include "highdensity.h"
#include "intro.h"
#include "names.h"
#include "sheets.h"
#include "signature.h"
#include "tile.h"
#include "writers.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--names") {
        try {
            writenames(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "picgen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATADIR DOCSDIR\n", argv[0]);
        return 2;
    }
    // Fonts and painting only: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir docs(QString::fromLocal8Bit(argv[2]));

    try {
        std::vector<QImage> faces;
        for (int n = 1; n <= 50; ++n)
            faces.push_back(drawface(n));
        const QImage tile = drawtile();

        // High quality: artefacts show soonest on the flat colours of the cards.
        const int quality = 95;
        writejpeg(picturesheet(faces, 1), data.filePath("mm.jpg"), quality);
        writejpeg(picturesheet(faces, 25), data.filePath("mm2.jpg"), quality);
        writejpeg(lastsheet(faces, tile), data.filePath("mm3.jpg"), quality);
        writejpeg(drawintro(), data.filePath("intro.jpg"), quality);
        writebmp24(drawback(false), data.filePath("kal.bmp"));
        writebmp24(drawback(true), data.filePath("kal2.bmp"));
        writebmp8(drawsignature(), data.filePath("ozu.bmp"));
        writepng(contactsheet(faces), docs.filePath("cards.png"));
        for (int size : iconsizes()) {
            const QString folder = QString("icons/hicolor/%1x%1/apps").arg(size);
            data.mkpath(folder);
            writepng(drawicon(size), data.filePath(folder + "/io.github.palix.Palix.png"));
        }
        for (int scale : {2, 3})
            writehighdensity(data, scale, quality);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
