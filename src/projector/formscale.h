// SPDX-License-Identifier: GPL-3.0-or-later
// One window's form drawn at a factor: the geometry, sizes, fonts and layout spacing of
// each of its widgets as designed, recorded once, and set from that record at any factor.
// Knows no window of the program.
#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QLayout;
class QWidget;

namespace obrylan {

// The rectangle `designed` at `factor`: its edges scaled and rounded, so that widgets that
// touch as designed still touch.
QRect ScaledRect(const QRect &designed, double factor);
// `designed` at `factor`: its size, and the pixel lengths of its spacing, scaled. A font
// given in pixels comes back in points, so that the size need not be rounded to a pixel.
QFont ScaledFont(const QFont &designed, double factor, const QWidget *widget);

// Why a recorder rather than a transformed picture of the window: a picture (a graphics
// proxy, a grabbed pixmap) is stretched or needs every event mapped, while setting the
// designed lengths times the factor lets every widget paint itself at the size it is
// shown, texts rasterised at their own size, and keeps the real widgets for the keyboard,
// the accessibility tools and the tests.
//
// Scaled are the window's font (set on its contents: the window's own stays as designed for
// the windows opened from it), each widget's geometry where its parent has no layout (the
// forms with absolute geometry), the minimum and maximum sizes set on a widget, each
// font set on a widget, the margins and spacing of each layout, and the drawing scale of
// the charts. The inside of a composite widget (a scroll area's viewport, a combo box's
// parts) is its own: it follows the widget's font and size.
class FormScale : public QObject
{
public:
    // Records the form of `window` as it is now.
    explicit FormScale(QWidget *window);
    ~FormScale() override;

    QWidget *window() const { return Window; }
    double factor() const { return Factor; }
    // The window's geometry and size when recorded.
    QRect designedGeometry() const { return DesignedGeometry; }
    QSize designedSize() const { return DesignedGeometry.size(); }

    // Sets every recorded length of the form to its designed value times `factor`. The
    // window's own size is the caller's.
    void apply(double factor);
    // Back to the form exactly as recorded.
    void restore();

protected:
    // While scaled: a font the window's own code sets on a widget becomes that widget's
    // designed font, shown at the factor; a widget placed elsewhere by the window's own
    // code is put back where the factor puts it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct WidgetRecord {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        QFont font;
        bool ownFont = false;
        bool placed = false;   // absolute geometry, no layout of the parent's
        bool showsAll = false; // a scroll area sized to show all of its contents
        Qt::ScrollBarPolicy across = Qt::ScrollBarAsNeeded, down = Qt::ScrollBarAsNeeded;
    };
    struct LayoutRecord {
        QPointer<QLayout> layout;
        QMargins margins;
        int horizontal = -1;
        int vertical = -1;
    };

    void Collect(QWidget *widget, bool placed);
    void CollectLayout(QLayout *layout);
    QFont ShownFont(const WidgetRecord &record) const;
    bool TakesWindowFont(const WidgetRecord &record) const;
    void ApplyGeometry(const WidgetRecord &record);
    void ApplyFont(const WidgetRecord &record);
    void ActivateLayouts();

    QPointer<QWidget> Window;
    QRect DesignedGeometry;
    std::vector<WidgetRecord> Widgets;
    std::vector<LayoutRecord> Layouts;
    double Factor = 1.0;
    bool IsScaled = false;
    bool Applying = false;
};

} // namespace obrylan
