// SPDX-License-Identifier: GPL-3.0-or-later
// The information texts of the main window's menu, kept in one place for the window and
// its tests, marked for the translators in the window's context "TForm1". Texts only, no Qt.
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
// "%1" stands for the version; AboutText is the Polish text with it filled in.
extern const char *const AboutTemplate;
extern const char *const AboutText;
extern const char *const WrongModeText;

} // namespace obrylan
