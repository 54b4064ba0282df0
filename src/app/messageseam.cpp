// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program shows a message box, and the seam through which tests answer it.
#include "messageseam.h"

#include "keyboardaccess.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace obrylan {

namespace {

MessageHandler &CurrentHandler()
{
    static MessageHandler handler;
    return handler;
}

const QString BoxName = QStringLiteral("MessageBox");

// A screen reader announces a box as an alert, reading its text as it appears, as it does
// for QMessageBox.
QAccessibleInterface *AlertFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->objectName() == BoxName)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

QRect AvailableFor(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The window manager's frame around a window, as it framed the parent; none is known
// before the first window is shown.
QSize FrameOf(const QWidget *parent)
{
    if (!parent || !parent->window()->isVisible())
        return {};
    const QWidget *window = parent->window();
    return window->frameGeometry().size() - window->size();
}

// Sizes the text's area for the longest line and all lines of the text; where the screen
// is smaller, the text scrolls. QMessageBox instead caps its width (500 px on X11) and
// wraps every longer line again, which breaks the texts' own lines.
void SizeTextArea(QDialog &box, QScrollArea &area, const QLabel &label, const QWidget &buttons,
                  const QWidget *parent)
{
    const QRect available = AvailableFor(parent);
    const QSize frame = FrameOf(parent);
    const QMargins margins = box.layout()->contentsMargins();
    const int room = available.width() - frame.width() - margins.left() - margins.right();
    const int height = available.height() - frame.height() - margins.top() - margins.bottom()
                       - box.layout()->spacing() - buttons.sizeHint().height();

    QSize need = label.sizeHint();
    // The caption must stay readable in the title bar beside the window manager's icon
    // and buttons (QMessageBox's 50 px leave a short caption such as "Błąd" cut off).
    need.setWidth(std::max(need.width(), box.fontMetrics().horizontalAdvance(box.windowTitle())
                                             + 120 - margins.left() - margins.right()));
    const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    const bool across = need.width() > room;
    const bool down = need.height() + (across ? bar : 0) > height;
    if (across)
        need.rheight() += bar;
    if (down)
        need.rwidth() += bar;
    area.setFixedSize(std::min(need.width(), std::max(room, 1)),
                      std::min(need.height(), std::max(height, 1)));
    // Only a text that scrolls needs the keyboard: the arrow keys then move it.
    area.setFocusPolicy(across || down ? Qt::StrongFocus : Qt::NoFocus);
}

MessageAnswer ShowMessageBox(QWidget *parent, const MessageRequest &request)
{
    static const bool alerts = (QAccessible::installFactory(AlertFactory), true);
    Q_UNUSED(alerts);
    // The frame of a QMessageBox: a title, a close button, no resizing.
    QDialog box(parent, Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box.setObjectName(BoxName);
    box.setWindowTitle(request.caption);
    box.setWindowModality(Qt::ApplicationModal);

    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("MessageText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setText(request.text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextInteractionFlags(
        box.style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, &box)));

    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("MessageArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(label);

    const bool question = request.buttons == MessageButtons::OkCancel;
    auto *buttons = new QDialogButtonBox(question ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                  : QDialogButtonBox::Ok);
    buttons->setCenterButtons(
        box.style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, &box));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);

    auto *layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(area);
    layout->addWidget(buttons);
    SizeTextArea(box, *area, *label, *buttons, parent);
    ok->setFocus();

    // Ctrl+C copies the selected part of the text, or all of it, as QMessageBox does.
    auto *copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [label, &request] {
        QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                       : request.text);
    });

    AddKeyboardAccess(&box);
    const bool accepted = box.exec() == QDialog::Accepted;
    // A box with OK alone has no other answer, however it is closed.
    return accepted || !question ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                          MessageButtons buttons)
{
    const MessageRequest request{caption, text, buttons};
    if (const auto &handler = CurrentHandler())
        return handler(parent, request);
    return ShowMessageBox(parent, request);
}

void SetMessageHandler(MessageHandler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace obrylan
