// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the handout: the time to write the page of either window as a PDF, from the
// window's state to the file committed. Reported only: no floor and no bound.
#include "bench.h"

#include "drugi/drugi.h"
#include "handout/handout.h"
#include "pierwszy/pierwszy.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Times the making and writing of a handout page for three window states and prints a row for
// each. Handout brings a window to its state by calling its click handlers directly, lets it
// settle, and passes PdfRow a callback that collects the page afresh in every run. All rows write
// to one path in a temporary folder, so each run replaces the file before it and the size printed
// is the last one's. A failed write does not stop the runs; it marks the row with the reason.
void PdfRow(const char *what, const std::function<obrylan::Handout()> &page, const QString &path)
{
    constexpr int runs = 11;
    QString reason;
    bool written = true;
    const bench::Stats s = bench::Measure(runs, {}, [&] {
        // The write stands first so that it happens in every run; with written first, one failure
        // would skip all later writes and make the median too short.
        written = obrylan::WriteHandoutPdf(page(), path, &reason) && written;
    });
    std::printf("  %-50s %10.1f %8.1f..%-10.1f %7lld KiB%s\n", what, s.median / 1000.0,
                s.low / 1000.0, s.high / 1000.0, QFileInfo(path).size() / 1024,
                written ? "" : qPrintable(QStringLiteral("  (not written: %1)").arg(reason)));
}

} // namespace

void bench::Handout()
{
    // Deletes the folder and the PDF in it when the function returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strona.pdf"));
    std::printf("\nhandout: the page written as a PDF, from the window's state to the file "
                "committed (reported, no bound; a click must not wait a second)\n");
    std::printf("  %-50s %10s %19s %11s\n", "", "median ms", "range ms", "file");

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    form.Prezentacjawielomianu1Click();
    Settle();
    PdfRow(
        "main window, Prezentacja wielomianu (42,000 points)", [&] { return form.PageContents(); },
        path);
    form.MetodaNewtona1Click();
    for (int k = 0; k < obrylan::DemoStepCount; ++k)
        form.Button2Click();
    Settle();
    PdfRow(
        qUtf8Printable(QStringLiteral("main window, %1 Newton steps").arg(obrylan::DemoStepCount)),
        [&] { return form.PageContents(); }, path);

    TForm2 comparison;
    comparison.show();
    if (!QTest::qWaitForWindowExposed(&comparison))
        std::fprintf(stderr, "benchmark: the comparison window was not exposed\n");
    // A zero is chosen before the steps are pressed.
    comparison.Button1Click();
    for (int k = 0; k < obrylan::ComparisonStepCount; ++k)
        comparison.Button2Click();
    Settle();
    PdfRow(
        qUtf8Printable(QStringLiteral("comparison window, %1 steps, three charts")
                           .arg(obrylan::ComparisonStepCount)),
        [&] { return comparison.PageContents(); }, path);
}
