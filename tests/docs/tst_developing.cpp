// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps docs/DEVELOPING.md true: every name it puts in backticks exists in the forms or the
// code, and its tables of controls and layers match the running windows. Reads only.

#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "pierwszy/menutable.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

using obrylan::ChartWidget;
using obrylan::Layer;
using obrylan::LayerKind;

namespace {

// The source folder is compiled in, so the test finds its files whatever folder it is started
// from.
const QString Root = QStringLiteral(OBRYLAN_SOURCE_DIR);

// A file that cannot be opened gives an empty string, just as an empty file does. No failure is
// reported here; callers notice it by what they then do not find.
QString ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Where the names may come from: the sources, tests, benchmark, scripts and build files;
// never the documentation itself.
struct Corpus {
    // All the contents joined into one string, to be searched for names of the code.
    QString text;
    // Bare names without folders, for spans of the guide that name a file but not its place.
    QSet<QString> fileNames;

    Corpus()
    {
        for (const char *dir : {"src", "tests", "bench", "scripts", "data", "docs", ".ci"}) {
            // Goes through subfolders and takes hidden files as well, so dot files count as
            // existing names.
            QDirIterator it(Root + QLatin1Char('/') + QLatin1String(dir),
                            QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                fileNames.insert(QFileInfo(path).fileName());
                // Files in docs add their names but not their contents: otherwise every name in
                // the guide would be found in the guide itself. The newline keeps the last word of
                // one file from joining the first of the next.
                if (!path.startsWith(Root + QStringLiteral("/docs/")))
                    text += ReadFile(path) + QLatin1Char('\n');
            }
        }
        // The top folder is not searched in depth; its files count by name, and only
        // CMakeLists.txt below adds its text.
        for (const QFileInfo &entry : QDir(Root).entryInfoList(QDir::Files | QDir::Hidden))
            fileNames.insert(entry.fileName());
        text += ReadFile(Root + QStringLiteral("/CMakeLists.txt"));
    }

    bool hasWord(const QString &word) const
    {
        // The word must not touch another word character on either side: looking for Series1 does
        // not accept Series10. It is escaped so that its characters are taken literally.
        const QRegularExpression re(
            QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(word)));
        return re.match(text).hasMatch();
    }
};

struct Table {
    QString kind;   // "controls" or "layers"
    QString window; // "TForm1", "TForm2" or "TForm3"
    // One list of trimmed cells for each row, with backticks and quotes still in place.
    QList<QStringList> rows;
};

// The tables announced by a "<!-- checked: KIND WINDOW -->" line, without their header.
QList<Table> CheckedTables(const QString &doc)
{
    static const QRegularExpression marker(QStringLiteral("^<!-- checked: (\\w+) (\\w+) -->$"));
    QList<Table> tables;
    const QStringList lines = doc.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = marker.match(lines[i].trimmed());
        if (!m.hasMatch())
            continue;
        Table table{m.captured(1), m.captured(2), {}};
        for (qsizetype j = i + 3; j < lines.size() && lines[j].startsWith(QLatin1Char('|')); ++j) {
            // A "\|" inside a cell is a bar of the text, not a border.
            static const QRegularExpression border(QStringLiteral("(?<!\\\\)\\|"));
            QStringList cells = lines[j].split(border);
            cells = cells.mid(1, cells.size() - 2);
            for (QString &cell : cells)
                cell = cell.trimmed().replace(QStringLiteral("\\|"), QStringLiteral("|"));
            table.rows.append(cells);
        }
        tables.append(table);
    }
    return tables;
}

QString Unquoted(QString cell)
{
    // Backticks go first: in a cell that has quotes inside backticks, the quotes are at the ends
    // only afterwards. Quotes are removed only as a pair, so one inside a caption stays.
    cell.remove(QLatin1Char('`'));
    if (cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')))
        cell = cell.mid(1, cell.size() - 2);
    return cell;
}

// A caption cell's quoted caption, without the remark that may follow it ("Zero:" (...)).
QString CaptionCell(const QString &cell)
{
    static const QRegularExpression quoted(QStringLiteral("^\"([^\"]*)\""));
    const QRegularExpressionMatch m = quoted.match(cell);
    return m.hasMatch() ? m.captured(1) : Unquoted(cell);
}

// What the control reads as: its text, or for a field, its label's (the label's buddy).
QString Caption(const QObject *object, const QWidget *form)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        text = button->text();
    else if (const auto *action = qobject_cast<const QAction *>(object))
        text = action->text();
    else if (const auto *menu = qobject_cast<const QMenu *>(object))
        text = menu->title();
    else if (qobject_cast<const QComboBox *>(object))
        for (const QLabel *label : form->findChildren<QLabel *>())
            if (label->buddy() == object)
                text = label->text();
    return text.remove(QLatin1Char('&')).trimmed();
}

// "TForm1 Series2 on Chart1: line colour is "#006400", the guide says "#008000"".
QString Differs(const QString &where, const QString &what, const QString &actual,
                const QString &documented)
{
    // The four values are filled in by one call, so a percent sign followed by a digit inside a
    // caption is not taken for a placeholder.
    return QStringLiteral("%1: %2 is \"%3\", the guide says \"%4\"").arg(where, what, actual, documented);
}

QString KindName(LayerKind kind)
{
    switch (kind) {
    case LayerKind::Line:
        return QStringLiteral("Line");
    case LayerKind::Point:
        return QStringLiteral("Point");
    case LayerKind::FastLine:
        return QStringLiteral("FastLine");
    }
    // Reached only for a kind the switch does not name; the empty string then differs from
    // whatever kind the guide gives.
    return {};
}

} // namespace

class TestDeveloping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesExist();
    void controls();
    void layers();
    void menuItemsAreInTheGuide();
    void recipes();
    void randomSequenceLength();
    void everyFileOpensWithLicenceAndPurpose();

private:
    QWidget *window(const QString &name) const;
    // The text of the window's header as it is on disk, needed because the running program knows
    // nothing of the comments in it.
    QString header(const QString &window) const;

    QString doc;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    // The convergence window opens from a window: from this one, so that it stays apart from
    // the other windows' children.
    std::unique_ptr<QWidget> opener;
    TForm3 *form3 = nullptr;
};

void TestDeveloping::initTestCase()
{
    doc = ReadFile(Root + QStringLiteral("/docs/DEVELOPING.md"));
    QVERIFY2(!doc.isEmpty(), "docs/DEVELOPING.md is missing or empty");
    form1 = std::make_unique<TForm1>();
    form2 = std::make_unique<TForm2>();
    opener = std::make_unique<QWidget>();
    form3 = TForm3::ShowOwn(opener.get());
    QVERIFY(form3);
}

QWidget *TestDeveloping::window(const QString &name) const
{
    if (name == QLatin1String("TForm1"))
        return form1.get();
    if (name == QLatin1String("TForm2"))
        return form2.get();
    if (name == QLatin1String("TForm3"))
        return form3;
    return nullptr;
}

// The header whose declarations carry the captions as comments; the convergence window is
// checked only as it runs.
QString TestDeveloping::header(const QString &window) const
{
    if (window == QLatin1String("TForm1"))
        return ReadFile(Root + QStringLiteral("/src/pierwszy/pierwszy.h"));
    if (window == QLatin1String("TForm2"))
        return ReadFile(Root + QStringLiteral("/src/drugi/drugi.h"));
    return {};
}

// A name in backticks is a control, an action, a layer or a window of the forms, a file
// or folder, or a word of the code; `A::B` must appear as written.
void TestDeveloping::namesExist()
{
    const Corpus corpus;
    static const QRegularExpression spans(QStringLiteral("`([^`\\n]+)`"));
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_]\\w*(::~?[A-Za-z_]\\w*)*(\\(\\))?$"));
    static const QRegularExpression path(QStringLiteral("^[\\w.-]*[/.][\\w./-]*$"));
    QStringList missing;
    int checked = 0;
    for (auto it = spans.globalMatch(doc); it.hasNext();) {
        const QString span = it.next().captured(1);
        bool found = true;
        if (identifier.match(span).hasMatch()) {
            QString name = span;
            name.remove(QStringLiteral("()"));
            if (name.contains(QStringLiteral("::")))
                found = corpus.text.contains(name);
            else
                found = form1->objectName() == name || form2->objectName() == name
                        || form1->findChild<QObject *>(name) || form2->findChild<QObject *>(name)
                        || form3->findChild<QObject *>(name) || corpus.hasWord(name);
        } else if (path.match(span).hasMatch() && !span.startsWith(QLatin1Char('-'))) {
            found = span.contains(QLatin1Char('/'))
                        ? QFileInfo::exists(Root + QLatin1Char('/') + span)
                        : corpus.fileNames.contains(span);
        } else {
            continue; // a command, a formula or a colour
        }
        ++checked;
        if (!found)
            missing << span;
    }
    QVERIFY2(checked > 100, "the guide names too little to be read: was it emptied?");
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("named in docs/DEVELOPING.md but not found: ")
                        + missing.join(QStringLiteral(", "))));
}

// Each row: the control exists with that caption, the handler is a slot of the window, and
// its declaration carries the caption as a comment (the main and the comparison window).
// Every handler of a window is listed.
void TestDeveloping::controls()
{
    QSet<QString> windowsSeen;
    for (const Table &table : CheckedTables(doc)) {
        if (table.kind != QLatin1String("controls"))
            continue;
        QWidget *form = window(table.window);
        QVERIFY2(form, qPrintable(table.window));
        windowsSeen.insert(table.window);
        const QString declarations = header(table.window);
        QSet<QString> listed;
        for (const QStringList &row : table.rows) {
            QVERIFY2(row.size() == 3,
                     qPrintable(table.window + QStringLiteral(" controls: the row \"")
                                + row.join(u'|') + QStringLiteral("\" needs 3 cells")));
            const QString control = Unquoted(row[0]);
            const QString caption = CaptionCell(row[1]);
            const QString handler = Unquoted(row[2]);
            const QString where = table.window + QLatin1Char(' ') + control;
            const QObject *object = form->findChild<QObject *>(control);
            QVERIFY2(object, qPrintable(where + QStringLiteral(": no such control")));
            QVERIFY2(Caption(object, form) == caption,
                     qPrintable(Differs(where, QStringLiteral("caption"), Caption(object, form),
                                        caption)));
            QVERIFY2(form->metaObject()->indexOfSlot(qPrintable(handler + QStringLiteral("()"))) >= 0,
                     qPrintable(where + QStringLiteral(": no slot ") + handler));
            listed.insert(handler);
            if (declarations.isEmpty())
                continue;
            const QRegularExpression declaration(
                QStringLiteral("void %1\\(\\);\\s*// \"([^\"]*)\"").arg(handler));
            const QRegularExpressionMatch m = declaration.match(declarations);
            QVERIFY2(m.hasMatch(), qPrintable(where + QStringLiteral(": ") + handler
                                              + QStringLiteral(" has no caption comment")));
            QVERIFY2(m.captured(1) == caption,
                     qPrintable(Differs(where + QStringLiteral(" ") + handler,
                                        QStringLiteral("caption comment"), m.captured(1), caption)));
        }
        const QMetaObject *meta = form->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QString name = QString::fromLatin1(meta->method(i).name());
            if (meta->method(i).methodType() == QMetaMethod::Slot
                && name.endsWith(QLatin1String("Click")))
                QVERIFY2(listed.contains(name),
                         qPrintable(table.window + QStringLiteral("::") + name
                                    + QStringLiteral(" is missing from the controls table")));
        }
    }
    QCOMPARE(windowsSeen, (QSet<QString>{QStringLiteral("TForm1"), QStringLiteral("TForm2"),
                                         QStringLiteral("TForm3")}));
}

// Each row: the layer exists on that chart with that kind and colour, the rows of a chart
// follow the drawing order, and every layer of every chart is listed.
void TestDeveloping::layers()
{
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}"));
    QSet<QString> windowsSeen;
    for (const Table &table : CheckedTables(doc)) {
        if (table.kind != QLatin1String("layers"))
            continue;
        QWidget *form = window(table.window);
        QVERIFY2(form, qPrintable(table.window));
        windowsSeen.insert(table.window);
        QHash<ChartWidget *, std::vector<Layer *>> listed;
        for (const QStringList &row : table.rows) {
            const QString name = Unquoted(row[0]);
            const QString where = table.window + QLatin1Char(' ') + name;
            QVERIFY2(row.size() == 5, qPrintable(where + QStringLiteral(": the row needs 5 cells")));
            auto *chart = form->findChild<ChartWidget *>(Unquoted(row[1]));
            QVERIFY2(chart, qPrintable(where + QStringLiteral(": no chart ") + row[1]));
            auto *layer = chart->findChild<Layer *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(layer, qPrintable(where + QStringLiteral(": no such layer on ") + row[1]));
            const QString onChart = where + QStringLiteral(" on ") + Unquoted(row[1]);
            QVERIFY2(KindName(layer->kind()) == row[2],
                     qPrintable(Differs(onChart, QStringLiteral("kind"), KindName(layer->kind()),
                                        row[2])));
            const QColor colour = layer->kind() == LayerKind::Point ? layer->markerFill()
                                                                    : layer->colour();
            const QString documented = hex.match(row[3]).captured(0).toLower();
            QVERIFY2(colour.name() == documented,
                     qPrintable(Differs(onChart,
                                        layer->kind() == LayerKind::Point
                                            ? QStringLiteral("marker fill")
                                            : QStringLiteral("line colour"),
                                        colour.name(), documented)));
            listed[chart].push_back(layer);
        }
        for (ChartWidget *chart : form->findChildren<ChartWidget *>())
            QVERIFY2(listed.value(chart) == chart->layers(),
                     qPrintable(
                         table.window + QLatin1Char(' ') + chart->objectName()
                         + QStringLiteral(": the table must list every layer in drawing order")));
    }
    QCOMPARE(windowsSeen, (QSet<QString>{QStringLiteral("TForm1"), QStringLiteral("TForm2"),
                                         QStringLiteral("TForm3")}));
}

// Every row of the menu table is a row of the main window's controls table, with its handler
// (controls() holds the caption to the running window): adding a menu item means adding it
// to both, as the recipe says.
void TestDeveloping::menuItemsAreInTheGuide()
{
    QHash<QString, QStringList> documented;
    for (const Table &table : CheckedTables(doc))
        if (table.kind == QLatin1String("controls") && table.window == QLatin1String("TForm1"))
            for (const QStringList &row : table.rows)
                documented.insert(Unquoted(row[0]), row);
    for (const form1::MenuItem &item : form1::MenuItems) {
        if (item.run == form1::MenuRun::Submenu)
            continue;
        const QString name = QString::fromLatin1(item.name);
        const QString where = QStringLiteral("TForm1 ") + name;
        QVERIFY2(documented.contains(name),
                 qPrintable(where
                            + QStringLiteral(": in the menu table, not in the guide's controls")));
        const QStringList &row = documented[name];
        QVERIFY2(Unquoted(row[2]) == name + QStringLiteral("Click"),
                 qPrintable(Differs(where, QStringLiteral("handler"),
                                    name + QStringLiteral("Click"), Unquoted(row[2]))));
    }
}

// The recipes for the changes that come most often are there, and name the places the tests
// above hold them to.
void TestDeveloping::recipes()
{
    for (const char *section : {"### Adding a menu item", "### Adding a tool window"})
        QVERIFY2(doc.contains(QLatin1String(section)),
                 qPrintable(QStringLiteral("docs/DEVELOPING.md has no section \"%1\"")
                                .arg(QLatin1String(section))));
    // The loop above has shown that the heading exists, so this position is valid.
    const qsizetype menu = doc.indexOf(QLatin1String("### Adding a menu item"));
    // The search starts past the heading's own marks and stops at the next heading of the same
    // level, so a name that occurs only in another recipe does not count.
    const QString recipe = doc.mid(menu, doc.indexOf(QLatin1String("\n### "), menu + 4) - menu);
    // Only the presence of the names is checked, not what the recipe says about them.
    for (const char *name : {"src/pierwszy/menutable.h", "MenuItems", "SharedAccessKeys"})
        QVERIFY2(recipe.contains(QLatin1String(name)),
                 qPrintable(QStringLiteral("the recipe \"Adding a menu item\" does not name %1")
                                .arg(QLatin1String(name))));
}

// The README and this guide give the random sequence's length in CTest as its build sets it.
void TestDeveloping::randomSequenceLength()
{
    static const QRegularExpression setting(QStringLiteral("set\\(OBRYLAN_RANDOM_ACTIONS (\\d+) "));
    const QRegularExpressionMatch set = setting.match(
        ReadFile(Root + QStringLiteral("/tests/robust/CMakeLists.txt")));
    QVERIFY2(set.hasMatch(), "tests/robust/CMakeLists.txt sets no OBRYLAN_RANDOM_ACTIONS");
    const QString actions = QLocale(QLocale::English).toString(set.captured(1).toInt());
    static const QRegularExpression stated(QStringLiteral("CTest runs ([0-9,]+)\\s+actions"));
    for (const QString &file : {QStringLiteral("README.md"), QStringLiteral("docs/DEVELOPING.md")}) {
        const QRegularExpressionMatch m = stated.match(ReadFile(Root + QLatin1Char('/') + file));
        QVERIFY2(m.hasMatch(), qPrintable(file + QStringLiteral(" does not say how many actions")));
        QVERIFY2(m.captured(1) == actions,
                 qPrintable(QStringLiteral("%1 says CTest runs %2 actions, the build sets %3")
                                .arg(file, m.captured(1), actions)));
    }
}

// Every source, test, benchmark, script and build file names its licence and then says what
// it is for, in its first lines.
void TestDeveloping::everyFileOpensWithLicenceAndPurpose()
{
    static const QRegularExpression source(QStringLiteral(
        "(\\.(cpp|h|ui|sh|py|cmake|in)|/CMakeLists\\.txt|/scripts/[a-z-]+|/\\.ci/[a-z-]+)$"));
    static const QRegularExpression comment(QStringLiteral("^\\s*(//|#|<!--|\"\"\")\\s*(.*)$"));
    QStringList wrong;
    for (const char *dir : {"src", "tests", "bench", "scripts", ".ci", "cmake"}) {
        QDirIterator it(Root + QLatin1Char('/') + QLatin1String(dir), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!source.match(path).hasMatch())
                continue;
            const QStringList lines = ReadFile(path).split(QLatin1Char('\n')).mid(0, 4);
            const auto spdx = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
                return line.contains(QStringLiteral("SPDX-License-Identifier: GPL-3.0-or-later"));
            });
            const bool purpose = spdx != lines.end() && spdx + 1 != lines.end()
                                 && comment.match(*(spdx + 1)).hasMatch()
                                 && comment.match(*(spdx + 1)).captured(2).size() > 3;
            if (!purpose)
                wrong << path.mid(Root.size() + 1);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("no licence line followed by a purpose line: ")
                                         + wrong.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestDeveloping)
#include "tst_developing.moc"
