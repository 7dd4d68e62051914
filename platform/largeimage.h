// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for large pictures.
#pragma once

#include <QImage>
#include <QSize>

namespace vcl {

// An image of that size and format, contents undefined. A large picture is written whole
// as it decodes: it is asked for in huge pages where the system offers them, a few page
// faults where there would be thousands.
QImage newlargeimage(const QSize& size, QImage::Format format);

}  // namespace vcl
