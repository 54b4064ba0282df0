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
    // The window keeps the light look even where the application's palette is another
    // (start-up sets it light too, for the menus and message boxes, which are windows of
    // their own); a window with a parent window inherits from it, as the comparison window
    // does from the main window.
    window->setAttribute(Qt::WA_WindowPropagation);
    window->setPalette(LightPalette());
}

} // namespace obrylan
