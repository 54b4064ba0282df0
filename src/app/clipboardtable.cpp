// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a results table on the clipboard, as tab-separated lines and as an HTML table, for
// both windows' copy commands, as shown or for a spreadsheet. Writes nothing anywhere else
// and never changes a cell of a window.
#include "clipboardtable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace obrylan {

namespace {

const QRegularExpression &NumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return pattern;
}

QString WithDecimalPoint(QString number, const QString &decimalPoint)
{
    return number.replace(QLatin1Char('.'), decimalPoint);
}

} // namespace

QString TableCaption(const ResultsTable &table)
{
    QStringList parts{table.method};
    if (!table.zero.isEmpty())
        parts.append(QStringLiteral("wartość dokładna: %1").arg(table.zero));
    if (!table.x0.isEmpty())
        parts.append(QStringLiteral("x0 = %1").arg(table.x0));
    if (!table.x1.isEmpty())
        parts.append(QStringLiteral("x1 = %1").arg(table.x1));
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

QString TabSeparatedText(const ResultsTable &table)
{
    QStringList lines{TableCaption(table), table.headings.join(QLatin1Char('\t'))};
    for (const QStringList &row : table.rows)
        lines.append(row.join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\n'));
}

QString HtmlTable(const ResultsTable &table)
{
    // A word processor or a spreadsheet pastes this as the caption over a table of the same
    // cells, the headings in a row of their own.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<p>%1</p>\n"
                                  "<table border=\"1\" cellpadding=\"3\" "
                                  "style=\"border-collapse: collapse\">\n")
                       .arg(TableCaption(table).toHtmlEscaped());
    auto row = [&html](const QStringList &cells, const QString &tag) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : cells)
            html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    };
    row(table.headings, QStringLiteral("th"));
    for (const QStringList &cells : table.rows)
        row(cells, QStringLiteral("td"));
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QMimeData *TableMimeData(const ResultsTable &table)
{
    auto *data = new QMimeData;
    data->setText(TabSeparatedText(table));
    data->setHtml(HtmlTable(table));
    return data;
}

void CopyTable(const ResultsTable &table)
{
    // Headings alone are no result: the clipboard keeps what it held.
    if (table.rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(TableMimeData(table));
}

bool IsNumberText(const QString &text)
{
    return NumberPattern().match(text).hasMatch();
}

ResultsTable ForWorksheet(ResultsTable table, const QString &decimalPoint)
{
    for (QString *text : {&table.zero, &table.x0, &table.x1})
        if (IsNumberText(*text))
            *text = WithDecimalPoint(*text, decimalPoint);
    for (QStringList &row : table.rows)
        for (QString &cell : row)
            if (IsNumberText(cell))
                cell = WithDecimalPoint(cell, decimalPoint);
    return table;
}

} // namespace obrylan
