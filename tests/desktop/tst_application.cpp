// SPDX-License-Identifier: GPL-3.0-or-later
// The application's desktop set-up: icon sizes, translations and desktop file name, what a
// closed window gives back; the version the build names in the information text.
#include "app/application.h"
#include "pierwszy/texts.h"
#include "version.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// The program's set-up as main() does it, in a process whose locale is not Polish.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale::system().language() != QLocale::Polish,
                 "run this test with a non-Polish locale (LC_ALL=C.UTF-8)");
        obrylan::SetUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    }

    void standardButtonsArePolish_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << QMessageBox::Ok << QStringLiteral("OK");
        QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Anuluj");
    }

    // The exit question and the message boxes of the seam use these two buttons.
    void standardButtonsArePolish()
    {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(QString, text);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(button)->text(), text);

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::StandardButton(int(button)))->text(), text);
    }

    void numbersKeepTheUsersLocale()
    {
        // Only Qt's texts are Polish; the decimal separator stays the user's.
        QCOMPARE(QLocale().decimalPoint(), QLocale::system().decimalPoint());
    }

    // Given once the first window has painted, not before: start-up does not wait for it.
    void windowIconHasEverySize()
    {
        QWidget window;
        window.resize(64, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QIcon icon = QApplication::windowIcon();
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            // At the device's own ratio the pixmap would be larger: ask for this size.
            const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
            QVERIFY2(!pixmap.isNull(), qPrintable(QString::number(size)));
            QCOMPARE(pixmap.size(), QSize(size, size));
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.obrylan.Obrylan"));
    }

    // A window kept hidden gives back the picture it holds of itself a moment after it closes,
    // and is whole again when shown: every pixel as before.
    void hiddenWindowIsWholeWhenShownAgain()
    {
        QWidget kept(nullptr, Qt::Window);
        kept.resize(240, 160);
        auto *layout = new QVBoxLayout(&kept);
        layout->addWidget(new QLabel(QStringLiteral("Zbieżność metod"), &kept));
        layout->addWidget(new QPushButton(QStringLiteral("Zamknij"), &kept));
        layout->addWidget(new QLineEdit(QStringLiteral("-1.25"), &kept));
        const auto onScreen = [&kept] { return kept.screen()->grabWindow(kept.winId()).toImage(); };
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        QTRY_VERIFY(!onScreen().isNull() && onScreen().size() == kept.size());
        QTest::qWait(50);
        const QImage before = onScreen();
        kept.hide();
        QTRY_COMPARE(kept.backingStore()->size(), QSize(1, 1));
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        QTRY_COMPARE(onScreen(), before);
    }

    // While a dialog made anew is open the pixmap cache takes nothing new (what it would keep
    // of it would never be asked for again); once the dialog is gone, however it went, the
    // cache takes again, and a dialog shown a second time keeps it on.
    void pixmapCacheTakesAgainAfterANewDialog()
    {
        const int limit = QPixmapCache::cacheLimit();
        QVERIFY(limit > 0);
        QDialog dialog;
        int limitWhileOpen = -1;
        const auto closeAtOnce = [&] {
            QTimer::singleShot(0, &dialog, [&] {
                limitWhileOpen = QPixmapCache::cacheLimit();
                dialog.reject();
            });
        };
        closeAtOnce();
        dialog.exec();
        QCOMPARE(limitWhileOpen, 0);
        QCOMPARE(QPixmapCache::cacheLimit(), limit);
        closeAtOnce();
        dialog.exec();
        QCOMPARE(limitWhileOpen, limit);

        auto *gone = new QDialog;
        gone->setModal(true);
        gone->show();
        QCOMPARE(QPixmapCache::cacheLimit(), 0);
        delete gone;
        QCOMPARE(QPixmapCache::cacheLimit(), limit);
    }

    // "O programie ..." names the same version as obrylan --version.
    void aboutTextNamesTheVersion()
    {
        const QStringList lines = QString::fromUtf8(obrylan::AboutText).split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines[1], QStringLiteral("Wersja " OBRYLAN_VERSION));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
