// SPDX-License-Identifier: GPL-3.0-or-later
// The function every window works on: the program's polynomial, or a function of one's own
// with its interval and zeros. One for the whole program; a window that shows it listens to
// `changed`.
#pragma once

#include "function/ownproblem.h"
#include "numeric/problem.h"

#include <QObject>
#include <QString>

#include <memory>

namespace obrylan {

class CurrentFunction : public QObject
{
    Q_OBJECT

public:
    static CurrentFunction &instance();

    // What the windows step on; the program's polynomial until one's own is chosen.
    static const Problem &problem();
    static bool isOwn();
    // The function as typed ("" for the program's polynomial), and what its search found.
    static QString text();
    static const OwnProblem *own();
    // Counts the changes: a window that missed one (hidden) knows by it, where the address
    // of a new function might be an old one's.
    static quint64 generation();

    // Makes `own` the current function, or brings back the program's polynomial.
    void setOwn(OwnProblem own);
    void setProgramPolynomial();

signals:
    void changed();

private:
    CurrentFunction() = default;
    std::shared_ptr<const OwnProblem> m_own;
    quint64 m_generation = 0;
};

// The caption of a copy or a page of a function of one's own: "f(x) = x^2 - 2 na przedziale
// [-3, 3]"; empty for the program's polynomial.
QString CurrentFunctionCaption();

// The catalogue index a window's zero counter stands for: the polynomial's rule for the
// program's polynomial, the counter itself for one's own.
ZeroIndex CurrentZeroIndex(int counter);
// "Następne zero" on the current function.
int NextCurrentZero(int counter);

} // namespace obrylan
