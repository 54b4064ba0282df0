// SPDX-License-Identifier: GPL-3.0-or-later
// What a window says, as the language tests read it: every text a user can see or hear in a
// window and everything in it (string properties, actions and menus, the items and headings
// of tables, lists and lists to choose from), and which of them are still Polish.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMetaProperty>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace languagescan {

inline bool HasPolishLetters(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return text.contains(letters);
}

namespace detail {

// Properties that hold no text meant for the user.
inline bool Ignored(const char *name)
{
    static const QSet<QByteArray> names = {"objectName",   "styleSheet",  "windowFilePath",
                                           "inputMask",    "displayText", "windowIconText",
                                           "selectedText", "html",        "documentTitle",
                                           "iconText"};
    return names.contains(QByteArray(name));
}

inline QString Where(const QObject *object)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(object->metaObject()->className()),
                                        object->objectName());
}

inline void ModelTexts(const QAbstractItemModel *model, const QString &where, QStringList &out)
{
    if (!model)
        return;
    const auto add = [&](const QVariant &value, const QString &at) {
        const QString text = value.toString();
        if (!text.isEmpty())
            out << QStringLiteral("%1 %2: %3").arg(where, at, text);
    };
    for (int column = 0; column < model->columnCount(); ++column) {
        add(model->headerData(column, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("heading"));
        add(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole),
            QStringLiteral("heading tip"));
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        add(model->headerData(row, Qt::Vertical, Qt::DisplayRole), QStringLiteral("row heading"));
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            add(index.data(Qt::DisplayRole), QStringLiteral("item"));
            add(index.data(Qt::ToolTipRole), QStringLiteral("item tip"));
            add(index.data(Qt::AccessibleTextRole), QStringLiteral("item name"));
        }
    }
}

inline void ObjectTexts(const QObject *object, QStringList &out)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.typeId() != QMetaType::QString || !property.isReadable()
            || Ignored(property.name()))
            continue;
        const QString text = property.read(object).toString();
        if (!text.isEmpty())
            out << QStringLiteral("%1.%2: %3")
                       .arg(Where(object), QString::fromLatin1(property.name()), text);
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(object))
        ModelTexts(view->model(), Where(object), out);
    else if (const auto *box = qobject_cast<const QComboBox *>(object))
        ModelTexts(box->model(), Where(object), out);
}

} // namespace detail

// Every text of the window and of everything in it (its menus, actions and dialogs among its
// children), sorted: two snapshots compare as wholes.
inline QStringList VisibleTexts(const QObject *root)
{
    QStringList out;
    detail::ObjectTexts(root, out);
    QSet<const QObject *> seen{root};
    for (const QObject *child : root->findChildren<QObject *>()) {
        if (seen.contains(child))
            continue;
        seen.insert(child);
        detail::ObjectTexts(child, out);
    }
    // Actions a widget holds without owning them (a shared action, a menu's).
    for (const QWidget *widget : root->findChildren<QWidget *>())
        for (const QAction *action : widget->actions())
            if (!seen.contains(action)) {
                seen.insert(action);
                detail::ObjectTexts(action, out);
            }
    std::sort(out.begin(), out.end());
    return out;
}

// The texts of the window that are still Polish.
inline QStringList PolishTexts(const QObject *root)
{
    QStringList polish;
    for (const QString &text : VisibleTexts(root))
        if (HasPolishLetters(text.section(QStringLiteral(": "), 1)))
            polish << text;
    return polish;
}

} // namespace languagescan
