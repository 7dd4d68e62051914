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
#include <QLabel>
#include <QTimer>
#include <QVariant>

#include <vector>

namespace vcl::accessible {

namespace {

const char* const buttonproperty = "palixbutton";  // the statictext behind a button label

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

    QAccessibleInterface* cell(int n) const
    {
        return n >= 1 && n <= static_cast<int>(cells.size()) ? QAccessible::accessibleInterface(cells[n - 1]) : nullptr;
    }
    void makecells();
};

class cellinterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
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
        return qtext(board->cellname(number));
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
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return board ? (number - 1) % board->columns : 0; }
    int rowIndex() const override { return board ? (number - 1) / board->columns : 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<boardwidget> board;
    int number;
};

class boardinterface : public QAccessibleWidget, public QAccessibleTableInterface {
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
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= board->rows || column < 0 || column >= board->columns) return nullptr;
        return board->cell(row * board->columns + column + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QStringLiteral("column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return board->columns; }
    int rowCount() const override { return board->rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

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

boardwidget::~boardwidget()
{
    for (QAccessible::Id id : cells) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* factory(const QString&, QObject* o)
{
    if (auto* b = dynamic_cast<boardwidget*>(o)) return new boardinterface(b);
    if (auto* w = qobject_cast<QLabel*>(o)) {
        const QVariant owner = w->property(buttonproperty);
        if (owner.isValid()) return new buttoninterface(w, static_cast<statictext*>(owner.value<void*>()));
    }
    return nullptr;
}

void installfactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

boardwidget* boardof(form& f) { return f.widget()->findChild<boardwidget*>("palixboard", Qt::FindDirectChildrenOnly); }

QLabel* newsof(form& f)
{
    auto* news = f.widget()->findChild<QLabel*>("palixnews", Qt::FindDirectChildrenOnly);
    if (news) return news;
    // Out of sight but not hidden: screen readers skip hidden objects.
    news = new QLabel(f.widget());
    news->setObjectName("palixnews");
    news->setTextFormat(Qt::PlainText);
    news->setGeometry(-100, -100, 1, 1);
    news->setAttribute(Qt::WA_TransparentForMouseEvents);
    news->lower();
    news->show();
    return news;
}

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

void makeboard(form& f, const std::string& name, int columns, int rows, int cellsize,
               std::function<std::string(int cell)> cellname)
{
    installfactory();
    auto* b = new boardwidget(f.widget(), name, columns, rows, cellsize, std::move(cellname));
    b->makecells();
    newsof(f);
}

void updateboard(form& f, int focuscell)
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
    if (focuscell == b->focus) return;
    b->focus = focuscell;
    if (tell && b->cell(focuscell)) {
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

void announce(form& f, const std::string& text)
{
    if (text.empty()) return;
    newsof(f)->setText(qtext(text));  // a label reports its new name itself
}

}  // namespace vcl::accessible
