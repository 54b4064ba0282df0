// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the long-running drivers (the random sequence, the benchmark): keeps the offscreen
// platform's notes out of their logs. Everything else Qt says still gets through.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quiet {

inline QtMessageHandler &PreviousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform says these on every resize, menu and modal box; they say nothing
// about the program.
inline bool IsOffscreenNote(const QString &message)
{
    return message.contains(QLatin1String("does not support propagateSizeHints"))
           || message.contains(QLatin1String("does not support raise()"))
           || message.contains(QLatin1String("does not support grabbing the keyboard"));
}

inline void Handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (IsOffscreenNote(message))
        return;
    PreviousHandler()(type, context, message);
}

inline void SilenceOffscreenNotes()
{
    PreviousHandler() = qInstallMessageHandler(Handler);
}

} // namespace quiet
