// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfit.h"
#include "platform/qtbridge.h"

#include <QFontMetrics>

namespace vcl {

// Gives the advance width, not the inked bounds, so trailing spaces count.
int textwidth(const font& f, const std::string& line)
{
    return QFontMetrics(qfont(f)).horizontalAdvance(qtext(line));
}

std::string elided(const font& f, const std::string& line, int width)
{
    const QFontMetrics metrics(qfont(f));
    const QString text = qtext(line);
    // A line exactly width pixels wide still fits and comes back as the caller's own bytes,
    // without a trip through QString.
    if (metrics.horizontalAdvance(text) <= width) return line;
    return stdtext(metrics.elidedText(text, Qt::ElideRight, width));
}

}  // namespace vcl
