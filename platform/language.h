// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: chosen from the desktop's locale as the program starts, English
// where the game has none of the languages asked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vcl::language {

// The language to speak, as the game's translations name it ("de", "pt_BR"), or "" for
// English: the first of LANGUAGE's list (used as gettext uses it: only with a locale other
// than C), then LC_ALL, LC_MESSAGES or LANG, whichever is set first, that the game has
// under its full name or under its language alone. An English one ends the search.
std::string choose(const std::function<const char*(const char*)>& environment,
                   const std::vector<std::string>& available);

// The languages the game has translations for.
std::vector<std::string> available();

// Before anything is shown or printed: the game's texts in the desktop's language.
void load();
// The game's texts from the translation of language ("" for English), for tests.
void use(const std::string& language);

// Once Qt has started, before any window: Qt's own texts (the boxes' buttons) in the same
// language. Japanese or Chinese where no installed font has their letters turn to English
// here, said in one line on stderr.
void applytoqt();

// Before the game's texts are laid out: a font with the language's letters where the game's
// own lacks them (Japanese, Chinese). Asking fontconfig takes some 15 ms, so the game asks
// after its first frame, which shows no text.
void choosefont();

}  // namespace vcl::language
