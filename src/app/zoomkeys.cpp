// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom actions' captions, written in the language of the windows.
#include "zoomkeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace obrylan {

namespace {

void WriteZoomCaptions(const QWidget *window)
{
    for (const ZoomCaption &zoom : ZoomCaptions)
        if (auto *action = window->findChild<QAction *>(QString::fromLatin1(zoom.name),
                                                        Qt::FindDirectChildrenOnly))
            action->setText(QCoreApplication::translate("obrylan::ZoomKeys", zoom.caption));
}

// Watches its window for a change of language.
class ZoomCaptionWriter : public QObject
{
public:
    explicit ZoomCaptionWriter(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            WriteZoomCaptions(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void KeepZoomCaptions(QWidget *window)
{
    WriteZoomCaptions(window);
    new ZoomCaptionWriter(window);
}

} // namespace obrylan
