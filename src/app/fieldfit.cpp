// SPDX-License-Identifier: GPL-3.0-or-later
// Texts whole in their fields whatever faces the system has: the font of each field or label
// set closer, or narrower, as far as its widest text needs. No window logic.
#include "fieldfit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace obrylan {

namespace {

constexpr double SpacingStep = 0.1;     // pixels per letter
constexpr double MostCloser = 1.0 / 16; // of the font's pixel size
// What FitField fitted a field to; a label FitLabel fitted carries its own text.
constexpr const char *FittedTextsProperty = "obrylanFittedTexts";
constexpr const char *FitsOwnTextProperty = "obrylanFitsOwnText";
// What FitField gave a field, and the texts it gave it for.
constexpr const char *WidestFontProperty = "obrylanWidestFont";
constexpr const char *WidestTextsProperty = "obrylanWidestTexts";

// Whether each of `texts` fits `room` pixels; stops at the first that does not.
bool AllFit(const QFont &font, const QStringList &texts, int room)
{
    const QFontMetricsF metrics(font);
    for (const QString &text : texts)
        if (std::ceil(metrics.horizontalAdvance(text)) > room)
            return false;
    return true;
}

// `font` set closer by steps until the texts fit; the closest allowed if they never do.
// Closer letters never widen a text, so the first step that fits is found by halving the
// range of steps: each try shapes every text again, and most fields need one step or none.
std::optional<QFont> Closer(QFont font, const QStringList &texts, int room, QFont *closest)
{
    const double limit = QFontInfo(font).pixelSize() * MostCloser;
    std::vector<double> steps;
    for (double spacing = 0.0; spacing >= -limit - 1e-9; spacing -= SpacingStep)
        steps.push_back(spacing);
    const auto at = [&](std::size_t i) {
        QFont spaced = font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, steps[i]);
        return spaced;
    };
    *closest = at(steps.size() - 1);
    QFont first = at(0);
    if (AllFit(first, texts, room))
        return first;
    if (steps.size() == 1 || !AllFit(*closest, texts, room))
        return std::nullopt;
    // The first fitting step lies in (low, high].
    std::size_t low = 0;
    std::size_t high = steps.size() - 1;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (AllFit(at(middle), texts, room))
            high = middle;
        else
            low = middle;
    }
    return at(high);
}

} // namespace

QFont FittingFont(const QFont &font, const QStringList &texts, int room,
                  const QStringList &narrowFaces)
{
    QFont closest = font;
    if (AllFit(font, texts, room))
        return font;
    if (const auto closer = Closer(font, texts, room, &closest))
        return *closer;
    const QStringList installed = QFontDatabase::families();
    const auto face = std::find_if(narrowFaces.begin(), narrowFaces.end(), [&](const QString &f) {
        return installed.contains(f, Qt::CaseInsensitive);
    });
    if (face == narrowFaces.end())
        return closest;
    QFont narrow = font;
    narrow.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    narrow.setFamilies({*face});
    if (const auto closer = Closer(narrow, texts, room, &closest))
        return *closer;
    return closest;
}

QFont ShrinkingFont(const QFont &font, const QStringList &texts, int room)
{
    QFont fitting = FittingFont(font, texts, room);
    const int size = QFontInfo(font).pixelSize();
    const int least = (size * 2 + 2) / 3;
    for (int pixels = size - 1; pixels >= least && !AllFit(fitting, texts, room); --pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        fitting = FittingFont(smaller, texts, room);
    }
    return fitting;
}

int TextRoom(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
                           ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                           : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    // A line edit keeps two pixels free on either side of its text.
    return contents.width() - 4;
}

void FitField(QLineEdit *field, const QStringList &widestTexts)
{
    field->setProperty(FittedTextsProperty, widestTexts);
    field->setProperty(WidestTextsProperty, widestTexts);
    field->setFont(FittingFont(field->font(), widestTexts, TextRoom(field)));
    field->setProperty(WidestFontProperty, field->font());
    // After setText the cursor stands at the end and the field scrolls to show it. A field
    // the user can type into keeps its cursor where typing goes on.
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->isEnabled() || field->isReadOnly())
            field->setCursorPosition(0);
    });
}

void SetFittedTexts(QLineEdit *field, const QStringList &texts)
{
    field->setProperty(FittedTextsProperty, texts);
}

void FitShownText(QLineEdit *field, const QString &text, int room)
{
    const QFont widest = field->property(WidestFontProperty).value<QFont>();
    const bool fits = text.isEmpty() || AllFit(widest, {text}, room);
    const QStringList texts = fits ? field->property(WidestTextsProperty).toStringList()
                                   : QStringList{text};
    // Unchanged, the font stays as it is: in the projector mode it is the one drawn larger.
    if (field->property(FittedTextsProperty).toStringList() == texts)
        return;
    SetFittedTexts(field, texts);
    field->setFont(fits ? widest : ShrinkingFont(widest, texts, room));
}

void FitLabel(QLabel *label)
{
    label->setProperty(FitsOwnTextProperty, true);
    label->setFont(FittingFont(label->font(), {label->text()}, label->contentsRect().width()));
}

QFont FitAgain(const QWidget *widget, const QFont &font)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        const QVariant texts = field->property(FittedTextsProperty);
        if (texts.isValid())
            return ShrinkingFont(font, texts.toStringList(), TextRoom(field));
    } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->property(FitsOwnTextProperty).toBool())
            return ShrinkingFont(font, {label->text()}, label->contentsRect().width());
    }
    return font;
}

} // namespace obrylan
