// SPDX-License-Identifier: GPL-3.0-or-later
// The handout and the worksheet copy: the page of both windows written as a PDF and read back
// with poppler's tools (one A4 page, every number as shown, no image), a file that cannot be
// written (a missing folder, a full disk), targets that are no regular file, the save through
// Qt's own file dialog with names as typed, and the worksheet copy read back as numbers.

#include "pierwszy/formfixture.h"

#include "drugi/drugi.h"
#include "handout/handout.h"
#include "language/language.h"
#include "numeric/polynomial.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace obrylan;

namespace {

// One's own start at x0, typed into "Własny start" as a user types it; whether it was taken.
bool StartOwnAt(TForm1 *form, const QString &x0)
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("EditX0"))->setText(x0);
        dialog->accept();
    });
    form->Wlasnystart1Click();
    return form->ownStart();
}

// One argument for the shell, in single quotes.
QString Quoted(QString argument)
{
    argument.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + argument + QLatin1Char('\'');
}

// A poppler tool's standard output; fails the test where the tool is missing or fails.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found: install poppler-utils (scripts/test does)", qPrintable(tool));
        return QStringLiteral("<missing %1>").arg(tool);
    }
    // Through popen rather than QProcess: under the user-mode emulator of the cross runs,
    // QProcess's fork (clone with a pidfd) is refused, while the C library's spawn works.
    QString command = Quoted(program);
    for (const QString &argument : arguments)
        command += QLatin1Char(' ') + Quoted(argument);
    command += QStringLiteral(" 2>&1");
    FILE *pipe = popen(command.toLocal8Bit().constData(), "r");
    if (!pipe)
        return QStringLiteral("<%1 could not be started>").arg(tool);
    QByteArray output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, static_cast<qsizetype>(n));
    const int status = pclose(pipe);
    if (status != 0)
        return QStringLiteral("<%1 failed (%2): %3>")
            .arg(tool, QString::number(status), QString::fromLocal8Bit(output));
    return QString::fromUtf8(output);
}

// The worksheet copy's text rows below its caption and headings, split into cells.
QList<QStringList> CopiedRows(QString *caption = nullptr, QStringList *headings = nullptr)
{
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return {};
    if (caption)
        *caption = lines[0];
    if (headings)
        *headings = lines[1].split(QLatin1Char('\t'));
    QList<QStringList> rows;
    for (const QString &line : lines.mid(2))
        rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

// While it lives, no file of this process may grow beyond `bytes`: a write past them fails
// as on a full disk (EFBIG; the signal the kernel sends with it is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What stands under a name, the name not followed: the kind, the inode, the device it is.
QString Identity(const QString &path)
{
    struct stat st {
    };
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    return QStringLiteral("mode %1 inode %2 rdev %3 size %4")
        .arg(st.st_mode, 0, 8)
        .arg(st.st_ino)
        .arg(st.st_rdev)
        .arg(st.st_size);
}

// Answers each opening of the file dialog with the next name, typed over the one proposed,
// and Return; an empty name is Esc. Records what each opening proposed and where.
struct DialogTyper {
    QStringList names;
    QStringList proposed;
    QStringList folders;
    QTimer timer;

    DialogTyper()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                : nullptr;
            if (!edit || !dialog->isVisible() || names.isEmpty())
                return;
            folders.append(dialog->directory().absolutePath());
            proposed.append(edit->text());
            const QString name = names.takeFirst();
            if (name.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            // Typed as a user types, in the focused field: Qt's dialog writes the name of a file
            // it finds into the field only while the field has no focus.
            QApplication::setActiveWindow(dialog);
            edit->setFocus();
            edit->selectAll();
            for (const QChar c : name) {
                if (c.unicode() < 0x80)
                    QTest::keyClick(edit, c.toLatin1());
                else // a key of a Polish keyboard
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
            }
            QTest::keyClick(edit, Qt::Key_Return);
        });
        timer.start();
    }
};

} // namespace

class TestHandout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { f.setUp(); }
    void cleanup();

    void pdfPage_data();
    void pdfPage();
    void stepErrors_data();
    void stepErrors();
    void unwritableFolder();
    void fullDisk_data();
    void fullDisk();
    void saveThroughTheFileDialog();
    void saveTargets_data();
    void saveTargets();
    void namesAsTyped();
    void worksheetCopy_data();
    void worksheetCopy();
    void printFromTheComparison();
    void inEnglish();

private:
    FormFixture f;
    QTemporaryDir home;
};

void TestHandout::initTestCase()
{
    // The file dialog starts in the documents folder, else the home folder: both in here.
    QVERIFY(home.isValid());
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", QByteArray());
}

void TestHandout::cleanup()
{
    f.tearDown();
    QLocale::setDefault(QLocale::c());
    for (const QString &name : QDir(home.path()).entryList(QDir::Files))
        QFile::remove(home.filePath(name));
}

void TestHandout::pdfPage_data()
{
    // A DemoMode, or -1 for the comparison window, -2 for it with the convergence window open.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<QString>("ownStart"); // x0 typed into "Własny start…"
    QTest::addColumn<QString>("fileName"); // the name the file dialog proposes
    // The sixth bisection step on 1.2 moves the right end: the final row in the general
    // conversion.
    QTest::newRow("bisection, every step on 1.2")
        << int(TForm1::DemoBisection) << 5 << DemoStepCount << false << QString()
        << "obrylan-metoda-polowienia-zero-1.2.pdf";
    QTest::newRow("secant, three steps, zoomed")
        << int(TForm1::DemoSecant) << 1 << 3 << true << QString()
        << "obrylan-metoda-siecznych-zero-minus-2.0.pdf";
    QTest::newRow("Newton, every step on -1")
        << int(TForm1::DemoNewton) << 3 << DemoStepCount << false << QString()
        << "obrylan-metoda-newtona-zero-minus-1.0.pdf";
    QTest::newRow("Newton from one's own start")
        << int(TForm1::DemoNewton) << 1 << 4 << false << "0.5"
        << "obrylan-metoda-newtona-wlasny-start.pdf";
    QTest::newRow("presentation: no table") << int(TForm1::DemoPresentation) << 1 << 0 << false
                                            << QString() << "obrylan-prezentacja-wielomianu.pdf";
    QTest::newRow("comparison, every step on 2")
        << -1 << 0 << ComparisonStepCount << false << QString()
        << "obrylan-porownanie-metod-zero-2.0.pdf";
    QTest::newRow("comparison and its convergence, four steps on -1.2")
        << -2 << 2 << 4 << false << QString() << "obrylan-porownanie-metod-zero-minus-1.2.pdf";
}

void TestHandout::pdfPage()
{
    QFETCH(int, mode);
    QFETCH(int, zero);
    QFETCH(int, steps);
    QFETCH(bool, zoomed);
    QFETCH(QString, ownStart);
    QFETCH(QString, fileName);
    std::unique_ptr<TForm2> comparison;
    Handout page;
    QStringList shown; // every text of the window that must reach the page as shown
    if (mode >= 0) {
        if (mode == TForm1::DemoPresentation)
            f.form->Prezentacjawielomianu1Click();
        else
            (f.form.get()->*MethodItem(mode))();
        if (mode != TForm1::DemoPresentation)
            f.goToZero(zero);
        if (!ownStart.isEmpty())
            QVERIFY(StartOwnAt(f.form.get(), ownStart));
        f.press(steps);
        if (zoomed)
            f.form->Powiksz1Click();
        page = f.form->PageContents();
        for (int n = 1; n <= 34; ++n)
            shown.append(f.text(n));
    } else {
        comparison = std::make_unique<TForm2>();
        while (!comparison->zeroChosen() || comparison->zeroCounter() != zero)
            comparison->Button1Click();
        for (int k = 0; k < steps; ++k)
            comparison->Button2Click();
        if (mode == -2)
            comparison->Zbieznoscmetod2Click();
        page = comparison->PageContents();
        // The three charts one below the other, the convergence window's beside them.
        QCOMPARE(page.charts.size(), mode == -2 ? 2 : 1);
        QCOMPARE(page.charts[0].size(), 3);
        shown.append(comparison->findChild<QLineEdit *>("MaskEdit1")->text());
        for (const QStringList &row : comparison->StepRows())
            shown += row;
        QCOMPARE(comparison->StepRows().size(), steps);
    }
    // The charts at the window's scale, zoom included: their tick labels. A chart smaller on
    // the page than on the screen has larger texts there, and so may label fewer ticks.
    QList<QStringList> tickLabels;
    for (const QList<ChartWidget *> &row : page.charts)
        for (const ChartWidget *chart : row)
            for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
                QVERIFY(!chart->ticks(axis).empty());
                tickLabels.append(QStringList());
                for (const AxisTick &tick : chart->ticks(axis))
                    if (!tick.label.isEmpty())
                        tickLabels.last().append(tick.label);
            }
    shown.removeAll(QString());
    page.date = QDate(2026, 3, 2);
    QCOMPARE(DefaultPdfName(page.results), fileName);

    const QString path = home.filePath(QStringLiteral("strona.pdf"));
    QString reason;
    QVERIFY2(WriteHandoutPdf(page, path, &reason), qPrintable(reason));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    // The chart is vectors: no picture anywhere, only the listing's two heading lines.
    const QString images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QCOMPARE(images.trimmed().split(QLatin1Char('\n')).size(), 2);

    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")),
                                         Qt::SkipEmptyParts);
    const QString flat = words.join(QLatin1Char(' '));
    for (const QString &cell : shown) {
        // A number stands as a word of its own, every other text as it reads.
        const bool found = IsNumberText(cell) ? words.contains(cell)
                                              : flat.contains(cell.simplified());
        QVERIFY2(found, qPrintable(QStringLiteral("\"%1\" is not on the page:\n%2").arg(cell, text)));
    }
    for (const QStringList &labels : tickLabels) {
        const qsizetype onPage = std::count_if(labels.begin(), labels.end(),
                                               [&](const QString &label) {
                                                   return words.contains(label);
                                               });
        QVERIFY2(onPage >= std::min<qsizetype>(2, labels.size()),
                 qPrintable(labels.join(QLatin1Char(' ')) + QStringLiteral(" on the page:\n") + text));
    }
    for (const char *always : {HandoutTitle, "Data: 2 marca 2026"})
        QVERIFY2(flat.contains(QString::fromUtf8(always)), qPrintable(text));

    // No text smaller than the footer's 8 points: every word's height against "Data:" (the
    // page's faces differ by a few per cent in the height of their boxes at one size).
    const QString boxes = Poppler(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    double footer = 0, smallest = 1e9;
    QString smallestWord;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes)) {
        const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
        if (m.captured(5) == QLatin1String("Data:"))
            footer = height;
        if (height < smallest) {
            smallest = height;
            smallestWord = m.captured(5);
        }
    }
    QVERIFY2(footer > 0, qPrintable(boxes.left(2000)));
    QVERIFY2(smallest >= footer * 0.95,
             qPrintable(QStringLiteral("\"%1\" is %2 high, the 8-point footer %3")
                            .arg(smallestWord)
                            .arg(smallest)
                            .arg(footer)));
}

void TestHandout::stepErrors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("ownStart"); // x0 typed into "Własny start…"
    QTest::addColumn<QString>("words");    // what stands there instead of a chart; empty: one
    QTest::newRow("bisection, three steps on -2")
        << int(TForm1::DemoBisection) << 1 << 3 << QString() << QString();
    QTest::newRow("Newton, every step on 1")
        << int(TForm1::DemoNewton) << 4 << DemoStepCount << QString() << QString();
    QTest::newRow("no step yet") << int(TForm1::DemoSecant) << 1 << 0 << QString()
                                 << QStringLiteral("Nie wykonano żadnego kroku.");
    // Two steps from 9.5 are far from every zero: the window names none.
    QTest::newRow("one's own start, no zero near")
        << int(TForm1::DemoNewton) << 1 << 2 << QStringLiteral("9.5")
        << QStringLiteral("Przybliżenia nie zbliżyły się do żadnego zera funkcji, więc ich błąd "
                          "nie jest określony.");
}

// The main window's page: below the rules the error of the steps shown on a logarithmic scale,
// titled as in the convergence window, with the steps along its axis; or in words why there is
// none. Every word on the page, within its margins.
void TestHandout::stepErrors()
{
    QFETCH(int, mode);
    QFETCH(int, zero);
    QFETCH(int, steps);
    QFETCH(QString, ownStart);
    QFETCH(QString, words);
    (f.form.get()->*MethodItem(mode))();
    f.goToZero(zero);
    if (!ownStart.isEmpty())
        QVERIFY(StartOwnAt(f.form.get(), ownStart));
    f.press(steps);
    const QString path = home.filePath(QStringLiteral("strona.pdf"));
    QString reason;
    QVERIFY2(WriteHandoutPdf(f.form->PageContents(), path, &reason), qPrintable(reason));

    const QString boxes = Poppler(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    const QRegularExpressionMatch size = pageSize.match(boxes);
    QVERIFY2(size.hasMatch(), qPrintable(boxes.left(2000)));
    const double margin = 15 / 25.4 * 72 - 0.5; // points
    const QRectF inside(QPointF(margin, margin), QPointF(size.captured(1).toDouble() - margin,
                                                         size.captured(2).toDouble() - margin));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // The words in reading order with their boxes; the title's last word opens the third.
    QStringList text;
    QList<QRectF> at;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes)) {
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        QVERIFY2(inside.contains(box), qPrintable(m.captured(5) + QStringLiteral(" outside")));
        text.append(m.captured(5));
        at.append(box);
    }
    const QString flat = text.join(QLatin1Char(' '));
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!flat.contains(notANumber), qPrintable(flat));
    const QString title = QStringLiteral("Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)");
    QVERIFY2(flat.contains(title), qPrintable(flat));
    if (!words.isEmpty()) {
        QVERIFY2(flat.contains(title + QLatin1Char(' ') + words), qPrintable(flat));
        return;
    }
    // The steps 1 to 6 along the chart's axis, below its title (the table's step numbers
    // stand above it).
    const qsizetype below = text.lastIndexOf(QStringLiteral("logarytmiczna)"));
    QStringList labels;
    for (qsizetype i = below + 1; i < text.size(); ++i)
        if (at[i].top() > at[below].bottom())
            labels.append(text[i]);
    for (int k = 1; k <= DemoStepCount; ++k)
        QVERIFY2(labels.contains(QString::number(k)), qPrintable(labels.join(QLatin1Char(' '))));
    // Its legend names the method.
    QVERIFY2(labels.join(QLatin1Char(' ')).contains(f.text(1)), qPrintable(labels.join(' ')));
}

void TestHandout::unwritableFolder()
{
    f.form->MetodaNewtona1Click();
    f.press(2);
    const QString path = home.filePath(QStringLiteral("nie-ma/lekcja.pdf"));
    QVERIFY(!SaveHandoutPdf(f.form.get(), f.form->PageContents(), path));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Zapisz jako PDF"));
    QVERIFY2(f.messages[0].text.contains(path) && f.messages[0].text.contains("nie istnieje"),
             qPrintable(f.messages[0].text));
    // Nothing left behind, in the folder asked for or beside it; the window goes on.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("nie-ma"))));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    f.press(1);
    QCOMPARE(f.text(7), QStringLiteral("3"));
}

void TestHandout::fullDisk_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new file") << false;
    QTest::newRow("replacing a file") << true;
}

// A disk that fills up while the page is written (a file-size limit): the file asked for is as it
// was (absent, or the earlier page byte for byte), nothing else is left in the folder, and the
// message names the file and a reason.
void TestHandout::fullDisk()
{
    QFETCH(bool, replacing);
    f.form->MetodaNewtona1Click();
    f.press(2);
    const QString path = home.filePath(QStringLiteral("lekcja.pdf"));
    QVERIFY(SaveHandoutPdf(f.form.get(), f.form->PageContents(), path));
    const QByteArray earlier = Contents(path);
    QVERIFY(earlier.startsWith("%PDF"));
    if (!replacing)
        QVERIFY(QFile::remove(path));
    const QStringList before =
        QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // One step more, and room on the disk for half the page only.
    f.press(1);
    bool saved = true;
    {
        const FileSizeLimit limit(rlim_t(earlier.size() / 2));
        QVERIFY(limit.set());
        saved = SaveHandoutPdf(f.form.get(), f.form->PageContents(), path);
    }
    QVERIFY(!saved);
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             before);
    if (replacing)
        QVERIFY(Contents(path) == earlier);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Zapisz jako PDF"));
    // In words, not the system's English.
    QVERIFY2(f.messages[0].text.contains(path)
                 && f.messages[0].text.contains(
                     "Powód: plik byłby większy, niż system pozwala zapisać (brak miejsca)."),
             qPrintable(f.messages[0].text));
    f.press(1);
    QCOMPARE(f.text(8), QStringLiteral("4"));
}

void TestHandout::saveThroughTheFileDialog()
{
    f.form->show();
    f.form->MetodaNewtona1Click();
    f.press(3);

    DialogTyper typer;
    const QStringList &proposed = typer.proposed;
    const QStringList &folders = typer.folders;
    const auto save = [&](const QStringList &answers) {
        typer.names = answers;
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(typer.names.isEmpty());
    };

    // In the home folder (there is no documents folder), under the method's and the zero's
    // name; ".pdf" is added to a name typed without it.
    save({QStringLiteral("lekcja")});
    QCOMPARE(folders.value(0), QDir(home.path()).absolutePath());
    QCOMPARE(proposed.value(0), QStringLiteral("obrylan-metoda-newtona-zero-minus-2.0.pdf"));
    const QString path = home.filePath(QStringLiteral("lekcja.pdf"));
    QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("lekcja.pdf")});
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    written.close();
    QVERIFY(f.messages.isEmpty());

    // The same name again: the question first; Cancel goes back to the dialog and keeps the
    // file, OK replaces it.
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("stary");
    written.close();
    f.answer = MessageAnswer::Cancel;
    save({QStringLiteral("lekcja"), QString()});
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);
    QVERIFY2(f.messages[0].text.contains(QStringLiteral("już istnieje")),
             qPrintable(f.messages[0].text));
    QCOMPARE(proposed.value(2), QStringLiteral("lekcja.pdf"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("stary"));
    written.close();
    f.answer = MessageAnswer::Ok;
    save({QStringLiteral("lekcja.pdf")});
    QCOMPARE(f.messages.size(), 2);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    // Nothing else written: no settings of the dialog, no temporary file.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("lekcja.pdf")});
}

namespace {

enum class Target { Regular, Fifo, Socket, Folder, Device };

// Makes `kind` at `path`; a socket stays bound while `fd` is open.
bool Make(Target kind, const QString &path, int *fd)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Target::Regular: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("stary") == 5;
    }
    case Target::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case Target::Folder:
        return mkdir(name.constData(), 0755) == 0;
    case Target::Device: // what /dev/full is
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    case Target::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        *fd = socket(AF_UNIX, SOCK_STREAM, 0);
        return *fd >= 0 && bind(*fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    }
    return false;
}

} // namespace

void TestHandout::saveTargets_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("reason"); // empty: written
    const struct {
        const char *row;
        Target target;
        const char *direct;
        const char *throughLink;
    } targets[] = {
        {"a regular file", Target::Regular, "", ""},
        {"a FIFO", Target::Fifo, "pod tą nazwą jest potok (FIFO), nie zwykły plik.",
         "to dowiązanie symboliczne do potoku (FIFO) „"},
        {"a socket", Target::Socket, "pod tą nazwą jest gniazdo, nie zwykły plik.",
         "to dowiązanie symboliczne do gniazda „"},
        {"a folder", Target::Folder, "pod tą nazwą jest folder, nie zwykły plik.",
         "to dowiązanie symboliczne do folderu „"},
        {"a device", Target::Device, "pod tą nazwą jest urządzenie, nie zwykły plik.",
         "to dowiązanie symboliczne do urządzenia „"},
    };
    for (const auto &t : targets) {
        if (t.target == Target::Device && geteuid() != 0) {
            qInfo("Not run as root: no device node can be made, its rows are left out.");
            continue;
        }
        QTest::newRow(t.row) << int(t.target) << false << QString::fromUtf8(t.direct);
        QTest::newRow(QByteArray(t.row) + ", through a symbolic link")
            << int(t.target) << true << QString::fromUtf8(t.throughLink);
    }
}

// What is not a regular file is refused by name, and stays as it was; a link to a regular file
// writes that file and stays a link.
void TestHandout::saveTargets()
{
    QFETCH(int, target);
    QFETCH(bool, linked);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString made = dir.filePath(linked ? QStringLiteral("obiekt")
                                             : QStringLiteral("lekcja.pdf"));
    const QString path = dir.filePath(QStringLiteral("lekcja.pdf"));
    int socketFd = -1;
    QVERIFY(Make(Target(target), made, &socketFd));
    if (linked)
        QVERIFY(QFile::link(made, path));
    const QString before = Identity(made) + Identity(path);
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    f.form->MetodaNewtona1Click();
    f.press(2);
    const bool saved = SaveHandoutPdf(f.form.get(), f.form->PageContents(), path);
    if (socketFd >= 0)
        close(socketFd);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             entries);
    if (reason.isEmpty()) {
        QVERIFY(saved);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(Contents(made).startsWith("%PDF-"));
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(Identity(made) + Identity(path), before);
    QCOMPARE(f.messages.size(), 1);
    const QString &text = f.messages[0].text;
    QVERIFY2(text.contains(path) && text.contains(QStringLiteral("Powód: ") + reason),
             qPrintable(text));
    if (linked)
        QVERIFY2(text.contains(QStringLiteral("„%1”").arg(made)), qPrintable(text));
}

// In the file dialog the name typed is the name written, quotes and all; a name the file system
// cannot take, or a FIFO, is said over the dialog, which stays open.
void TestHandout::namesAsTyped()
{
    f.form->show();
    f.form->MetodaNewtona1Click();
    f.press(2);
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("inny")));
    const QString fifo = home.filePath(QStringLiteral("potok.pdf"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const QString fifoBefore = Identity(fifo);
    DialogTyper typer;
    const auto save = [&](const QStringList &answers) {
        f.messages.clear();
        typer.names = answers;
        typer.proposed.clear();
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(typer.names.isEmpty());
    };
    const auto files = [&](const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };

    const struct {
        const char *typed;
        const char *written; // under the home folder
    } quoted[] = {
        {"q\"uote", "q\"uote.pdf"},
        {"a\"b.pdf", "a\"b.pdf"},
        {"\"jeden.pdf\" \"dwa.pdf\"", "\"jeden.pdf\" \"dwa.pdf\".pdf"},
        {"inny/c\"d.pdf", "inny/c\"d.pdf"},
    };
    for (const auto &q : quoted) {
        save({QString::fromUtf8(q.typed)});
        QVERIFY2(f.messages.isEmpty(), q.typed);
        QVERIFY2(Contents(home.filePath(QString::fromUtf8(q.written))).startsWith("%PDF-"), q.typed);
    }
    QCOMPARE(files(home.path()),
             (QStringList{"\"jeden.pdf\" \"dwa.pdf\".pdf", "a\"b.pdf", "q\"uote.pdf"}));
    QCOMPARE(files(home.filePath(QStringLiteral("inny"))), QStringList{"c\"d.pdf"});

    // Too long in characters, or in bytes only (a Polish letter takes two): a message over the
    // dialog, which keeps the name for mending; nothing written.
    const QStringList before = files(home.path());
    for (const QString &name : {QString(300, QLatin1Char('x')), QString(200, QChar(0x0142))}) {
        save({name, QString()});
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].text.contains(QStringLiteral("nazwa pliku jest za długa")),
                 qPrintable(f.messages[0].text));
        QCOMPARE(typer.proposed.value(1), name);
        QCOMPARE(files(home.path()), before);
    }

    // A FIFO: refused before any question of replacing it, and left as it is.
    save({QStringLiteral("potok"), QString()});
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].buttons, MessageButtons::Ok);
    QVERIFY2(f.messages[0].text.contains(QStringLiteral("potok (FIFO)")),
             qPrintable(f.messages[0].text));
    QCOMPARE(Identity(fifo), fifoBefore);
    QCOMPARE(files(home.path()), before);
}

void TestHandout::worksheetCopy_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("pl_PL: decimal comma") << QStringLiteral("pl_PL") << QStringLiteral(",");
    QTest::newRow("C: decimal point") << QStringLiteral("C") << QStringLiteral(".");
}

void TestHandout::worksheetCopy()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QLocale::setDefault(QLocale(locale));
    const QLocale reader(locale);
    // Both windows: bisection on 1.2, whose final row is in the user's own notation, and
    // the comparison's steps.
    f.form->Metodabisekcji1Click();
    f.goToZero(5);
    f.press(DemoStepCount);
    TForm2 comparison;
    comparison.Button1Click();
    for (int k = 0; k < 3; ++k)
        comparison.Button2Click();

    const struct {
        const char *what;
        std::function<void()> copy;
        QList<QStringList> shown;
    } copies[] = {
        {"main window", [&] { f.form->Kopiujdlaarkusza1Click(); }, f.form->CopiedResults().rows},
        {"comparison", [&] { comparison.Kopiujdlaarkusza2Click(); }, comparison.StepRows()},
    };
    for (const auto &c : copies) {
        QGuiApplication::clipboard()->clear();
        c.copy();
        QString caption;
        const QList<QStringList> rows = CopiedRows(&caption);
        QVERIFY2(caption.contains(QStringLiteral("x0 = ")), c.what);
        QCOMPARE(rows.size(), c.shown.size());
        int numbers = 0;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows[r].size(), c.shown[r].size());
            for (qsizetype col = 0; col < rows[r].size(); ++col) {
                const QString &cell = rows[r][col];
                const QString &as = c.shown[r][col];
                // The shown text is a printf number, or in this locale's own notation.
                bool shownOk = false;
                const double value = IsNumberText(as) ? as.toDouble(&shownOk)
                                                      : reader.toDouble(as, &shownOk);
                if (!shownOk) {
                    QCOMPARE(cell, as); // a label, or an empty cell, as shown
                    continue;
                }
                ++numbers;
                bool ok = false;
                QCOMPARE(reader.toDouble(cell, &ok), value);
                QVERIFY2(ok, qPrintable(cell));
                QString digits = cell;
                QCOMPARE(digits.replace(separator, QStringLiteral(".")),
                         QString(as).replace(reader.decimalPoint(), QStringLiteral(".")));
            }
        }
        QVERIFY2(numbers > 20, c.what);
    }
}

// Ctrl+P in the comparison window: the print preview of its page.
void TestHandout::printFromTheComparison()
{
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTest::keyClick(&comparison, Qt::Key_Z, Qt::AltModifier);
    QTest::keyClick(&comparison, Qt::Key_K, Qt::AltModifier);
    QString title;
    QTimer::singleShot(0, this, [&] {
        auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        title = preview->objectName();
        preview->reject();
    });
    QTest::keyClick(&comparison, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("PodgladWydruku"));
}

// In English: the main window's page, without a Polish letter before the first step and with
// the chart of errors after it; the name proposed for the file; the file dialog, also switched
// while it is open; a refusal and the message that carries it.
void TestHandout::inEnglish()
{
    const auto polish = qScopeGuard([] { SetLanguage(Language::Polish); });
    f.form->MetodaNewtona1Click();
    SetLanguage(Language::English);
    const QString path = home.filePath(QStringLiteral("page.pdf"));
    const auto pageText = [&] {
        Handout page = f.form->PageContents();
        page.date = QDate(2026, 3, 2);
        QString reason;
        if (!WriteHandoutPdf(page, path, &reason))
            return reason;
        return Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
    };
    const QString before = pageText();
    static const QRegularExpression polishLetters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    QVERIFY2(!before.contains(polishLetters), qPrintable(before));
    for (const char *text : {"Obrylan – an illustration of iterative methods", "Exact value: -2.0",
                             "Starting approximation x0: -2.07222222",
                             "Error |e − xₖ| in successive steps k (logarithmic scale) No step has "
                             "been taken.",
                             "Date: 2 March 2026"})
        QVERIFY2(before.contains(QString::fromUtf8(text)), qPrintable(before));
    f.press(3);
    const QString after = pageText();
    QVERIFY2(after.contains(QStringLiteral("Error |e − xₖ| in successive steps k")),
             qPrintable(after));
    QVERIFY2(!after.contains(QStringLiteral("Błąd")), qPrintable(after));

    ResultsTable named;
    named.method = QStringLiteral("Newton's method");
    named.zero = QStringLiteral("-2.0");
    QCOMPARE(DefaultPdfName(named), QStringLiteral("obrylan-newtons-method-zero-minus-2.0.pdf"));

    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("folder.pdf")));
    QCOMPARE(TargetRefusal(home.filePath(QStringLiteral("folder.pdf"))),
             QStringLiteral("under this name there is a folder, not a regular file."));
    const QString missing = home.filePath(QStringLiteral("missing/page.pdf"));
    QVERIFY(!SaveHandoutPdf(f.form.get(), f.form->PageContents(), missing));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Save as PDF"));
    QCOMPARE(f.messages[0].text, QStringLiteral("Cannot save the file\n%1\n\nReason: the folder “%2” "
                                                "does not exist.")
                                     .arg(missing, QFileInfo(missing).absolutePath()));

    // The dialog opened in Polish follows a switch while it is open, and back.
    SetLanguage(Language::Polish);
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const Language language : {Language::Polish, Language::English, Language::Polish}) {
            SetLanguage(language);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            seen << dialog->windowTitle() + QStringLiteral(": ") + dialog->nameFilters().join(';');
        }
        dialog->reject();
    });
    SaveHandoutAsPdf(f.form.get(), f.form->PageContents());
    QCOMPARE(seen, (QStringList{QStringLiteral("Zapisz jako PDF: Dokument PDF (*.pdf)"),
                                QStringLiteral("Save as PDF: PDF document (*.pdf)"),
                                QStringLiteral("Zapisz jako PDF: Dokument PDF (*.pdf)")}));
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
