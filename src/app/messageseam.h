// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program shows a message box, and the seam through which tests answer it.
// Both windows and start-up use it; it knows nothing of either.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace obrylan {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

struct MessageRequest {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

// Every message box of the program goes through here: modal, with a caption, no icon,
// OK or OK/Cancel, and its text with exactly the text's own line breaks. Dismissing an
// OK/Cancel box any other way than OK answers Cancel; a box with OK alone answers OK.
MessageAnswer ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                          MessageButtons buttons = MessageButtons::Ok);

// Tests answer the boxes themselves; an empty handler restores the real box.
using MessageHandler = std::function<MessageAnswer(QWidget *parent, const MessageRequest &)>;
void SetMessageHandler(MessageHandler handler);

} // namespace obrylan
