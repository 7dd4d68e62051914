// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windowed controls: Qt widgets above the surface (QLabel, QPushButton, QLineEdit).
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/mousearea.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vcl {

namespace {

// The edit box lets its owner see character keys first.
class editbox : public QLineEdit {
public:
    editbox(edit& e, QWidget* parent) : QLineEdit(parent), owner(e) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const char key = characterof(*e);
        if (key != 0 && owner.onkeypress) guarded([&] { owner.onkeypress(key); });
        QLineEdit::keyPressEvent(e);
    }

private:
    edit& owner;
};

void startwindowed(control& c, QWidget* w)
{
    c.d->widget = w;
    c.d->applylook();
    auto& listed = c.d->parent->controls;
    if (std::find(listed.begin(), listed.end(), &c) == listed.end()) listed.push_back(&c);
    // Placed before it shows: a widget never sized sizes itself to its text when shown.
    w->setGeometry(c.d->onwidget(c.d->bounds));
    w->setVisible(c.d->visible);
}

QLabel* labelof(const control& c) { return static_cast<QLabel*>(c.d->widget.data()); }
QPushButton* buttonof(const control& c) { return static_cast<QPushButton*>(c.d->widget.data()); }
QLineEdit* editof(const control& c) { return static_cast<QLineEdit*>(c.d->widget.data()); }

}  // namespace

statictext::statictext(form& parent) : control(parent)
{
    d->what = impl::kind::statictext;
    d->colour = clBtnFace;
    auto* w = new mousearea<QLabel>(*this, d->parent->widget);
    w->setTextFormat(Qt::PlainText);
    w->setAutoFillBackground(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->setIndent(0);  // a framed QLabel would otherwise push its text in (down, when top-aligned)
    startwindowed(*this, w);
}

void statictext::settext(const std::string& text)
{
    d->text = text;
    labelof(*this)->setText(qtext(text));
    d->fittext();
}

std::string statictext::text() const { return d->text; }

void statictext::setalignment(alignment a)
{
    d->align = a;
    labelof(*this)->setAlignment((a == alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void statictext::setautosize(bool on)
{
    d->autosize = on;
    d->fittext();
}

void statictext::setsunken(bool on)
{
    d->sunken = on;
    labelof(*this)->setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    labelof(*this)->setLineWidth(1);
    d->fittext();
}

button::button(form& parent) : control(parent)
{
    d->what = impl::kind::button;
    auto* w = new QPushButton(d->parent->widget);
    w->setAutoDefault(true);  // Enter on a focused button clicks it
    QObject::connect(w, &QPushButton::clicked, [this] {
        if (onclick) guarded(onclick);
    });
    startwindowed(*this, w);
}

void button::settext(const std::string& text)
{
    d->text = text;
    buttonof(*this)->setText(qtext(text));
}

std::string button::text() const { return d->text; }
void button::setfocus() { buttonof(*this)->setFocus(Qt::OtherFocusReason); }

edit::edit(form& parent) : control(parent)
{
    d->what = impl::kind::edit;
    // Qt's box lays out its text as it is made: while texts wait, it is made after the
    // first frame, or when first used.
    if (d->waitforlayout()) d->parent->controls.push_back(this);
    else makeeditbox(*this);
}

void makeeditbox(edit& e)
{
    auto* w = new editbox(e, e.d->parent->widget);
    QObject::connect(w, &QLineEdit::textChanged, [&e] {
        if (e.onchange) guarded(e.onchange);
    });
    startwindowed(e, w);
}

void edit::settext(const std::string& text)
{
    d->layoutnow();
    editof(*this)->setText(qtext(text));
}

std::string edit::text() const
{
    d->layoutnow();
    return stdtext(editof(*this)->text());
}

void edit::setfocus()
{
    d->layoutnow();
    editof(*this)->setFocus(Qt::OtherFocusReason);
    editof(*this)->selectAll();
}

}  // namespace vcl
