// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit their screen: a window larger than the screen it is shown on is drawn
// smaller, as the projector mode draws it, and exactly as designed wherever it fits. With
// what the projector mode shares of it: the window manager's frame and the fitting itself.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QWidget;

namespace obrylan {

class FormScale;

// The windows drawn at another size: the program's windows and dialogs (Qt's own dialogs
// among them) and the menus; not tooltips, nor the parts of a combo box.
bool Scalable(const QWidget *widget);

// The window manager's frame around a window: as the widget last heard of it (renewed only
// on its next move or resize), and as the window system has it now.
QMargins WidgetMargins(const QWidget *window);
QMargins FrameMarginsNow(const QWidget *window);
bool ValidFrame(const QMargins &margins);
QSize FrameSize(const QMargins &margins);

// Draws the window of `form` at `most`, less where it and a frame of `frame` (as the window
// system reads it, rounded: see FrameRounding) would not fit within `available`, and moves it
// as little as needed to lie wholly there. A main window's menu bar (`designedMenu` pixels high
// as designed) takes the height its font needs. Returns the factor.
double FitFormWithin(FormScale &form, double most, const QRect &available, const QSize &frame,
                     int designedMenu = 0);

// One per application, made with the first main window: it watches every window as it is
// shown, when its screen or the screen's free area changes, and once more when the window
// manager's frame is first known. The projector mode has the windows to itself while it is on.
class ScreenFit : public QObject
{
public:
    static ScreenFit &instance();

    // The factor `window` is drawn at: 1 where it fits as designed.
    double factorOf(const QWidget *window) const;
    // Aside for `owner` (the projector mode, while it is on): every window back to its designed
    // form, and none fitted until it comes back (null) or the owner is gone. Back: every
    // window shown fitted again.
    void standAside(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched;

    ScreenFit();
    Watched &WatchedOf(QWidget *window);
    Watched *Find(const QWidget *window) const;
    void Fit(Watched &watched);
    void FitLater(QWidget *window, int ms);
    // Now, and again while the window manager settles its frame and place.
    void FitAndSettle(Watched &watched);
    void FitAllLater();
    void GiveBack(Watched &watched);

    std::vector<std::unique_ptr<Watched>> Windows;
    // The frame of the last window seen with one: a window not yet shown has none of its own.
    QSize LearnedFrame{0, 0};
    QPointer<QObject> AsideFor;
    bool Fitting = false;
};

} // namespace obrylan
