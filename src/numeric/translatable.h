// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the plain C++ rooms for the translators without needing Qt: at run time it
// is the Polish text itself, which the windows look up in CONTEXT of the English catalogue
// (QCoreApplication::translate(CONTEXT, text)); lupdate reads it as QT_TRANSLATE_NOOP.
#pragma once

#define OBRYLAN_TR_NOOP(context, text) text
