// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode: the main window full screen, its form drawn at the largest factor the
// screen allows and centred; every other window at the same factor, capped to the screen.
#include "projector.h"

#include "formscale.h"
#include "screenfit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

QRect AvailableFor(const QWidget *window, const QWidget *fallback)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = fallback->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

double FitFactor(const QSize &room, const QSize &form)
{
    if (form.isEmpty() || room.isEmpty())
        return 1.0;
    return std::min(static_cast<double>(room.width()) / form.width(),
                    static_cast<double>(room.height()) / form.height());
}

Projector::Projector(QMainWindow *window, QAction *toggle)
    : QObject(window), Main(window), Toggle(toggle)
{
    setObjectName(QStringLiteral("Projector"));
    // Esc leaves the mode from the main window; outside it the key is free.
    Leave = new QAction(window);
    Leave->setObjectName(QStringLiteral("Wyjsciezrzutnika1"));
    ShowTexts();
    Leave->setShortcut(QKeySequence(Qt::Key_Escape));
    Leave->setShortcutContext(Qt::WindowShortcut);
    Leave->setEnabled(false);
    window->addAction(Leave);
    connect(Leave, &QAction::triggered, this, [this] { setActive(false); });
    // Outside the mode every window fits its screen.
    ScreenFit::instance();
}

Projector::~Projector()
{
    qApp->removeEventFilter(this);
}

void Projector::ShowTexts()
{
    Leave->setText(tr("Zakończ tryb rzutnika"));
}

bool Projector::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
    return QObject::event(event);
}

FormScale *Projector::FormOf(const QWidget *window) const
{
    if (MainForm && window == Main)
        return MainForm.get();
    for (const auto &form : Others)
        if (form->window() == window)
            return form.get();
    return nullptr;
}

double Projector::factorOf(const QWidget *window) const
{
    const FormScale *form = Active ? FormOf(window) : nullptr;
    return form ? form->factor() : 1.0;
}

void Projector::setActive(bool active)
{
    if (active == Active) {
        Toggle->setChecked(Active);
        return;
    }
    if (active) {
        // The normal state, to come back to exactly: as designed, also where it did not fit.
        ScreenFit::instance().standAside(this);
        LearnFrame(Main);
        MainGeometry = Main->geometry();
        MainStates = Main->windowState();
        MainMargins = Main->contentsMargins();
        DesignedMenuHeight = Main->menuBar()->sizeHint().height();
        DesignedClient = QSize(Main->width(), Main->height() - DesignedMenuHeight);
        MainForm = std::make_unique<FormScale>(Main);
        Active = true;
        FullScreenRequests = 0;
        qApp->installEventFilter(this);
        // Shown: at once; not yet shown (the command line): when it is shown.
        Main->setWindowState(MainStates | Qt::WindowFullScreen);
        LayOutMain();
        for (QWidget *widget : QApplication::allWidgets())
            if (widget != Main && Scalable(widget)
                && (widget->isVisible() || qobject_cast<QMenu *>(widget)))
                ScaleWindow(widget);
    } else {
        Active = false;
        qApp->removeEventFilter(this);
        for (const auto &form : Others) {
            QWidget *window = form->window();
            if (!window)
                continue;
            form->restore();
            if (!qobject_cast<QMenu *>(window))
                window->setGeometry(form->designedGeometry());
        }
        Others.clear();
        FramesUsed.clear();
        MainForm->restore();
        MainForm.reset();
        Main->setContentsMargins(MainMargins);
        Main->setWindowState(MainStates);
        Main->setGeometry(MainGeometry);
        Factor = 1.0;
        ScreenFit::instance().standAside(nullptr);
    }
    Leave->setEnabled(Active);
    Toggle->setChecked(Active);
    emit activeChanged(Active);
}

// The form, menu bar and client area as one picture, at the largest factor that fits the
// window, centred in it; the window's background shows around it.
void Projector::LayOutMain()
{
    if (LayingOut || !MainForm)
        return;
    LayingOut = true;
    const QSize room = Main->size();
    double factor = FitFactor(room, DesignedClient + QSize(0, DesignedMenuHeight));
    MainForm->apply(factor);
    // The menu bar grows with its font, yet not quite in proportion (its frame stays).
    int menu = Main->menuBar()->sizeHint().height();
    if (std::lround(factor * DesignedClient.height()) + menu > room.height()) {
        factor = static_cast<double>(room.height() - menu) / DesignedClient.height();
        MainForm->apply(factor);
        menu = Main->menuBar()->sizeHint().height();
    }
    const QSize client = ScaledRect(QRect(QPoint(), DesignedClient), factor).size();
    const QSize picture(client.width(), client.height() + menu);
    const int left = std::max(0, (room.width() - picture.width()) / 2);
    const int top = std::max(0, (room.height() - picture.height()) / 2);
    Main->setContentsMargins(left, top, std::max(0, room.width() - picture.width() - left),
                             std::max(0, room.height() - picture.height() - top));
    LayingOut = false;
    if (factor != Factor) {
        Factor = factor;
        // By index: fitting a window may polish a menu of its, which joins Others.
        for (std::size_t i = 0; i < Others.size(); ++i)
            if (QWidget *window = Others[i]->window(); window && window->isVisible())
                FitWindow(*Others[i]);
    }
}

void Projector::ScaleWindow(QWidget *window)
{
    std::erase_if(Others, [](const auto &form) { return !form->window(); });
    FormScale *form = FormOf(window);
    if (!form) {
        Others.push_back(std::make_unique<FormScale>(window));
        form = Others.back().get();
    }
    FitWindow(*form);
}

// The frame the window manager draws around a window, once a window shows one.
void Projector::LearnFrame(const QWidget *window)
{
    if (!window->isVisible() || window->isFullScreen())
        return;
    const QMargins margins = FrameMarginsNow(window);
    if (ValidFrame(margins))
        FrameExtra = FrameSize(margins);
}

bool Projector::NeedsRefit(QWidget *window, bool settled)
{
    // While the window manager is still placing a window, the widget's own copy of the frame
    // says "no frame" until it is done, and a resize in the midst of the placing is lost;
    // once it has settled, the window system's frame is asked for.
    const QMargins margins = settled ? FrameMarginsNow(window) : WidgetMargins(window);
    if (!ValidFrame(margins))
        return false; // no frame yet
    const QSize frame = FrameSize(margins);
    if (!window->isFullScreen())
        FrameExtra = frame;
    return FramesUsed.value(window) != FrameExtra
           || !AvailableFor(window, Main).contains(window->geometry().marginsAdded(margins));
}

// At the main window's factor, less where the window and its frame would not fit on the
// screen, and moved as little as needed to lie wholly on it.
void Projector::FitWindow(FormScale &form)
{
    QWidget *window = form.window();
    if (qobject_cast<QMenu *>(window)) {
        form.apply(Factor); // a menu sizes and places itself as it opens
        return;
    }
    const bool outer = LayingOut;
    LayingOut = true;
    LearnFrame(window);
    FramesUsed[window] = FrameExtra;
    FitFormWithin(form, Factor, AvailableFor(window, Main), FrameExtra);
    LayingOut = outer;
}

bool Projector::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show
        && type != QEvent::Polish && type != QEvent::LanguageChange)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->isWindow() || !Active)
        return false;
    if (type == QEvent::LanguageChange) {
        // Seen before the window writes its texts: fitted once it has.
        if (FormOf(widget))
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
                RefitAfterRetranslation(window);
            });
        return false;
    }
    if (widget == Main) {
        if (type == QEvent::Resize)
            LayOutMain();
        // The window manager may answer the request for the full screen late, or not at all
        // on a display it has just started managing: look again while it settles.
        if (type == QEvent::Show)
            for (const int ms : {0, 300, 1000, 2500})
                KeepFullScreenLater(ms);
        else if (!CoversScreen())
            KeepFullScreenLater(100);
        return false;
    }
    if (!Scalable(widget))
        return false;
    if (type == QEvent::Show || (type == QEvent::Polish && qobject_cast<QMenu *>(widget))) {
        ScaleWindow(widget);
        // The window manager's frame may arrive later with no event of its own (on a busy
        // machine after the window is placed): look again a few times while it settles.
        if (type == QEvent::Show && !qobject_cast<QMenu *>(widget))
            for (const int ms : {400, 1500})
                RefitLater(widget, ms, true);
    } else if (!LayingOut && (type == QEvent::Move || type == QEvent::Resize) && widget->isVisible()) {
        // The window manager's frame is known only now: refit where the window was fitted
        // with another frame or no longer fits, once the window manager is done with this
        // change (a resize in the midst of it is lost).
        if (FormOf(widget) && !qobject_cast<QMenu *>(widget) && NeedsRefit(widget, false))
            RefitLater(widget, 0, false);
    }
    return false;
}

bool Projector::CoversScreen() const
{
    const QScreen *screen = Main->screen();
    return !screen || Main->geometry() == screen->geometry();
}

void Projector::KeepFullScreenLater(int ms)
{
    QTimer::singleShot(ms, this, [this] {
        if (!Active || !Main->isVisible() || CoversScreen()
            || FullScreenRequests >= MaxFullScreenRequests)
            return;
        ++FullScreenRequests;
        // Qt may take the window for full screen while the window manager left it as it was:
        // the request is made anew, which the same state again would not.
        const Qt::WindowStates states = Main->windowState();
        Main->setWindowState(states & ~Qt::WindowFullScreen);
        Main->setWindowState(states | Qt::WindowFullScreen);
    });
}

// Fonts fitted to their texts (FitField, FitLabel) are fitted again at the factor to what the
// window shows now; a layout may need another size for its new texts.
void Projector::RefitAfterRetranslation(QWidget *window)
{
    if (!Active || !window)
        return;
    if (window == Main) {
        LayOutMain();
        return;
    }
    if (FormScale *form = FormOf(window); form && window->isVisible())
        FitWindow(*form);
}

void Projector::RefitLater(QWidget *widget, int ms, bool settled)
{
    QTimer::singleShot(ms, this, [this, settled, window = QPointer<QWidget>(widget)] {
        FormScale *form = window ? FormOf(window) : nullptr;
        if (Active && form && window->isVisible() && NeedsRefit(window, settled))
            FitWindow(*form);
    });
}

Projector *ProjectorOf(const QWidget *mainWindow)
{
    return mainWindow ? mainWindow->findChild<Projector *>(QStringLiteral("Projector"),
                                                           Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void EnterProjectorMode(QWidget *mainWindow)
{
    if (Projector *projector = ProjectorOf(mainWindow))
        projector->setActive(true);
}

} // namespace obrylan
