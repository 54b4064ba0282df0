// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a results table on the clipboard, as tab-separated lines and as an HTML table, for
// both windows' copy commands, as shown or for a spreadsheet. Writes nothing anywhere else
// and never changes a cell of a window.
#include "clipboardtable.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace obrylan {

namespace {

const QRegularExpression &NumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?$"));
    return pattern;
}

QString WithDecimalPoint(QString number, const QString &decimalPoint)
{
    return number.replace(QLatin1Char('.'), decimalPoint);
}

} // namespace

QString TableCaption(const ResultsTable &table)
{
    QStringList parts{table.method, table.function};
    if (!table.zero.isEmpty())
        parts.append(
            QCoreApplication::translate("ClipboardTable", "wartość dokładna: %1").arg(table.zero));
    if (!table.x0.isEmpty())
        parts.append(QStringLiteral("x0 = %1").arg(table.x0));
    if (!table.x1.isEmpty())
        parts.append(QStringLiteral("x1 = %1").arg(table.x1));
    parts.append(table.shown);
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

namespace {

QString Lines(const TextTable &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(row.join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\n'));
}

// A word processor or a spreadsheet pastes this as the caption (where there is one) over a
// bordered table of the same cells, the headings in rows of their own.
QString Html(const QString &caption, const TextTable &headings, const TextTable &rows)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    if (!caption.isEmpty())
        html += QStringLiteral("<p>%1</p>\n").arg(caption.toHtmlEscaped());
    html += QStringLiteral(
        "<table border=\"1\" cellpadding=\"3\" style=\"border-collapse: collapse\">\n");
    auto row = [&html](const QStringList &cells, const QString &tag) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : cells)
            html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    };
    for (const QStringList &cells : headings)
        row(cells, QStringLiteral("th"));
    for (const QStringList &cells : rows)
        row(cells, QStringLiteral("td"));
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QMimeData *MimeData(const QString &text, const QString &html)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

} // namespace

QString TabSeparatedText(const ResultsTable &table)
{
    return Lines(TextTable{{TableCaption(table)}, table.headings} + table.rows);
}

QString HtmlTable(const ResultsTable &table)
{
    return Html(TableCaption(table), {table.headings}, table.rows);
}

QMimeData *TableMimeData(const ResultsTable &table)
{
    return MimeData(TabSeparatedText(table), HtmlTable(table));
}

void CopyTable(const ResultsTable &table)
{
    // Headings alone are no result: the clipboard keeps what it held.
    if (table.rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(TableMimeData(table));
}

QString TabSeparatedText(const TextTable &rows)
{
    return Lines(rows);
}

QString HtmlTable(const TextTable &rows, int headingRows)
{
    return Html(QString(), rows.mid(0, headingRows), rows.mid(headingRows));
}

QMimeData *TableMimeData(const TextTable &rows, int headingRows)
{
    return MimeData(TabSeparatedText(rows), HtmlTable(rows, headingRows));
}

void CopyTable(const TextTable &rows, int headingRows)
{
    QGuiApplication::clipboard()->setMimeData(TableMimeData(rows, headingRows));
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
