// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard zoom both windows offer: Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 as window
// actions that call the window's own handlers, their captions in the language of the windows
// (written again by themselves when it changes). Knows nothing of the charts.
#pragma once

#include "windowaction.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <array>

class QWidget;

namespace obrylan {

struct ZoomKey {
    const char *name;
    const char *caption; // context "ZoomKeys"
};
inline constexpr std::array<ZoomKey, 3> ZoomKeyCaptions{{
    {"Powiksz1", QT_TRANSLATE_NOOP("ZoomKeys", "Powiększ")},
    {"Pomniejsz1", QT_TRANSLATE_NOOP("ZoomKeys", "Pomniejsz")},
    {"Przywrskal1", QT_TRANSLATE_NOOP("ZoomKeys", "Przywróć skalę")},
}};

// Writes the captions of the window's zoom actions in the language of the windows, and
// again on every change of language the window is told of.
void TranslateZoomCaptions(QWidget *window);

template <class Window>
void AddZoomKeys(Window *window, void (Window::*zoomIn)(), void (Window::*zoomOut)(),
                 void (Window::*restore)())
{
    const struct {
        const char *name;
        QList<QKeySequence> keys;
        void (Window::*handler)();
    } keys[] = {
        {ZoomKeyCaptions[0].name,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         zoomIn},
        {ZoomKeyCaptions[1].name, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, zoomOut},
        {ZoomKeyCaptions[2].name, {QKeySequence(Qt::CTRL | Qt::Key_0)}, restore},
    };
    for (const auto &[name, sequences, handler] : keys)
        AddWindowAction(window, name, QString(), sequences, handler);
    TranslateZoomCaptions(window);
}

} // namespace obrylan
