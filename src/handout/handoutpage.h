// SPDX-License-Identifier: GPL-3.0-or-later
// The handout's page as its units share it: its title, the resolution it is laid out at, the
// A4 page with its margins, and the area painted inside them.
#pragma once

#include "handout.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace obrylan {

// HandoutTitle in the language of the windows.
QString PageTitle();
int PageResolution(const Handout &handout);
void SetUpPage(QPagedPaintDevice &device);
QRectF PaintArea(const QPagedPaintDevice &device, int resolution);

} // namespace obrylan
