// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for a form's surface.
#pragma once

#include <QImage>
#include <QSize>

namespace vcl {

// A window-sized RGB32 image, contents undefined. Full-screen surfaces are large and
// touched whole at the first paint: they are asked for in huge pages where the system
// offers them, a few page faults where there would be thousands.
QImage newsurface(const QSize& device);

}  // namespace vcl
