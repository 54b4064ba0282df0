// SPDX-License-Identifier: GPL-3.0-or-later
// The handout: one page of what a window shows (its charts, its results table, the update
// rule, the error of its steps, the date) for the print preview and as a PDF. Reads the windows only through what
// they hand over, and writes a file only where the user chose one in the file dialog.
#pragma once

#include "numeric/demonstration.h"
#include "numeric/methods.h"

#include "app/clipboardtable.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QWidget;

namespace obrylan {

class ChartWidget;

// The steps of a demonstration (the main window's), whose error the page draws below the
// rules on a logarithmic scale, as the convergence window draws it.
struct HandoutSteps {
    DemoState demo; // as the window took them: the method, the start, the steps shown
    // The exact zero the window names, which the error is measured from; none where it names
    // none (a start of one's own that approaches no zero): the error is then not defined.
    std::optional<double> zero;
};

// Everything the page shows, as the window shows it.
struct Handout {
    ResultsTable results; // the method, the zero, the starting points and the table
    // The methods whose update rules the page prints, by their records.
    QList<Method> rules;
    // Columns of charts side by side, the charts of a column one below the other: the
    // window's own, then the charts of a window beside it.
    QList<QList<ChartWidget *>> charts;
    QDate date = QDate::currentDate();
    std::optional<HandoutSteps> steps = {};
};

inline constexpr const char *HandoutTitle =
    QT_TRANSLATE_NOOP("handout", "Obrylan – ilustracja metod iteracyjnych");
inline constexpr const char *PolynomialText =
    "f(x) = x⁸ − 2x⁷ − 4.44x⁶ + 12.88x⁵ − 1.68x⁴ − 22.4x³ + 16.64x² + 11.52x − 11.52";

// Lays out and paints the page into `page`, in the device coordinates of `painter`
// (a printer's, a PDF's or an image's); the charts as vectors.
void PaintHandout(QPainter &painter, const QRectF &page, const Handout &handout);

// "obrylan-metoda-newtona-zero-minus-2.0.pdf", "obrylan-metoda-newtona-zero-1.0.pdf": from
// the method and the zero as shown, letters without diacritics, spaces as hyphens.
QString DefaultPdfName(const ResultsTable &results);
// The user's documents folder, the home folder where there is none.
QString DefaultPdfFolder();

// Why no PDF may be written at `path`: something that is not a regular file stands under the
// name (a folder, a device, a FIFO, a socket), itself or at the end of its symbolic links,
// which a new file would replace. Empty where `path` names a regular file or nothing.
QString TargetRefusal(const QString &path);

// Writes the page, A4 portrait, as a PDF to `path` through QSaveFile: an existing file is
// replaced only by a complete new one, and a symbolic link to one writes the file it names.
// What TargetRefusal refuses is left untouched. On failure nothing is left behind and
// `reason` says why, in words.
bool WriteHandoutPdf(const Handout &handout, const QString &path, QString *reason);
// The same; a failure is a message box that names the file and the reason.
bool SaveHandoutPdf(QWidget *parent, const Handout &handout, const QString &path);
// Qt's own file dialog (the same on every desktop), then SaveHandoutPdf. The name is read
// as typed, quotes and all (Qt's dialog would read them as a list of names); a name the
// file system cannot take, or a target TargetRefusal refuses, is said in a message over the
// dialog, which stays open for another name.
void SaveHandoutAsPdf(QWidget *parent, const Handout &handout);

// Qt's print preview of the page, A4 portrait (landscape can be chosen there).
void PrintHandout(QWidget *parent, const Handout &handout);

// The charts of the convergence window (objectName "Form3") while it is open beside
// `window`; empty otherwise.
QList<ChartWidget *> ConvergenceCharts(const QWidget *window);

} // namespace obrylan
