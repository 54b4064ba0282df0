// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a table of texts on the clipboard, as tab-separated lines and as an HTML table, for
// both windows' copy commands. Writes nothing anywhere else and never changes a cell.
#include "clipboardtable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace obrylan {

QString TabSeparatedText(const TextTable &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(row.join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\n'));
}

QString HtmlTable(const TextTable &rows, int headingRows)
{
    // A word processor or a spreadsheet pastes this as a table of the same cells.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool heading = r < headingRows;
        html += QStringLiteral("<tr>");
        for (const QString &cell : rows[r])
            html += (heading ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>"))
                        .arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QMimeData *TableMimeData(const TextTable &rows, int headingRows)
{
    auto *data = new QMimeData;
    data->setText(TabSeparatedText(rows));
    data->setHtml(HtmlTable(rows, headingRows));
    return data;
}

void CopyTable(const TextTable &rows, int headingRows)
{
    QGuiApplication::clipboard()->setMimeData(TableMimeData(rows, headingRows));
}

} // namespace obrylan
