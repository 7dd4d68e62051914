// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces for what Qt cannot describe by itself: a QLabel that is pressed like
// a button, and a board drawn into the form's surface whose cells are no widgets at all.
#include "platform/accessible.h"

#include "platform/app.h"
#include "platform/formimpl.h"
#include "platform/qtbridge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QLabel>
#include <QTimer>
#include <QVariant>

#include <vector>

namespace vcl::accessible {

namespace {

const char* const buttonproperty = "palixbutton";  // the statictext behind a button label
const char* const silentproperty = "palixsilent";  // a label left out for the screen reader
statictext* focusedbutton = nullptr;  // the menu's highlighted button, if any
bool pretended = false;                // tests: a screen reader listens without one

class boardwidget;

// A framed text as a push button: its text names it, the press action clicks it.
class buttoninterface : public QAccessibleWidget {
public:
    buttoninterface(QWidget* w, statictext* t) : QAccessibleWidget(w, QAccessible::Button), owner(t) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = owner == focusedbutton;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) return;
        // Later, from the event loop: the click may open a modal window, which must not
        // run inside the screen reader's call.
        QPointer<QWidget> w = widget();
        statictext* t = owner;
        QTimer::singleShot(0, w, [t] {
            if (t->onclick) guarded(t->onclick);
        });
    }

private:
    statictext* owner;
};

// An invisible widget over the board: it takes no mouse and paints nothing, so the form
// underneath behaves as before; it only carries the table's accessible interface.
class boardwidget : public QWidget {
public:
    boardwidget(QWidget* parent, std::string n, int c, int r, int size, std::function<std::string(int)> namer)
        : QWidget(parent), name(std::move(n)), columns(c), rows(r), cellsize(size), cellname(std::move(namer))
    {
        setObjectName("palixboard");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, columns * cellsize, rows * cellsize);
        lower();
        show();
    }
    ~boardwidget() override;

    std::string name;
    int columns, rows, cellsize;
    std::function<std::string(int)> cellname;
    std::vector<QAccessible::Id> cells;  // registered cell interfaces, cell 1 first
    std::vector<std::string> names;      // as last reported
    int focus = 0;
    // The focused cell read again keeps the name it had then until the focus moves on: a
    // screen reader that asks late (a busy machine) still hears the card that was turned,
    // not the back it shows after a mismatch.
    int kept = 0;
    std::string keptname;

    QAccessibleInterface* cell(int n) const
    {
        return n >= 1 && n <= static_cast<int>(cells.size()) ? QAccessible::accessibleInterface(cells[n - 1]) : nullptr;
    }
    void makecells();
    void renew(int n);
};

// The line a screen reader says as news: an object of the notification role, shown anew
// for each. Screen readers speak such an object when it shows, and its name is the news.
class newswidget : public QWidget {
public:
    explicit newswidget(QWidget* parent) : QWidget(parent)
    {
        setObjectName("palixnews");
        // Out of sight but not hidden: screen readers skip hidden objects.
        setGeometry(-100, -100, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        lower();
        show();
        // Shown a moment after the first news, with all that came meanwhile.
        hold.setSingleShot(true);
        hold.setInterval(joinms);
        connect(&hold, &QTimer::timeout, this, [this] { tell(); });
    }
    // Long enough for news of the same instant (a handler and a clock tick a few ms apart),
    // short enough not to be heard as a delay.
    static constexpr int joinms = 40;
    QString text;     // as last shown
    QString pending;  // to show when the hold ends
    QTimer hold;

    void add(const QString& line)
    {
        // The same news from a handler inside another (a key that presses a button) once.
        if (pending == line || pending.endsWith(QLatin1Char(' ') + line)) return;
        pending = pending.isEmpty() ? line : pending + QLatin1Char(' ') + line;
        if (!hold.isActive()) hold.start();
    }
    void tell()
    {
        if (pending.isEmpty()) return;
        text = pending;
        pending.clear();
        if (!QAccessible::isActive()) return;
        QAccessibleEvent e(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&e);
    }
};

class newsinterface : public QAccessibleWidget {
public:
    explicit newsinterface(newswidget* w) : QAccessibleWidget(w, QAccessible::Notification), news(w) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? news->text : QAccessibleWidget::text(t);
    }

private:
    newswidget* news;
};

// A cell of the board. No table interfaces: with them a screen reader reads the whole row
// again at every move to another row, which a player against the clock cannot afford.
class cellinterface : public QAccessibleInterface {
public:
    cellinterface(boardwidget* b, int n) : board(b), number(n) {}

    bool isValid() const override { return !board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !board) return {};
        return qtext(board->kept == number ? board->keptname : board->cellname(number));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!board) return {};
        const QPoint origin = board->mapToGlobal(QPoint(columnIndex() * board->cellsize, rowIndex() * board->cellsize));
        return QRect(origin, QSize(board->cellsize, board->cellsize));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = board && board->focus == number;
        s.invisible = !board || !board->isVisible();
        return s;
    }
    int columnIndex() const { return board ? (number - 1) % board->columns : 0; }
    int rowIndex() const { return board ? (number - 1) / board->columns : 0; }

private:
    QPointer<boardwidget> board;
    int number;
};

class boardinterface : public QAccessibleWidget {
public:
    explicit boardinterface(boardwidget* b) : QAccessibleWidget(b, QAccessible::Table), board(b) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? qtext(board->name) : QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(board->cells.size()); }
    QAccessibleInterface* child(int i) const override { return board->cell(i + 1); }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (board->cell(i + 1) == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = board->mapFromGlobal(QPoint(x, y));
        if (!board->rect().contains(p)) return nullptr;
        return board->cell(p.y() / board->cellsize * board->columns + p.x() / board->cellsize + 1);
    }
    QAccessibleInterface* focusChild() const override { return board->cell(board->focus); }

private:
    boardwidget* board;
};

void boardwidget::makecells()
{
    for (int n = 1; n <= columns * rows; ++n) {
        cells.push_back(QAccessible::registerAccessibleInterface(new cellinterface(this, n)));
        names.push_back(cellname(n));
    }
}

// A screen reader says nothing when the focus is given again to what has it already: the
// cell gets a new accessible object, which it takes for a new one and reads.
void boardwidget::renew(int n)
{
    kept = n;
    keptname = cellname(n);
    const QAccessible::Id old = cells[n - 1];
    cells[n - 1] = QAccessible::registerAccessibleInterface(new cellinterface(this, n));
    QAccessible::deleteAccessibleInterface(old);
}

boardwidget::~boardwidget()
{
    for (QAccessible::Id id : cells) QAccessible::deleteAccessibleInterface(id);
}

// A text a screen reader need not read, as its window's name says it already: a box's
// message, which would otherwise be read twice.
class silentinterface : public QAccessibleWidget {
public:
    explicit silentinterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* factory(const QString&, QObject* o)
{
    if (auto* b = dynamic_cast<boardwidget*>(o)) return new boardinterface(b);
    if (auto* n = dynamic_cast<newswidget*>(o)) return new newsinterface(n);
    if (auto* w = qobject_cast<QLabel*>(o)) {
        if (w->property(silentproperty).toBool()) return new silentinterface(w);
        const QVariant owner = w->property(buttonproperty);
        if (owner.isValid()) return new buttoninterface(w, static_cast<statictext*>(owner.value<void*>()));
    }
    return nullptr;
}

// Qt answers the screen reader's calls from one object of its own, through events posted
// to it; the first such event shows which it is.
class adaptorspotter : public QObject {
public:
    QPointer<QObject> adaptor;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() == QEvent::MetaCall && !adaptor && receiver &&
            qstrcmp(receiver->metaObject()->className(), "AtSpiAdaptor") == 0)
            adaptor = receiver;
        return false;
    }
};

adaptorspotter* spotter = nullptr;

void installfactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        spotter = new adaptorspotter;
        spotter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(spotter);
        return true;
    }();
    (void)installed;
}

boardwidget* boardof(form& f) { return f.widget()->findChild<boardwidget*>("palixboard", Qt::FindDirectChildrenOnly); }

newswidget* newsof(QWidget* w)
{
    auto* news = w->findChild<newswidget*>("palixnews", Qt::FindDirectChildrenOnly);
    return news ? news : new newswidget(w);
}

newswidget* newsof(form& f) { return newsof(f.widget()); }

}  // namespace

void makebutton(statictext& t)
{
    installfactory();
    t.d->widget->setProperty(buttonproperty, QVariant::fromValue(static_cast<void*>(&t)));
    // A label shown before this was described as a label: forget that description.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(t.d->widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void describe(statictext& t, const std::string& description)
{
    t.d->widget->setAccessibleDescription(qtext(description));
}

void describe(control& c, const std::string& name, const std::string& description)
{
    if (!c.d->widget) return;
    c.d->widget->setAccessibleName(qtext(name));
    c.d->widget->setAccessibleDescription(qtext(description));
}

void makeboard(form& f, const std::string& name, int columns, int rows, int cellsize,
               std::function<std::string(int cell)> cellname)
{
    installfactory();
    auto* b = new boardwidget(f.widget(), name, columns, rows, cellsize, std::move(cellname));
    b->makecells();
    newsof(f);
}

void updateboard(form& f, int focuscell, bool sayagain, bool quiet)
{
    boardwidget* b = boardof(f);
    if (!b) return;
    const bool tell = QAccessible::isActive();
    for (int n = 1; n <= static_cast<int>(b->names.size()); ++n) {
        std::string now = b->cellname(n);
        if (now == b->names[n - 1]) continue;
        b->names[n - 1] = std::move(now);
        if (tell) {
            QAccessibleEvent e(b->cell(n), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
        }
    }
    if (focuscell != b->focus || quiet) b->kept = 0;
    if (focuscell == b->focus && !(sayagain && focuscell != 0)) return;
    if (focuscell == b->focus) b->renew(focuscell);
    b->focus = focuscell;
    if (tell && !quiet && b->cell(focuscell)) {
        QAccessibleEvent e(b->cell(focuscell), QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

std::string cellname(form& f, int cell)
{
    boardwidget* b = boardof(f);
    QAccessibleInterface* c = b ? b->cell(cell) : nullptr;
    return c ? stdtext(c->text(QAccessible::Name)) : std::string();
}

void announce(const std::string& text)
{
    if (form* main = app::mainform()) announce(*main, text);
}

void announce(form& f, const std::string& text, bool now)
{
    if (text.empty()) return;
    installfactory();
    newswidget* news = newsof(f);
    news->add(qtext(text));
    if (now) {
        news->hold.stop();
        news->tell();
    }
}

std::string lastnews(form& f) { return stdtext(newsof(f)->text); }

bool active() { return pretended || QAccessible::isActive(); }
void pretendactive(bool on) { pretended = on; }

void silence(QWidget* label)
{
    installfactory();
    label->setProperty(silentproperty, true);
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void focusbutton(statictext* t)
{
    if (t == focusedbutton) return;
    focusedbutton = t;
    if (!t || !QAccessible::isActive()) return;
    QAccessibleEvent e(t->d->widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void answerpending()
{
    if (spotter && spotter->adaptor) QCoreApplication::sendPostedEvents(spotter->adaptor, QEvent::MetaCall);
}

}  // namespace vcl::accessible
