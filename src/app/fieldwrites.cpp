// SPDX-License-Identifier: GPL-3.0-or-later
// Texts written to the windows' result fields, set only when they change.
#include "fieldwrites.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace obrylan {

namespace {

// Outside a batch a text goes straight to its line edit; inside one it is parked in a shared list
// with one entry per field, and reads consult that list first. Batches nest through a depth
// counter, and the end of the outermost one sets the parked texts in the order their fields were
// first written.
struct HeldWrite {
    QPointer<QLineEdit> field;
    QString text;
};

// The writes of the open batches (the outermost one sets them), or none.
int BatchDepth = 0;
std::vector<HeldWrite> &Held()
{
    static std::vector<HeldWrite> writes;
    return writes;
}

HeldWrite *HeldFor(const QLineEdit *field)
{
    std::vector<HeldWrite> &writes = Held();
    const auto it = std::find_if(writes.begin(), writes.end(),
                                 [field](const HeldWrite &w) { return w.field == field; });
    return it == writes.end() ? nullptr : &*it;
}

void Apply(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace

void SetFieldText(QLineEdit *field, const QString &text)
{
    if (BatchDepth == 0) {
        Apply(field, text);
        return;
    }
    if (HeldWrite *held = HeldFor(field))
        held->text = text;
    else
        Held().push_back({field, text});
}

QString FieldText(const QLineEdit *field)
{
    if (const HeldWrite *held = BatchDepth > 0 ? HeldFor(field) : nullptr)
        return held->text;
    return field->text();
}

FieldBatch::FieldBatch()
{
    ++BatchDepth;
}

FieldBatch::~FieldBatch()
{
    if (--BatchDepth > 0)
        return;
    // The list is emptied before any text is set: setText emits textChanged, and a slot that opens
    // a batch of its own must not alter the vector being walked.
    std::vector<HeldWrite> writes = std::move(Held());
    Held().clear();
    for (const HeldWrite &w : writes)
        if (w.field)
            Apply(w.field, w.text);
}

} // namespace obrylan
