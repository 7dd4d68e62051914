// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The desktop's locale as gettext reads it: LANGUAGE's list first, but only where the
// locale itself is not C; then LC_ALL, LC_MESSAGES, LANG, the first one set.
TEST(Language, ChosenFromTheLocaleAsGettextWould)
{
    struct row {
        std::map<std::string, std::string> environment;
        const char* chosen;
    };
    const row table[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, ""},          // only Brazil's Portuguese is here
        {{{"LANG", "zh_TW.UTF-8"}}, ""},          // nor traditional Chinese
        {{{"LANG", "zh_CN.GB18030"}}, "zh_CN"},
        {{{"LANG", "sv_SE.UTF-8"}}, ""},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, "fr"},  // set but empty counts as unset
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "sv:uk:de"}}, "uk"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "sv::"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},  // English asked for first
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANGUAGE", "de"}}, ""},  // no locale at all is C
        {{}, ""},
    };
    const std::vector<std::string> shipped{"de", "fr", "ja", "pt_BR", "ru", "uk", "zh_CN"};
    for (const row& r : table) {
        const auto environment = [&](const char* variable) -> const char* {
            const auto found = r.environment.find(variable);
            return found == r.environment.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto& [variable, value] : r.environment) shown += variable + "=" + value + " ";
        EXPECT_EQ(vcl::language::choose(environment, shipped), r.chosen) << shown;
    }
}

}  // namespace
