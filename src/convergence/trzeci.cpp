// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window: the numerical model's error series on a log chart and in a table,
// for a zero of its own or following the comparison window. It only reads that window.
#include "trzeci.h"

#include "ui_trzeci.h"

#include "app/currentfunction.h"

#include "convergencedecoration.h"
#include "errorchart.h"
#include "trzeciparts.h"

#include "numeric/format.h"
#include "app/clipboardtable.h"
#include "app/keyboardaccess.h"
#include "app/palette.h"
#include "app/windowaction.h"
#include "app/placement.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"
#include "plot/ticks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>

using namespace trzeci;

TForm3 *TForm3::ShowOwn(QWidget *opener)
{
    TForm3 *form = nullptr;
    for (TForm3 *child : opener->findChildren<TForm3 *>(Qt::FindDirectChildrenOnly))
        if (!child->following())
            form = child;
    if (!form)
        form = new TForm3(opener, nullptr, {});
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

TForm3 *TForm3::ShowFollowing(QWidget *comparison, std::function<FollowedSteps()> steps,
                              FollowedKeys keys)
{
    TForm3 *form = comparison->findChild<TForm3 *>(QString(), Qt::FindDirectChildrenOnly);
    if (!form)
        form = new TForm3(comparison, std::move(steps), std::move(keys));
    else if (!form->isVisible())
        form->PlaceBesideFollowed();
    form->FollowComparison();
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

TForm3::TForm3(QWidget *opener, std::function<FollowedSteps()> steps, FollowedKeys keys)
    : QWidget(opener, Qt::Window), ui(std::make_unique<Ui::TForm3>()),
      m_decoration(std::make_unique<obrylan::ConvergenceDecoration>()),
      m_comparison(steps ? opener : nullptr), m_steps(std::move(steps)), m_keys(std::move(keys)),
      m_following(m_steps != nullptr)
{
    // The superscripts of the powers of ten come from DejaVu Sans; digits of another face
    // beside them would not match. Set before the controls are made, which take it as they
    // are made instead of being told of a new font and laid out again.
    QFont face = font();
    face.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + face.families());
    setFont(face);
    ui->setupUi(this);
    obrylan::UseLightPalette(this);

    FillZeroChoice();
    SetUpChart();
    SetUpTable();
    MarkHeadings();
    SetUpSummaries();
    connect(&obrylan::CurrentFunction::instance(), &obrylan::CurrentFunction::changed, this,
            &TForm3::CurrentFunctionChanged);

    // Copying: Ctrl+C the table (as the other windows' results), the picture by its item.
    Kopiujtabele1 = obrylan::AddWindowAction(this, "Kopiujtabele1", QString(), {QKeySequence::Copy},
                                             &TForm3::Kopiujtabele1Click);
    Kopiujwykres1 = obrylan::AddWindowAction(this, "Kopiujwykres1", QString(),
                                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                                             &TForm3::Kopiujwykres1Click);
    Kopiujdlaarkusza3 = obrylan::AddWindowAction(this, "Kopiujdlaarkusza3", QString(),
                                                 {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
                                                 &TForm3::Kopiujdlaarkusza3Click);
    ui->Chart1->addMenuAction(Kopiujtabele1);
    ui->Chart1->addMenuAction(Kopiujdlaarkusza3);
    // The chart's own menu shows the key of its copy (see eventFilter).
    ui->Chart1->installEventFilter(this);
    SetUpFollowedKeys();
    ShowFixedTexts();

    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, &TForm3::ComboBox1Change);
    connect(ui->CheckBox1, &QCheckBox::clicked, this, &TForm3::CheckBox1Click);
    connect(ui->ComboBox2, &QComboBox::currentIndexChanged, this, &TForm3::ComboBox2Change);
    obrylan::AddKeyboardAccess(this);

    if (m_comparison) {
        // Following: the zero is the comparison's, and the steps are those it has taken.
        ui->ComboBox1->setEnabled(false);
        m_watched = m_comparison.data();
        m_watched->installEventFilter(this);
    } else {
        ui->CheckBox1->setChecked(true);
        ComputeSeries(ZeroOfComboIndex(0, m_problem->ZeroCount()));
    }
    Refresh();
    if (m_comparison) {
        PlaceBesideFollowed();
        return;
    }
    const QPoint designed(40, 80);
    FitToScreen(this, designed);
    obrylan::PlaceOnScreen(this, designed);
}

// The chart of errors as the handout prints it too, with this window's decoration.
void TForm3::SetUpChart()
{
    const obrylan::ErrorChartLayers layers = obrylan::SetUpErrorChart(*ui->Chart1);
    Series1 = layers.halfWidth;
    Lines = layers.lines;
    Marks = layers.marks;
    ui->Chart1->addDecoration(m_decoration.get());
}

// One summary below the table per method.
void TForm3::SetUpSummaries()
{
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("StaticText%1").arg(1 + m));
        label->setWordWrap(true);
        ui->tableColumn->addWidget(label);
        Summaries[m] = label;
    }
}

TForm3::~TForm3()
{
    // The chart holds a bare pointer to the decoration. As a child widget it is destroyed in
    // QWidget's destructor, after this class's members, so the decoration has to be taken off
    // while it still exists.
    ui->Chart1->removeDecoration(m_decoration.get());
}

void TForm3::ShowFixedTexts()
{
    ui->CheckBox1->setText(tr("&Do końca (do %1 kroków)").arg(obrylan::ConvergenceStepLimit));
    Kopiujtabele1->setText(tr("Kopiuj tabelę"));
    Kopiujwykres1->setText(tr("Kopiuj wykres"));
    Kopiujdlaarkusza3->setText(tr("Kopiuj dla &arkusza"));
    Nastepnykrok3->setText(tr("Następny krok"));
    Poprzednikrok3->setText(tr("Poprzedni krok"));
    Nastepnezero3->setText(tr("Następne zero"));
    if (!m_following)
        return;
    // While following, Alt+Z is the comparison's "Następne zero", not this "Zero:"; the keys
    // handed on are those of the comparison's buttons, in its language.
    ui->StaticText4->setText(ui->StaticText4->text().remove(QLatin1Char('&')));
    Nastepnykrok3->setShortcut(m_keys.nextStepKey ? m_keys.nextStepKey()
                                                  : QKeySequence(Qt::ALT | Qt::Key_K));
    Nastepnezero3->setShortcut(m_keys.nextZeroKey ? m_keys.nextZeroKey()
                                                  : QKeySequence(Qt::ALT | Qt::Key_Z));
}

void TForm3::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowFixedTexts();
        ShowHeadings();
        Refresh();
        // The texts may need less room, or more: a window beyond the screen takes what its
        // layout allows now.
        if (isVisible()) {
            layout()->activate();
            FitToScreen(this, pos());
        }
    }
    QWidget::changeEvent(event);
}

// The comparison window hidden in any way takes this one with it.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->StringGrid1 && event->type() == QEvent::FontChange)
        FitTableToFont();
    // Compared as a QObject: a window being destroyed sends its last events as a QWidget.
    if (watched == m_watched && event->type() == QEvent::Hide && isVisible())
        close();
    // A click there raises the comparison: this window comes back above it, the focus staying
    // where it went. (A tool window would stay above by itself, but it would share the
    // comparison's keys, and Ctrl+C would copy neither table.)
    if (watched == m_watched && event->type() == QEvent::WindowActivate && isVisible())
        raise();
    // The chart's menu as the chart makes it, its "Kopiuj wykres" showing this window's key.
    if (watched == ui->Chart1 && event->type() == QEvent::ContextMenu) {
        const std::unique_ptr<QMenu> menu(ui->Chart1->createContextMenu());
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String(obrylan::ChartWidget::CopyItemName))
                action->setShortcut(Kopiujwykres1->shortcut());
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm3::ZeroShown() const
{
    // No zero yet (a following window before the comparison's is known), or none at all.
    if (m_series.zero < 0 || m_series.zero >= m_problem->ZeroCount())
        return QStringLiteral("—");
    const double zero = m_problem->Zero(m_series.zero).exact;
    return m_problem->IsProgramPolynomial() ? Fixed(zero, 1) : Fixed(zero, 6);
}

// How many steps the user asks for, which can be more than a series has. shownSteps cuts it to the
// series' length, while ShowTable and Summary compare the uncut number with that length to see
// whether a method's end is to be told.
int TForm3::wantedSteps() const
{
    if (ui->CheckBox1->isChecked())
        return obrylan::ConvergenceStepLimit;
    if (m_comparison)
        return m_zeroChosen ? m_stepsTaken : 0;
    return obrylan::ComparisonStepCount;
}

int TForm3::shownSteps(Method method) const
{
    if (m_comparison && !m_zeroChosen)
        return 0;
    // If 20 steps are wanted and the series ended after 7, 7 are shown. Code that reads the series
    // up to this count therefore stays within its vectors.
    return std::min(wantedSteps(), m_series[method].steps());
}

bool TForm3::residualView() const
{
    // The second entry of the box selects |f|, any other state the errors.
    return ui->ComboBox2->currentIndex() == 1;
}

void TForm3::Refresh()
{
    ShowChart();
    ShowTable();
    ShowSummaries();
    if (!m_comparison)
        ui->StaticText6->setText(tr("Wszystkie kroki naraz"));
    else if (!m_zeroChosen)
        ui->StaticText6->setText(tr("Wybierz zero w oknie „Porównanie metod”."));
    else
        ui->StaticText6->setText(tr("Za oknem „Porównanie metod”: wykonane kroki: %1 z %2")
                                     .arg(m_stepsTaken)
                                     .arg(obrylan::ComparisonStepCount));
}

void TForm3::ShowChart()
{
    const bool residuals = residualView();
    const double highest = DrawSeries(residuals);
    int longest = obrylan::ComparisonStepCount;
    if (!m_comparison || ui->CheckBox1->isChecked())
        for (const MethodRecord &method : Methods)
            longest = std::max(longest, shownSteps(method.method));
    obrylan::FixErrorRange(*ui->Chart1, longest, highest);
    ui->Chart1->setTitle(residuals ? tr("|f(xₖ)| i połowa przedziału połowienia w kolejnych "
                                        "krokach k (skala logarytmiczna)")
                                   : obrylan::ErrorChartTitle());
    ShowLegend(residuals);
    DescribeChart(residuals);
}

// Returns the highest decade drawn.
double TForm3::DrawSeries(bool residuals)
{
    std::array<int, obrylan::MethodCount> shown{};
    for (std::size_t m = 0; m < Methods.size(); ++m)
        shown[m] = shownSteps(Methods[m].method);
    return obrylan::DrawErrorSeries({Series1, Lines, Marks}, m_series, shown, residuals);
}

void TForm3::ShowLegend(bool residuals)
{
    m_decoration->band = !residuals;
    m_decoration->entries.clear();
    for (const MethodRecord &method : Methods)
        m_decoration->entries.push_back(obrylan::MethodLegendEntry(
            method, residuals ? tr("|f(xₖ)|: %1").arg(Name(method.inSentence)) : Name(method.name)));
    if (residuals)
        m_decoration->entries.push_back(
            {tr("połowa przedziału"), HalfWidthColour, MarkerShape::None, false, HalfWidthDashes});
    ui->Chart1->decorationChanged();
}

// For a screen reader: what each line reaches, in words.
void TForm3::DescribeChart(bool residuals)
{
    if (m_comparison && !m_zeroChosen) {
        ui->Chart1->setAccessibleDescription(
            tr("Wykres pusty: wybierz zero w oknie „Porównanie metod”."));
        return;
    }
    QStringList parts;
    parts << (residuals ? tr("Wartość |f| przybliżeń w skali logarytmicznej, zero %1.")
                        : tr("Błąd trzech metod w skali logarytmicznej, zero %1."))
                 .arg(ZeroShown());
    for (const MethodRecord &method : Methods) {
        const int n = shownSteps(method.method);
        const MethodSeries &s = m_series[method.method];
        if (n == 0) {
            parts << tr("%1: jeszcze bez kroków.").arg(Name(method.name));
            continue;
        }
        const double last = (residuals ? s.residuals : s.errors)[static_cast<std::size_t>(n - 1)];
        parts << (residuals ? tr("%1: kroków: %2, |f| w ostatnim: %3.")
                            : tr("%1: kroków: %2, błąd w ostatnim: %3."))
                     .arg(Name(method.name))
                     .arg(n)
                     .arg(Scientific(last));
    }
    ui->Chart1->setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

QString TForm3::Summary(Method method) const
{
    const MethodRecord &record = obrylan::RecordOf(method);
    const MethodSeries &s = m_series[method];
    const int n = shownSteps(method);
    if (m_comparison && !m_zeroChosen)
        return QString();
    if (n == 0)
        return tr("%1: jeszcze bez kroków.").arg(Name(record.name));
    QString text = Name(record.name) + QStringLiteral(": ");
    const QString target = PowerOfTen(static_cast<int>(std::lround(std::log10(obrylan::TargetError))));
    if (const auto effort = obrylan::EffortToTarget(s, method, n)) {
        text += tr("błąd < %1 %2 (obliczenia f: %3")
                    .arg(target, Steps(effort->steps))
                    .arg(effort->valueEvaluations);
        if (record.derivativeEvaluations > 0)
            text += tr(", f′: %1").arg(effort->derivativeEvaluations);
        text += QLatin1Char(')');
    } else {
        text += tr("%1 błąd %2, jeszcze nie < %3")
                    .arg(Steps(n), Scientific(s.errors[static_cast<std::size_t>(n - 1)]), target);
    }
    if (s.end != SeriesEnd::Limit && wantedSteps() > s.steps()) {
        if (s.end == SeriesEnd::Stopped)
            text += tr("; zatrzymana: %1 (krok %2)")
                        .arg(obrylan::ModelText(obrylan::StopReasonText(s.stop))
                                 .replace(QLatin1Char(' '), QChar::Nbsp))
                        .arg(s.steps() + 1);
        else
            text += tr("; bez zmian od kroku %1").arg(s.settledFrom);
    }
    return text + QLatin1Char('.');
}

void TForm3::ShowSummaries()
{
    for (std::size_t m = 0; m < Methods.size(); ++m)
        Summaries[m]->setText(Summary(Methods[m].method));
}

QList<QStringList> TForm3::TableCells() const
{
    QList<QStringList> cells;
    QStringList heading{QStringLiteral("k")};
    for (const MethodRecord &method : Methods) {
        const QString name = Name(method.inSentence);
        heading << tr("błąd (%1)").arg(name) << QStringLiteral("q (%1)").arg(name);
    }
    cells << heading;
    const QTableWidget *grid = ui->StringGrid1;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        cells << row;
    }
    for (const QLabel *summary : Summaries)
        if (!summary->text().isEmpty())
            cells << QStringList{summary->text()};
    return cells;
}

void TForm3::ComboBox1Change()
{
    if (m_comparison)
        return;
    ComputeSeries(ZeroOfComboIndex(ui->ComboBox1->currentIndex(), m_problem->ZeroCount()));
    Refresh();
}

// The zeros of the current function in ascending order, as the choice offers them.
void TForm3::FillZeroChoice()
{
    m_problem = &obrylan::CurrentFunction::problem();
    m_generation = obrylan::CurrentFunction::generation();
    const int count = m_problem->ZeroCount();
    const QSignalBlocker quiet(ui->ComboBox1);
    ui->ComboBox1->clear();
    for (int i = 0; i < count; ++i) {
        const double zero = m_problem->Zero(ZeroOfComboIndex(i, count)).exact;
        ui->ComboBox1->addItem(m_problem->IsProgramPolynomial() ? Fixed(zero, 1) : Fixed(zero, 6));
    }
}

// The series of one zero of the current function; none when it has no zeros.
void TForm3::ComputeSeries(obrylan::ZeroIndex zero)
{
    const bool known = zero >= 0 && zero < m_problem->ZeroCount();
    m_series = known ? obrylan::ComputeConvergence(*m_problem, zero) : obrylan::ConvergenceSeries{};
    m_series.zero = zero;
}

// The window of its own takes the new function's first zero; a following one waits for the
// comparison window, which starts over.
void TForm3::CurrentFunctionChanged()
{
    if (m_comparison)
        return;
    FillZeroChoice();
    ComputeSeries(ZeroOfComboIndex(0, m_problem->ZeroCount()));
    Refresh();
}

void TForm3::CheckBox1Click()
{
    // Everything is redone, since the number of wanted steps affects the chart, the table and the
    // summaries.
    Refresh();
}

void TForm3::ComboBox2Change()
{
    // The table and the summaries speak of errors in both views, so only the chart depends on this
    // box.
    ShowChart();
}

void TForm3::Button1Click()
{
    close();
}

obrylan::ResultsTable TForm3::CopiedResults() const
{
    const QList<QStringList> cells = TableCells();
    obrylan::ResultsTable table;
    table.method = windowTitle();
    table.function = obrylan::CurrentFunctionCaption();
    table.headings = cells.front();
    table.rows = cells.mid(1);
    if (m_comparison && !m_zeroChosen)
        return table;
    table.zero = ZeroShown();
    int steps = 0;
    for (const MethodRecord &method : Methods)
        steps = std::max(steps, shownSteps(method.method));
    table.shown = steps == 0 ? tr("bez kroków") : tr("kroki 1–%1").arg(steps);
    return table;
}

void TForm3::Kopiujtabele1Click()
{
    obrylan::CopyTable(CopiedResults());
}

// As the other windows' worksheet copies: every number with the user's decimal separator.
void TForm3::Kopiujdlaarkusza3Click()
{
    obrylan::CopyTable(obrylan::ForWorksheet(CopiedResults(), QLocale().decimalPoint()));
}

void TForm3::Kopiujwykres1Click()
{
    ui->Chart1->copyChart();
}

QMenu *TForm3::CreateCopyMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(Kopiujtabele1);
    menu->addAction(Kopiujdlaarkusza3);
    menu->addAction(Kopiujwykres1);
    return menu;
}

// Esc closes the window, as it closes a dialog.
void TForm3::keyPressEvent(QKeyEvent *event)
{
    // Only the bare key closes; with a modifier held it goes to the base class like any other.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The chart opens its own menu; everywhere else the window offers both copies.
void TForm3::contextMenuEvent(QContextMenuEvent *event)
{
    // exec returns once the menu is closed, and the menu is deleted at the end of this function.
    // Without that each request would leave one more child on the window until it is destroyed.
    const std::unique_ptr<QMenu> menu(CreateCopyMenu());
    menu->exec(event->globalPos());
    event->accept();
}
