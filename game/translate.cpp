// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/translate.h"

namespace {

// Looks texts up through one installed function, falls back to the English, and fills in counts
// and numbered values.
translator current = nullptr;

void replaceall(std::string& text, const std::string& mark, const std::string& value)
{
    // The search resumes behind the inserted value, so a mark inside it is not replaced again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

void settranslator(translator lookup) { current = lookup; }

std::string translate(const char* context, const char* english, const char* comment, int count)
{
    std::string text = current ? current(context, english, comment, count) : "";
    // For a count of 1 the comment is the singular text; without a count it is never shown.
    if (text.empty()) text = count == 1 && comment ? comment : english;
    if (count >= 0) replaceall(text, "%n", std::to_string(count));
    return text;
}

std::string filltext(std::string text, std::initializer_list<std::string> values)
{
    // Every mark first, then the values: a value holding "%2" is not filled in again.
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Characters below '1' wrap to a huge index; "%3" with two values gives 2 and stays as
        // written.
        const std::size_t k = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && k < values.size()) {
            filled += values.begin()[k];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
