// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include "game/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <future>
#include <cstdlib>

namespace vcl::language {

namespace {

std::string spoken;

QTranslator& gametexts()
{
    static QTranslator texts;
    return texts;
}

std::string lookup(const char* context, const char* english, const char* comment, int count)
{
    return gametexts().translate(context, english, comment, count).toStdString();
}

// "de_DE.UTF-8@euro" names the language de_DE.
std::string languageof(const std::string& locale) { return locale.substr(0, locale.find_first_of(".@")); }

bool clocale(const std::string& locale) { return locale == "C" || locale == "POSIX" || locale.starts_with("C."); }

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(':', at), list.size());
        if (end > at) parts.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// fontconfig names languages in lower case, a country after a hyphen: "ja", "zh-cn".
std::string fontconfigname(const std::string& language)
{
    std::string name = language == "zh_CN" ? "zh-cn" : language.substr(0, language.find('_'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool haslanguage(FcPattern* font, const std::string& language)
{
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) != FcLangDifferentLang;
}

// The family fontconfig gives for family in language, when that font has the language's
// letters; empty when it has none.
QString familywithletters(const char* family, const std::string& language)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString name;
    FcChar8* found = nullptr;
    if (match && haslanguage(match, language) && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
        name = QString::fromUtf8(reinterpret_cast<const char*>(found));
    if (match) FcPatternDestroy(match);
    return name;
}

// The game writes in Liberation Sans, which has no Japanese or Chinese letters: for such a
// language the desktop's own sans-serif font for it stands in where a letter is missing.
void fontwithletters(const std::string& language)
{
    const QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow")};
    for (const QString& family : families) QFont::removeSubstitutions(family);
    const std::string name = fontconfigname(language);
    if (language.empty() || !familywithletters("Liberation Sans", name).isEmpty()) return;
    const QString stand = familywithletters("sans-serif", name);
    if (stand.isEmpty()) return;
    for (const QString& family : families) QFont::insertSubstitution(family, stand);
}

// Whether fontconfig, as config sets it up (null: the whole configuration), lists a font
// with the letters of language (as fontconfig names it).
bool listed(FcConfig* config, const std::string& language)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool any = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return any;
}

// The usual font folders alone, read from fontconfig's caches: about a millisecond, where
// loading the whole configuration takes some ten, all of it before the first frame. A font
// found there is installed. Not where the player points fontconfig elsewhere.
bool inusualfolders(const std::string& language)
{
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(variable)) return false;
    static constexpr char usual[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir> <dir>/usr/local/share/fonts</dir> <dir prefix="xdg">fonts</dir> <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir> <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const bool any = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(usual), FcFalse) &&
                     FcConfigBuildFonts(config) && listed(config, language);
    FcConfigDestroy(config);
    return any;
}

// Any installed font with the letters of language: in the usual folders, or else as the
// whole configuration has it (which starts fontconfig here rather than when Qt first asks
// it: the same work, done once).
bool anyfontwithletters(const std::string& language)
{
    return inusualfolders(language) || listed(nullptr, language);
}

// Languages whose letters the game's own fonts lack: without a font for them every text
// would be empty boxes.
bool needsitsownfont(const std::string& language)
{
    return language == "ja" || language.starts_with("zh");
}

}  // namespace

std::string choose(const std::function<const char*(const char*)>& environment,
                   const std::vector<std::string>& available)
{
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (locale.empty() || clocale(locale)) return "";
    const char* list = environment("LANGUAGE");
    std::vector<std::string> wanted = split(list ? list : "");
    wanted.push_back(locale);
    for (const std::string& entry : wanted) {
        const std::string full = languageof(entry);
        const std::string alone = full.substr(0, full.find('_'));
        if (alone == "en") return "";
        for (const std::string& name : {full, alone})
            if (std::find(available.begin(), available.end(), name) != available.end()) return name;
    }
    return "";
}

std::vector<std::string> available()
{
    std::vector<std::string> languages;
    // Matched by hand: a name filter would have Qt compile a regular expression, which
    // brings half a megabyte of the expression library into memory for one listing.
    const QString prefix = QStringLiteral("palix_"), suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            languages.push_back(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()).toStdString());
    }
    return languages;
}

void use(const std::string& language)
{
    spoken = language;
    // English is the texts themselves.
    if (language.empty() || !gametexts().load(QStringLiteral(":/i18n/palix_") + QString::fromStdString(language)))
        (void)gametexts().load(QString());
    settranslator(lookup);
}

namespace {
// Whether some font has the letters of the language load() chose, asked on a thread of its
// own while Qt starts: fontconfig's first answer costs milliseconds the first frame need
// not wait for.
std::future<bool> fontforlanguage;
}  // namespace

void load()
{
    const std::string language = choose([](const char* variable) { return std::getenv(variable); }, available());
    if (needsitsownfont(language))
        fontforlanguage = std::async(std::launch::async, anyfontwithletters, fontconfigname(language));
    use(language);
}

void applytoqt()
{
    // Before any window takes its texts: without a font for the language's letters every
    // text would be empty boxes, so the game speaks English.
    if (fontforlanguage.valid() && !fontforlanguage.get()) {
        std::fprintf(stderr, "palix: no installed font has the letters of %s (fonts-noto-cjk has them): playing in English\n",
                     spoken.c_str());
        use("");
    }
    static QTranslator qttexts;
    QCoreApplication::removeTranslator(&qttexts);
    if (!spoken.empty() && qttexts.load(QStringLiteral("qtbase_") + QString::fromStdString(spoken),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qttexts);
}

void choosefont() { fontwithletters(spoken); }

}  // namespace vcl::language
