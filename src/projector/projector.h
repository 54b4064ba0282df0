// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode: the main window full screen with its whole form drawn as large as
// the screen allows, and every other window of the program drawn at the same factor, as
// far as it fits on the screen. Knows the main window only as a QMainWindow.
#pragma once

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace obrylan {

class FormScale;

// The largest factor at which `form` fits within `room`.
double FitFactor(const QSize &room, const QSize &form);

class Projector : public QObject
{
    Q_OBJECT

public:
    // One per main window, its child. `toggle` is the window's checkable action of the
    // mode: the projector keeps its check mark true.
    Projector(QMainWindow *window, QAction *toggle);
    ~Projector() override;

    bool isActive() const { return Active; }
    // The factor of the main window's form, 1 outside the mode.
    double factor() const { return Factor; }
    // The factor window `window` is drawn at now: the main window's, or less where the
    // window would not fit on the screen; 1 for a window not scaled.
    double factorOf(const QWidget *window) const;

    void setActive(bool active);

signals:
    void activeChanged(bool active);

protected:
    // The main window's new language reaches its children: the item's caption follows it.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowTexts();
    // After a window has written its texts in a new language: its fonts fitted to them at
    // the factor.
    void RefitAfterRetranslation(QWidget *window);
    void LayOutMain();
    // Draws another window at the factor, recording its form the first time.
    void ScaleWindow(QWidget *window);
    void FitWindow(FormScale &form);
    void LearnFrame(const QWidget *window);
    bool NeedsRefit(QWidget *window, bool settled);
    // Fits the window again after ms where its frame or place has changed since; settled:
    // the window manager is done placing it.
    void RefitLater(QWidget *window, int ms, bool settled);
    FormScale *FormOf(const QWidget *window) const;
    // Whether the main window lies on its whole screen, as the mode wants it.
    bool CoversScreen() const;
    // Asks for the full screen again after ms where the main window does not cover it.
    void KeepFullScreenLater(int ms);

    QMainWindow *Main;
    QAction *Toggle;
    QAction *Leave = nullptr;
    bool Active = false;
    double Factor = 1.0;
    bool LayingOut = false;
    // Requests for the full screen made again since the mode began: a window manager that
    // never grants one is not asked for ever.
    int FullScreenRequests = 0;
    static constexpr int MaxFullScreenRequests = 6;

    std::unique_ptr<FormScale> MainForm;
    QRect MainGeometry;
    Qt::WindowStates MainStates;
    QMargins MainMargins;
    QSize DesignedClient;
    int DesignedMenuHeight = 0;
    // The window manager's frame around a window, once one has been seen; till then a title
    // bar and thin borders, as most window managers draw them.
    QSize FrameExtra{8, 40};

    std::vector<std::unique_ptr<FormScale>> Others;
    // The frame each window was last fitted with.
    QHash<const QWidget *, QSize> FramesUsed;
};

// The projector of `mainWindow`, or null.
Projector *ProjectorOf(const QWidget *mainWindow);
// Starts the projector mode of `mainWindow` (the command line's --projector): before the
// window is shown, it then opens full screen.
void EnterProjectorMode(QWidget *mainWindow);

} // namespace obrylan
