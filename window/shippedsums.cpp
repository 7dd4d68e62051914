// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: writes the header that lists the plain picture files as the game ships
// them, each with its fingerprint. shippedsums OUTPUT DATADIR NAME...
#include "platform/fingerprint.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: shippedsums OUTPUT DATADIR NAME...\n");
        return 2;
    }
    std::string table;
    for (int i = 3; i < argc; ++i) {
        const std::string path = std::string(argv[2]) + "/" + argv[i];
        const std::string sum = vcl::fingerprint(path);
        if (sum.empty()) {
            std::fprintf(stderr, "shippedsums: cannot read %s\n", path.c_str());
            return 1;
        }
        table += "    {\"" + std::string(argv[i]) + "\", \"" + sum + "\"},\n";
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Generated at build time from the picture files in data/: the plain files as the game ships them.\n"
           "#pragma once\n\n#include <array>\n#include <utility>\n\n"
           "inline constexpr std::array<std::pair<const char*, const char*>, "
        << argc - 3 << "> shippedsums{{\n"
        << table << "}};\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "shippedsums: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
