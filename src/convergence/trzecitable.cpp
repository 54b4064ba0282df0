// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window's table: its headings in the methods' colours and markers, its columns
// fitted to its font at every scale, and its cells from the series.
#include "trzeci.h"

#include "ui_trzeci.h"

#include "trzeciparts.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

using namespace trzeci;

namespace {

// The table's headings in their methods' colours, each colour with one palette kept for every
// paint. Qt's header copies its palette for each heading with a colour of its own on every
// paint, and the style keeps the heading's background in Qt's pixmap cache under the palette's
// key: a new copy is a new picture there, so each paint of the table added one until the
// cache was full.
class ColouredHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const QVariant foreground = model()->headerData(logicalIndex, orientation(),
                                                        Qt::ForegroundRole);
        if (!foreground.canConvert<QBrush>())
            return;
        if (KeptFrom != palette().cacheKey()) {
            Kept.clear();
            KeptFrom = palette().cacheKey();
        }
        const QRgb colour = foreground.value<QBrush>().color().rgba();
        auto kept = Kept.find(colour);
        if (kept == Kept.end())
            kept = Kept.insert(colour, option->palette);
        option->palette = *kept;
    }

private:
    mutable QHash<QRgb, QPalette> Kept;
    mutable qint64 KeptFrom = 0;
};

} // namespace

// The step, then the error and the order of each method.
void TForm3::SetUpTable()
{
    QTableWidget *grid = ui->StringGrid1;
    // As the table's own header: clickable, its sections highlighted with the selection.
    auto *header = new ColouredHeader(Qt::Horizontal, grid);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    grid->setHorizontalHeader(header);
    grid->setColumnCount(1 + 2 * obrylan::MethodCount);
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("k")));
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const int column = 1 + 2 * int(m);
        auto *error = new QTableWidgetItem;
        auto *order = new QTableWidgetItem(QStringLiteral("q"));
        for (QTableWidgetItem *item : {error, order})
            item->setForeground(ColourOf(Methods[m]));
        grid->setHorizontalHeaderItem(column, error);
        grid->setHorizontalHeaderItem(column + 1, order);
    }
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Every cell fits its column: no wrapping or eliding to lay out, which is most of the
    // table's paint.
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    ShowHeadings();
    // The projector mode sets the window's font larger and back: the columns follow it.
    grid->installEventFilter(this);
}

// Each method's short name above its error, its name as the tip of both its headings; the
// table fitted to them.
void TForm3::ShowHeadings()
{
    QTableWidget *grid = ui->StringGrid1;
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const int column = 1 + 2 * int(m);
        QTableWidgetItem *error = grid->horizontalHeaderItem(column);
        QTableWidgetItem *order = grid->horizontalHeaderItem(column + 1);
        error->setText(Name(Methods[m].column));
        error->setToolTip(Name(Methods[m].name));
        order->setToolTip(Methods[m].halfWidthBound
                              ? tr("%1: q z połowy przedziału, która maleje dokładnie "
                                   "o połowę w każdym kroku (iloraz 0,5, q = 1)")
                                    .arg(Name(Methods[m].name))
                              : Name(Methods[m].name));
    }
    FitTableToFont();
}

// Every column as wide as its widest text (the words where a line ends in italics) and its
// heading, every row as high as the font, in the font the table has now.
void TForm3::FitTableToFont()
{
    QTableWidget *grid = ui->StringGrid1;
    QFont italic = grid->font();
    italic.setItalic(true);
    const QFontMetrics fm(grid->font());
    const QFontMetrics italicFm(italic);
    const QFontMetrics headerFm(grid->horizontalHeader()->font());
    const QStyle *style = grid->style();
    // The margins the view draws a cell's and a heading's text within, and a digit's room.
    const int cellPad = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1)
                        + fm.horizontalAdvance(QLatin1Char('0'));
    const int headerPad = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid)
                          + headerFm.horizontalAdvance(QLatin1Char('0'));
    // The error headings carry their method's marker as an icon of the heading's height.
    const int icon = headerFm.height();
    grid->horizontalHeader()->setIconSize(QSize(icon, icon));
    auto widthOf = [&](const QStringList &texts, const QStringList &words, const QString &heading) {
        int w = headerFm.horizontalAdvance(heading) + headerPad;
        for (const QString &t : texts)
            w = std::max(w, fm.horizontalAdvance(t) + cellPad);
        for (const QString &t : words)
            w = std::max(w, italicFm.horizontalAdvance(t) + cellPad);
        return w;
    };
    // Nor narrower than the header's own size for the heading, as the style measures it.
    const auto notBelowHeading = [grid](int column, int width) {
        return std::max(width, grid->horizontalHeader()->sectionSizeHint(column));
    };
    int total = notBelowHeading(0, widthOf({QString::number(obrylan::ConvergenceStepLimit)}, {},
                                           QStringLiteral("k")));
    grid->setColumnWidth(0, total);
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const int column = 1 + 2 * int(m);
        const int e = notBelowHeading(column, widthOf({QStringLiteral("0.000e-00")},
                                                      {EndWord(SeriesEnd::Stopped),
                                                       EndWord(SeriesEnd::Settled)},
                                                      grid->horizontalHeaderItem(column)->text())
                                                  + icon + 4);
        const int q = notBelowHeading(column + 1,
                                      widthOf({QStringLiteral("-000.00")}, {}, QStringLiteral("q")));
        grid->setColumnWidth(column, e);
        grid->setColumnWidth(column + 1, q);
        total += e + q;
    }
    grid->verticalHeader()->setDefaultSectionSize(std::max(fm.height(), italicFm.height()) + 6);
    grid->setMinimumWidth(total + 2 * grid->frameWidth()
                          + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) + 2);
    // The italic words keep a font of their own: the table's, as it is now.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem *item = grid->item(r, c); item && item->data(Qt::FontRole).isValid())
                item->setFont(italic);
}

// Each method's error heading carries its marker, as the chart and the legend draw it, so
// that the columns are matched to the lines without colour; the error columns widen by it.
void TForm3::MarkHeadings()
{
    QTableWidget *grid = ui->StringGrid1;
    const int side = QFontMetrics(grid->horizontalHeader()->font()).height();
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const int column = 1 + 2 * int(m);
        QTableWidgetItem *heading = grid->horizontalHeaderItem(column);
        if (!heading)
            continue;
        const qreal ratio = devicePixelRatioF();
        QPixmap icon(QSize(side, side) * ratio);
        icon.setDevicePixelRatio(ratio);
        icon.fill(Qt::transparent);
        {
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing, true);
            obrylan::ConvergenceDecoration::PaintMarker(painter, QPointF(side / 2.0, side / 2.0),
                                                        ColourOf(Methods[m]), ShapeOf(Methods[m]));
        }
        heading->setIcon(QIcon(icon));
    }
    FitTableToFont();
}

void TForm3::ShowTable()
{
    QTableWidget *grid = ui->StringGrid1;
    // The rows: the longest line, and one more where a method's end is to be said.
    int rows = 0;
    std::array<int, obrylan::MethodCount> shown{};
    std::array<bool, obrylan::MethodCount> endSaid{};
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const MethodSeries &s = m_series.methods[m];
        shown[m] = shownSteps(Methods[m].method);
        endSaid[m] = !(m_comparison && !m_zeroChosen) && s.end != SeriesEnd::Limit
                     && wantedSteps() > s.steps();
        rows = std::max(rows, shown[m] + (endSaid[m] ? 1 : 0));
    }
    grid->setRowCount(rows);
    auto cell = [grid](int row, int column) {
        QTableWidgetItem *item = grid->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
        return item;
    };
    for (int r = 0; r < rows; ++r) {
        const int k = r + 1;
        cell(r, 0)->setText(QString::number(k));
        for (std::size_t m = 0; m < Methods.size(); ++m) {
            const MethodSeries &s = m_series.methods[m];
            QTableWidgetItem *error = cell(r, 1 + 2 * int(m));
            QTableWidgetItem *order = cell(r, 2 + 2 * int(m));
            bool italic = false;
            QString text;
            QString q;
            if (k <= shown[m]) {
                text = Scientific(s.errors[static_cast<std::size_t>(k - 1)]);
                if (const auto value = obrylan::OrderAtStep(s, k, shown[m]))
                    q = Fixed(*value, 2);
            } else if (endSaid[m] && k == shown[m] + 1) {
                text = EndWord(s.end);
                italic = true;
            }
            error->setText(text);
            // Only the words where a line ends carry a font of their own.
            if (italic) {
                QFont font = grid->font();
                font.setItalic(true);
                error->setFont(font);
            } else if (error->data(Qt::FontRole).isValid()) {
                error->setData(Qt::FontRole, QVariant());
            }
            order->setText(q);
        }
    }
}
