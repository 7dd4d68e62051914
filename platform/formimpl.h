// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: the Qt side of a form and of its controls.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qtbridge.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace vcl {

class formwidget;
namespace inside {
class windowframe;
}

// A picture made for the window's density (drawable), its top left corner at x, y (game
// pixels): copied in device pixels.
void drawpicture(QPainter& p, int x, int y, const QImage& picture);

struct canvas::impl {
    form::impl* owner = nullptr;
    tcolor brush = 0xFFFFFF;
};

struct form::impl {
    form* owner = nullptr;
    formwidget* widget = nullptr;
    frame border = frame::none;
    placement where = placement::designed;
    int x = 0, y = 0;
    tcolor colour = clBtnFace;
    font textfont;

    // The paint handler (form.cpp).
    vcl::canvas::impl canvasstate;
    vcl::canvas paintcanvas;
    std::vector<control*> controls;  // creation order
    bool painted = false;            // the paint handler has run once
    QRegion invalid;                 // waiting for the paint handler
    bool paintposted = false;        // one posted paint event at a time
    bool painting = false;           // inside the paint handler: draws are clipped, flushed at the end
    QRegion paintregion;
    bool pressedhere = false;        // a press on the form's own surface, for onclick
    QPainter* target = nullptr;      // where draws land while the handler paints straight into the window
    void paintnow();
    void drawgraphics(const QRegion& region);  // the graphic controls, after the paint handler
    // The paint handler and the graphic controls for region: into the surface, or by
    // onwindow (in game pixels, already clipped) for a form that keeps no pixels.
    void painthandler(QPainter* onwindow, const QRegion& region);

    // Kept pixels and the backdrop (formpixels.cpp).
    // The window's pixels stay in a surface of the form's own, in device pixels: a draw
    // lands there and is shown at once, and every paint event of the window copies from
    // it. Qt's buffer for the window is not kept between paints on every platform (on
    // Wayland it changes hands with the compositor). Otherwise (keepspixels false) the
    // paint handler draws in every paint event.
    bool keepspixels = true;
    QImage surface;  // of the kept part only
    // One painter for all the draws of a paint handler into the surface: opening one for
    // each of the dozens of pictures a repaint draws costs a good part of the repaint. It
    // ends with the outermost paint handler, and before the surface is replaced.
    std::unique_ptr<QPainter> scenepainter;
    QSize kept;      // game pixels from the top left; empty: the whole form
    bitmap backdroptile;
    QRegion unshown;  // drawn, going out with the next frame (widget pixels)
    // A draw within area (game pixels): on screen before this returns, clipped to the
    // invalid region inside the paint handler and shown at its end.
    void draw(const QRect& area, std::function<void(QPainter&)> paint);
    void showsurface(const QRegion& widgetregion);  // on screen now, or with the next frame
    void paintevent(QPainter& p, const QRegion& widgetregion);  // from the widget's paintEvent
    // The surface at the window's size and density, in the form's colour when new; one
    // replaced leaves everything invalid. False when the window has no size yet.
    bool ensuresurface();
    void forgetpixels();  // a new zoom or pixel ratio: everything is painted afresh
    QImage pixelsnow() const;  // what the form holds, without its windowed controls
    QRect keptarea() const;  // the part of the form with pixels of its own, in game pixels
    QRect keptwidget() const;  // the same in the widget's logical pixels
    // The backdrop over widgetregion, which lies outside the kept part.
    void paintbackdrop(QPainter& p, const QRegion& widgetregion) const;

    // Zoom (formzoom.cpp).
    double zoom = 1;  // game pixels to the widget's logical pixels
    void setzoom(double z);
    // A form over the main form (a dialog, the info screen) at the main form's zoom: its
    // client area, fonts and controls scaled with it.
    void followzoom(double z);
    double density() const;  // device pixels per game pixel
    QSize devicesize() const;  // the widget in device pixels
    QRect area() const;  // the form in game pixels
    QRect towidget(const QRect& game) const;
    QRegion towidget(const QRegion& game) const;
    QRect togame(const QRect& widgetrect) const;
    QPoint togame(const QPointF& widgetpoint) const;

    // Inside the main form's window (forminside.cpp).
    bool insidemain = false;  // shown as a child of the main form's window
    QPointer<QWidget> focusbefore;  // what had the keys before such a form took them
    // The main form's controls under such a form: they repaint nothing while it covers them.
    std::vector<QPointer<QWidget>> quieted;
    const QWidget* shownover() const;  // a form shown inside this one's window now, if any
    bool coveredwhole() const;  // such a form covers all of this one
    void showinsidemain(form& main);
    // Shown in a frame of a window's look inside the main form's window, where the game
    // places it (windows over the main form on Wayland).
    void showframedinside(form& main);
    QPointer<inside::windowframe> shownframe;  // holds the widget while so shown
    // Hidden again: the main form's controls repaint, the frame goes, the keys go back.
    void leaveinside(form* main, bool hadkeys);

    // Modal show (modal.cpp).
    int modalresult = 0;
    QEventLoop* modalloop = nullptr;
};

struct control::impl {
    control* owner = nullptr;
    form::impl* parent = nullptr;
    bool graphic = false;
    QPointer<QWidget> widget;  // the windowed control itself, or a graphic one's mouse area
    QRect bounds;
    bool visible = true;
    font textfont;
    tcolor colour = clBtnFace;
    bool owncolour = false;  // otherwise a label shows its form's colour, whenever that is set
    std::string text;
    bool transparent = false;  // labels
    bool stretch = false;      // images
    bitmap picture;
    // A stretched picture at a density of 1, scaled once per picture and size, not per paint.
    mutable QImage stretched;
    mutable qint64 stretchedfrom = 0;  // the picture's cache key
    enum class kind { statictext, button, edit, label, image, shape } what = kind::label;
    bool autosize = false;
    int maxwidth = 0;  // a self-sizing text's, in game pixels; 0 for none
    alignment align = alignment::left;
    bool sunken = false;

    void draw(QPainter& p) const;  // a graphic control into the surface
    const QImage& stretchedpicture() const;
    void place();                  // the widget at the bounds, in the form's zoom
    void applygeometry();          // the widget at the bounds, unless a form covers its own
    void applyfont();              // zoomed, and narrowed where the text would be cut
    QFont labelfont() const;       // a label's, narrowed to its largest width
    double zoom() const;
    QRect onwidget(const QRect& game) const;  // game pixels to the form widget's, at its zoom
    void invalidate() const;
    void applylook();
    void fittext();
    // While texts wait for the first frame (app::laytextsafterfirstframe), a control's font
    // and self-sizing are applied when its size is asked for, or after that frame.
    bool layoutwaiting = false;
    bool waitforlayout();  // true while texts wait, the control noted for later
    void layoutnow();      // the waiting font and size applied at once
    bool windowed() const { return widget && !graphic; }  // a Qt widget that paints itself
};


// Makes an edit's box (windowed.cpp).
void makeeditbox(edit& e);

// formzoom.cpp: the full-screen forms follow the zoom chosen now.
void applyzoom();

// framepacing.cpp: draws go out together, a frame per pass of the event loop, where every
// frame the window system is given costs a buffer (Wayland); elsewhere each draw is shown
// at once.
bool drawscoalesced();
void setdrawscoalesced(bool on);  // tests: as on Wayland
// Where draws are coalesced, a window that has sent a frame sends the next only once the
// compositor has shown it.
void framesent(QWidget& w);
bool waitingforframe(const QWidget& w);

// forminside.cpp: after a window shown inside the main one, the keys to before, if it
// still shows, or to the main form.
void givekeysback(QWidget* before);

// transient.cpp: a window shown over the main form's is its transient child: kept above
// it, out of the task bar. (Not a child widget, which would take the main form's font and
// colours.)
void transientformain(QWidget* window);
// The same for a form's window, which also becomes a dialog for the window manager.
void belongtomain(QWidget* window);

// The main form's rectangle once covered by a window (screen coordinates) that has now
// gone away: invalidate it there and give the main form the activation back (later, as a
// window system would, when the window was shown inside the main one).
void windowclosed(const QRect& globalframe, bool wasinside);
// The activation the window system gives a window a moment after a window over it goes.
void activatelater(form& f);

// firstframe.cpp: after a form has painted into its window, on screen or not, the work
// waiting for a first frame goes once every shown form has one.
void framepainted();

namespace app {
bool ending();                 // terminate has been asked for: no more paints
void endloop();                // the main form has closed
void forgetmainform();
bool screensizeoverridden();   // tests pretend another screen: no real full screen
QSize screenlogicalsize();     // in the desktop's pixels, before any zoom
}  // namespace app

}  // namespace vcl
