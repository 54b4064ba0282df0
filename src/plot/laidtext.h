// SPDX-License-Identifier: GPL-3.0-or-later
// Short texts drawn again and again (a chart's labels and title): each laid out once per font
// and kept, and drawn where QPainter::drawText would draw it, to the same pixels.
#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace obrylan {

class LaidTexts
{
public:
    LaidTexts();
    ~LaidTexts();
    LaidTexts(const LaidTexts &) = delete;
    LaidTexts &operator=(const LaidTexts &) = delete;

    // As painter.drawText(rect, align | Qt::TextDontClip, text) draws one line of text, with
    // the painter's font, for alignments left, right or centred across and top or centred down.
    void draw(QPainter &painter, const QRectF &rect, Qt::Alignment align, const QString &text);

private:
    QFont m_font;
    int m_dpi = 0;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    QHash<QString, std::shared_ptr<QTextLayout>> m_texts;
};

} // namespace obrylan
