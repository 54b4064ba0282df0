// SPDX-License-Identifier: GPL-3.0-or-later
// What the language tests of the comparison and the convergence windows share: a language for
// the length of a test.
#pragma once

#include "language/language.h"

#include <QCoreApplication>
#include <QObject>

namespace languagetest {

// The windows in `language` from here to the end of the test, and Polish again then, as the
// other tests expect; every window has written its texts anew before the test goes on.
class InLanguage
{
public:
    explicit InLanguage(obrylan::Language language) { Switch(language); }
    ~InLanguage() { Switch(obrylan::Language::Polish); }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

    static void Switch(obrylan::Language language)
    {
        obrylan::SetLanguage(language);
        // What the windows post in turn as they write their texts (their layouts' new sizes).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace languagetest
