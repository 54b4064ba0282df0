// SPDX-License-Identifier: GPL-3.0-or-later
// The application's desktop set-up, shared by both windows and start-up: translations, icon,
// desktop file name. No window logic here.
#include "application.h"
#include "language/language.h"

#include "palette.h"

#include <QApplication>
#include <QBasicTimer>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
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

#ifdef __GLIBC__
// Gives the heap's free pages back to the system a moment after a window or dialog closes: the
// print preview and the file dialog free megabytes as they close, which glibc would otherwise
// keep in the middle of its heap for the rest of the run.
class GiveBackAfterClosing : public QObject
{
    static constexpr int DelayMs = 200;

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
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
        malloc_trim(0);
    }

private:
    QBasicTimer m_timer;
};
#endif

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
#ifdef __GLIBC__
    application.installEventFilter(new GiveBackAfterClosing(&application));
#endif
    // Qt's style keeps each push button's face in the pixmap cache under the key of the
    // button's own palette, and the buttons of every new dialog have new palettes: each
    // opening of "Własny start" added its faces, about 12 KiB, until the cache's 10 MiB were
    // full (the benchmark's growth per opening: 9.6 MiB from the 200th to the 1,000th, with
    // this bound 0.4 MiB). A face dropped from the cache is only drawn again.
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
    // The light look holds for the windows' menus, context menus and message boxes too,
    // which are windows of their own, whatever the desktop's theme.
    QApplication::setPalette(LightPalette());
    // The launcher entry's name; Wayland and X11 desktops match windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(OBRYLAN_APP_ID));
}

} // namespace obrylan
