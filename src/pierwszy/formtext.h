// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window writes its numbers and texts, shared by the units of TForm1: catalogue
// values in fixed formats (never by the locale), and which modes are methods.
#pragma once

#include "pierwszy.h"

#include "numeric/format.h"
#include "numeric/polynomial.h"

#include <QLocale>
#include <QString>

namespace form1 {

inline QString Fixed(double value, int decimals)
{
    return QString::fromStdString(obrylan::FormatFixed(value, decimals));
}

// The one number shown in the user's own notation: the decimal separator of the locale.
inline QString General(double value)
{
    const QString separator = QLocale().decimalPoint();
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        return QString::fromStdString(obrylan::FormatGeneral(value, separator.at(0).toLatin1()));
    return QString::fromStdString(obrylan::FormatGeneral(value, '.')).replace(QLatin1Char('.'), separator);
}

inline QString ZeroText(int index)
{
    return Fixed(obrylan::ExactZero(index), 1);
}

// Catalogue values always take the fixed formats; far iterates of one's own start keep the
// width of their field in scientific notation.
inline QString Number(double value, int decimals, int integerDigits = 1)
{
    return QString::fromStdString(obrylan::FormatFixedWithin(value, decimals, integerDigits));
}

inline bool IsMethod(TForm1::TDemoMode mode)
{
    return mode == TForm1::DemoBisection || mode == TForm1::DemoSecant || mode == TForm1::DemoNewton;
}

} // namespace form1
