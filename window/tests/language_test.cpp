// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each language it speaks, on the real windows: its own words on the menu, in
// the boxes and on the screen reader's side, and every text whole where it is shown, with
// numbers as large as a game makes them. ctest runs these at 1x and at 2x.
#include "window/palix.h"

#include "game/gamestate.h"
#include "game/labels.h"
#include "game/translate.h"
#include "gamefolder.h"
#include "platform/app.h"
#include "platform/formimpl.h"
#include "platform/language.h"
#include "platform/qtbridge.h"
#include "player.h"
#include "scores/choselev.h"
#include "scores/infopages.h"
#include "scores/takescor.h"
#include "scores/Unit3.h"
#include "window/speech.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace palixtest;

namespace {


// Every letter accented and every line a good third longer, in brackets: a text shown
// without them was never translated, and one cut or squeezed shows where a longer language
// would be. Short texts grow most, as translations of them do.
std::string pseudotext(const std::string& english)
{
    static const char* const lower[26] = {"á", "ƀ", "ç", "đ", "é", "ƒ", "ğ", "ĥ", "í", "ĵ", "ķ", "ĺ", "ɱ",
                                          "ñ", "ö", "þ", "ʠ", "ŕ", "š", "ŧ", "ü", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static const char* const upper[26] = {"Á", "Ɓ", "Ç", "Đ", "É", "Ƒ", "Ğ", "Ĥ", "Í", "Ĵ", "Ķ", "Ĺ", "Ṁ",
                                          "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ŧ", "Ü", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    std::string text = "[", line;
    std::size_t letters = 0;  // the English line's length
    const auto endline = [&] {
        text += line + std::string(letters <= 20 ? (letters + 2) / 3 : letters / 6, '~');
        line.clear();
        letters = 0;
    };
    for (std::size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        ++letters;
        if (c == '\n' || c == '\r') {
            endline();
            text += c;
        } else if (c == '%' && i + 1 < english.size()) {
            line += english.substr(i++, 2);  // %1, %n stay as they are
        } else if (c >= 'a' && c <= 'z') {
            line += lower[c - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            line += upper[c - 'A'];
        } else {
            line += c;
        }
    }
    endline();
    return text + "]";
}

std::string pseudotranslation(const char*, const char* english, const char* comment, int count)
{
    return pseudotext(count == 1 && comment ? comment : english);
}

// A shown text with an English letter in it was left out of translation. Names of the
// game and of files are the same in every language.
bool untranslated(std::string text)
{
    for (const char* name : {"Palix", "mm.jpg", "kal.bmp"})
        for (std::size_t at; (at = text.find(name)) != std::string::npos;)
            text.erase(at, std::string(name).size());
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

// The texts of a form's controls that the player cannot read whole: a fixed-size text beyond
// its edges or made smaller than its font to fit its width (the narrower faces are fine), a
// button's text beyond its edges, a text that sizes itself reaching out of the form.
std::vector<std::string> misfits(vcl::form& f)
{
    std::vector<std::string> found;
    const QRect client(0, 0, f.clientwidth(), f.clientheight());
    for (vcl::control* c : f.d->controls) {
        const vcl::control::impl& d = *c->d;
        if (d.text.empty()) continue;
        const QString text = vcl::qtext(d.text);
        using kind = vcl::control::impl::kind;
        bool cut = false;
        if (d.what == kind::statictext && !d.autosize && d.widget) {
            // Smaller only to fit in height, as Japanese and Chinese letters stand taller.
            const QFont asked = vcl::zoomedfont(d.textfont, d.zoom()), got = d.widget->font();
            const QRect room = d.widget->contentsRect();
            cut = vcl::narrowedtofit(asked, text, room.width() - 2).pixelSize() < asked.pixelSize() ||
                  vcl::inkwidth(got, text) > room.width() - 2 || vcl::lineheights(got, text) > room.height();
        } else if (d.what == kind::button && d.widget) {
            cut = QFontMetrics(d.widget->font()).horizontalAdvance(text) + 8 > d.widget->width();
        } else if (d.what == kind::statictext && d.widget) {
            const QFont asked = vcl::zoomedfont(d.textfont, d.zoom());
            cut = d.widget->font().pixelSize() < asked.pixelSize() ||
                  !client.contains(QRect(c->left(), c->top(), c->width(), c->height()));
        } else if (d.what == kind::label) {
            cut = d.labelfont().pixelSize() < vcl::qfont(d.textfont).pixelSize() ||
                  !client.contains(QRect(c->left(), c->top(), c->width(), c->height()));
        }
        if (cut) found.push_back(d.text);
    }
    return found;
}

// The self-sizing texts set in narrower letters than their own font: in English, none.
std::vector<std::string> narrowed(vcl::form& f)
{
    std::vector<std::string> found;
    for (vcl::control* c : f.d->controls) {
        const vcl::control::impl& d = *c->d;
        if (d.maxwidth <= 0 || d.text.empty()) continue;
        using kind = vcl::control::impl::kind;
        const bool own = d.what == kind::label ? d.labelfont() == vcl::qfont(d.textfont)
                                               : !d.widget || d.widget->font() == vcl::zoomedfont(d.textfont, d.zoom());
        if (!own) found.push_back(d.text);
    }
    return found;
}

// What the player reads on a form: its controls' texts and its title.
std::vector<std::string> textsof(vcl::form& f)
{
    std::vector<std::string> texts{f.widget()->windowTitle().toStdString()};
    for (vcl::control* c : f.d->controls)
        if (!c->d->text.empty()) texts.push_back(c->d->text);
    return texts;
}

// The family that draws the letters of text in f.
QString familydrawing(const QFont& f, const QString& text)
{
    QTextLayout layout(text, f);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

struct spoken {
    const char* language;  // as the translations name it; "" English, "pseudo" the test's own
    const char* help;      // the menu's Help, and the difficulty box's Easy, in that language
    const char* easy;
};

class language : public testing::TestWithParam<spoken> {
protected:
    void SetUp() override
    {
        const std::string name = GetParam().language;
        if (name == "pseudo") {
            vcl::language::use("");
            settranslator(pseudotranslation);
        } else {
            vcl::language::use(name);
        }
        vcl::language::applytoqt();
        vcl::language::choosefont();
        folder.writepictures();
        vcl::app::setscreensize(1024, 768);
        game = gamestate{};
        form = std::make_unique<TForm1>();
        vcl::app::setmainform(form->self);
        // The other forms take their texts as they are made: made anew in this language.
        delete Form2;
        delete Form3;
        delete Form4;
        createForm2();
        createForm3();
        createForm4();
        settle();
    }
    void TearDown() override
    {
        form.reset();
        vcl::language::use("");
        vcl::language::applytoqt();
        vcl::language::choosefont();
    }
    bool pseudo() const { return std::string(GetParam().language) == "pseudo"; }

    gamefolder folder;
    std::unique_ptr<TForm1> form;
};

TEST_P(language, showsItsWordsAndEveryTextWhole)
{
    const spoken& l = GetParam();
    TForm1& f = *form;
    std::vector<vcl::form*> forms{&f.self, Form2, Form4};

    // The menu and the difficulty box in this language.
    EXPECT_EQ(f.but2.text(), l.help);
    // The player below answers the box by this word: without it the game would wait for ever.
    ASSERT_EQ(Form2->Button1.text(), l.easy);

    // A game started: the box before the level, in this language.
    player p;
    p.difficulty = l.easy;
    p.ok = translate("forms", "OK");
    QTest::mouseClick(f.but1.d->widget, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(game.playing);
    ASSERT_GE(p.seen.size(), 2u);
    EXPECT_EQ(p.seen[1].find("Get ready") == std::string::npos, *l.language != '\0') << p.seen[1];

    // The status labels as full as a game makes them, side by side without touching.
    f.settext(ctl::scorlab, statustext(PALIX_NOOP("status", "Score %1"), 999999, 6, 12));
    f.settext(ctl::levlab, statustext(PALIX_NOOP("status", "Level %1"), 50, 10, 16));
    f.settext(ctl::livlab, statustext(PALIX_NOOP("status", "Lives %1"), 99, 2, 8));
    f.settext(ctl::Boith, statustext(PALIX_NOOP("status", "Hints %1"), 99, 10, 16));
    settle();
    const auto right = [](const vcl::control& c) { return c.left() + c.width(); };
    EXPECT_LT(right(f.scorlab), f.levlab.left()) << f.scorlab.text();
    EXPECT_LT(right(f.levlab), f.livlab.left()) << f.levlab.text();
    EXPECT_LT(right(f.livlab), f.StaticText1.left()) << f.livlab.text();

    // The pages of the info screen.
    std::vector<std::string> texts;
    for (int page = 1; page <= 3; ++page) {
        game.infomode = static_cast<std::uint8_t>(page);
        Form3->FormActivate();
        for (const std::string& cut : misfits(*Form3))
            ADD_FAILURE() << "page " << page << ": " << cut;
        EXPECT_LE(Form3->Lab.top() + Form3->Lab.height(), Form3->Button1.top()) << "page " << page;
        if (*l.language == '\0') {
            EXPECT_TRUE(narrowed(*Form3).empty()) << "page " << page;
        }
        if (page < 3)
            for (const std::string& t : textsof(*Form3)) texts.push_back(t);
    }

    for (vcl::form* shown : forms) {
        for (const std::string& cut : misfits(*shown))
            ADD_FAILURE() << "cut: " << cut;
        if (*l.language == '\0')
            for (const std::string& t : narrowed(*shown))
                ADD_FAILURE() << "narrowed in English: " << t;
        for (const std::string& t : textsof(*shown)) texts.push_back(t);
    }

    // Japanese and Chinese letters come from a font that has them, for their language.
    if (std::string(l.language) == "ja" || std::string(l.language) == "zh_CN") {
        const QString family = familydrawing(f.but2.d->widget->font(), QString::fromStdString(l.help));
        EXPECT_TRUE(family.contains(std::string(l.language) == "ja" ? "JP" : "SC")) << family.toStdString();
    }

    if (!pseudo()) return;
    // Every text shown or spoken passed through translation.
    for (const std::string& t : p.seen) texts.push_back(t.starts_with("difficulty ") ? t.substr(11) : t);
    for (const std::string& t : {cellname(1), statusline(), cellplace(7)}) texts.push_back(t);
    for (const std::string& t : texts)
        EXPECT_FALSE(untranslated(t)) << t;
}

const spoken everylanguage[] = {
    {"", "Help", "Easy"},         {"de", "Hilfe", "Leicht"},   {"es", "Ayuda", "Fácil"},
    {"fr", "Aide", "Facile"},     {"it", "Guida", "Facile"},   {"ja", "ヘルプ", "かんたん"},
    {"nl", "Help", "Makkelijk"},  {"pl", "Pomoc", "Łatwy"},    {"pt_BR", "Ajuda", "Fácil"},
    {"ru", "Справка", "Лёгкий"},  {"tr", "Yardım", "Kolay"},   {"uk", "Довідка", "Легко"},
    {"zh_CN", "帮助", "简单"},     {"pseudo", "[Ĥéĺþ~~]", "[Éášý~~]"},
};

INSTANTIATE_TEST_SUITE_P(languages, language, testing::ValuesIn(everylanguage),
                         [](const testing::TestParamInfo<spoken>& p) {
                             const std::string name = p.param.language;
                             return name.empty() ? std::string("en") : name;
                         });

// Every language the game has is tested above, and the desktop's locale picks each.
TEST(languages, everyShippedLanguageIsTestedAndChosenByItsLocale)
{
    const std::vector<std::string> shipped = vcl::language::available();
    EXPECT_FALSE(shipped.empty());
    for (const std::string& name : shipped) {
        EXPECT_TRUE(std::any_of(std::begin(everylanguage), std::end(everylanguage),
                                [&](const spoken& l) { return name == l.language; }))
            << name << " is not tested";
        const std::string locale = name + (name.find('_') == std::string::npos ? "_XX" : "") + ".UTF-8";
        const auto lang = [&](const char* v) { return std::string(v) == "LANG" ? locale.c_str() : nullptr; };
        EXPECT_EQ(vcl::language::choose(lang, shipped), name);
    }
}

}  // namespace
