// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colours, fonts and texts in Qt's terms, converted in this one place.
#include "platform/qtbridge.h"
#include "platform/dialogs.h"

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
