// SPDX-License-Identifier: GPL-3.0-or-later
// The information texts of the main window's menu, kept in one place for the window and
// its tests. Texts only: no logic, no Qt.
#pragma once

namespace obrylan {

// The information texts of the main window's menu, shown exactly as written: every space
// and line break is part of the text. UTF-8.
extern const char *const PropertiesText;
extern const char *const ZoomText;
extern const char *const LegendText;
extern const char *const IterativeMethodsText;
extern const char *const BisectionText;
extern const char *const SecantText;
extern const char *const NewtonText;
extern const char *const HelpText;
extern const char *const AboutText;
extern const char *const WrongModeText;

} // namespace obrylan
