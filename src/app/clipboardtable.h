// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a table of texts on the clipboard, as tab-separated lines and as an HTML table, for
// both windows' copy commands. Writes nothing anywhere else and never changes a cell.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace obrylan {

using TextTable = QList<QStringList>;

// Cells separated by a tab, lines by '\n', no line break after the last.
QString TabSeparatedText(const TextTable &rows);
// The same cells as an HTML table; the first `headingRows` rows are headings.
QString HtmlTable(const TextTable &rows, int headingRows);
// Both forms together; the caller owns the result.
QMimeData *TableMimeData(const TextTable &rows, int headingRows);
void CopyTable(const TextTable &rows, int headingRows);

} // namespace obrylan
