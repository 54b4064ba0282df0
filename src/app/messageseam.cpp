// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program shows a message box, and the seam through which tests answer it.
#include "messageseam.h"

#include <QMessageBox>
#include <QPushButton>

namespace obrylan {

namespace {

MessageHandler &CurrentHandler()
{
    static MessageHandler handler;
    return handler;
}

MessageAnswer ShowQMessageBox(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                          MessageButtons buttons)
{
    const MessageRequest request{caption, text, buttons};
    if (const auto &handler = CurrentHandler())
        return handler(parent, request);
    return ShowQMessageBox(parent, request);
}

void SetMessageHandler(MessageHandler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace obrylan
