// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit their screen: drawn smaller where the designed form would not fit, the
// form as designed wherever it does; and the frame and fitting the projector mode shares.
#include "screenfit.h"

#include "formscale.h"
#include "projector.h"

#include "app/placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace obrylan {

bool Scalable(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    if (qobject_cast<const QMenu *>(widget))
        return true;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// Margins, not sizes, so that a resize under way cannot pass for a frame.
QMargins WidgetMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QMargins FrameMarginsNow(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    return WidgetMargins(window);
}

bool ValidFrame(const QMargins &m)
{
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

QSize FrameSize(const QMargins &m)
{
    return {m.left() + m.right(), m.top() + m.bottom()};
}

namespace {

QRect FrameNow(const QWidget *window)
{
    return window->geometry().marginsAdded(FrameMarginsNow(window));
}

int MenuBarHeight(const QWidget *window)
{
    const auto *main = qobject_cast<const QMainWindow *>(window);
    const QWidget *bar = main ? main->menuWidget() : nullptr;
    return bar ? bar->sizeHint().height() : 0;
}

QRect AvailableOf(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The windows that fit their screen: those the projector mode draws at its factor, but the
// menus, which Qt keeps on the screen itself.
bool Watchable(const QWidget *widget)
{
    return Scalable(widget) && !qobject_cast<const QMenu *>(widget);
}

bool Within(const QSize &size, const QRect &available)
{
    return size.width() <= available.width() && size.height() <= available.height();
}

// Moves `window` as little as needed to lie wholly within `available` with its frame: the one
// the window system knows now, else `frame` (rounding allowed for).
void MoveWithin(QWidget *window, const QRect &available, const QSize &frame)
{
    if (!available.isValid())
        return;
    const QMargins margins = FrameMarginsNow(window);
    if (ValidFrame(margins)) {
        // The client area placed inside the frame the window system knows now: the widget's
        // own copy of the frame, which pos() and move() go by, may still be none (the window
        // not yet framed, or just out of the full screen).
        const QRect now = FrameNow(window);
        const QPoint place = FitOnScreen(QRect(now.topLeft(), now.size() + FrameRounding(window)),
                                         available);
        if (place != now.topLeft())
            window->setGeometry(QRect(place + QPoint(margins.left(), margins.top()), window->size()));
        return;
    }
    const QRect outer(window->pos(), window->size() + frame);
    const QPoint place = FitOnScreen(outer, available);
    if (place != outer.topLeft())
        window->move(place);
}

} // namespace

double FitFormWithin(FormScale &form, double most, const QRect &available, const QSize &frameRead,
                     int designedMenu)
{
    QWidget *window = form.window();
    const QSize frame = frameRead + FrameRounding(window);
    const QSize designed = form.designedSize();
    const QSize client = designed - QSize(0, designedMenu);
    double factor = std::min(most, FitFactor(available.size() - frame, designed));
    // A layout may need more than the factor gives its frame and margins, and a window's own
    // code may set a limit from its fonts (the convergence table's width): smaller again.
    for (int attempt = 0; attempt < 12; ++attempt) {
        form.apply(factor);
        // The menu bar grows and shrinks with its font, yet not quite in proportion.
        const int menu = designedMenu > 0 ? MenuBarHeight(window) : 0;
        window->resize(ScaledRect(QRect(QPoint(), client), factor).size() + QSize(0, menu));
        if (Within(window->size() + frame, available))
            break;
        factor *= FitFactor(available.size() - frame, window->size());
    }
    MoveWithin(window, available, frame);
    return factor;
}

struct ScreenFit::Watched {
    QPointer<QWidget> window;
    std::unique_ptr<FormScale> form; // none while the window is as designed
    int designedMenu = 0;
    // What it was last fitted to.
    QSize frame{-1, -1};
    QRect available;
    // The window manager's frame has been seen around it: later moves are the user's.
    bool framed = false;
    // To be fitted once the window manager frames it again (it has just left the full screen).
    bool pending = false;
    // Where it was fitted before standing aside, and its designed size (the window manager may
    // have cut the designed window to the screen meanwhile): what it comes back to.
    struct Return {
        QPoint place;
        QSize designed;
    };
    std::optional<Return> back;
    QPointer<QWindow> handle; // whose change of screen is followed
};

ScreenFit &ScreenFit::instance()
{
    static QPointer<ScreenFit> fit;
    if (!fit)
        fit = new ScreenFit;
    return *fit;
}

ScreenFit::ScreenFit() : QObject(qApp)
{
    qApp->installEventFilter(this);
    // A screen whose free area changes (a new resolution, a projector plugged in and the
    // display mirrored, a panel) may no longer hold a window, or may hold it as designed.
    const auto follow = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::FitAllLater);
    };
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, follow);
}

ScreenFit::Watched *ScreenFit::Find(const QWidget *window) const
{
    for (const auto &watched : Windows)
        if (watched->window == window)
            return watched.get();
    return nullptr;
}

ScreenFit::Watched &ScreenFit::WatchedOf(QWidget *window)
{
    std::erase_if(Windows, [](const auto &watched) { return !watched->window; });
    if (Watched *watched = Find(window))
        return *watched;
    Windows.push_back(std::make_unique<Watched>());
    Windows.back()->window = window;
    return *Windows.back();
}

double ScreenFit::factorOf(const QWidget *window) const
{
    const Watched *watched = Find(window);
    return watched && watched->form ? watched->form->factor() : 1.0;
}

void ScreenFit::standAside(QObject *owner)
{
    AsideFor = owner;
    if (owner) {
        for (const auto &watched : Windows) {
            if (!watched->window)
                continue;
            if (watched->form)
                watched->back = {watched->window->geometry().topLeft(),
                                 watched->form->designedSize()};
            GiveBack(*watched);
        }
        return;
    }
    // Also the windows first shown while it stood aside.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !Watchable(window))
            continue;
        Watched &watched = WatchedOf(window);
        watched.framed = false; // framed anew as it leaves the full screen
        FitAndSettle(watched);
    }
}

void ScreenFit::GiveBack(Watched &watched)
{
    if (!watched.form)
        return;
    const bool outer = Fitting;
    Fitting = true;
    watched.form->restore();
    watched.window->resize(watched.form->designedSize());
    watched.form.reset();
    Fitting = outer;
}

void ScreenFit::Fit(Watched &watched)
{
    QWidget *window = watched.window;
    // A maximised or full-screen window is the window manager's (or the projector mode's).
    if (!window || AsideFor || Fitting
        || (window->windowState()
            & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect available = AvailableOf(window);
    if (!available.isValid())
        return;
    const QMargins margins = FrameMarginsNow(window);
    if (ValidFrame(margins)) {
        LearnedFrame = FrameSize(margins);
    } else if (window->testAttribute(Qt::WA_Mapped) && LearnedFrame != QSize(0, 0)) {
        // Shown, yet unframed for now: placed by the frame it had, it would move.
        watched.pending = true;
        return;
    }
    watched.pending = false;
    const auto back = std::exchange(watched.back, std::nullopt);
    if (back && !watched.form && window->size() != back->designed)
        window->resize(back->designed);
    watched.frame = LearnedFrame;
    watched.available = available;
    const QSize frame = LearnedFrame + FrameRounding(window); // as FitFormWithin allows
    const QSize designed = watched.form ? watched.form->designedSize() : window->size();
    if (Within(designed + frame, available)) {
        // As designed; moved only where it lies partly off the screen (a dialog centred on a
        // window near the screen's edge, a window back from a smaller screen).
        GiveBack(watched);
        MoveWithin(window, available, frame);
        return;
    }
    Fitting = true;
    if (!watched.form) {
        watched.designedMenu = MenuBarHeight(window);
        watched.form = std::make_unique<FormScale>(window);
    }
    FitFormWithin(*watched.form, 1.0, available, LearnedFrame, watched.designedMenu);
    if (back) {
        const QRect place(back->place, window->size());
        if (ValidFrame(margins) && available.contains(place.marginsAdded(margins)))
            window->setGeometry(place);
    }
    Fitting = false;
}

// Once more where the frame or the screen's free area is not the one the window was
// fitted to.
void ScreenFit::FitLater(QWidget *widget, int ms)
{
    QTimer::singleShot(ms, this, [this, window = QPointer<QWidget>(widget)] {
        Watched *watched = window ? Find(window) : nullptr;
        if (!watched || !window->isVisible())
            return;
        // Placed while the window manager had not framed it (or still had it full screen),
        // a scaled window may lie partly off the screen once it has.
        const QMargins margins = FrameMarginsNow(window);
        const bool framed = ValidFrame(margins);
        const QSize frame = framed ? FrameSize(margins) : watched->frame;
        const QRect available = AvailableOf(window);
        if (watched->pending || frame != watched->frame || available != watched->available
            || (watched->form && framed && !available.contains(FrameNow(window))))
            Fit(*watched);
    });
}

void ScreenFit::FitAndSettle(Watched &watched)
{
    Fit(watched);
    // The window manager's frame may come later without an event of its own.
    for (const int ms : {400, 1500})
        FitLater(watched.window, ms);
}

void ScreenFit::FitAllLater()
{
    for (const auto &watched : Windows)
        if (watched->window)
            FitLater(watched->window, 0);
}

bool ScreenFit::eventFilter(QObject *object, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) || AsideFor
        || Fitting || !object->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(object);
    if (!window->isWindow() || !Watchable(window))
        return false;
    if (type == QEvent::Show) {
        // A window given back by the window manager (de-iconified) is as it was.
        if (event->spontaneous())
            return false;
        Watched &watched = WatchedOf(window);
        FitAndSettle(watched);
        if (QWindow *handle = window->windowHandle(); handle && handle != watched.handle) {
            watched.handle = handle;
            connect(handle, &QWindow::screenChanged, this, [this, w = QPointer<QWidget>(window)] {
                if (w)
                    FitLater(w, 0);
            });
        }
        return false;
    }
    // The first move or resize with the window manager's frame: fitted again with it.
    Watched *watched = Find(window);
    if (!watched || watched->framed || !window->isVisible())
        return false;
    const QMargins margins = WidgetMargins(window);
    if (!ValidFrame(margins))
        return false;
    watched->framed = true;
    if (watched->pending || FrameSize(margins) != watched->frame)
        FitLater(window, 0);
    return false;
}

} // namespace obrylan
