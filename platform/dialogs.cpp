// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's message boxes on QMessageBox. Each one, when it closes, invalidates the
// part of the main form it covered and gives the main form the activation back.
#include "platform/dialogs.h"
#include "game/translate.h"
#include "platform/app.h"
#include "platform/formimpl.h"
#include "platform/inside.h"
#include "platform/keyguard.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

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

int runbox(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons)
{
    centredbox box;
    box.setWindowTitle(qtext(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(qtext(text));
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    // Plain buttons, as the game's boxes always had.
    for (QAbstractButton* b : box.buttons())
        b->setIcon(QIcon());
    // Wide enough for its caption: a window manager would otherwise cut the title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titlewidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + 140;
        grid->addItem(new QSpacerItem(titlewidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    form* main = app::mainform();
    if (!inside::wanted() || !main || !main->visible()) {
        transientformain(&box);
        keyguard::newscreen();
        const int result = box.exec();
        windowclosed(box.frameGeometry(), false);
        return result;
    }
    keyguard::newscreen();
    QPointer<QWidget> focusbefore = QApplication::focusWidget();
    auto* frame = new inside::windowframe(main->widget(), &box, box.windowTitle());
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

void showmessage(const std::string& text)
{
    runbox(app::title(), text, QMessageBox::NoIcon, QMessageBox::Ok);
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
