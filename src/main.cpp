// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up only: the command line, the application object, the two windows and the event
// loop. No program logic here.
#include "drugi/drugi.h"
#include "app/application.h"
#include "app/messageseam.h"
#include "app/startup.h"
#include "pierwszy/pierwszy.h"
#include "version.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <exception>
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

constexpr const char *HelpText =
    "Użycie: obrylan [OPCJA-QT...]\n"
    "Ilustracja metod iteracyjnych: metoda połowienia, metoda siecznych i metoda Newtona\n"
    "krok po kroku na wykresach jednego wielomianu stopnia 8.\n"
    "\n"
    "  -h, --help     wypisuje tę pomoc i kończy pracę\n"
    "      --version  wypisuje wersję programu i kończy pracę\n"
    "\n"
    "Przyjmowane są też opcje biblioteki Qt, np. -platform NAZWA, -style NAZWA,\n"
    "-display EKRAN, -geometry GEOMETRIA, -reverse.\n"
    "Więcej: man obrylan\n";

constexpr const char *VersionText =
    "obrylan " OBRYLAN_VERSION "\n"
    "Licencja GPL-3.0-or-later: GNU General Public License, wersja 3 lub późniejsza.\n";

// What the command line asks of the windows once they start.
struct StartOptions
{
};

// Go on and start the windows.
constexpr int Continue = -1;

int PrintAndEnd(const char *text)
{
    return obrylan::WriteStandardOutput(text) ? 0 : 1;
}

// The program's own options: each one either ends the program with its status or sets what
// the windows start with and returns Continue. Also listed in HelpText and the manual page.
struct OwnOption
{
    std::string_view name;
    std::string_view shortName;
    int (*apply)(StartOptions &options);
};
constexpr std::array<OwnOption, 2> OwnOptions = {{
    {"--help", "-h", [](StartOptions &) { return PrintAndEnd(HelpText); }},
    {"--version", "", [](StartOptions &) { return PrintAndEnd(VersionText); }},
}};

const OwnOption *FindOwnOption(std::string_view arg)
{
    for (const OwnOption &option : OwnOptions)
        if (arg == option.name || (!option.shortName.empty() && arg == option.shortName))
            return &option;
    return nullptr;
}

// Reads the command line before any window system is needed. Returns the exit status when
// the program must end here, or Continue to go on and start the windows.
int ParseCommandLine(int argc, char *argv[], StartOptions &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const OwnOption *own = FindOwnOption(arg)) {
            if (const int status = own->apply(options); status != Continue)
                return status;
            continue;
        }
        std::string_view option = arg;
        if (option.starts_with("--"))
            option.remove_prefix(1);
        if (Contains(QtOptionsWithValue, option)) {
            if (i + 1 >= argc) {
                std::fprintf(stderr,
                             "obrylan: opcja „%s” wymaga wartości; zobacz „obrylan --help”.\n",
                             argv[i]);
                return 2;
            }
            ++i;
            continue;
        }
        if (Contains(QtFlags, option) || StartsWithAny(QtOptionsWithInlineValue, option))
            continue;
        if (arg.starts_with("-"))
            std::fprintf(stderr, "obrylan: nieznana opcja „%s”; zobacz „obrylan --help”.\n", argv[i]);
        else
            std::fprintf(stderr, "obrylan: nieoczekiwany argument „%s”; zobacz „obrylan --help”.\n",
                         argv[i]);
        return 2;
    }
    return Continue;
}

} // namespace

int main(int argc, char *argv[])
{
    obrylan::OpenStandardDescriptors();
    StartOptions options;
    if (const int status = ParseCommandLine(argc, argv, options); status != Continue)
        return status;

    // Without a window system: one line and status 1, not Qt's abort.
    obrylan::WindowSystemGuard guard(argc, argv);
    QApplication application(argc, argv);
    guard.release();
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));
    QApplication::setApplicationVersion(QStringLiteral(OBRYLAN_VERSION));

    try {
        TForm1 Form1;
        // Hidden until "Porównanie metod" shows it; lives as long as the main window.
        TForm2 Form2(&Form1);
        Form1.SetComparisonWindow(&Form2);
        Form1.show();
        application.exec();
    } catch (const std::exception &error) {
        // The one place where an escaped error is shown; the program still ends normally.
        obrylan::ShowMessage(nullptr, QStringLiteral("Obrylan"),
                             QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
