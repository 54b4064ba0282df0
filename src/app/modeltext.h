// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the plain C++ rooms (the numerical model and the function of one's own mark theirs
// with OBRYLAN_TR_NOOP("model", ...)) as the windows show it: in the language of the windows.
#pragma once

#include "numeric/translatable.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace obrylan {

inline QString ModelText(const char *text)
{
    return QCoreApplication::translate("model", text);
}

inline QString ModelText(const std::string &text)
{
    return ModelText(text.c_str());
}

// A template the model fills (a parser's message, a search's sentence): the template is
// translated first, then filled with the model's own arguments in the model's own way.
inline QString ModelText(const TemplateText &text)
{
    return QString::fromStdString(FillTemplate(ModelText(text.pattern).toStdString(), text.arguments));
}

} // namespace obrylan
