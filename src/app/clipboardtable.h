// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a results table on the clipboard, as tab-separated lines and as an HTML table, for
// both windows' copy commands, as shown or for a spreadsheet. Writes nothing anywhere else
// and never changes a cell of a window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace obrylan {

using TextTable = QList<QStringList>;

// A results table as a window shows it, with what its numbers belong to; every text as
// the window shows it.
struct ResultsTable {
    QString method; // the method, or what the window compares
    QString zero;   // the exact zero; empty where none is shown
    QString x0, x1; // the starting points; an empty one is left out
    QStringList headings;
    TextTable rows;
    // A function of one's own with its interval ("f(x) = x^2 - 2 na przedziale [-3, 3]");
    // empty for the program's polynomial.
    QString function;
    // What else the caption says of the rows, last ("kroki 1–9"); empty where nothing.
    QString shown = {};
};

// The line a copy begins with: "Metoda siecznych; wartość dokładna: -2.0; x0 = -2.07222222;
// x1 = -1.85277778".
QString TableCaption(const ResultsTable &table);
// The caption, the headings and the rows: cells separated by a tab, lines by '\n', no line
// break after the last.
QString TabSeparatedText(const ResultsTable &table);
// The caption above a bordered HTML table whose first row holds the headings (<th>).
QString HtmlTable(const ResultsTable &table);
// Both forms together; the caller owns the result.
QMimeData *TableMimeData(const ResultsTable &table);
// Puts the table on the clipboard; a table without rows puts nothing there.
void CopyTable(const ResultsTable &table);

// A plain table without a caption, its first `headingRows` rows the headings: for a
// window's own table that is no results table (the convergence window's).
QString TabSeparatedText(const TextTable &rows);
QString HtmlTable(const TextTable &rows, int headingRows);
QMimeData *TableMimeData(const TextTable &rows, int headingRows);
void CopyTable(const TextTable &rows, int headingRows);

// Whether a text is a number as the windows print one: an optional minus, digits, a
// decimal point with digits, and an exponent ("2.667e-02").
bool IsNumberText(const QString &text);
// The same table for a spreadsheet: every number, in the cells and in the caption, with
// `decimalPoint` in place of the point and its digits unchanged, so that a spreadsheet of
// that locale reads it as a number.
ResultsTable ForWorksheet(ResultsTable table, const QString &decimalPoint);

} // namespace obrylan
