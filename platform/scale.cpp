// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scale.h"

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace vcl::scale {

namespace {
constexpr char variable[] = "QT_SCALE_FACTOR";
}

bool usable(const char* value)
{
    bool ok = false;
    const double factor = QString::fromLocal8Bit(value).toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= smallest && factor <= largest;
}

void checkenvironment()
{
    if (!qEnvironmentVariableIsSet(variable)) return;
    const QByteArray value = qgetenv(variable);
    if (usable(value.constData())) return;
    // Empty, it asks for nothing: Qt would pass over it too.
    if (!value.isEmpty())
        std::fprintf(stderr, "palix: %s=%s ignored: not a scale from %g to %g\n", variable, value.constData(),
                     smallest, largest);
    qunsetenv(variable);
}

}  // namespace vcl::scale
