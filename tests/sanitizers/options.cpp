// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of a sanitizer build, so that the tests, the game and the
// test discovery at build time all run with the same options and no environment to set.

extern "C" {

// Leaks inside the libraries under Qt are theirs, named in lsan.supp (built in); any other
// leak ends the run with an error.
const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() { return PALIX_LSAN_SUPPRESSIONS; }

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

}
