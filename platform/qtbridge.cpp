// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colours, fonts and texts in Qt's terms, converted in this one place.
#include "platform/qtbridge.h"
#include "platform/dialogs.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vcl {

QColor qcolour(tcolor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

tcolor tcolourof(QRgb rgb)
{
    return tcolor(qRed(rgb)) | tcolor(qGreen(rgb)) << 8 | tcolor(qBlue(rgb)) << 16;
}

QFont qfont(const font& f)
{
    const bool windowsface = f.face == "MS Sans Serif" || f.face == "Arial Greek" || f.face == "Arial";
    QFont q(windowsface ? QStringLiteral("Liberation Sans") : QString::fromStdString(f.face));
    q.setPixelSize(f.height > 0 ? f.height : (f.height < 0 ? -f.height : 11));
    q.setBold(f.bold);
    return q;
}

QImage drawable(const bitmap& b, double ratio)
{
    QImage picture = drawable(b);
    if (picture.isNull() || picture.devicePixelRatio() == ratio) return picture;
    // Scaled at every draw, a full repaint of a dense screen would take tens of milliseconds.
    if (!b.d->atratio.isNull() && b.d->atratio.devicePixelRatio() == ratio) return b.d->atratio;
    const QSizeF logical = picture.deviceIndependentSize();
    const QSize device(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    QImage scaled = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    b.d->atratio = scaled;
    return scaled;
}

QRect scaledrect(const QRect& r, double factor)
{
    return QRectF(r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor).toAlignedRect();
}

QFont zoomedfont(const font& f, double zoom)
{
    QFont q = qfont(f);
    if (zoom != 1) q.setPixelSize(std::max(1, int(std::lround(q.pixelSize() * zoom))));
    return q;
}

// The width a text's ink and advance take, widest line.
int inkwidth(const QFont& f, const QString& text)
{
    const QFontMetrics metrics(f);
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        const QRect ink = metrics.boundingRect(line);
        const int left = std::min(0, ink.left());
        const int right = std::max(metrics.horizontalAdvance(line), ink.right() + 1);
        widest = std::max(widest, right - left);
    }
    return widest;
}

// Condensed, a narrower face, or smaller, until every line fits in room pixels.
static QFont narrowedtowidth(QFont f, const QString& text, int room);

int lineheights(const QFont& f, const QString& text)
{
    qreal total = 0;
    for (const QString& line : text.split(u'\n')) {
        QTextLayout layout(line, f);
        layout.beginLayout();
        const QTextLine laid = layout.createLine();
        layout.endLayout();
        total += laid.isValid() ? laid.height() : QFontMetricsF(f).height();
    }
    return int(std::ceil(total));
}

QFont narrowedtofit(QFont f, const QString& text, int room, int height)
{
    f = narrowedtowidth(f, text, room);
    if (height > 0 && !text.isEmpty())
        while (f.pixelSize() > 6 && lineheights(f, text) > height) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

static QFont narrowedtowidth(QFont f, const QString& text, int room)
{
    if (room <= 0 || text.isEmpty() || inkwidth(f, text) <= room) return f;
    // Condensed: the largest stretch that fits. The width follows the stretch nearly in
    // proportion, so the search starts there and usually ends a step or two away (each
    // stretch tried loads a font of its own).
    QFont condensed = f;
    const auto fitsat = [&](int stretch) {
        condensed.setStretch(stretch);
        return inkwidth(condensed, text) <= room;
    };
    if (fitsat(50)) {
        int stretch = std::clamp(100 * room / std::max(1, inkwidth(f, text)), 50, 99);
        while (stretch > 50 && !fitsat(stretch)) --stretch;
        while (stretch < 99 && fitsat(stretch + 1)) ++stretch;
        condensed.setStretch(stretch);
        return condensed;
    }
    QFont narrow = f;
    narrow.setFamily(QStringLiteral("Liberation Sans Narrow"));
    if (inkwidth(narrow, text) <= room) return narrow;
    while (f.pixelSize() > 6 && inkwidth(f, text) > room) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QString qtext(const std::string& text)
{
    return QString::fromUtf8(normalisebreaks(text));
}

std::string stdtext(const QString& text)
{
    return text.toUtf8().toStdString();
}

std::vector<std::string> linesof(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : normalisebreaks(text)) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

}  // namespace vcl
