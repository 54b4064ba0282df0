// SPDX-License-Identifier: GPL-3.0-or-later
// Short texts drawn again and again (the charts' labels and titles): each laid out once per
// font and kept, and drawn where QPainter::drawText would draw it, to the same pixels. One
// store serves every chart: they show the same few labels in the same faces.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace obrylan {

// As painter.drawText(rect, align | Qt::TextDontClip, text) draws one line of text, with the
// painter's font, for alignments left, right or centred across and top or centred down.
void DrawLaidText(QPainter &painter, const QRectF &rect, Qt::Alignment align, const QString &text);

} // namespace obrylan
