// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard zoom both windows offer: Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 as window
// actions that call the window's own handlers. Knows nothing of the charts.
#pragma once

#include "windowaction.h"

#include <QKeySequence>

#include <array>

namespace obrylan {

struct ZoomCaption {
    const char *name;
    const char *caption; // in the context "obrylan::ZoomKeys"
};

inline constexpr std::array<ZoomCaption, 3> ZoomCaptions{{
    {"Powiksz1", QT_TRANSLATE_NOOP("obrylan::ZoomKeys", "Powiększ")},
    {"Pomniejsz1", QT_TRANSLATE_NOOP("obrylan::ZoomKeys", "Pomniejsz")},
    {"Przywrskal1", QT_TRANSLATE_NOOP("obrylan::ZoomKeys", "Przywróć skalę")},
}};

// Writes the zoom actions' captions in the language of the windows, and again at every change
// of it.
void KeepZoomCaptions(QWidget *window);

template <class Window>
void AddZoomKeys(Window *window, void (Window::*zoomIn)(), void (Window::*zoomOut)(),
                 void (Window::*restore)())
{
    const std::array<QList<QKeySequence>, 3> sequences{{
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {QKeySequence(Qt::CTRL | Qt::Key_0)},
    }};
    const std::array<void (Window::*)(), 3> handlers{zoomIn, zoomOut, restore};
    for (std::size_t i = 0; i < ZoomCaptions.size(); ++i)
        AddWindowAction(window, ZoomCaptions[i].name, QString(), sequences[i], handlers[i]);
    KeepZoomCaptions(window);
}

} // namespace obrylan
