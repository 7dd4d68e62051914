// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a "scores" file: the reader must neither crash nor hang, and whatever it
// makes of them must write out and read back as the same table.
#include "scores/scoreformat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    filebytes file(data, data + size);
    scorer table = parsescores(file);

    scorer again = parsescores(formatscores(table));
    for (int i = 1; i <= tablesize; ++i)
        if (again.names[i] != table.names[i] || again.points[i] != table.points[i])
            std::abort();
    return 0;
}
