// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up only: the command line, the application object, the two windows and the event
// loop. No program logic here.
#include "drugi/drugi.h"
#include "app/application.h"
#include "app/currentfunction.h"
#include "app/messageseam.h"
#include "app/startup.h"
#include "language/language.h"
#include "pierwszy/pierwszy.h"
#include "projector/projector.h"
#include "version.h"

#include <QApplication>
#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Qt's own options (QGuiApplication, QApplication, the xcb platform), which the
// application object takes out of argv; Qt accepts each with one dash or two.
constexpr std::array<std::string_view, 15> QtOptionsWithValue = {
    "-platform",        "-platformpluginpath",
    "-platformtheme",   "-plugin",
    "-qwindowgeometry", "-geometry",
    "-qwindowtitle",    "-title",
    "-qwindowicon",     "-icon",
    "-display",         "-name",
    "-style",           "-stylesheet",
    "-session"};
constexpr std::array<std::string_view, 6> QtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                     "-dograb",  "-sync",        "-testability"};
// Given as -option=value.
constexpr std::array<std::string_view, 3> QtOptionsWithInlineValue = {"-style=", "-stylesheet=",
                                                                      "-qmljsdebugger="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N> &list, std::string_view arg)
{
    for (const std::string_view item : list)
        if (item == arg)
            return true;
    return false;
}

template <std::size_t N>
bool StartsWithAny(const std::array<std::string_view, N> &list, std::string_view arg)
{
    for (const std::string_view item : list)
        if (arg.starts_with(item))
            return true;
    return false;
}

constexpr const char *HelpText = QT_TRANSLATE_NOOP(
    "main", "Użycie: obrylan [--function TEKST [--interval A,B]] [--projector] [--language pl|en]\n"
            "               [OPCJA-QT...]\n"
            "Ilustracja metod iteracyjnych: metoda połowienia, metoda siecznych i metoda Newtona\n"
            "krok po kroku na wykresach jednego wielomianu stopnia 8.\n"
            "\n"
            "  -h, --help     wypisuje tę pomoc i kończy pracę\n"
            "      --version  wypisuje wersję programu i kończy pracę\n"
            "      --projector\n"
            "                 tryb rzutnika (F11): okno na cały ekran, wszystko powiększone\n"
            "      --function TEKST\n"
            "                 zaczyna od własnej funkcji f(x), np. --function \"x^2 - 2\"\n"
            "      --interval A,B\n"
            "                 przedział własnej funkcji (domyślnie -10,10)\n"
            "      --language pl|en\n"
            "                 język okien: polski (domyślnie) lub angielski\n"
            "\n"
            "Przyjmowane są też opcje biblioteki Qt, np. -platform NAZWA, -style NAZWA,\n"
            "-display EKRAN, -geometry GEOMETRIA, -reverse.\n"
            "Więcej: man obrylan\n");

constexpr const char *VersionLicence = QT_TRANSLATE_NOOP(
    "main", "Licencja GPL-3.0-or-later: GNU General Public License, wersja 3 lub późniejsza.\n");

// A message of the command line in the language chosen by --language (read first of all).
std::string Said(const char *text)
{
    return obrylan::TranslatedText(obrylan::CurrentLanguage(), "main", text).toStdString();
}

// Writes one message line to standard error; %1 stands for the argument (never a format
// string from the catalogue).
void Complain(const char *text, const char *argument = "")
{
    const QString line = obrylan::TranslatedText(obrylan::CurrentLanguage(), "main", text);
    std::fputs((line.contains(QLatin1String("%1")) ? line.arg(QString::fromLocal8Bit(argument)) : line)
                   .toStdString()
                   .c_str(),
               stderr);
}

// --language is read before anything else, so that every message is in its language.
// Returns false when its value names no language (said on standard error).
bool ChooseLanguage(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--language" && i + 1 < argc) {
            const std::optional<obrylan::Language> language = obrylan::LanguageNamed(argv[i + 1]);
            if (!language) {
                Complain(QT_TRANSLATE_NOOP("main",
                                           "obrylan: nieznany język „%1”; do wyboru: pl, en; zobacz "
                                           "„obrylan --help”.\n"),
                         argv[i + 1]);
                return false;
            }
            obrylan::SetLanguage(*language);
        }
    return true;
}

// --projector: the windows open in the projector mode.
bool ProjectorMode = false;
// --function and --interval: the function the windows start with.
const char *FunctionText = nullptr;
const char *IntervalText = nullptr;
std::optional<obrylan::OwnProblem> StartFunction;

// Reads the command line before any window system is needed. Returns the exit status when
// the program must end here, or -1 to go on and start the windows.
int ParseCommandLine(int argc, char *argv[])
{
    if (!ChooseLanguage(argc, argv))
        return 2;
    const char *const NeedsValue =
        QT_TRANSLATE_NOOP("main", "obrylan: opcja „%1” wymaga wartości; zobacz „obrylan --help”.\n");
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return obrylan::WriteStandardOutput(Said(HelpText)) ? 0 : 1;
        if (arg == "--projector") {
            ProjectorMode = true;
            continue;
        }
        if (arg == "--version")
            return obrylan::WriteStandardOutput("obrylan " OBRYLAN_VERSION "\n" + Said(VersionLicence))
                       ? 0
                       : 1;
        if (arg == "--function" || arg == "--interval" || arg == "--language") {
            if (i + 1 >= argc) {
                Complain(NeedsValue, argv[i]);
                return 2;
            }
            ++i;
            if (arg != "--language")
                (arg == "--function" ? FunctionText : IntervalText) = argv[i];
            continue;
        }
        std::string_view option = arg;
        if (option.starts_with("--"))
            option.remove_prefix(1);
        if (Contains(QtOptionsWithValue, option)) {
            if (i + 1 >= argc) {
                Complain(NeedsValue, argv[i]);
                return 2;
            }
            ++i;
            continue;
        }
        if (Contains(QtFlags, option) || StartsWithAny(QtOptionsWithInlineValue, option))
            continue;
        if (arg.starts_with("-"))
            Complain(QT_TRANSLATE_NOOP("main",
                                       "obrylan: nieznana opcja „%1”; zobacz „obrylan --help”.\n"),
                     argv[i]);
        else
            Complain(QT_TRANSLATE_NOOP(
                         "main", "obrylan: nieoczekiwany argument „%1”; zobacz „obrylan --help”.\n"),
                     argv[i]);
        return 2;
    }
    if (IntervalText && !FunctionText) {
        Complain(QT_TRANSLATE_NOOP(
            "main", "obrylan: opcja „--interval” bez „--function”; zobacz „obrylan --help”.\n"));
        return 2;
    }
    if (FunctionText) {
        obrylan::CommandLineFunction read =
            obrylan::FunctionFromCommandLine(FunctionText, IntervalText ? IntervalText : "");
        if (!read.own) {
            // The model's template in the language chosen, filled as the model fills it.
            std::string why = obrylan::FillTemplate(
                obrylan::TranslatedText(obrylan::CurrentLanguage(), "model", read.error.pattern)
                    .toStdString(),
                read.error.arguments);
            if (!why.empty() && why.back() == '.')
                why.pop_back();
            Complain(QT_TRANSLATE_NOOP("main", "obrylan: --function: %1; zobacz „obrylan --help”.\n"),
                     why.c_str());
            return 2;
        }
        StartFunction = std::move(read.own);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    obrylan::OpenStandardDescriptors();
    if (const int status = ParseCommandLine(argc, argv); status >= 0)
        return status;

    // A scale no window can be drawn at: one line and status 1, not a window never shown.
    if (const std::string scale = obrylan::ScaleFactorFailure(std::getenv("QT_SCALE_FACTOR"));
        !scale.empty()) {
        std::fprintf(stderr, "%s\n", scale.c_str());
        return 1;
    }
    // Without a window system: one line and status 1, not Qt's abort.
    obrylan::WindowSystemGuard guard(argc, argv);
    QApplication application(argc, argv);
    if (!guard.release())
        return 1;
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));
    QApplication::setApplicationVersion(QStringLiteral(OBRYLAN_VERSION));

    if (StartFunction)
        obrylan::CurrentFunction::instance().setOwn(std::move(*StartFunction));
    try {
        TForm1 Form1;
        // Built when "Porównanie metod" first shows it, not before the first paint; lives as
        // long as the main window.
        std::unique_ptr<TForm2> Form2;
        Form1.SetComparisonWindowMaker([&Form1, &Form2] {
            Form2 = std::make_unique<TForm2>(&Form1);
            return Form2.get();
        });
        if (ProjectorMode)
            obrylan::EnterProjectorMode(&Form1);
        Form1.show();
        application.exec();
    } catch (const std::exception &error) {
        // The one place where an escaped error is shown; the program still ends normally.
        obrylan::ShowMessage(nullptr, QStringLiteral("Obrylan"),
                             QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
