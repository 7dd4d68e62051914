// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in the player's language. The English text is the key to its translation; until
// the program has chosen a language (and always in the rules' tests) every text is English.
#pragma once

#include <initializer_list>
#include <string>

// Where translations come from: the text for context, english and comment, or "" where
// there is none. count is the number a text with %n speaks of, -1 for none.
using translator = std::string (*)(const char* context, const char* english, const char* comment, int count);
void settranslator(translator lookup);

// The text in the player's language, %n replaced by count. The parameters are those of
// Qt's translate, so Qt's lupdate finds every text in the sources. A text with a count is
// given in the English plural, its singular as the comment: translate("speech",
// "%n seconds left.", "%n second left.", n).
std::string translate(const char* context, const char* english, const char* comment = nullptr, int count = -1);

// Names a text for translation where it is only kept, to be translated where it is shown.
#define PALIX_NOOP(context, english) english

// %1, %2, ... replaced by the values in order, as Qt's arg does.
std::string filltext(std::string text, std::initializer_list<std::string> values);
