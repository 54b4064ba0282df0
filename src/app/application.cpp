// SPDX-License-Identifier: GPL-3.0-or-later
// The application's desktop set-up, shared by both windows and start-up: translations, icon,
// desktop file name, and what closed windows leave behind given back. No window logic here.
#include "application.h"
#include "language/language.h"

#include "palette.h"

#include <QApplication>
#include <QBackingStore>
#include <QBasicTimer>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPalette>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QtDebug>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace obrylan {

QIcon ApplicationIcon()
{
    // Decoded once, and kept in the format the X11 window property takes (plain ARGB32): the
    // platform hands every new window each size of the icon, and converts any other format
    // anew for every window.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image =
            QImage(QStringLiteral(":/icons/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

namespace {

constexpr int PixmapCacheKiB = 1024;

// Gives the application its icon once the first window has painted: decoding the icon's seven
// images takes some milliseconds that the first picture need not wait for.
class IconAfterFirstPaint : public QObject
{
    static constexpr int IconDelayMs = 50;

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window's own paint comes first in the pass that paints it with all its children.
        if (event->type() == QEvent::Paint && !m_posted && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_posted = true;
            // A moment later, when the passes that finish the window (a chart laid out once
            // its window has its size paints a turn later) are done.
            QTimer::singleShot(IconDelayMs, this, [this] {
                qApp->removeEventFilter(this);
                QApplication::setWindowIcon(ApplicationIcon());
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_posted = false;
};

// Qt 6.4 keeps the key of every pixmap its cache has let go of (some 200 bytes each: the text,
// its hash entry, its handle) until the same key is asked for again, which may be never. A
// dialog made anew draws under such keys only: the style names a control's cached face after
// the control's palette and an icon's after its pixmaps, and in a new dialog every widget has a
// palette of its own (the application's palette is set, so each widget resolves a copy) and
// every icon is new. Each opening of the print preview left about 5 KiB so for good, of the file
// dialog about 6 KiB. So while a window is shown modally for the first time (as the dialogs are,
// made at each opening) the cache takes nothing new; a window shown again (the comparison
// window) keeps its faces, and what the cache let go of meanwhile is drawn again.
class NoCacheInNewDialogs : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide)
            || !watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && window->isModal()
            && !window->property(ShownBefore).toBool()) {
            window->setProperty(ShownBefore, true);
            m_new.append(window);
        }
        m_new.removeIf([](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
        const int limit = m_new.isEmpty() ? PixmapCacheKiB : 0;
        if (QPixmapCache::cacheLimit() != limit)
            QPixmapCache::setCacheLimit(limit);
        return false;
    }

private:
    static constexpr const char *ShownBefore = "obrylanShownBefore";
    QList<QPointer<QWidget>> m_new;
};

// Gives back, a moment after a window or dialog closes, what is held for nothing: the
// picture a window that is kept hidden still holds of itself (its backing store, 2 to 3 MiB for
// the convergence and comparison windows; the next showing paints the whole window anew
// anyway), and the heap's free pages (the print preview and the file dialog free megabytes as
// they close, which glibc would otherwise keep in the middle of its heap for the rest of the
// run).
class GiveBackAfterClosing : public QObject
{
    static constexpr int DelayMs = 200;

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window's full screen in or out too: the projector mode lays every window out
        // again at another scale, and what the old one held is freed.
        if ((event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange)
            && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            // Menus and tool tips close all the time and free next to nothing.
            if (widget->isWindow() && widget->windowType() != Qt::Popup
                && widget->windowType() != Qt::ToolTip && !m_timer.isActive())
                m_timer.start(DelayMs, this);
        }
        return false;
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId())
            return;
        m_timer.stop();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            QBackingStore *store = window->isVisible() ? nullptr : window->backingStore();
            // One pixel rather than none, a size every platform's store is sure to take.
            if (store && store->size().width() * store->size().height() > 1)
                store->resize(QSize(1, 1));
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

private:
    QBasicTimer m_timer;
};

} // namespace

void SetUpApplication(QApplication &application)
{
#ifdef __GLIBC__
    // A fixed threshold: glibc would otherwise raise it to the size of the first large block
    // freed (a long curve), and keep every later block of that size on its heap after it is
    // freed. Large blocks stay mapped of their own and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Polish whatever the user's locale (unless --language chose English), Qt's own texts
    // ("OK", "Anuluj"...) too; the locale itself is left alone: number texts follow the
    // user's decimal separator.
    SetLanguage(CurrentLanguage());

    application.installEventFilter(new IconAfterFirstPaint(&application));
    application.installEventFilter(new GiveBackAfterClosing(&application));
    application.installEventFilter(new NoCacheInNewDialogs(&application));
    // Qt's style keeps each push button's face in the pixmap cache under the key of the
    // button's own palette, and the buttons of every new dialog have new palettes: each
    // opening of "Własny start" added its faces, about 12 KiB, until the cache's 10 MiB were
    // full (the benchmark's growth per opening: 9.6 MiB from the 200th to the 1,000th, with
    // this bound 0.4 MiB: the keys such faces leave behind, which NoCacheInNewDialogs keeps
    // out). A face dropped from the cache is only drawn again.
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
    // The light look holds for the windows' menus, context menus and message boxes too,
    // which are windows of their own, whatever the desktop's theme.
    QApplication::setPalette(LightPalette());
    // The launcher entry's name; Wayland and X11 desktops match windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(OBRYLAN_APP_ID));
}

} // namespace obrylan
