// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard zoom both windows offer: Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 as window
// actions that call the window's own handlers. Knows nothing of the charts.
#pragma once

#include "windowaction.h"

#include <QKeySequence>

namespace obrylan {

template <class Window>
void AddZoomKeys(Window *window, void (Window::*zoomIn)(), void (Window::*zoomOut)(),
                 void (Window::*restore)())
{
    const struct {
        const char *name;
        const char *caption;
        QList<QKeySequence> keys;
        void (Window::*handler)();
    } keys[] = {
        {"Powiksz1",
         "Powiększ",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         zoomIn},
        {"Pomniejsz1", "Pomniejsz", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, zoomOut},
        {"Przywrskal1", "Przywróć skalę", {QKeySequence(Qt::CTRL | Qt::Key_0)}, restore},
    };
    for (const auto &[name, caption, sequences, handler] : keys)
        AddWindowAction(window, name, QString::fromUtf8(caption), sequences, handler);
}

} // namespace obrylan
