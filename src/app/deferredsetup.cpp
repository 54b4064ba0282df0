// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up left until after a window's first paint: a child of the window that watches for
// that paint and runs the work a moment later, or at once when asked to finish it.
#include "deferredsetup.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace obrylan {

namespace {

constexpr const char *HolderName = "obrylanDeferredSetUp";

class DeferredSetUp : public QObject
{
    // After the passes that finish the first picture (a chart laid out once its window has
    // its size paints a turn later), as the application's icon waits.
    static constexpr int DelayMs = 50;

public:
    DeferredSetUp(QWidget *window, std::function<void()> work)
        : QObject(window), Window(window), Work(std::move(work))
    {
        setObjectName(QString::fromLatin1(HolderName));
        window->installEventFilter(this);
    }

    void run()
    {
        if (!Work)
            return;
        Window->removeEventFilter(this);
        // Taken out first: the work may ask for itself again.
        const std::function<void()> work = std::move(Work);
        Work = nullptr;
        work();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Posted) {
            Posted = true;
            QTimer::singleShot(DelayMs, this, [this] { run(); });
        }
        return false;
    }

private:
    QWidget *Window;
    std::function<void()> Work;
    bool Posted = false;
};

} // namespace

void SetUpAfterFirstPaint(QWidget *window, std::function<void()> work)
{
    new DeferredSetUp(window, std::move(work));
}

void FinishSetUp(QWidget *window)
{
    if (auto *holder = window->findChild<QObject *>(QString::fromLatin1(HolderName),
                                                    Qt::FindDirectChildrenOnly))
        static_cast<DeferredSetUp *>(holder)->run();
}

} // namespace obrylan
