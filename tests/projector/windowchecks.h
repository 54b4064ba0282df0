// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of drawn sizes check of a real window: wholly on its screen, every text within
// its label, field, button or table cell; and the offscreen screen a test names for itself.
#pragma once

#include "app/fieldfit.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

inline bool WithinScreen(const QWidget *window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

inline QTableWidget *ConvergenceTable(const QWidget *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
}

// The first heading or cell of the convergence table wider than its column, with the
// margins the view draws it within; empty where every text fits.
inline QString TextBeyondItsCell(const QTableWidget *grid)
{
    const QStyle *style = grid->style();
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int headingMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
    const QFontMetrics heading(grid->horizontalHeader()->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        const QString text = grid->horizontalHeaderItem(c)->text();
        if (heading.horizontalAdvance(text) + headingMargins > width)
            return QStringLiteral("heading \"%1\" in %2 pixels").arg(text).arg(width);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem *item = grid->item(r, c);
            if (!item)
                continue;
            const QVariant font = item->data(Qt::FontRole);
            const QFontMetrics cell(font.isValid() ? font.value<QFont>() : grid->font());
            if (cell.horizontalAdvance(item->text()) + cellMargins > width)
                return QStringLiteral("row %1: \"%2\" in %3 pixels").arg(r + 1).arg(item->text()).arg(width);
        }
    }
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    if (QFontMetrics(grid->font()).height() > rowHeight)
        return QStringLiteral("rows %1 pixels high").arg(rowHeight);
    return {};
}

// The first text of `window` wider or taller than the room its label, field or button gives
// it (the convergence table's cells too); empty where every text is whole.
inline QString TextBeyondItsWidget(const QWidget *window)
{
    const auto where = [](const QWidget *w, const QString &text, int need, int room) {
        return QStringLiteral("%1 \"%2\": %3 pixels in %4").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Drawn without the marks of access keys.
        const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&'))
                                            : label->text();
        if (!label->isVisible() || text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
            continue;
        const QFontMetrics fm(label->font());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (fm.horizontalAdvance(line) > label->contentsRect().width())
                return where(label, line, fm.horizontalAdvance(line), label->contentsRect().width());
        if (fm.height() * lines.size() > label->contentsRect().height() + fm.leading())
            return where(label, label->text(), fm.height() * int(lines.size()),
                         label->contentsRect().height());
    }
    // The fields that show a text (a field one types into scrolls its text).
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        const QFontMetrics fm(field->font());
        if (field->isVisible() && (field->isReadOnly() || !field->isEnabled())
            && fm.horizontalAdvance(field->text()) > obrylan::TextRoom(field))
            return where(field, field->text(), fm.horizontalAdvance(field->text()),
                         obrylan::TextRoom(field));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (!button->isVisible() || text.isEmpty())
            continue;
        // A push button draws its text within its contents; a check box beside its box.
        int need = button->sizeHint().width(), room = button->width();
        if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            need = QFontMetrics(push->font()).horizontalAdvance(text)
                   + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        }
        if (need > room)
            return where(button, text, need, room);
    }
    if (const QTableWidget *grid = ConvergenceTable(window))
        return TextBeyondItsCell(grid);
    return {};
}

// The offscreen platform on a screen of `fallback` ("1280x800") unless OBRYLAN_TEST_SCREEN
// names another, whoever runs the test (CTest, memcheck, by hand): the test names its own
// screen rather than relying on the caller's. Made before the application, kept while it runs.
class NamedScreen
{
public:
    explicit NamedScreen(const QString &fallback)
    {
        const QString size = qEnvironmentVariableIsSet("OBRYLAN_TEST_SCREEN")
                                 ? qEnvironmentVariable("OBRYLAN_TEST_SCREEN")
                                 : fallback;
        const QStringList sides = size.split(QLatin1Char('x'));
        bool wide = false, high = false;
        const int width = sides.value(0).toInt(&wide), height = sides.value(1).toInt(&high);
        if (sides.size() != 2 || !wide || !high || width <= 0 || height <= 0)
            qFatal("OBRYLAN_TEST_SCREEN is %s, not a size such as 1920x1080", qPrintable(size));
        const QString config = Dir.filePath(QStringLiteral("screen-%1.json").arg(size));
        QFile file(config);
        const QByteArray screen = QStringLiteral(R"({ "screens": [ { "name": "screen-%1", "x": 0, "y": 0,
            "width": %2, "height": %3, "logicalDpi": 96, "logicalBaseDpi": 96,
            "dpr": 1 } ] })")
                                      .arg(size)
                                      .arg(width)
                                      .arg(height)
                                      .toUtf8();
        if (!Dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(screen) < 0)
            qFatal("cannot write the screen's configuration %s", qPrintable(config));
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }

private:
    QTemporaryDir Dir;
};
