// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "names.h"

#include "faces.h"

#include <QFile>
#include <stdexcept>

void writenames(const QString& path)
{
    // The written file's own licence header, not this file's.
    // REUSE-IgnoreStart
    QByteArray text =
        "// SPDX-FileCopyrightText: 2026 The Palix developers\n"
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// Written by tools/picgen --names from its table of faces: do not edit by hand.\n"
        "#include \"game/cardnames.h\"\n"
        "#include \"game/translate.h\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "const char* const names[51] = {\n"
        "    \"\",\n";
    // REUSE-IgnoreEnd
    int n = 0;
    for (const face& f : allfaces())
        text += "    PALIX_NOOP(\"cards\", \"" + f.name.toUtf8() + "\"),  // " + QByteArray::number(++n) + "\n";
    text +=
        "};\n"
        "\n"
        "}  // namespace\n"
        "\n"
        "const char* cardname(int pic) { return pic >= 1 && pic <= 50 ? names[pic] : \"\"; }\n";
    if (n != 50)
        throw std::runtime_error("the face table does not hold fifty faces");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
