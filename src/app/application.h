// SPDX-License-Identifier: GPL-3.0-or-later
// The application's desktop set-up, shared by both windows and start-up. No window logic here.
#pragma once

class QApplication;
class QIcon;

namespace obrylan {

// Makes the application a citizen of the desktop: Qt's own dialogs speak Polish whatever
// the user's locale (every other text of the program is Polish), the windows carry the
// program's icon (given once the first window has painted), and the desktop can match them
// to the installed launcher entry; and what a closed window leaves behind is given back.
void SetUpApplication(QApplication &application);

// The program's icon in every size that is built into it.
QIcon ApplicationIcon();

} // namespace obrylan
