// SPDX-License-Identifier: GPL-3.0-or-later
// Laying a line of text out costs far more than drawing it: a zoom's frames draw the same few
// labels at other places, so each is laid out once.
#include "laidtext.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <tuple>

namespace obrylan {

namespace {

// More texts than the charts show at once over a long zoom; beyond it the store starts over.
constexpr qsizetype MaxKept = 512;

struct Key {
    QFont font;
    int dpi;
    Qt::LayoutDirection direction;
    QString text;
    bool operator==(const Key &other) const
    {
        return std::tie(dpi, direction, text) == std::tie(other.dpi, other.direction, other.text)
               && font == other.font;
    }
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.dpi, int(key.direction), key.text);
}

// Painted on the GUI thread only, as every widget.
QHash<Key, std::shared_ptr<QTextLayout>> &Kept()
{
    static QHash<Key, std::shared_ptr<QTextLayout>> kept;
    return kept;
}

} // namespace

void DrawLaidText(QPainter &painter, const QRectF &rect, Qt::Alignment align, const QString &text)
{
    Key key{painter.font(), painter.device() ? painter.device()->logicalDpiY() : 0,
            painter.layoutDirection(), text};
    auto &kept = Kept();
    auto hit = kept.find(key);
    if (hit == kept.end()) {
        if (kept.size() >= MaxKept)
            kept.clear();
        // One line, unwrapped, laid out left to right from the origin, as drawText does before
        // it aligns the line in its rectangle.
        auto laid = std::make_shared<QTextLayout>(text, key.font, painter.device());
        laid->setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(key.direction);
        laid->setTextOption(option);
        laid->beginLayout();
        QTextLine line = laid->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        laid->endLayout();
        hit = kept.insert(std::move(key), std::move(laid));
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
