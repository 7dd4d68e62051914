// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the X screen in device pixels for the whole-program tests:
//   screenprobe pixel X Y            prints the colour as rrggbb
//   screenprobe detail X Y W H       prints how many aligned 2 x 2 blocks are not one colour
//   screenprobe save FILE X Y W H    writes that part of the screen as PNG
//   screenprobe differ FILE X Y      prints how many pixels at X Y differ from the picture FILE
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QImage grab(char** at)
{
    const int x = std::atoi(at[0]), y = std::atoi(at[1]), w = std::atoi(at[2]), h = std::atoi(at[3]);
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage().convertToFormat(QImage::Format_RGB32);
}

int blocksofdetail(const QImage& image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            count += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    // Device pixels: the probe itself must not be scaled.
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "pixel" && argc == 4) {
        const char* region[] = {argv[2], argv[3], "1", "1"};
        std::printf("%06x\n", grab(const_cast<char**>(region)).pixel(0, 0) & 0xFFFFFF);
    } else if (what == "detail" && argc == 6) {
        std::printf("%d\n", blocksofdetail(grab(argv + 2)));
    } else if (what == "save" && argc == 7) {
        return grab(argv + 3).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    } else if (what == "differ" && argc == 5) {
        const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const std::string w = std::to_string(picture.width()), h = std::to_string(picture.height());
        const char* region[] = {argv[3], argv[4], w.c_str(), h.c_str()};
        const QImage seen = grab(const_cast<char**>(region));
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += seen.pixel(x, y) != picture.pixel(x, y);
        std::printf("%d\n", picture.isNull() ? -1 : count);
    } else {
        std::fprintf(stderr, "usage: screenprobe pixel X Y | detail X Y W H | save FILE X Y W H | differ FILE X Y\n");
        return 2;
    }
    return 0;
}
