// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fingerprint.h"
#include "platform/bitmap.h"
#include "platform/files.h"

#include <QByteArrayView>
#include <QCryptographicHash>

namespace vcl {

std::string fingerprint(const std::string& name)
{
    try {
        const std::vector<unsigned char> bytes = readbytes(name, maxpicturebytes);
        const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return QCryptographicHash::hash(view, QCryptographicHash::Sha1).toHex().toStdString();
    } catch (const ioerror&) {
        return {};
    }
}

}  // namespace vcl
