// SPDX-License-Identifier: GPL-3.0-or-later
// The one light palette both windows wear whatever the desktop's theme: the designed look,
// dark texts on light faces, as on a projector. No window logic here.
#pragma once

class QPalette;
class QWidget;

namespace obrylan {

// Qt's own light palette (the Fusion style's), the same on every desktop.
QPalette LightPalette();

// Gives a window the light palette, and the menus and message boxes it opens as well.
void UseLightPalette(QWidget *window);

} // namespace obrylan
