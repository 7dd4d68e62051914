// Controls. Windowed ones are Qt widgets above the surface; graphic ones (label, image,
// shape) are drawn into the surface after the paint handler and own a see-through
// child widget only to take their mouse events and show their cursor.
#include "platform/formimpl.h"
#include "platform/formwidget.h"
#include "platform/app.h"
#include "platform/dialogs.h"

#include <QFontMetrics>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vcl {

namespace {

// Clicks and moves of a control go to its handlers and never on to the form.
template <class base>
class mousearea : public base {
public:
    mousearea(control& c, QWidget* parent) : base(parent), owner(c) { base::setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) pressed = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        const bool click = pressed && e->button() == Qt::LeftButton && base::rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton) pressed = false;
        if (click && owner.onclick) guarded(owner.onclick);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        e->accept();
        const QPoint at = e->position().toPoint();
        if (owner.onmousemove) guarded([&] { owner.onmousemove(at.x(), at.y()); });
    }

private:
    control& owner;
    bool pressed = false;
};

// A graphic control's stand-in: paints nothing, takes the mouse.
class hitarea : public mousearea<QWidget> {
public:
    hitarea(control& c, QWidget* parent) : mousearea<QWidget>(c, parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
    }
};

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

rect torect(const QRect& r) { return rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

std::vector<std::string> linesof(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : normalisebreaks(text)) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// Creation order among graphic controls, all of them under the windowed ones.
void stackgraphic(QWidget* w, const std::vector<control*>& siblings)
{
    for (const control* c : siblings) {
        if (!c->d->graphic && c->d->widget) {
            w->stackUnder(c->d->widget);
            return;
        }
    }
    w->raise();
}

}  // namespace

// ---- shared behaviour -------------------------------------------------------------

control::control(form& parent) : d(std::make_unique<impl>())
{
    d->owner = this;
    d->parent = parent.d.get();
    d->textfont = parent.getfont();
    d->colour = parent.d->colour;
}

control::~control()
{
    if (d->parent) {
        auto& list = d->parent->controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (d->graphic && d->visible) d->invalidate();
    }
    delete d->widget.data();
}

void control::impl::invalidate() const
{
    if (parent && !bounds.isEmpty()) parent->owner->invalidate(torect(bounds));
}

void control::impl::applylook()
{
    if (!widget) return;
    widget->setFont(qfont(textfont));
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, qcolour(textfont.color));
    pal.setColor(QPalette::Text, qcolour(textfont.color));
    pal.setColor(QPalette::ButtonText, qcolour(textfont.color));
    if (what == kind::statictext) pal.setColor(QPalette::Window, qcolour(colour));
    widget->setPalette(pal);
}

void control::impl::fittext()
{
    if (what == kind::label) {
        const QFontMetrics metrics(qfont(textfont));
        int widest = 0;
        const auto lines = linesof(text);
        for (const auto& line : lines) widest = std::max(widest, metrics.horizontalAdvance(qtext(line)));
        const QRect fitted(bounds.topLeft(), QSize(widest, int(lines.size()) * metrics.height()));
        if (fitted == bounds) return;
        if (graphic && visible) invalidate();
        bounds = fitted;
        widget->setGeometry(bounds);
        if (visible) invalidate();
    } else if (what == kind::statictext && autosize && widget) {
        widget->adjustSize();
        bounds.setSize(widget->size());
    }
}

void control::impl::draw(QPainter& p) const
{
    p.save();
    p.setClipRect(bounds, Qt::IntersectClip);
    switch (what) {
    case kind::label: {
        if (!transparent) p.fillRect(bounds, qcolour(owncolour || !parent ? colour : parent->colour));
        p.setFont(qfont(textfont));
        p.setPen(qcolour(textfont.color));
        const QFontMetrics metrics(p.font());
        int y = bounds.top();
        for (const auto& line : linesof(text)) {
            p.drawText(QPoint(bounds.left(), y + metrics.ascent()), qtext(line));
            y += metrics.height();
        }
        break;
    }
    case kind::image:
        if (picture.empty()) break;
        if (stretch) p.drawImage(bounds.topLeft(), drawable(picture.stretched(bounds.width(), bounds.height())));
        else p.drawImage(bounds.topLeft(), drawable(picture));
        break;
    case kind::shape:
        p.fillRect(bounds, qcolour(colour));
        p.setPen(Qt::black);
        p.drawRect(bounds.adjusted(0, 0, -1, -1));
        break;
    default: break;
    }
    p.restore();
}

void control::setbounds(int left, int top, int width, int height)
{
    const QRect wanted(left, top, std::max(width, 0), std::max(height, 0));
    if (d->graphic && d->visible) d->invalidate();
    d->bounds = wanted;
    if (d->widget) d->widget->setGeometry(wanted);
    d->fittext();
    if (d->graphic && d->visible) d->invalidate();
}

void control::setleft(int left) { setbounds(left, top(), width(), height()); }
int control::left() const { return d->bounds.left(); }
int control::top() const { return d->bounds.top(); }
int control::width() const { return d->bounds.width(); }
int control::height() const { return d->bounds.height(); }

void control::setvisible(bool visible)
{
    if (d->visible == visible) return;
    d->visible = visible;
    if (d->widget) d->widget->setVisible(visible);
    if (d->graphic) d->invalidate();
}

bool control::visible() const { return d->visible; }

void control::setfont(const font& f)
{
    d->textfont = f;
    d->applylook();
    d->fittext();
    if (d->graphic && d->visible) d->invalidate();
}

const font& control::getfont() const { return d->textfont; }

void control::setcolor(tcolor background)
{
    d->colour = background;
    d->owncolour = true;
    d->applylook();
    if (d->graphic && d->visible) d->invalidate();
}

void control::setcursor(cursorshape c)
{
    if (d->widget) d->widget->setCursor(c == cursorshape::handpoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void control::repaint()
{
    if (!d->parent) return;
    if (d->graphic) {
        d->invalidate();
        d->parent->owner->update();
    } else if (d->widget) {
        d->widget->repaint();
    }
}

// ---- windowed controls ------------------------------------------------------------

namespace {

void startwindowed(control& c, QWidget* w)
{
    c.d->widget = w;
    c.d->applylook();
    c.d->parent->controls.push_back(&c);
    w->setVisible(true);
}

void startgraphic(control& c, control::impl::kind k)
{
    c.d->what = k;
    c.d->graphic = true;
    auto* w = new hitarea(c, c.d->parent->widget);
    stackgraphic(w, c.d->parent->controls);
    c.d->widget = w;
    c.d->parent->controls.push_back(&c);
    w->setVisible(true);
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
    auto* w = new editbox(*this, d->parent->widget);
    QObject::connect(w, &QLineEdit::textChanged, [this] {
        if (onchange) guarded(onchange);
    });
    startwindowed(*this, w);
}

void edit::settext(const std::string& text) { editof(*this)->setText(QString::fromLatin1(text)); }
std::string edit::text() const { return stdtext(editof(*this)->text()); }

void edit::setfocus()
{
    editof(*this)->setFocus(Qt::OtherFocusReason);
    editof(*this)->selectAll();
}

// ---- graphic controls -------------------------------------------------------------

label::label(form& parent) : control(parent)
{
    startgraphic(*this, impl::kind::label);
    d->fittext();
}

void label::settext(const std::string& text)
{
    d->text = text;
    d->fittext();
    if (d->visible) d->invalidate();
}

std::string label::text() const { return d->text; }

void label::settransparent(bool on)
{
    d->transparent = on;
    if (d->visible) d->invalidate();
}

image::image(form& parent) : control(parent) { startgraphic(*this, impl::kind::image); }

void image::setpicture(const bitmap& b)
{
    d->picture = b;
    if (d->visible) d->invalidate();
}

void image::setstretch(bool on)
{
    d->stretch = on;
    if (d->visible) d->invalidate();
}

shape::shape(form& parent) : control(parent)
{
    d->colour = 0xFFFFFF;
    startgraphic(*this, impl::kind::shape);
}

}  // namespace vcl
