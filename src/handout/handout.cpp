// SPDX-License-Identifier: GPL-3.0-or-later
// The handout's page: what a window shows (its charts, its results table, the update rule,
// the error of its steps, the date) laid out on one A4 page, for the print preview and the
// PDF. Reads the windows only through what they hand over.
#include "handout.h"
#include "handoutpage.h"

#include "formula.h"

#include "app/modeltext.h"
#include "app/palette.h"
#include "convergence/errorchart.h"
#include "language/language.h"
#include "numeric/errorseries.h"
#include "plot/chartwidget.h"

#include "version.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace obrylan {

namespace {

const QMarginsF PageMargins(15, 15, 15, 15); // millimetres
const QColor HeadingShade(232, 232, 232);
// No text on the page is smaller: below it a class no longer reads a printed label.
constexpr double SmallestPaperPoints = 8.0;
constexpr double SmallestTablePoints = SmallestPaperPoints;
// A chart's own texts go down to 0.9 of its font (the band of round-off), its font no lower.
constexpr double SmallestChartFontPoints = SmallestPaperPoints / 0.9;

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Lengths on the page's device: points and millimetres in device pixels.
struct PageUnits {
    // Both follow the vertical resolution, also for horizontal lengths. At 96 dots per inch a
    // point is 1.33 units and a millimetre 3.78.
    double pt;
    double mm;
    explicit PageUnits(const QPaintDevice *device)
        : pt(device->logicalDpiY() / 72.0), mm(device->logicalDpiY() / 25.4)
    {
    }
};

QFont PageFont(double points, bool bold = false)
{
    QFont font;
    // Families are tried in this order; the style hint guides the substitute where neither is
    // installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One line of text at the top of `area`, which then begins below it.
void TextLine(QPainter &painter, QRectF &area, const QFont &font, const QString &text, double gapBelow)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // The height of 1e6 leaves wrapping bounded by the width alone. Long text may therefore take
    // several lines, and `area` moves down by the height it really took.
    const QRectF box = metrics.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e6),
                                            Qt::TextWordWrap, text);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), box.height()),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    area.setTop(area.top() + box.height() + gapBelow);
}

// The results table laid out for one width: column widths, row heights, the font.
struct TableLayout {
    QFont font;
    QFont headingFont;
    QList<double> widths;
    double headingHeight = 0;
    double rowHeight = 0;
    double padX = 0;
    double padY = 0;

    double width() const
    {
        double w = 0;
        for (double c : widths)
            w += c;
        return w;
    }
    // Rows are all equally high, because body cells are set on one line; only the heading wraps.
    double height(const ResultsTable &t) const { return headingHeight + rowHeight * t.rows.size(); }
};

// Starts at `points` and shrinks the font until the columns fit `available` or the floor is
// reached. Heights are worked out afterwards, from the widths that were settled on.
TableLayout LayOutTable(const ResultsTable &table, const QPaintDevice *device, double available,
                        double points, const PageUnits &u)
{
    TableLayout l;
    const qsizetype columns = table.headings.size();
    for (;;) {
        l.font = PageFont(points);
        l.headingFont = PageFont(points, true);
        const QFontMetricsF body(l.font, device);
        const QFontMetricsF heading(l.headingFont, device);
        // The padding shrinks with the font: 2.5 pt at the sides for 10 pt text, 2 pt for 8 pt
        // text.
        l.padX = 2.5 * u.pt * points / 10;
        l.padY = 1.5 * u.pt * points / 10;
        l.widths = QList<double>(columns, 0.0);
        for (qsizetype c = 0; c < columns; ++c) {
            double w = 0;
            // `value` gives an empty string where a row is shorter than the headings, so uneven
            // rows are allowed here and in `PaintTable`.
            for (const QStringList &row : table.rows)
                w = std::max(w, body.horizontalAdvance(row.value(c)));
            // A heading may wrap at its spaces, never inside a word.
            for (const QString &word : table.headings[c].split(QLatin1Char(' ')))
                w = std::max(w, heading.horizontalAdvance(word));
            l.widths[c] = std::ceil(w + 2 * l.padX);
        }
        if (l.width() <= available || points <= SmallestTablePoints)
            break;
        // Widths do not scale exactly with the font, as they are rounded up, so the new size is
        // measured again. For 10 pt, a width of 600 and 500 available, the next try is 10 · 500 /
        // 600 · 0.98 = 8.17 pt. Each retry loses at least 2 % or lands on the floor, so the loop
        // ends.
        points = std::max(SmallestTablePoints, points * available / l.width() * 0.98);
    }
    const QFontMetricsF heading(l.headingFont, device);
    l.headingHeight = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        // Measured in the width that `PaintTable` leaves inside the padding, so that the heading
        // breaks into the same lines there.
        const QRectF box = heading.boundingRect(QRectF(0, 0, l.widths[c] - 2 * l.padX, 1e6),
                                                Qt::TextWordWrap | Qt::AlignHCenter,
                                                table.headings[c]);
        l.headingHeight = std::max(l.headingHeight, box.height());
    }
    l.headingHeight += 2 * l.padY;
    l.rowHeight = QFontMetricsF(l.font, device).height() + 2 * l.padY;
    return l;
}

void PaintTable(QPainter &painter, const QPointF &topLeft, const ResultsTable &table,
                const TableLayout &l, const PageUnits &u)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5 * u.pt));
    const double width = l.width();
    // The shade goes down first; painted later it would cover the heading's text and the grid.
    painter.fillRect(QRectF(topLeft, QSizeF(width, l.headingHeight)), HeadingShade);
    double x = topLeft.x();
    painter.setFont(l.headingFont);
    for (qsizetype c = 0; c < table.headings.size(); ++c) {
        const QRectF cell(x, topLeft.y(), l.widths[c], l.headingHeight);
        painter.drawText(cell.adjusted(l.padX, l.padY, -l.padX, -l.padY),
                         Qt::TextWordWrap | Qt::AlignCenter, table.headings[c]);
        x += l.widths[c];
    }
    painter.setFont(l.font);
    double y = topLeft.y() + l.headingHeight;
    for (const QStringList &row : table.rows) {
        x = topLeft.x();
        for (qsizetype c = 0; c < table.headings.size(); ++c) {
            const QString text = row.value(c);
            // Numbers to the right, so that their digits stand in columns.
            const Qt::Alignment align = IsNumberText(text) ? Qt::AlignRight : Qt::AlignLeft;
            const QRectF cell(x, y, l.widths[c], l.rowHeight);
            painter.drawText(cell.adjusted(l.padX, l.padY, -l.padX, -l.padY),
                             align | Qt::AlignVCenter, text);
            x += l.widths[c];
        }
        y += l.rowHeight;
    }
    // The grid over the cells.
    const double bottom = y;
    // Without this a brush left on the painter would fill the frame and hide the cells just
    // painted.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(topLeft, QPointF(topLeft.x() + width, bottom)));
    x = topLeft.x();
    for (qsizetype c = 0; c + 1 < table.headings.size(); ++c) {
        x += l.widths[c];
        painter.drawLine(QPointF(x, topLeft.y()), QPointF(x, bottom));
    }
    y = topLeft.y() + l.headingHeight;
    // Draws the line above each row. The line under the last one is the frame's lower edge.
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        painter.drawLine(QPointF(topLeft.x(), y), QPointF(topLeft.x() + width, y));
        y += l.rowHeight;
    }
    painter.restore();
}

QString RuleName(Method rule)
{
    return ModelText(RecordOf(rule).name);
}

Formula RuleFormula(Method rule)
{
    switch (rule) {
    case Method::Bisection:
        return BisectionFormula();
    case Method::Secant:
        return SecantFormula();
    case Method::Newton:
        break;
    }
    return NewtonFormula();
}

// A chart's height per unit of its width, as on the screen.
double AspectOf(const ChartWidget *chart)
{
    const QSize size = chart->size();
    // A widget without width gives 0, which `PaintHandout` takes as a chart that claims no room,
    // and the division by zero is avoided.
    return size.width() > 0 ? double(size.height()) / size.width() : 0.0;
}

// The table without the columns that show nothing (the secant's and Newton's third).
ResultsTable WithoutEmptyColumns(ResultsTable table)
{
    // Runs from the right, so that removing a column does not shift those still to be looked at.
    for (qsizetype c = table.headings.size() - 1; c >= 0; --c) {
        // A column goes only if its heading and all its cells are empty; one with a heading but no
        // values stays.
        bool empty = table.headings[c].isEmpty();
        for (const QStringList &row : table.rows)
            empty = empty && row.value(c).isEmpty();
        if (!empty)
            continue;
        table.headings.removeAt(c);
        for (QStringList &row : table.rows)
            if (c < row.size())
                row.removeAt(c);
    }
    return table;
}

// The page's device counts in the screen's logical dots: a point-sized font, whoever sets it
// (the chart, a tool's decoration), then has the size on the scaled chart that it has on the
// screen. Everything stays vectors; the unit only names the coordinates.
// The footer (the date and the program) along the bottom of `area`, which then ends above it:
// painted first, so that everything else knows where the page ends.
void PaintFooter(QPainter &painter, QRectF &area, const QDate &date, const PageUnits &u)
{
    const QFont font = PageFont(8);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF line(area.left(), area.bottom() - metrics.height(), area.width(), metrics.height());
    painter.setFont(font);
    // The month's name in the language of the page.
    const QLocale months = CurrentLanguage() == Language::English
                               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                               : QLocale(QLocale::Polish, QLocale::Poland);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("handout", "Data: %1")
                         .arg(months.toString(date, QStringLiteral("d MMMM yyyy"))));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Obrylan " OBRYLAN_VERSION));
    area.setBottom(line.top() - 3 * u.mm);
}

// The title, the polynomial, the method and what it started from, at the top of `area`.
void PaintHeading(QPainter &painter, QRectF &area, const ResultsTable &r, const PageUnits &u)
{
    TextLine(painter, area, PageFont(16, true), PageTitle(), 1.5 * u.mm);
    TextLine(painter, area, PageFont(11), r.function.isEmpty() ? Utf8(PolynomialText) : r.function,
             3 * u.mm);
    if (!r.method.isEmpty())
        TextLine(painter, area, PageFont(12, true), r.method, 1 * u.mm);
    QStringList facts;
    if (!r.zero.isEmpty())
        facts.append(QCoreApplication::translate("handout", "Wartość dokładna: %1").arg(r.zero));
    if (!r.x0.isEmpty())
        facts.append(
            QCoreApplication::translate("handout", "Przybliżenie początkowe x0: %1").arg(r.x0));
    if (!r.x1.isEmpty())
        facts.append(
            QCoreApplication::translate("handout", "Przybliżenie początkowe x1: %1").arg(r.x1));
    // A narrow page wraps between the facts, never inside one.
    for (QString &fact : facts)
        fact.replace(QLatin1Char(' '), QChar::Nbsp);
    if (!facts.isEmpty())
        TextLine(painter, area, PageFont(10), facts.join(QStringLiteral("      ")), 3 * u.mm);
}

// The update rules, each a label and its formula; measured before the charts are laid out.
struct RulesBlock {
    QList<Method> rules;
    QFont labelFont = PageFont(10, true);
    // Its subscripts are 0.7 of it.
    QFont formulaFont = PageFont(std::ceil(SmallestPaperPoints / 0.7));

    double height(const QPaintDevice *device, const PageUnits &u) const
    {
        const QFontMetricsF label(labelFont, device);
        double h = 0;
        for (Method rule : rules)
            h += label.height() + 1 * u.mm
                 + FormulaSize(RuleFormula(rule), formulaFont, device).height() + 2 * u.mm;
        return h;
    }

    void paint(QPainter &painter, QRectF &area, const PageUnits &u) const
    {
        const QPaintDevice *device = painter.device();
        for (Method rule : rules) {
            TextLine(painter, area, labelFont, RuleName(rule) + QLatin1Char(':'), 1 * u.mm);
            const Formula formula = RuleFormula(rule);
            const double ascent = FormulaAscent(formula, formulaFont, device);
            PaintFormula(painter, QPointF(area.left() + 5 * u.mm, area.top() + ascent), formula,
                         formulaFont);
            area.setTop(area.top() + FormulaSize(formula, formulaFont, device).height() + 2 * u.mm);
        }
    }
};

// The chart's font in points.
double FontPoints(const ChartWidget *chart)
{
    const QFont font = chart->font();
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / chart->logicalDpiY();
}

// While it lives, a chart painted at `scale` onto the page has its texts, pens, marks and
// margins large enough that no text is below SmallestChartFontPoints there: the chart laid
// out with a larger font and drawing scale, as the projector mode draws it, then given back
// exactly. The chart hears of no font change meanwhile, nor does a window's recorder of it.
class PaperLook : public QObject
{
public:
    PaperLook(ChartWidget *chart, double scale)
        : Chart(chart), Font(chart->font()), OwnFont(chart->testAttribute(Qt::WA_SetFont)),
          DrawingScale(chart->drawingScale())
    {
        const double points = FontPoints(chart) * scale;
        if (!(points > 0) || points >= SmallestChartFontPoints)
            return;
        const double by = SmallestChartFontPoints / points;
        Enlarged = true;
        chart->installEventFilter(this);
        QFont larger = Font;
        larger.setPointSizeF(FontPoints(chart) * by);
        chart->setFont(larger);
        chart->setDrawingScale(DrawingScale * by);
    }
    ~PaperLook() override
    {
        if (!Enlarged || !Chart)
            return;
        Chart->setFont(OwnFont ? Font : QFont());
        Chart->setDrawingScale(DrawingScale);
        Chart->removeEventFilter(this);
    }
    PaperLook(const PaperLook &) = delete;
    PaperLook &operator=(const PaperLook &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::FontChange;
    }

private:
    QPointer<ChartWidget> Chart;
    QFont Font;
    bool OwnFont;
    double DrawingScale;
    bool Enlarged = false;
};

// A chart as it is shown now, zoom included, into `target` on paper.
void PaintOnPaper(QPainter &painter, ChartWidget &chart, const QRectF &target)
{
    chart.finishZoomAnimation();
    const PaperLook look(&chart, chart.width() > 0 ? target.width() / chart.width() : 1.0);
    chart.paintChart(painter, target, ChartWidget::Look::Paper);
}

// The least height of a chart on paper, in millimetres: room for a few labels of its values.
constexpr double ChartLeast = 40;

// The columns of charts side by side at the top of `area`, as tall as one another and at most
// `room` tall: each column's width follows from the proportions of its charts. Where the page
// is too short for them, all shrink together, centred. `area` then begins below them.
void PaintCharts(QPainter &painter, QRectF &area, const QList<QList<ChartWidget *>> &charts,
                 double room, const PageUnits &u)
{
    const double gap = 4 * u.mm;
    QList<double> ratios; // a column's height per unit of its width, without the gaps
    QList<double> gaps;
    double perHeight = 0, offsets = 0;
    for (const QList<ChartWidget *> &column : charts) {
        double ratio = 0;
        for (const ChartWidget *chart : column)
            ratio += AspectOf(chart);
        ratios.append(ratio);
        gaps.append(gap * double(std::max<qsizetype>(0, column.size() - 1)));
        if (ratio > 0) {
            perHeight += 1 / ratio;
            offsets += gaps.last() / ratio;
        }
    }
    if (perHeight <= 0)
        return;
    const double between = gap * double(charts.size() - 1);
    const double height = std::min((area.width() - between + offsets) / perHeight, room - gap);
    const auto widthOf = [&](qsizetype i) {
        return ratios[i] > 0 ? std::max(0.0, height - gaps[i]) / ratios[i] : 0.0;
    };
    double width = between;
    for (qsizetype i = 0; i < charts.size(); ++i)
        width += widthOf(i);
    // A column made narrow by a wide neighbour would leave its charts too flat to label their
    // values: they are drawn taller, up to ChartLeast, within the room (laid out anew for it).
    const auto stretchOf = [&](qsizetype i) {
        double lowest = 0;
        for (const ChartWidget *chart : charts[i]) {
            const double h = widthOf(i) * AspectOf(chart);
            lowest = lowest > 0 ? std::min(lowest, h) : h;
        }
        const double drawn = std::max(0.0, height - gaps[i]);
        if (lowest <= 0 || lowest >= ChartLeast * u.mm || drawn <= 0)
            return 1.0;
        return std::max(1.0, std::min(ChartLeast * u.mm / lowest, (room - gap - gaps[i]) / drawn));
    };
    double tallest = std::max(0.0, height);
    double x = area.left() + std::max(0.0, area.width() - width) / 2;
    for (qsizetype i = 0; i < charts.size(); ++i) {
        const double w = widthOf(i);
        const double stretch = stretchOf(i);
        double y = area.top();
        for (ChartWidget *chart : charts[i]) {
            const double h = w * AspectOf(chart) * stretch;
            PaintOnPaper(painter, *chart, QRectF(x, y, w, h));
            y += h + gap;
        }
        tallest = std::max(tallest, y - gap - area.top());
        x += w + gap;
    }
    area.setTop(area.top() + tallest + gap);
}

// The error of a demonstration's steps: the least height it keeps below the rules, and the
// most, in proportion to its width, so that the chart keeps the shape of the window's.
constexpr double StepErrorsLeast = 0.25; // of the page's height inside the margins
constexpr double StepErrorsMost = 0.5;   // of its width

// The demonstration's method with the error series of its steps shown (the other methods
// without steps), or in words why there is none to draw.
struct StepErrors {
    Method method = Method::Bisection;
    ConvergenceSeries series;
    std::array<int, MethodCount> shown{};
    QString missing;

    explicit StepErrors(const HandoutSteps &steps) : method(steps.demo.method)
    {
        const int taken = std::clamp(steps.demo.StepCounter - 1, 0, DemoStepCount);
        if (taken > 0 && steps.zero) {
            MethodSeries &s = series.methods[static_cast<std::size_t>(method)];
            s = ComputeMethodSeries(*steps.demo.f, method, steps.demo.x0, steps.demo.x1,
                                    *steps.zero, taken);
            shown[static_cast<std::size_t>(method)] = s.steps();
        }
        if (taken == 0 || (steps.zero && shown[static_cast<std::size_t>(method)] == 0))
            missing = QCoreApplication::translate("handout", "Nie wykonano żadnego kroku.");
        else if (!steps.zero)
            missing = QCoreApplication::translate(
                "handout", "Przybliżenia nie zbliżyły się do żadnego zera funkcji, więc ich błąd "
                           "nie jest określony.");
    }
};

// The error of the steps in what is left of `area` (at most StepErrorsMost of its width
// high), as the convergence window draws it: the same axes, the method's line and marks, its
// legend and the band of round-off. Where there is nothing to draw, the title and why.
void PaintStepErrors(QPainter &painter, QRectF &area, const HandoutSteps &steps, const PageUnits &u)
{
    const StepErrors errors(steps);
    if (!errors.missing.isEmpty()) {
        TextLine(painter, area, PageFont(10, true), ErrorChartTitle(), 1 * u.mm);
        TextLine(painter, area, PageFont(10), errors.missing, 0);
        return;
    }
    const double height = std::min(area.height(), area.width() * StepErrorsMost);
    if (height <= 0)
        return;
    // Never shown: laid out at the size it has on the page, in the convergence window's face,
    // whose superscripts the powers of ten take.
    ChartWidget chart;
    chart.setPalette(LightPalette());
    QFont face = chart.font();
    face.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + face.families());
    chart.setFont(face);
    chart.resize(QSizeF(area.width(), height).toSize());
    const ErrorChartLayers layers = SetUpErrorChart(chart);
    ConvergenceDecoration decoration;
    const MethodRecord &record = RecordOf(errors.method);
    decoration.entries.push_back(MethodLegendEntry(record, ModelText(record.name)));
    chart.addDecoration(&decoration);
    FixErrorRange(chart, DemoStepCount, DrawErrorSeries(layers, errors.series, errors.shown, false));
    chart.setTitle(ErrorChartTitle());
    PaintOnPaper(painter, chart, QRectF(area.topLeft(), QSizeF(area.width(), height)));
    chart.removeDecoration(&decoration);
    area.setTop(area.top() + height);
}

} // namespace

QString PageTitle()
{
    return QCoreApplication::translate("handout", HandoutTitle);
}

// The page's device counts in the screen's logical dots: a point-sized font, whoever sets it
// (the chart, a tool's decoration), then has the size on the scaled chart that it has on the
// screen. Everything stays vectors; the unit only names the coordinates.
int PageResolution(const Handout &handout)
{
    // The nested loops only look for the first chart, passing over empty columns. Its resolution
    // stands for all of them.
    for (const QList<ChartWidget *> &column : handout.charts)
        for (const ChartWidget *chart : column)
            return chart->logicalDpiY();
    return 96;
}

void SetUpPage(QPagedPaintDevice &device)
{
    // A4 less 15 mm on each side leaves 180 by 267 mm for the handout.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins,
                                     QPageLayout::Millimeter));
}

// The page's own area in the painter's coordinates: the origin is the top-left corner
// inside the margins.
QRectF PaintArea(const QPagedPaintDevice &device, int resolution)
{
    // `resolution` must be the device's own, or the rectangle would not match the painter's units.
    // At 96 dots per inch it is about 680 by 1009.
    return QRectF(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(resolution).size()));
}

void PaintHandout(QPainter &painter, const QRectF &page, const Handout &handout)
{
    const QPaintDevice *device = painter.device();
    const PageUnits u(device);
    painter.save();
    painter.setPen(Qt::black);
    QRectF area = page;
    PaintFooter(painter, area, handout.date, u);
    PaintHeading(painter, area, handout.results, u);

    // What follows the charts, measured first: the charts take the room that is left.
    const ResultsTable shown = WithoutEmptyColumns(handout.results);
    const bool withTable = !shown.rows.isEmpty() && !shown.headings.isEmpty();
    const TableLayout table = withTable ? LayOutTable(shown, device, area.width(), 10, u)
                                        : TableLayout();
    const double tableHeight = withTable ? table.height(shown) + 4 * u.mm : 0.0;
    const RulesBlock rules{handout.rules};
    // The error of the steps takes what the charts leave below the rules, and no less than
    // its share of the page.
    const double stepErrors = handout.steps ? page.height() * StepErrorsLeast : 0.0;
    PaintCharts(painter, area, handout.charts,
                area.height() - tableHeight - rules.height(device, u) - stepErrors, u);

    if (withTable) {
        PaintTable(painter, area.topLeft(), shown, table, u);
        area.setTop(area.top() + tableHeight);
    }
    rules.paint(painter, area, u);
    if (handout.steps)
        PaintStepErrors(painter, area, *handout.steps, u);
    painter.restore();
}

void PrintHandout(QWidget *parent, const Handout &handout)
{
    QPrinter printer(QPrinter::ScreenResolution);
    SetUpPage(printer);
    printer.setDocName(PageTitle());
    printer.setCreator(QStringLiteral("Obrylan " OBRYLAN_VERSION));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PodgladWydruku"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&handout](QPrinter *target) {
                         QPainter painter(target);
                         PaintHandout(painter, PaintArea(*target, target->resolution()), handout);
                     });
    // Within the screen, whatever size the dialog would like.
    if (const QScreen *screen = parent ? parent->screen() : nullptr) {
        const QRect available = screen->availableGeometry();
        dialog.resize(std::min(900, available.width() * 9 / 10),
                      std::min(available.height() * 9 / 10, 1000));
    }
    dialog.exec();
}

QList<ChartWidget *> ConvergenceCharts(const QWidget *window)
{
    const auto *convergence = window ? window->findChild<QWidget *>(QStringLiteral("Form3"))
                                     : nullptr;
    // A null `window`, no child of that name and a hidden one all give an empty list. Otherwise
    // the charts are found at any depth and still belong to their window.
    if (!convergence || !convergence->isVisible())
        return {};
    return convergence->findChildren<ChartWidget *>();
}

} // namespace obrylan
