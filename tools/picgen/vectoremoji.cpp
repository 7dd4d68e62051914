// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vectoremoji.h"

#include "cardshape.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace {

// The folder is fixed when the tool is built. Malformed JSON gives an empty object here, which
// svgdocument then reports as a missing picture.
QJsonObject readjson(const QString& name)
{
    QFile file(QStringLiteral(PICGEN_NOTO_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString() +
                                 ": install @iconify-json/noto first (see tools/picgen/README.md)");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The package's key for an emoji: its code points in lower-case hex joined by '-', without
// the colour selector U+FE0F.
QString charkey(const QString& emoji)
{
    // For example U+2764 U+FE0F gives "2764", and a sequence keeps its joiners, as in
    // "1f468-200d-1f469".
    QStringList points;
    for (char32_t c : emoji.toUcs4())
        if (c != 0xFE0F)
            points << QString::number(c, 16);
    return points.join('-');
}

// Goes from code points to a name through chars.json, then from the name to an SVG fragment
// through icons.json, and wraps that fragment in a root element.
QByteArray svgdocument(const QString& emoji)
{
    // Both files are parsed once, on the first call; if reading throws, the next call tries again.
    static const QJsonObject chars = readjson("chars.json");
    static const QJsonObject set = readjson("icons.json");
    QString name = chars.value(charkey(emoji)).toString();
    const QJsonObject aliases = set.value("aliases").toObject();
    if (aliases.contains(name))
        name = aliases.value(name).toObject().value("parent").toString();
    const QJsonObject icon = set.value("icons").toObject().value(name).toObject();
    if (name.isEmpty() || !icon.contains("body"))
        throw std::runtime_error("no vector picture for emoji " + charkey(emoji).toStdString());
    // The icon's own size comes first, then the set's, then 16.
    const int width = icon.value("width").toInt(set.value("width").toInt(16));
    const int height = icon.value("height").toInt(set.value("height").toInt(16));
    // The body is put in last, so a percent sign and digit inside it cannot be taken for a
    // placeholder.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 %1 %2\">%3</svg>")
        .arg(width)
        .arg(height)
        .arg(icon.value("body").toString())
        .toUtf8();
}

}  // namespace

QImage vectoremoji(const QString& emoji, QSize box, int scale)
{
    QSvgRenderer svg(svgdocument(emoji));
    if (!svg.isValid())
        throw std::runtime_error("vector picture not readable: " + charkey(emoji).toStdString());
    // Taken before setViewBox below changes it, since the trial's scale rests on the original box.
    const QRectF view = svg.viewBoxF();

    // Where the ink lies, in the picture's own units, found on a large trial drawing.
    const int probe = 1024;
    QImage trial(probe, probe, QImage::Format_ARGB32_Premultiplied);
    trial.fill(Qt::transparent);
    {
        // This painter ends with the block, before inkbounds reads the trial.
        QPainter p(&trial);
        // The height follows the view's proportions, so one unit factor serves both directions.
        svg.render(&p, QRectF(0, 0, probe, probe * view.height() / view.width()));
    }
    const QRect ink = inkbounds(trial);
    if (ink.isEmpty())
        throw std::runtime_error("vector picture is empty: " + charkey(emoji).toStdString());
    // View units per trial pixel: a view 128 wide gives 0.125, so ink starting at pixel 256 and
    // 512 wide lies at 32 and is 64 wide.
    const qreal unit = view.width() / probe;
    const QRectF inkview(view.left() + ink.left() * unit, view.top() + ink.top() * unit,
                         (ink.width()) * unit, (ink.height()) * unit);

    // Only the ink, drawn straight at the final size: no resampling softens it.
    QImage out = scaledcanvas(box.width(), box.height(), scale);
    // Ink of 64 x 32 in a 40 x 40 box becomes 40 x 20, with 10 left free above and below.
    QSizeF fitted = inkview.size().scaled(QSizeF(box), Qt::KeepAspectRatio);
    const QRectF target((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    // Narrowing the view box to the ink makes render map just that part onto target.
    svg.setViewBox(inkview);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p, target);
    return out;
}
