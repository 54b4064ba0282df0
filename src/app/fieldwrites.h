// SPDX-License-Identifier: GPL-3.0-or-later
// Texts written to the windows' result fields: a field is set, and repainted, only when its
// text changes.
#pragma once

#include <QString>

class QLineEdit;

namespace obrylan {

// Sets the field's text unless it shows that text already (a line edit repaints on every
// setText, even of the same text).
void SetFieldText(QLineEdit *field, const QString &text);
// The field's text, as the writes so far (held ones too) leave it.
QString FieldText(const QLineEdit *field);

// While one lives, SetFieldText only notes each field's latest text; at its end each field
// whose final text differs from the one shown is set. A replay that empties a table and
// fills it again repaints only the fields that come out different.
class FieldBatch
{
public:
    FieldBatch();
    ~FieldBatch();
    FieldBatch(const FieldBatch &) = delete;
    FieldBatch &operator=(const FieldBatch &) = delete;
};

} // namespace obrylan
