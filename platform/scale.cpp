// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scale.h"

#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace vcl::scale {

namespace {

// Each screen's factor, "1.5;2" or by name "HDMI-1=1.5;DP-2=2", as Qt reads it.
bool usablelist(const QByteArray& value)
{
    for (const QByteArray& entry : value.split(';')) {
        if (entry.isEmpty()) continue;
        const int equals = entry.lastIndexOf('=');
        if (!usable(entry.mid(equals + 1).constData())) return false;
    }
    return true;
}

// A value Qt would take and leave the game without a window it can draw is passed over,
// with a word on stderr. Empty, it asks for nothing: Qt passes over it too.
void check(const char* variable, bool (*fits)(const QByteArray&))
{
    if (!qEnvironmentVariableIsSet(variable)) return;
    const QByteArray value = qgetenv(variable);
    if (fits(value)) return;
    if (!value.isEmpty())
        std::fprintf(stderr, "palix: %s=%s ignored: not a scale from %g to %g\n", variable, value.constData(),
                     smallest, largest);
    qunsetenv(variable);
}

}  // namespace

bool usable(const char* value)
{
    bool ok = false;
    const double factor = QString::fromLocal8Bit(value).toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= smallest && factor <= largest;
}

void checkenvironment()
{
    check("QT_SCALE_FACTOR", [](const QByteArray& v) { return usable(v.constData()); });
    check("QT_SCREEN_SCALE_FACTORS", usablelist);
}

}  // namespace vcl::scale
