// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom actions' captions, kept in the language of the windows.
#include "zoomkeys.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace obrylan {

namespace {

void WriteZoomCaptions(QWidget *window)
{
    for (const ZoomKey &key : ZoomKeyCaptions)
        for (QAction *action : window->actions())
            if (action->objectName() == QLatin1String(key.name))
                action->setText(QCoreApplication::translate("ZoomKeys", key.caption));
}

// Sees the window's QEvent::LanguageChange before the window does, whatever the window
// does with it.
class ZoomCaptionsFollowLanguage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched->isWidgetType())
            WriteZoomCaptions(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void TranslateZoomCaptions(QWidget *window)
{
    WriteZoomCaptions(window);
    window->installEventFilter(new ZoomCaptionsFollowLanguage(window));
}

} // namespace obrylan
