// SPDX-License-Identifier: GPL-3.0-or-later
// What the language tests of the comparison and the convergence windows share: a language for
// the length of a test, and what counts as still Polish in English: the scan's texts, less
// those whose Polish comes from another room's texts the catalogue has no English for yet (the
// build's translation check answers for those).
#pragma once

#include "app/modeltext.h"
#include "language/language.h"
#include "numeric/methods.h"
#include "numeric/steps.h"

#include "languagescan.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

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
        // The windows are told by posted events; what they post in turn (their layouts' new
        // sizes) follows.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

// The numerical model's texts a window shows: the methods' names and why a step cannot be taken.
inline std::vector<const char *> ModelTexts()
{
    std::vector<const char *> texts;
    for (const obrylan::MethodRecord &method : obrylan::Methods)
        texts.insert(texts.end(), {method.name, method.inSentence, method.column});
    for (int stop = int(obrylan::StepStop::EqualValues);
         stop <= int(obrylan::StepStop::NoDerivative); ++stop)
        texts.push_back(obrylan::StopReasonText(obrylan::StepStop(stop)));
    return texts;
}

// Whether `text` is Polish once the model's texts without an English translation are taken out.
inline bool PolishBesidesModel(QString text)
{
    for (const char *model : ModelTexts())
        if (obrylan::ModelText(model) == QString::fromUtf8(model))
            text.remove(QString::fromUtf8(model));
    return languagescan::HasPolishLetters(text);
}

// PolishTexts(window), less the texts Polish only through the model's untranslated texts, and
// less the items named in `shared` (made by a room other windows share) that `fresh`, the same
// window made in this language, shows in Polish too.
inline QStringList PolishLeft(const QObject *window, const QObject *fresh = nullptr,
                              const QStringList &shared = {})
{
    const QStringList freshPolish = fresh ? languagescan::PolishTexts(fresh) : QStringList();
    QStringList left;
    for (const QString &entry : languagescan::PolishTexts(window)) {
        if (!PolishBesidesModel(entry.section(QStringLiteral(": "), 1)))
            continue;
        const bool sharedItem = std::any_of(shared.begin(), shared.end(), [&](const QString &name) {
            return entry.startsWith(QStringLiteral("QAction(%1).").arg(name));
        });
        if (sharedItem && freshPolish.contains(entry))
            continue;
        left << entry;
    }
    return left;
}

} // namespace languagetest
