// SPDX-License-Identifier: GPL-3.0-or-later
// The two languages' catalogues, loaded once each, and the switch between them.
#include "language/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace obrylan {

namespace {

Language Current = Language::Polish;

// The program's English catalogue: embedded, so it is always there.
QTranslator &ProgramEnglish()
{
    static QTranslator *translator = [] {
        auto *loaded = new QTranslator;
        if (!loaded->load(QStringLiteral(":/i18n/obrylan_en.qm")))
            qFatal("Obrylan: the embedded English catalogue cannot be read");
        return loaded;
    }();
    return *translator;
}

// Qt's own texts ("OK", "Anuluj", the file dialog) in the language, from the system's
// catalogues; without them Qt's dialogs stay in Qt's English, said once on standard error.
QTranslator *QtCatalogue(Language language)
{
    static QTranslator *catalogues[2] = {nullptr, nullptr};
    QTranslator *&catalogue = catalogues[language == Language::English ? 1 : 0];
    if (!catalogue) {
        catalogue = new QTranslator;
        const QString name = language == Language::English ? QStringLiteral("qtbase_en")
                                                           : QStringLiteral("qtbase_pl");
        const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!catalogue->load(name, directory))
            qWarning("Obrylan: %s.qm not found in %s; Qt's dialogs stay untranslated",
                     qPrintable(name), qPrintable(directory));
    }
    return catalogue->isEmpty() ? nullptr : catalogue;
}

} // namespace

std::optional<Language> LanguageNamed(std::string_view code)
{
    if (code == "pl")
        return Language::Polish;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

void SetLanguage(Language language)
{
    // A translator installed twice would be asked twice; each is installed at most once.
    static QTranslator *installedQt = nullptr;
    static bool programInstalled = false;
    Current = language;
    // Before the application object exists only the choice is kept (the command line's
    // messages read it); SetUpApplication installs the catalogues.
    if (!QCoreApplication::instance())
        return;
    QTranslator *qt = QtCatalogue(language);
    if (installedQt != qt) {
        if (installedQt)
            QCoreApplication::removeTranslator(installedQt);
        if (qt)
            QCoreApplication::installTranslator(qt);
        installedQt = qt;
    }
    const bool program = language == Language::English;
    if (programInstalled != program) {
        if (program)
            QCoreApplication::installTranslator(&ProgramEnglish());
        else
            QCoreApplication::removeTranslator(&ProgramEnglish());
        programInstalled = program;
    }
    // Qt posts the change to every widget; they are told now, so that whoever chose the
    // language goes on with every window written in it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage()
{
    return Current;
}

QString TranslatedText(Language language, const char *context, const char *text)
{
    if (language == Language::English) {
        const QString translated = ProgramEnglish().translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace obrylan
