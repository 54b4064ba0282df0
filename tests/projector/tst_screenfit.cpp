// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on a screen smaller than they are, outside the projector mode: each drawn smaller
// to fit, as the mode draws it, wholly on the screen with its texts whole; as designed where
// it fits. On an offscreen screen of 800 x 600 unless OBRYLAN_TEST_SCREEN names another.
#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "projector/formscale.h"
#include "projector/projector.h"
#include "projector/screenfit.h"
#include "languagetest.h"
#include "quietoffscreen.h"
#include "windowchecks.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace obrylan;

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quiet::SilenceOffscreenNotes(); }
    void init();
    void cleanup();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void projectorModeGivesBackTheFit();

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> form2;
    Projector *projector() const { return ProjectorOf(form.get()); }
};

void TestScreenFit::init()
{
    form = std::make_unique<TForm1>();
    form2 = std::make_unique<TForm2>(form.get());
    form->SetComparisonWindow(form2.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestScreenFit::cleanup()
{
    form2.reset();
    form.reset();
}

void TestScreenFit::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish") << int(Language::Polish);
    // Switched to with the main window, the comparison and its convergence window shown (drawn
    // smaller where they do not fit): their new texts whole too.
    QTest::newRow("English") << int(Language::English);
}

// Every window as it is opened, on the screen this run has (a small one too, 800 x 600, and
// 1920 x 1080 at a scale factor of 1.5): wholly on it, frame included, its texts whole; drawn
// smaller, fonts and all, exactly where its designed size would not fit.
void TestScreenFit::everyWindowFitsTheScreen()
{
    QFETCH(int, language);
    const languagetest::InLanguage polishAtTheEnd{Language::Polish};
    const QRect available = form->screen()->availableGeometry();
    const QSize frame = form->frameGeometry().size() - form->size();
    const auto fits = [&](const QSize &designed) {
        return designed.width() + frame.width() <= available.width()
               && designed.height() + frame.height() <= available.height();
    };
    QStringList faults;
    const auto check = [&](QWidget *window, const char *name) {
        const QString where = QStringLiteral("%1 at %2, %3 (%4 x %5), factor %6: ")
                                  .arg(QString::fromUtf8(name))
                                  .arg(window->frameGeometry().x())
                                  .arg(window->frameGeometry().y())
                                  .arg(window->width())
                                  .arg(window->height())
                                  .arg(ScreenFit::instance().factorOf(window));
        if (!WithinScreen(window))
            faults << where + QStringLiteral("beyond the screen");
        if (const QString beyond = TextBeyondItsWidget(window); !beyond.isEmpty())
            faults << where + beyond;
    };
    // Whether a window of `designed` size is drawn smaller exactly where it would not fit.
    const auto smallerWhereNeeded = [&](QWidget *window, const QSize &designed, const char *name) {
        const double factor = ScreenFit::instance().factorOf(window);
        if ((factor < 1.0) == fits(designed))
            faults << QStringLiteral("%1: factor %2 for %3 x %4 on %5 x %6")
                          .arg(QString::fromUtf8(name))
                          .arg(factor)
                          .arg(designed.width())
                          .arg(designed.height())
                          .arg(available.width())
                          .arg(available.height());
    };

    form->Metodabisekcji1Click();
    form->Button2Click();
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
    for (const char *button : {"Button1", "Button2", "Button2"}) // "Następne zero", "Następny krok"
        QTest::keyClick(form2.get(),
                        QKeySequence::mnemonic(form2->findChild<QPushButton *>(button)->text())[0].key(),
                        Qt::AltModifier);
    QTest::keyClick(form2.get(), Qt::Key_L, Qt::ControlModifier);
    if (language != int(Language::Polish)) {
        languagetest::InLanguage::Switch(Language(language));
        QVERIFY(form2->windowTitle() != QStringLiteral("Porównanie metod"));
    }

    check(form.get(), "the main window");
    const QSize client(854, 585);
    smallerWhereNeeded(form.get(), client + QSize(0, form->menuBar()->height()), "the main window");
    const double factor = ScreenFit::instance().factorOf(form.get());
    QCOMPARE(form->centralWidget()->size(), ScaledRect(QRect(QPoint(), client), factor).size());
    auto *title = form->findChild<QLabel *>(QStringLiteral("StaticText1"));
    QVERIFY(std::abs(QFontInfo(title->font()).pixelSize() - 19 * factor) <= 0.5);

    check(form2.get(), "the comparison window");
    smallerWhereNeeded(form2.get(), QSize(785, 740), "the comparison window");
    auto *beside = form2->findChild<TForm3 *>();
    QVERIFY(beside && beside->isVisible());
    check(beside, "the convergence window beside the comparison");
    delete beside;
    form2->hide();

    form->Zbieznoscmetod1Click();
    auto *convergence = form->findChild<TForm3 *>();
    QVERIFY(convergence && convergence->isVisible());
    check(convergence, "the convergence window");
    delete convergence;

    // The dialogs and a long message, checked while they are open.
    const auto whileOpen = [&](const std::function<void()> &open, const char *name) {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                seen = true;
                check(dialog, name);
                dialog->reject();
            }
        });
        open();
        if (!seen)
            faults << QStringLiteral("%1 did not open").arg(QString::fromUtf8(name));
    };
    whileOpen([this] { form->Wlasnystart1Click(); }, "Własny start");
    whileOpen([this] { form->Wlasnafunkcja1Click(); }, "Własna funkcja");
    whileOpen([this] { form->Pomoc1Click(); }, "Obrylan - Pomoc");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The projector mode has the windows to itself, and gives the fit back as it was.
void TestScreenFit::projectorModeGivesBackTheFit()
{
    const QRect fitted = form->geometry();
    const double factor = ScreenFit::instance().factorOf(form.get());
    projector()->setActive(true);
    QCOMPARE(ScreenFit::instance().factorOf(form.get()), 1.0);
    QTRY_COMPARE(form->size(), form->screen()->geometry().size());
    projector()->setActive(false);
    QTRY_COMPARE(form->geometry(), fitted);
    QCOMPARE(ScreenFit::instance().factorOf(form.get()), factor);
}

int main(int argc, char **argv)
{
    const NamedScreen screen(QStringLiteral("800x600"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
