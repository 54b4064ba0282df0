// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window following the comparison window: the comparison's keys forwarded,
// the place beside it, and its zero and steps taken in after every change there.
#include "trzeci.h"

#include "ui_trzeci.h"

#include "app/currentfunction.h"
#include "app/placement.h"
#include "app/windowaction.h"
#include "trzeciparts.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>

using namespace trzeci;

// The comparison's keys work here too, handed on to it (ShowFixedTexts gives them the keys of
// its buttons); its "Zero:" is then not chosen here, so Alt+Z is the comparison's alone.
void TForm3::SetUpFollowedKeys()
{
    Nastepnykrok3 = obrylan::AddWindowAction(this, "Nastepnykrok3", QString(),
                                             {QKeySequence(Qt::ALT | Qt::Key_K)},
                                             &TForm3::Nastepnykrok3Click);
    Poprzednikrok3 = obrylan::AddWindowAction(this, "Poprzednikrok3", QString(),
                                              {QKeySequence(Qt::Key_Backspace)},
                                              &TForm3::Poprzednikrok3Click);
    Nastepnezero3 = obrylan::AddWindowAction(this, "Nastepnezero3", QString(),
                                             {QKeySequence(Qt::ALT | Qt::Key_Z)},
                                             &TForm3::Nastepnezero3Click);
    for (QAction *action : {Nastepnykrok3, Poprzednikrok3, Nastepnezero3})
        action->setEnabled(m_following);
}

void TForm3::Nastepnykrok3Click()
{
    if (m_keys.nextStep)
        m_keys.nextStep();
}

void TForm3::Poprzednikrok3Click()
{
    if (m_keys.previousStep)
        m_keys.previousStep();
}

void TForm3::Nastepnezero3Click()
{
    if (m_keys.nextZero)
        m_keys.nextZero();
}

// Beside the comparison, right or left, where the screen has room for the window (narrowed
// as far as its layout allows); otherwise in the largest space left of its fields and below
// its buttons, so that the steps stay within reach and their numbers in view.
void TForm3::PlaceBesideFollowed()
{
    const QRect followed = m_comparison->frameGeometry();
    const QScreen *screen = m_comparison->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    const QRect buttons = m_keys.buttons ? m_keys.buttons() : followed;
    const QRect fields = m_keys.fields ? m_keys.fields() : followed;
    const QRect spaces[] = {
        QRect(QPoint(followed.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(followed.left() - 1, available.bottom())),
        QRect(QPoint(available.left(), buttons.bottom() + 1),
              QPoint(fields.left() - 1, available.bottom())),
    };
    const QSize designed = size();
    for (const QRect &space : spaces) {
        const QSize room = space.size() - FrameAllowance;
        if (room.width() < least.width() || room.height() < least.height())
            continue;
        resize(designed.boundedTo(room));
        // Level with the followed window where that leaves it whole on the screen.
        const int top = space == spaces[2]
                            ? space.top()
                            : std::clamp(followed.top(), space.top(),
                                         space.bottom() + 1 - height() - FrameAllowance.height());
        const int left = space == spaces[1] ? space.right() + 1 - width() - FrameAllowance.width()
                                            : space.left();
        obrylan::PlaceOnScreen(this, QPoint(left, top));
        return;
    }
    const QPoint fallback(followed.left(), buttons.bottom() + 1);
    FitToScreen(this, fallback);
    obrylan::PlaceOnScreen(this, fallback);
}

void TForm3::FollowedChanged()
{
    if (!m_comparison)
        return;
    if (!m_steps().zeroChosen)
        close(); // "Zakończ"
    FollowComparison();
    // A step there never hides this window behind it.
    if (isVisible())
        raise();
}

void TForm3::FollowComparison()
{
    if (!m_comparison)
        return;
    const FollowedSteps steps = m_steps();
    m_zeroChosen = steps.zeroChosen;
    m_stepsTaken = m_zeroChosen ? steps.stepsTaken : 0;
    const obrylan::ZeroIndex zero = steps.zero;
    // A function changed while this window was hidden: its zeros and series anew.
    const bool newFunction = m_generation != obrylan::CurrentFunction::generation();
    if (newFunction)
        FillZeroChoice();
    if (newFunction || m_series.methods[0].steps() == 0 || zero != m_series.zero)
        ComputeSeries(zero);
    const QSignalBlocker quiet(ui->ComboBox1);
    ui->ComboBox1->setCurrentIndex(m_zeroChosen ? ComboIndexOf(zero, m_problem->ZeroCount()) : -1);
    // As the comparison's own: nothing to take back, nothing done.
    Poprzednikrok3->setEnabled(m_zeroChosen && m_stepsTaken > 0);
    Refresh();
}
