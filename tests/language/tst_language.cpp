// SPDX-License-Identifier: GPL-3.0-or-later
// The language switched through the menu's keys: in English no text of the main window is
// Polish, and back in Polish every text is exactly what it was, the state and digits too.
#include "language/language.h"
#include "pierwszy/pierwszy.h"

#include "languagescan.h"
#include "pierwszy/formfixture.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace obrylan;

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowRoundTrip();
};

namespace {

// The key underlined in a caption ("&Język" → J), whatever the language.
int Mnemonic(const QString &caption)
{
    return QKeySequence::mnemonic(caption)[0].key();
}

// Chooses a language as a user does: Alt and the tools menu's key, the language submenu's
// key, the language's key.
void ChooseLanguage(QWidget *window, const char *languageItem)
{
    auto *tools = window->findChild<QMenu *>(QStringLiteral("Narzedzia1"));
    auto *languages = window->findChild<QMenu *>(QStringLiteral("Jezyk1"));
    auto *item = window->findChild<QAction *>(QString::fromLatin1(languageItem));
    QVERIFY(tools && languages && item);
    QTest::keyClick(window, Qt::Key(Mnemonic(tools->title())), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), tools);
    QTest::keyClick(tools, Qt::Key(Mnemonic(languages->title())));
    QTRY_COMPARE(QApplication::activePopupWidget(), languages);
    QTest::keyClick(languages, Qt::Key(Mnemonic(item->text())));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

} // namespace

void TestLanguage::mainWindowRoundTrip()
{
    FormFixture f;
    f.setUp();
    TForm1 &form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Metodapoowienia1Click();
    f.press(2);
    const QStringList polish = languagescan::VisibleTexts(&form);

    ChooseLanguage(&form, "English1");
    QCOMPARE(CurrentLanguage(), Language::English);
    const QStringList left = languagescan::PolishTexts(&form);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    QVERIFY(form.findChild<QAction *>(QStringLiteral("English1"))->isChecked());

    ChooseLanguage(&form, "Polski1");
    QCOMPARE(CurrentLanguage(), Language::Polish);
    QCOMPARE(languagescan::VisibleTexts(&form), polish);
    f.tearDown();
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
