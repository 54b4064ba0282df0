// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode on a 1280 x 800 screen: the factor of the main window's form, the
// other windows at the same factor within the screen, and the way back to the normal
// form, exact to the pixel and the font.
#include "app/messageseam.h"
#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "projector/formscale.h"
#include "projector/projector.h"
#include "projector/screenfit.h"
#include "languagetest.h"
#include "quietoffscreen.h"
#include "windowchecks.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace obrylan;

namespace {

// What the projector changes of a window: every widget's geometry, sizes and font.
struct Picture {
    struct Item {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum, maximum;
        QFont font;
    };
    QList<Item> items;
    double chartScale = 0.0;

    static Picture Of(QWidget *window)
    {
        Picture p;
        QList<QWidget *> widgets{window};
        widgets += window->findChildren<QWidget *>();
        for (QWidget *w : widgets)
            if (!w->objectName().startsWith(QLatin1String("qt_"))) // the toolkit's own parts
                p.items.append({w, w->geometry(), w->minimumSize(), w->maximumSize(), w->font()});
        if (auto *chart = window->findChild<ChartWidget *>())
            p.chartScale = chart->drawingScale();
        return p;
    }

    // The first difference of the widgets of `before`, or an empty text.
    static QString Difference(const Picture &before)
    {
        for (const Item &b : before.items) {
            QWidget *w = b.widget;
            if (!w)
                return QStringLiteral("a widget is gone");
            const QString name = w->objectName() + QLatin1Char(':') + w->metaObject()->className();
            if (w->geometry() != b.geometry || w->minimumSize() != b.minimum
                || w->maximumSize() != b.maximum)
                return name + QStringLiteral(": geometry or size limits differ");
            const QFont font = w->font();
            if (font != b.font || font.pixelSize() != b.font.pixelSize()
                || font.pointSizeF() != b.font.pointSizeF())
                return name
                       + QStringLiteral(": font %1, before %2").arg(font.toString(), b.font.toString());
        }
        if (auto *chart = before.items.front().widget->findChild<ChartWidget *>();
            chart && chart->drawingScale() != before.chartScale)
            return QStringLiteral("chart drawing scale %1").arg(chart->drawingScale());
        return {};
    }
};

// The convergence table's font as designed, outside the mode: where the screen does not hold
// the window, it is drawn smaller by the window's factor.
struct TableFont {
    QFont font;
    double factor = 1.0;

    static TableFont Of(const QWidget *window)
    {
        return {ConvergenceTable(window)->font(), ScreenFit::instance().factorOf(window)};
    }
    // The same face, and the same size as designed.
    bool sameDesign(const TableFont &other) const
    {
        QFont same = other.font;
        same.setPointSizeF(font.pointSizeF());
        return same == font
               && std::abs(font.pointSizeF() / factor - other.font.pointSizeF() / other.factor)
                      < 1e-9;
    }
    QString describe() const { return QStringLiteral("%1 at %2").arg(font.toString()).arg(factor); }
};

} // namespace

class TestProjector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scaledRectKeepsNeighboursTouching();
    void f11EntersAndEscLeavesExactly();
    void factorFillsTheScreen();
    void otherWindowsAtTheFactorWithinTheScreen();
    void fontSetWhileScaledIsKept();
    void convergenceTableFitsItsTexts_data();
    void convergenceTableFitsItsTexts();

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> form2;
    QList<MessageRequest> messages;
    Projector *projector() const { return ProjectorOf(form.get()); }
    QAction *toggle() const { return form->findChild<QAction *>(QStringLiteral("Trybrzutnika1")); }
};

void TestProjector::initTestCase()
{
    quiet::SilenceOffscreenNotes();
}

void TestProjector::init()
{
    form = std::make_unique<TForm1>();
    form2 = std::make_unique<TForm2>(form.get());
    form->SetComparisonWindow(form2.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestProjector::cleanup()
{
    SetMessageHandler({});
    form2.reset();
    form.reset();
}

void TestProjector::scaledRectKeepsNeighboursTouching()
{
    // Two fields side by side as in the results table, at a factor that rounds.
    const QRect left(104, 88, 73, 21), right(177, 88, 73, 21);
    for (const double factor : {1.0, 1.37, 1.5, 2.25}) {
        const QRect a = ScaledRect(left, factor), b = ScaledRect(right, factor);
        QCOMPARE(a.right() + 1, b.left());
        QVERIFY(std::abs(a.width() - 73 * factor) <= 1.0);
    }
    QCOMPARE(ScaledRect(left, 1.0), left);
}

// Through the real keys: F11 in the main window, Esc to leave; everything comes back.
void TestProjector::f11EntersAndEscLeavesExactly()
{
    form->Metodabisekcji1Click();
    form->Button2Click();
    const Picture before = Picture::Of(form.get());
    const QRect geometry = form->geometry();

    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(projector()->isActive());
    QVERIFY(toggle()->isChecked());
    QTRY_VERIFY(form->isFullScreen());
    QTRY_COMPARE(form->size(), form->screen()->geometry().size());
    QVERIFY(projector()->factor() != 1.0);
    QVERIFY(!Picture::Difference(before).isEmpty());
    QCOMPARE(form->chart()->drawingScale(), projector()->factor());

    // A step while scaled sets the residual's font anew: it is shown at the factor.
    form->Button2Click();
    QLineEdit *residual = form->findChild<QLineEdit *>(QStringLiteral("MaskEdit29"));
    QCOMPARE(QFontInfo(residual->font()).pixelSize(), std::lround(11 * projector()->factor()));

    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!projector()->isActive());
    QVERIFY(!toggle()->isChecked());
    QTRY_VERIFY(!form->isFullScreen());
    QTRY_COMPARE(form->geometry(), geometry);
    const QString difference = Picture::Difference(before);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // F11 again toggles back and forth; Esc outside the mode does nothing.
    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(projector()->isActive());
    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(!projector()->isActive());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!projector()->isActive());
    QTRY_COMPARE(form->geometry(), geometry);
}

// The form and its menu bar as one picture, as large as fits, centred.
void TestProjector::factorFillsTheScreen()
{
    // 1280 x 800, fewer logical pixels at a scale factor (there the form may even shrink).
    const QSize screen = form->screen()->geometry().size();
    projector()->setActive(true);
    QTRY_COMPARE(form->size(), screen);
    const double factor = projector()->factor();
    // Limited by the height; the menu bar does not grow quite in proportion, so the
    // picture's filling the height (below) is what tells the largest factor.
    QVERIFY(factor <= double(screen.width()) / 854);

    QWidget *client = form->centralWidget();
    QCOMPARE(client->width(), int(std::lround(854 * factor)));
    QCOMPARE(client->height(), int(std::lround(585 * factor)));
    const QRect picture = client->geometry().united(form->menuBar()->geometry());
    QVERIFY(picture.top() >= 0 && picture.bottom() < screen.height());
    QVERIFY(std::abs(picture.left() - (screen.width() - picture.right() - 1)) <= 1); // centred
    QVERIFY(picture.height() >= screen.height() - 2);                                // fills it
    // The chart fills the client's width and keeps its designed share of the height.
    QCOMPARE(form->chart()->geometry(), ScaledRect(QRect(0, 169, 854, 416), factor));
    auto *title = form->findChild<QLabel *>(QStringLiteral("StaticText1"));
    QCOMPARE(title->geometry(), ScaledRect(QRect(42, 8, 352, 26), factor));
    QVERIFY(std::abs(QFontInfo(title->font()).pixelSize() - 19 * factor) <= 0.5);
}

// The comparison window and a message box open at the factor where they fit, and
// within the screen where they would not; closing the mode gives them back as designed.
void TestProjector::otherWindowsAtTheFactorWithinTheScreen()
{
    const QRect designed = form2->geometry();
    projector()->setActive(true);
    QTRY_COMPARE(form->size(), form->screen()->geometry().size());

    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
    // 785 x 740 cannot grow by the main window's factor on 800 rows: it is capped.
    const double factor = projector()->factorOf(form2.get());
    QVERIFY(factor < projector()->factor());
    QVERIFY(WithinScreen(form2.get()));
    QCOMPARE(form2->size(), ScaledRect(QRect(QPoint(), designed.size()), factor).size());
    auto *button = form2->findChild<QPushButton *>(QStringLiteral("Button2"));
    QCOMPARE(button->geometry(), ScaledRect(QRect(152, 16, 153, 25), factor));

    // A message box: its text whole at the factor, no scroll bar. Read while it is open,
    // checked once it is closed, so that a failure cannot leave it waiting.
    bool seen = false, within = false;
    double boxFactor = 0.0;
    QSize need, shown;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("MessageBox") || !w->isVisible())
                continue;
            seen = true;
            within = WithinScreen(w);
            boxFactor = projector()->factorOf(w);
            if (auto *area = w->findChild<QScrollArea *>(QStringLiteral("MessageArea"))) {
                need = area->widget()->sizeHint();
                shown = area->viewport()->size();
            }
            static_cast<QDialog *>(w)->accept();
        }
    });
    form2->Button2Click(); // before a zero is chosen: "Wybierz zero!"
    QVERIFY(seen);
    QVERIFY(within);
    QCOMPARE(boxFactor, projector()->factor());
    QVERIFY2(need.width() <= shown.width() && need.height() <= shown.height(),
             qPrintable(QStringLiteral("text %1x%2 in %3x%4")
                            .arg(need.width())
                            .arg(need.height())
                            .arg(shown.width())
                            .arg(shown.height())));

    projector()->setActive(false);
    // As designed, or drawn smaller where the screen does not hold it (at a scale factor).
    if (ScreenFit::instance().factorOf(form2.get()) == 1.0)
        QCOMPARE(form2->geometry(), designed);
    else
        QVERIFY(WithinScreen(form2.get()));
    form2->hide();
}

// Fonts the window sets while scaled are its designed fonts from then on.
void TestProjector::fontSetWhileScaledIsKept()
{
    QLineEdit *field = form->findChild<QLineEdit *>(QStringLiteral("MaskEdit3"));
    projector()->setActive(true);
    QFont designed = field->font();
    designed.setPixelSize(20);
    field->setFont(designed);
    QCOMPARE(QFontInfo(field->font()).pixelSize(), std::lround(20 * projector()->factor()));
    projector()->setActive(false);
    // As designed from then on; drawn smaller where the screen does not hold the window.
    QCOMPARE(QFontInfo(field->font()).pixelSize(),
             std::lround(20 * ScreenFit::instance().factorOf(form.get())));
}

void TestProjector::convergenceTableFitsItsTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish") << int(Language::Polish);
    // Switched to in the mode, with the window open.
    QTest::newRow("English") << int(Language::English);
}

// The convergence window's table in and out of the mode: every heading and cell within its
// column, at the factor and at the normal size again; a window opened after the mode, or
// made in it, has the normal fonts outside it.
void TestProjector::convergenceTableFitsItsTexts()
{
    QFETCH(int, language);
    const languagetest::InLanguage polishAtTheEnd{Language::Polish};
    const auto open = [this]() -> TForm3 * {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        auto *convergence = form->findChild<TForm3 *>();
        return convergence && convergence->isVisible() ? convergence : nullptr;
    };
    const auto fits = [](const TForm3 *window, const char *when) {
        const QString beyond = TextBeyondItsCell(ConvergenceTable(window));
        return beyond.isEmpty() ? QString() : QString::fromUtf8(when) + QStringLiteral(": ") + beyond;
    };
    TForm3 *convergence = open();
    QVERIFY(convergence);
    const TableFont normal = TableFont::Of(convergence);
    QString fault = fits(convergence, "before the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(projector()->isActive());
    QTRY_COMPARE(form->size(), form->screen()->geometry().size());
    QVERIFY(projector()->factorOf(convergence) != 1.0);
    QVERIFY(ConvergenceTable(convergence)->font() != normal.font);
    fault = fits(convergence, "in the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (language != int(Language::Polish)) {
        languagetest::InLanguage::Switch(Language(language));
        QCOMPARE(form->findChild<QAction *>(QStringLiteral("Wyjsciezrzutnika1"))->text(),
                 QStringLiteral("Leave projector mode"));
        fault = fits(convergence, "in the mode, in the new language");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // One made while the mode is on.
    delete convergence;
    convergence = open();
    QVERIFY(convergence);
    fault = fits(convergence, "made in the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(!projector()->isActive());
    QVERIFY2(TableFont::Of(convergence).sameDesign(normal),
             qPrintable(TableFont::Of(convergence).describe() + " vs " + normal.describe()));
    fault = fits(convergence, "after the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    delete convergence;
    convergence = open();
    QVERIFY(convergence);
    QVERIFY2(TableFont::Of(convergence).sameDesign(normal),
             qPrintable(TableFont::Of(convergence).describe() + " vs " + normal.describe()));
    fault = fits(convergence, "opened after the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    delete convergence;

    // Beside the comparison window: made in the mode, shown again after it.
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
    for (const char *button : {"Button1", "Button2"}) // "Następne zero", "Następny krok"
        QTest::keyClick(form2.get(),
                        QKeySequence::mnemonic(form2->findChild<QPushButton *>(button)->text())[0].key(),
                        Qt::AltModifier);
    QTest::keyClick(form2.get(), Qt::Key_L, Qt::ControlModifier);
    convergence = form2->findChild<TForm3 *>();
    QVERIFY(convergence && convergence->isVisible());
    const TableFont beside = TableFont::Of(convergence);
    delete convergence;
    form2->hide();
    projector()->setActive(true);
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
    QTest::keyClick(form2.get(), Qt::Key_L, Qt::ControlModifier);
    convergence = form2->findChild<TForm3 *>();
    QVERIFY(convergence && convergence->isVisible());
    fault = fits(convergence, "beside the comparison in the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    form2->hide();
    projector()->setActive(false);
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
    QTest::keyClick(form2.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(convergence->isVisible());
    QVERIFY2(TableFont::Of(convergence).sameDesign(beside),
             qPrintable(TableFont::Of(convergence).describe() + " vs " + beside.describe()));
    fault = fits(convergence, "beside the comparison after the mode");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    form2->hide();
}

// The offscreen platform on a projector's screen, 1280 x 800 unless OBRYLAN_TEST_SCREEN names
// another ("1920x1080").
int main(int argc, char **argv)
{
    const NamedScreen screen(QStringLiteral("1280x800"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TestProjector test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projector.moc"
