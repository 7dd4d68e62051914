// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's message boxes on QMessageBox. Each one, when it closes, invalidates the
// part of the main form it covered and gives the main form the activation back.
#include "platform/dialogs.h"
#include "game/translate.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/formimpl.h"
#include "platform/inside.h"
#include "platform/keyguard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QFontMetrics>
#include <QGridLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <cmath>
#include <utility>
#include <vector>

namespace vcl {

namespace {

// Qt places a box before it has its final size; centre it again once it has.
class centredbox : public QMessageBox {
protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (inside::windowframe* frame = inside::frameof(this)) {
            // Shown inside the main window: centred there. A box in a window of its own
            // makes its first button the default one as it shows (Qt does so for windows
            // only): Return presses it, and the keys start on it. The same here.
            frame->place({}, true);
            frame->raise();
            QPushButton* first = defaultButton();
            for (QWidget* w = nextInFocusChain(); !first && w != this; w = w->nextInFocusChain()) {
                auto* b = qobject_cast<QPushButton*>(w);
                if (b && isAncestorOf(b) && b->autoDefault() && b->focusPolicy() != Qt::NoFocus) first = b;
            }
            if (first) {
                setDefaultButton(first);
                first->setFocus(Qt::OtherFocusReason);
            } else {
                setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
};

// The box at the game's zoom: its text, buttons, icon and margins scaled as the board is.
void zoombox(QMessageBox& box, double z)
{
    if (z == 1) return;
    std::vector<std::pair<QAbstractButton*, QSize>> buttons;
    for (QAbstractButton* b : box.buttons()) buttons.emplace_back(b, b->sizeHint());
    box.setFont(inside::zoomed(QApplication::font(), z));
    for (auto& [b, size] : buttons) b->setMinimumSize(size * z);
    // The icon drawn afresh at its larger size, the box keeping its kind (read out by
    // screen readers).
    const QStyle::StandardPixmap standard = box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                          : box.icon() == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical
                                                                                : QStyle::SP_CustomBase;
    auto* iconlabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (iconlabel && standard != QStyle::SP_CustomBase) {
        const int side = int(std::lround(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * z));
        const QIcon drawn = box.style()->standardIcon(standard, nullptr, &box);
        iconlabel->setPixmap(drawn.pixmap(QSize(side, side), box.devicePixelRatioF()));
    }
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = grid->contentsMargins();
        grid->setContentsMargins(QMargins(m.left() * z, m.top() * z, m.right() * z, m.bottom() * z));
        grid->setHorizontalSpacing(int(std::lround(std::max(0, grid->horizontalSpacing()) * z)));
        grid->setVerticalSpacing(int(std::lround(std::max(0, grid->verticalSpacing()) * z)));
    }
}

// The box's own keys of its manner: to close it, or to have something said.
class boxkeys : public QObject {
public:
    boxkeys(QMessageBox* b, const boxmanner& m) : QObject(b), box(b), manner(m) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (manner.closekey != 0 && k->key() == manner.closekey) {
            box->done(QMessageBox::Ok);
            return true;
        }
        if (manner.spoken && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
            const std::string said = manner.spoken(k->key());
            if (said.empty()) return false;
            accessible::announce(said);
            return true;
        }
        return false;
    }

private:
    QMessageBox* box;
    const boxmanner& manner;
};

// What a screen reader says of the box: its message first, one line, then no title.
QString spokentext(const std::string& text, const boxmanner& manner)
{
    QString said = qtext(normalisebreaks(text)).simplified();
    if (!manner.preface.empty()) said = qtext(manner.preface) + QLatin1Char(' ') + said;
    return said;
}

int runbox(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons, const boxmanner& manner = {})
{
    form* main = app::mainform();
    const double z = main ? main->d->zoom : 1;
    centredbox box;
    box.setWindowTitle(qtext(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(qtext(text));
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    // Plain buttons, as the game's boxes always had.
    for (QAbstractButton* b : box.buttons())
        b->setIcon(QIcon());
    zoombox(box, z);
    // The message is the box's name, so it comes first and once, before the buttons.
    box.setAccessibleName(spokentext(text, manner));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) accessible::silence(label);
    if (manner.closekey != 0 || manner.spoken) {
        auto* keys = new boxkeys(&box, manner);
        box.installEventFilter(keys);
        for (QAbstractButton* b : box.buttons()) b->installEventFilter(keys);
    }
    // After what is on its way is dropped: the hold starts when the box shows.
    const auto hold = [&] {
        if (manner.unasked && accessible::active()) keyguard::holdkeys(unaskedholdms);
    };
    // Wide enough for its caption: a window manager would otherwise cut the title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titlewidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + int(std::lround(140 * z));
        grid->addItem(new QSpacerItem(titlewidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (!inside::wanted() || !main || !main->visible()) {
        transientformain(&box);
        keyguard::newscreen();
        hold();
        const int result = box.exec();
        windowclosed(box.frameGeometry(), false);
        return result;
    }
    keyguard::newscreen();
    hold();
    QPointer<QWidget> focusbefore = QApplication::focusWidget();
    auto* frame = new inside::windowframe(main->widget(), &box, box.windowTitle());
    frame->setzoom(z);
    frame->setmodal(true);
    frame->show();
    const int result = box.exec();
    const QRect covered(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    box.setParent(nullptr);  // the box is this function's, not the frame's
    delete frame;
    givekeysback(focusbefore);
    windowclosed(covered, true);
    return result;
}

}  // namespace

void showmessage(const std::string& text, const boxmanner& manner)
{
    runbox(app::title(), text, QMessageBox::NoIcon, QMessageBox::Ok, manner);
}

bool confirm(const std::string& text)
{
    return runbox(translate("boxes", "Confirm"), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void showerror(const std::string& text)
{
    runbox(app::title(), text, QMessageBox::Critical, QMessageBox::Ok);
}

std::string normalisebreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        // CRLF and LFCR are one break; CRCR or LFLF are two.
        const char partner = c == '\r' ? '\n' : '\r';
        if (i + 1 < text.size() && text[i + 1] == partner) ++i;
    }
    return out;
}

}  // namespace vcl
