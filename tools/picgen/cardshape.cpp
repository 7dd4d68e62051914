// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardshape.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

// Supplies the geometry, canvases and pixel effects from which card pictures are built. The base
// card is a shadow drawn on its own transparent layer, blurred, then laid over the table colour.
// Painting works in logical units, while the blur and the ink search work on raw pixels, so
// callers multiply a blur radius by the scale.
QColor tablecolour()
{
    return QColor(0x12, 0x2b, 0x30);
}

QPainterPath cardpath(qreal inset)
{
    QPainterPath path;
    // The corner radius shrinks half as fast as the side: inset 6 gives a 112 x 112 square at (9,
    // 8) with radius 9.
    path.addRoundedRect(QRectF(3 + inset, 2 + inset, 124 - 2 * inset, 124 - 2 * inset),
                        12 - inset * 0.5, 12 - inset * 0.5);
    return path;
}

QImage scaledcanvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage cardbase(int scale)
{
    QImage image = scaledcanvas(cardsize, cardsize, scale);
    image.fill(tablecolour());

    // On a layer of its own the shadow can be blurred without touching the table colour.
    QImage shadow = scaledcanvas(cardsize, cardsize, scale);
    {
        // The inner block ends this painter before the layer is read by the blur.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(1, 3);
        p.fillPath(cardpath(), QColor(0, 0, 0, 170));
    }
    QPainter p(&image);
    p.drawImage(0, 0, blurred(shadow, 2 * scale));
    return image;
}

QImage blurred(const QImage& image, int radius)
{
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    // Number of pixels averaged along one line: radius 2 gives 5.
    const int span = 2 * radius + 1;
    QImage tmp(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass) {
        // A square blur splits into a horizontal and a vertical run, so a pixel costs two spans of
        // reads instead of a span squared.
        for (int horizontal = 1; horizontal >= 0; --horizontal) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int sum[4] = {0, 0, 0, 0};
                    for (int k = -radius; k <= radius; ++k) {
                        // Past the border the edge pixel is repeated, so there are always span
                        // samples to divide by.
                        const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                        const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                        const QRgb c = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
                        sum[0] += qAlpha(c);
                        sum[1] += qRed(c);
                        sum[2] += qGreen(c);
                        sum[3] += qBlue(c);
                    }
                    // In premultiplied pixels no colour exceeds its alpha; dividing all four sums
                    // by the same span keeps that true.
                    reinterpret_cast<QRgb*>(tmp.scanLine(y))[x] =
                        qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                }
            }
            // The result of this run becomes the input of the next, and src holds the latest one
            // when the loops end.
            std::swap(src, tmp);
        }
    }
    src.setDevicePixelRatio(image.devicePixelRatio());
    return src;
}

QRect inkbounds(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Starting values lie outside the picture, so the first inked pixel replaces all four; right
    // stays -1 if there is none.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both corners are inclusive: left 3 and right 7 give a width of 5.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage silhouette(const QImage& image, QColor colour, qreal opacity)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn takes the fill's colour but keeps the alpha already in the picture, soft edges
    // included.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    p.end();
    QImage faded(out.size(), QImage::Format_ARGB32_Premultiplied);
    faded.setDevicePixelRatio(out.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter q(&faded);
    q.setOpacity(opacity);
    q.drawImage(0, 0, out);
    return faded;
}

QFont exactfont(const QString& family, int pixelsize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelsize);
    font.setBold(bold);
    font.setItalic(italic);
    // Without merging, a character the family lacks is not borrowed from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Qt adds the foundry, "Z003 [urw]", when two files give the same family.
    const QString got = QFontInfo(font).family();
    if (got != family && !got.startsWith(family + " ["))
        throw std::runtime_error("font not installed: " + family.toStdString() + " (got " + got.toStdString() + ")");
    return font;
}
