// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoreformat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

scorer sampletable()
{
    scorer t;
    const char* names[] = {"", "Ace", "Mary Jane", "O'Neil-Smith, Jr.!", "Ελένη", "Zoë 😀", "",
                           "<b>bold</b>", "a\tb", "x", "Last"};
    const std::int32_t points[] = {0,  2147483647, 99999, 50000, 1234, 10, 0, -5, 0, -100,
                                   std::numeric_limits<std::int32_t>::min()};
    for (int i = 1; i <= tablesize; ++i) {
        t.names[i] = names[i];
        t.points[i] = points[i];
    }
    return t;
}

void expectsame(const scorer& a, const scorer& b)
{
    for (int i = 1; i <= tablesize; ++i) {
        EXPECT_EQ(a.names[i], b.names[i]) << "entry " << i;
        EXPECT_EQ(a.points[i], b.points[i]) << "entry " << i;
    }
}

}  // namespace

// Whatever the game writes must read back as the very same table.
TEST(scoreformat, writtentablereadsbackidentical)
{
    scorer t = sampletable();
    expectsame(parsescores(formatscores(t)), t);
}

// The entry layout is fixed byte for byte: scrambled name, 0x01, scrambled score, 0x01.
TEST(scoreformat, entrybytesmatchthelayout)
{
    scorer t;
    t.names[1] = "Ace";
    t.points[1] = 50000;
    filebytes entry;
    writeentry(entry, t, 1);
    EXPECT_EQ(entry, (filebytes{'A' + 7, 'c' + 7, 'e' + 7, 0x01, '5' + 7, '0' + 7, '0' + 7, '0' + 7,
                                '0' + 7, 0x01}));

    // An empty name is the separator alone; 0 is the one character "0".
    scorer empty;
    filebytes bytes;
    writeentry(bytes, empty, 1);
    EXPECT_EQ(bytes, (filebytes{0x01, '0' + 7, 0x01}));
}

// No byte a UTF-8 name or a score text can hold may scramble into the separator.
TEST(scoreformat, onlyabytenevertypedmeetstheseparator)
{
    for (int b = 0; b < 256; ++b) {
        bool collides = static_cast<unsigned char>(b + scramblekey) == separator;
        EXPECT_EQ(collides, b == 0xFA) << b;
    }
}

// A score field takes its valid leading part; nothing at all gives 0.
TEST(scoreformat, scoretextsparsetotheirvalidleadingpart)
{
    struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"50000", 50000},          {"0", 0},
        {"-120", -120},            {"", 0},
        {"-", 0},                  {"abc", 0},
        {"12ab3", 12},             {"7 8", 7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"21474836479", 2147483647}, {"99999999999", 999999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsescore(c.text), c.value) << '"' << c.text << '"';
}

// A file cut anywhere keeps exactly the entries read whole; the rest are empty with 0.
TEST(scoreformat, filecutateveryoffsetkeepswholeentries)
{
    scorer t = sampletable();
    filebytes full = formatscores(t);
    std::vector<std::size_t> entryends;
    filebytes sofar;
    for (int i = 1; i <= tablesize; ++i) {
        writeentry(sofar, t, i);
        entryends.push_back(sofar.size());
    }

    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        scorer got = parsescores(filebytes(full.begin(), full.begin() + static_cast<long>(cut)));
        int whole = 0;
        while (whole < tablesize && entryends[whole] <= cut)
            ++whole;
        for (int i = 1; i <= tablesize; ++i) {
            EXPECT_EQ(got.names[i], i <= whole ? t.names[i] : "") << "cut " << cut << " entry " << i;
            EXPECT_EQ(got.points[i], i <= whole ? t.points[i] : 0) << "cut " << cut << " entry " << i;
        }
    }
}

// Bytes after the tenth entry are ignored.
TEST(scoreformat, surplusafterthetenthentryisignored)
{
    scorer t = sampletable();
    filebytes bytes = formatscores(t);
    filebytes more = formatscores(defaulttable());
    bytes.insert(bytes.end(), more.begin(), more.end());
    expectsame(parsescores(bytes), t);
}

// Random bytes must read as some table, quickly, which then saves and reads back unchanged.
TEST(scoreformat, randombytesgiveatablethatsavesunchanged)
{
    std::mt19937 rng(2026);
    for (int round = 0; round < 2000; ++round) {
        filebytes bytes(rng() % 300);
        // Few separators make long fields; many make short ones: vary it.
        unsigned odds = 1 + rng() % 20;
        for (auto& b : bytes)
            b = rng() % odds == 0 ? separator : static_cast<unsigned char>(rng());
        scorer t = parsescores(bytes);
        expectsame(parsescores(formatscores(t)), t);
    }
}

// A fresh table: the credit words, then empty names, 100000 down to 10000.
TEST(scoreformat, defaulttable)
{
    scorer t = defaulttable();
    for (int i = 1; i <= tablesize; ++i) {
        EXPECT_EQ(t.points[i], 100000 - (i - 1) * 10000);
        if (i <= 7) {
            EXPECT_GE(t.names[i].size(), 2u);
            EXPECT_LE(t.names[i].size(), 8u);
        } else {
            EXPECT_EQ(t.names[i], "");
        }
    }
}

// A score must beat an entry strictly to take its rank.
TEST(scoreformat, rankofascore)
{
    scorer t = defaulttable();  // 100000 .. 10000
    struct {
        std::int32_t score;
        int rank;
    } cases[] = {
        {100001, 1}, {100000, 2}, {95000, 2}, {90000, 3}, {10001, 10}, {10000, 0}, {0, 0}, {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scorerank(t, c.score), c.rank) << c.score;
}

// A new first place moves everything down and drops the old tenth; a new tenth moves nothing.
TEST(scoreformat, insertion)
{
    scorer t = defaulttable();
    insertscore(t, 1, "Top", 200000);
    EXPECT_EQ(t.names[1], "Top");
    EXPECT_EQ(t.points[1], 200000);
    for (int i = 2; i <= tablesize; ++i) {
        EXPECT_EQ(t.names[i], defnames[i - 1]);
        EXPECT_EQ(t.points[i], defaulttable().points[i - 1]);
    }

    scorer u = defaulttable();
    insertscore(u, 10, "", 15000);
    for (int i = 1; i < tablesize; ++i)
        EXPECT_EQ(u.points[i], defaulttable().points[i]);
    EXPECT_EQ(u.names[10], "");
    EXPECT_EQ(u.points[10], 15000);
}

// The format holds 255 bytes of a name; longer names lose whole characters only.
TEST(scoreformat, longnamesarecutonacharacterboundary)
{
    const std::string e2 = "\xC3\xA9";              // é, 2 bytes
    const std::string e3 = "\xE2\x82\xAC";          // €, 3 bytes
    const std::string e4 = "\xF0\x9F\x98\x80";      // 😀, 4 bytes
    struct {
        std::string name;
        std::string kept;
    } cases[] = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'a'), std::string(255, 'a')},
        {std::string(254, 'a') + e2, std::string(254, 'a')},
        {std::string(253, 'a') + e2 + "b", std::string(253, 'a') + e2},
        {std::string(253, 'a') + e3, std::string(253, 'a')},
        {std::string(252, 'a') + e4 + "x", std::string(252, 'a')},
        {std::string(251, 'a') + e4 + "x", std::string(251, 'a') + e4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutname(c.name), c.kept) << c.name.size();

    scorer t;
    insertscore(t, 1, std::string(300, 'z'), 5);
    EXPECT_EQ(t.names[1].size(), 255u);
}

// A name holding the byte that scrambles into the separator must not split its entry.
TEST(scoreformat, unstorablebyteisreplacedatentry)
{
    scorer t = defaulttable();
    insertscore(t, 1, "N\xFAnez", 123456);  // Latin-1 "Núnez"
    EXPECT_EQ(t.names[1], "N?nez");
    scorer back = parsescores(formatscores(t));
    for (int i = 1; i <= tablesize; ++i) {
        EXPECT_EQ(back.names[i], t.names[i]);
        EXPECT_EQ(back.points[i], t.points[i]);
    }
}
