// SPDX-License-Identifier: GPL-3.0-or-later
// Laying a line of text out costs far more than drawing it: a zoom's frames draw the same few
// labels at other places, so each is laid out once.
#include "laidtext.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace obrylan {

namespace {

// More labels than any chart shows at once over a long zoom; beyond it the texts start over.
constexpr qsizetype MaxKept = 1024;

} // namespace

LaidTexts::LaidTexts() = default;
LaidTexts::~LaidTexts() = default;

void LaidTexts::draw(QPainter &painter, const QRectF &rect, Qt::Alignment align, const QString &text)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (m_font != painter.font() || m_dpi != dpi || m_direction != painter.layoutDirection()
        || m_texts.size() > MaxKept) {
        m_texts.clear();
        m_font = painter.font();
        m_dpi = dpi;
        m_direction = painter.layoutDirection();
    }
    auto hit = m_texts.find(text);
    if (hit == m_texts.end()) {
        // One line, unwrapped, laid out left to right from the origin, as drawText does before
        // it aligns the line in its rectangle.
        auto laid = std::make_shared<QTextLayout>(text, m_font, painter.device());
        laid->setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(m_direction);
        laid->setTextOption(option);
        laid->beginLayout();
        QTextLine line = laid->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        laid->endLayout();
        hit = m_texts.insert(text, std::move(laid));
    }
    const QTextLine line = (*hit)->lineAt(0);
    const double width = line.horizontalAdvance();
    const double height = line.ascent() + line.descent();
    const double x = align & Qt::AlignRight     ? rect.width() - width
                     : align & Qt::AlignHCenter ? (rect.width() - width) / 2
                                                : 0.0;
    const double y = align & Qt::AlignVCenter ? (rect.height() - height) / 2 : 0.0;
    line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
}

} // namespace obrylan
