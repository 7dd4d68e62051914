// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoreformat.h"

#include <limits>

// Turns the high-score table into file bytes and back, and places new scores in it. Writing goes
// from formatscores through writeentry to writefield, reading from parsescores through readfield
// and parsescore; both sides must keep the same key, separator and name-then-score order.
// writefield relies on names already free of the byte that would become a separator, which
// renamescore replaces, also for insertscore. Ranks start at 1, so index 0 is passed over.
const std::array<std::string, 11> defnames{
    "", "Made", "with", "joy", "by", "the", "Palix", "team", "", "", "",
};

scorer defaulttable()
{
    scorer t;
    for (int i = 1; i <= tablesize; ++i) {
        t.names[i] = defnames[i];
        t.points[i] = 100000 - (i - 1) * 10000;
    }
    return t;
}

bool readfield(const filebytes& file, std::size_t& pos, std::string& text)
{
    text.clear();
    while (pos < file.size()) {
        unsigned char b = file[pos++];
        if (b == separator)
            return true;
        // The subtraction is done in int, and the inner cast wraps it back into a byte: a stored
        // 0x03 gives -4, so 0xFC.
        text.push_back(static_cast<char>(static_cast<unsigned char>(b - scramblekey)));
    }
    return false;
}

static void writefield(filebytes& file, const std::string& text)
{
    for (char c : text)
        file.push_back(static_cast<unsigned char>(static_cast<unsigned char>(c) + scramblekey));
    file.push_back(separator);
}

void writeentry(filebytes& file, const scorer& table, int i)
{
    writefield(file, table.names[i]);
    writefield(file, std::to_string(table.points[i]));
}

std::int32_t parsescore(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Digits are taken while the value still fits: the longest valid leading part.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    // 64 bits hold the step past the limit before it is refused: "2147483648" stops at 214748364,
    // while "-2147483648" is taken whole.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        std::int64_t next = value * 10 + (text[i] - '0');
        if (next > limit)
            break;
        value = next;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

scorer parsescores(const filebytes& file)
{
    scorer t;
    std::size_t pos = 0;
    std::string name, score;
    for (int i = 1; i <= tablesize; ++i) {
        // Both fields go into temporaries first, so a name whose score is cut off leaves its row
        // untouched.
        if (!readfield(file, pos, name) || !readfield(file, pos, score))
            break;
        t.names[i] = name;
        t.points[i] = parsescore(score);
    }
    return t;
}

filebytes formatscores(const scorer& table)
{
    filebytes file;
    for (int i = 1; i <= tablesize; ++i)
        writeentry(file, table, i);
    return file;
}

int scorerank(const scorer& table, std::int32_t score)
{
    for (int i = 1; i <= tablesize; ++i)
        if (score > table.points[i])
            return i;
    return 0;
}

void insertscore(scorer& table, int rank, const std::string& name, std::int32_t score)
{
    // Working from the bottom up copies each row before it is overwritten; at rank 10 nothing
    // moves.
    for (int j = tablesize; j > rank; --j) {
        table.names[j] = table.names[j - 1];
        table.points[j] = table.points[j - 1];
    }
    renamescore(table, rank, name);
    table.points[rank] = score;
}

void renamescore(scorer& table, int rank, const std::string& name)
{
    std::string stored = cutname(name);
    // The one byte that would scramble into the separator and split the entry. UTF-8 never
    // holds it, but a name in a single-byte code page can ('ú' in Latin-1).
    for (char& c : stored)
        if (static_cast<unsigned char>(c + scramblekey) == separator)
            c = '?';
    table.names[rank] = stored;
}

std::string cutname(const std::string& name)
{
    if (name.size() <= maxnamebytes)
        return name;
    // A UTF-8 character has at most three continuation bytes (10xxxxxx) after its lead.
    std::size_t n = maxnamebytes;
    // name[n] is the first byte dropped. If a three-byte character starts at 254, name[255] is a
    // continuation byte, so n steps back to 254 and the whole character goes.
    for (int back = 0; back < 3 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80; ++back)
        --n;
    return name.substr(0, n);
}
