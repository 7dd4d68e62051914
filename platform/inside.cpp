// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inside.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vcl::inside {

namespace {

// Can turn the answer of wanted() on but not off: with false, the platform's name decides again.
bool& forced()
{
    static bool on = false;
    return on;
}

// The modal frames now showing, the newest last: only the newest takes input.
std::vector<windowframe*>& modalframes()
{
    static std::vector<windowframe*> frames;
    return frames;
}

bool isinput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// What Qt's modality does for a window of its own: input to the window under a modal frame
// goes nowhere unless it is for the frame.
class inputguard : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The filter sits on the application and so sees events for objects that are not widgets
        // too; the type check must come before the cast below.
        if (modalframes().empty() || !isinput(e->type()) || !o->isWidgetType()) return false;
        const auto* w = static_cast<const QWidget*>(o);
        const windowframe* top = modalframes().back();
        // Widgets in another top-level window are left alone; this stands in for modality within
        // one window.
        if (w->window() != top->window()) return false;
        // True swallows the event. The main window, its controls and older frames are not inside
        // the newest frame, so their input ends here.
        return w != top && !top->isAncestorOf(w);
    }
};

void guard()
{
    static inputguard* installed = nullptr;
    if (installed) return;
    installed = new inputguard;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace

bool wanted() { return forced() || QGuiApplication::platformName() == QLatin1String("wayland"); }
void setwanted(bool on) { forced() = on; }

windowframe::windowframe(QWidget* main, QWidget* content, const QString& title, bool titled)
    : QFrame(main), bar(new QLabel(this)), inner(content)
{
    // Not the main window's font and colours: a window's own.
    setFont(QApplication::font());
    setPalette(QApplication::palette());
    setAutoFillBackground(true);
    // A title bar as window managers draw one, in the colours of the active one.
    QPalette titlecolours = bar->palette();
    // Set without a colour group, so the bar keeps the active look in whatever state the window
    // is.
    titlecolours.setColor(QPalette::Window, titlecolours.color(QPalette::Active, QPalette::Highlight));
    titlecolours.setColor(QPalette::WindowText, titlecolours.color(QPalette::Active, QPalette::HighlightedText));
    bar->setPalette(titlecolours);
    bar->setAutoFillBackground(true);
    bar->setTextFormat(Qt::PlainText);
    bar->setVisible(titled);
    // Untitled, the frame keeps QFrame's default of no frame, whose width is 0 whatever line width
    // setzoom sets, so place() adds nothing around the content.
    if (titled) setFrameStyle(QFrame::Box | QFrame::Plain);
    setzoom(1);
    settitle(title);
    // The Qt::Widget flag makes a former window an embedded child. Reparenting also hides it, so
    // it has to be shown again, and the frame now deletes it.
    content->setParent(this, Qt::Widget);
    guard();
}

// Takes the frame off the modal list, which would otherwise keep a dangling pointer for the input
// filter to follow.
windowframe::~windowframe() { setmodal(false); }

void windowframe::settitle(const QString& title)
{
    bar->setText(title);
    setAccessibleName(title);
}

void windowframe::setzoom(double z)
{
    // Scaled from fixed numbers and the application's font, not from the present values, so
    // repeated calls do not add up. At 1.5 the margins 6 and 3 become 9 and 5. The border and bar
    // height change with it, and place() has to run again to lay them out.
    const auto scaled = [z](int n) { return int(std::lround(n * z)); };
    bar->setContentsMargins(scaled(6), scaled(3), scaled(6), scaled(3));
    bar->setFont(zoomed(QApplication::font(), z, true));
    setLineWidth(std::max(1, scaled(1)));
}

void windowframe::place(QPoint at, bool centred)
{
    // The content keeps its size; the title bar and the border go around it.
    const int border = frameWidth();
    // isHidden, not isVisible: before the frame itself is shown the bar is not visible yet, but
    // its height must count.
    const int barheight = bar->isHidden() ? 0 : bar->sizeHint().height();
    bar->setGeometry(border, border, inner->width(), barheight);
    inner->move(border, border + barheight);
    resize(inner->width() + 2 * border, inner->height() + barheight + 2 * border);
    const QWidget* main = parentWidget();
    // Needs the size set just above: content of 300 by 200 with a border of 1 and a bar of 20
    // makes 302 by 222, centred in 800 by 600 at (249, 189).
    if (centred && main) at = QPoint((main->width() - width()) / 2, (main->height() - height()) / 2);
    move(at);
}

void windowframe::setmodal(bool on)
{
    // Asking again for the present state changes nothing, so a frame that is already modal does
    // not move to the top of the list.
    if (on == modal) return;
    modal = on;
    auto& frames = modalframes();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    if (on) frames.push_back(this);
}

bool windowframe::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from)) from = this;
    // The focus chain is a ring through the whole window, so the walk passes over widgets outside
    // this frame and ends when it is back at its start.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QWidget* modalcontent() { return modalframes().empty() ? nullptr : modalframes().back()->content(); }

QFont zoomed(QFont f, double z, bool bold)
{
    // A font sized in points reports a pixel size of -1, so the unit it was set in is the one
    // scaled. Pixel sizes stay at 1 or more, as Qt refuses 0.
    if (f.pixelSize() > 0) f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * z))));
    else f.setPointSizeF(f.pointSizeF() * z);
    if (bold) f.setBold(true);
    return f;
}

windowframe* frameof(const QWidget* w)
{
    // Looks at the direct parent alone: the content itself finds its frame, a control deeper
    // inside it gets null.
    return w ? dynamic_cast<windowframe*>(w->parentWidget()) : nullptr;
}

}  // namespace vcl::inside
