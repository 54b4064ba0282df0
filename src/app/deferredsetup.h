// SPDX-License-Identifier: GPL-3.0-or-later
// A window's set-up that its first picture does not need: run a moment after the window's
// first paint, or at once by whatever needs it sooner. No window logic here.
#pragma once

#include <functional>

class QWidget;

namespace obrylan {

// Runs `work` once, a moment after `window` has first painted (or when FinishSetUp asks).
// One piece of work per window.
void SetUpAfterFirstPaint(QWidget *window, std::function<void()> work);

// Runs the window's deferred set-up now, if it has not run yet: for anything that reads or
// changes what it sets (fonts, say) before the first paint.
void FinishSetUp(QWidget *window);

} // namespace obrylan
