// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: Polish (the texts as the code writes them) or English (the
// embedded catalogue), chosen on the command line or from "Narzędzia" → "Język", switched in
// place: every open window gets QEvent::LanguageChange and writes its texts again.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace obrylan {

enum class Language { Polish, English };

// "pl" or "en", as --language takes them.
std::optional<Language> LanguageNamed(std::string_view code);

// Installs the program's catalogue and Qt's own (qtbase_pl or qtbase_en, the standard
// buttons and dialogs) for the language; every window has written its texts anew when it
// returns. Before the application object exists, only keeps
// the choice, which SetUpApplication then installs.
void SetLanguage(Language language);
Language CurrentLanguage();

// A text in the language, also before the application object exists (the command line's
// messages): the catalogue is read directly, not through the application.
QString TranslatedText(Language language, const char *context, const char *text);

} // namespace obrylan
