// SPDX-License-Identifier: GPL-3.0-or-later
// The function every window works on, and its change.
#include "currentfunction.h"

#include "numeric/format.h"

#include <QCoreApplication>

#include <utility>

namespace obrylan {

CurrentFunction &CurrentFunction::instance()
{
    // Made on the first call and never deleted, so no destructor runs at exit while something may
    // still ask for it.
    static CurrentFunction *current = new CurrentFunction; // lives as long as the program
    return *current;
}

const Problem &CurrentFunction::problem()
{
    const CurrentFunction &c = instance();
    // One's own problem is owned by m_own: a reference kept past the next change dangles once that
    // setter returns, so ask again on `changed`.
    return c.m_own ? c.m_own->problem : PolynomialProblem();
}

bool CurrentFunction::isOwn()
{
    return instance().m_own != nullptr;
}

QString CurrentFunction::text()
{
    const CurrentFunction &c = instance();
    return c.m_own ? QString::fromStdString(c.m_own->text) : QString();
}

const OwnProblem *CurrentFunction::own()
{
    return instance().m_own.get();
}

quint64 CurrentFunction::generation()
{
    return instance().m_generation;
}

// The function before is kept until every window has moved to the new one.
void CurrentFunction::setOwn(OwnProblem own)
{
    const std::shared_ptr<const OwnProblem> before =
        std::exchange(m_own, std::make_shared<const OwnProblem>(std::move(own)));
    // Counted before the signal, so that a slot reading generation() already sees the new number.
    // Setting an equal function again counts and signals too.
    ++m_generation;
    emit changed();
}

void CurrentFunction::setProgramPolynomial()
{
    // With the polynomial already current nothing changes: no count, no signal.
    if (!m_own)
        return;
    const std::shared_ptr<const OwnProblem> before = std::exchange(m_own, nullptr);
    ++m_generation;
    emit changed();
}

QString CurrentFunctionCaption()
{
    const OwnProblem *own = CurrentFunction::own();
    if (!own)
        return {};
    const auto number = [](double v) { return QString::fromStdString(FormatGeneral(v, '.')); };
    // The three texts go in with one arg() call, so a "%2" inside the typed function would stay as
    // typed instead of taking the left end.
    return QCoreApplication::translate("CurrentFunction", "f(x) = %1 na przedziale [%2, %3]")
        .arg(QString::fromStdString(own->text), number(own->problem.left),
             number(own->problem.right));
}

ZeroIndex CurrentZeroIndex(int counter)
{
    return CurrentFunction::isOwn() ? counter : ZeroIndexOf(counter);
}

int NextCurrentZero(int counter)
{
    return CurrentFunction::isOwn() ? CurrentFunction::problem().NextZero(counter)
                                    : NextZeroCounter(counter);
}

} // namespace obrylan
