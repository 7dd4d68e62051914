// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fingerprint.h"
#include "platform/tests/scratch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void writefile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A shipped picture is told from a copy damaged in any of the usual ways: a byte changed,
// cut short, grown, or another file altogether; what cannot be read has none.
TEST(Fingerprint, TellsTheFileFromAnyChangedCopy)
{
    palixtest::scratchfolder scratch;
    std::vector<unsigned char> shipped(51014);
    for (std::size_t i = 0; i < shipped.size(); ++i)
        shipped[i] = static_cast<unsigned char>(i * 7 + i / 251);
    writefile(scratch.path("kal.bmp"), shipped);
    const std::string known = vcl::fingerprint(scratch.path("kal.bmp"));
    ASSERT_FALSE(known.empty());
    EXPECT_EQ(known, vcl::fingerprintof(shipped));
    EXPECT_EQ(known.substr(0, 6), "51014-");

    struct change {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<change> changes = {{"one bit", shipped}, {"last byte gone", shipped}, {"a byte more", shipped},
                                   {"zeros of the same length", std::vector<unsigned char>(shipped.size())}};
    changes[0].bytes[30000] ^= 1;
    changes[1].bytes.pop_back();
    changes[2].bytes.push_back(0);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        writefile(scratch.path("copy.bmp"), c.bytes);
        const std::string other = vcl::fingerprint(scratch.path("copy.bmp"));
        EXPECT_FALSE(other.empty());
        EXPECT_NE(other, known);
    }
    EXPECT_EQ(vcl::fingerprint(scratch.path("missing.bmp")), "");
    EXPECT_EQ(vcl::fingerprint(scratch.folder.string()), "");  // a folder
}

}  // namespace
