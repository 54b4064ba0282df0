// SPDX-License-Identifier: GPL-3.0-or-later
// The one light palette both windows wear whatever the desktop's theme. The windows' fixed
// colours (black title, maroon results, black axis line) are chosen for light faces; under
// a dark theme they would vanish. No window logic here.
#include "palette.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace obrylan {

QPalette LightPalette()
{
    // Fusion is built into Qt, so its palette exists wherever the program runs.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
    }();
    return light;
}

void UseLightPalette(QWidget *window)
{
    // Menus and message boxes are windows of their own: they take the palette only when
    // it is told to travel to windows.
    window->setAttribute(Qt::WA_WindowPropagation);
    window->setPalette(LightPalette());
}

} // namespace obrylan
