// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard access every window of the program shares, beyond Qt's own: Return presses a
// button and Shift+F10 opens a context menu, also outside dialogs. Knows no window.
#pragma once

class QWidget;

namespace obrylan {

// Return and keypad Enter press the window's focused push button, as Space does (a dialog
// does it for its own buttons; a main window or a tool window does not). Shift+F10 opens
// the context menu of the widget with the focus, or the window's own when no widget has it,
// exactly as the Menu key does; the window's handler decides what that menu holds (the main
// window's is its chart's). Call once, after the window's buttons exist.
void AddKeyboardAccess(QWidget *window);

} // namespace obrylan
