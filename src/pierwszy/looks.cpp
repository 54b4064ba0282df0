// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's look: the designed size and place, the light palette and the fixed
// colours of its fields, the faces with their free fallbacks, and the widest text each field
// and label must hold.
#include "pierwszy.h"

#include "ui_pierwszy.h"

#include "app/deferredsetup.h"
#include "app/fieldfit.h"
#include "app/palette.h"
#include "app/placement.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <iterator>
#include <utility>

namespace {

const QColor Maroon(128, 0, 0);

// "MS Sans Serif" and "Arial" are rarely installed outside Windows: fall back to
// metric-compatible free faces, and to a narrow face where the long numbers of the
// results table would not fit otherwise.
const QStringList SansSerif{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
const QStringList SansSerifNarrow{"MS Sans Serif", "Liberation Sans Narrow",
                                  "DejaVu Sans Condensed", "Liberation Sans"};
const QStringList ArialFaces{"Arial", "Liberation Sans", "DejaVu Sans"};

// The faces of `families` the system has, in their order; all of them where it has none.
// A face it lacks costs a fontconfig search of its own for every font that names it first,
// and only to land on the next face of the list.
QStringList Installed(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            present << family;
    return present.isEmpty() ? families : present;
}

QFont PixelFont(const QStringList &families, int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(Installed(families));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The status field's face as designed.
QFont StatusFont()
{
    return PixelFont(ArialFaces, 13, true);
}

// Display-only fields are disabled, yet must read in their own colour, not greyed out.
void SetColours(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background,
                QPalette::ColorRole textRole, const QColor &text)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, text);
    }
    widget->setPalette(palette);
}

// A number text as wide as a format gets: digits share one width in these faces. The
// residuals on the starting intervals stay below 100.
QString WidestNumber(int integerDigits, int decimals, bool sign = true)
{
    return (sign ? QStringLiteral("-") : QString()) + QString(integerDigits, QLatin1Char('0'))
           + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

// The widest texts field MaskEdit<n> shows, but for the status field's words (n = 1).
QStringList WidestTexts(int n)
{
    if (n == 2)
        return {WidestNumber(1, 1)};
    if (n >= 5 && n < 5 + obrylan::DemoStepCount) // the step numbers
        return {QStringLiteral("0")};
    if (n == 11 || n == 12)
        return {QStringLiteral("ak"), QStringLiteral("bk"), QStringLiteral("x")};
    if (n == 13)
        return {QStringLiteral("abs( f ((ak+bk)/2))"), QStringLiteral("abs( f (x))")};
    if (n == 20)
        return {QStringLiteral("xp =")};
    if (n == 27)
        return {WidestNumber(1, 10)};
    if (n >= 28)
        return {WidestNumber(2, 15, false)};
    return {WidestNumber(1, 8)}; // x0, x1 and the table's iterates
}

// Qt shows no custom cursor over a disabled widget. A field that must show one stays
// enabled, but like a disabled field takes no input: pointer and key events pass on to
// its parent, and it keeps the disabled look.
class InputBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

void ShowCursorWithoutInput(QLineEdit *field, Qt::CursorShape cursor)
{
    field->setEnabled(true);
    field->setReadOnly(true);
    // After setReadOnly, which sets a cursor of its own.
    field->setCursor(cursor);
    field->setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(new InputBlocker(field));
    QPalette palette = field->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        const QBrush disabled = palette.brush(QPalette::Disabled, r);
        palette.setBrush(QPalette::Active, r, disabled);
        palette.setBrush(QPalette::Inactive, r, disabled);
    }
    field->setPalette(palette);
}
} // namespace

using namespace obrylan;

void TForm1::SetUpLooks()
{
    // The client area below the menu bar is 854 x 585 pixels.
    resize(854, 585 + ui->MainMenu1->sizeHint().height());
    PlaceOnScreen(this, QPoint(182, 109));

    // The fixed colours below (black, maroon) are made for light faces: the window keeps
    // its light look under a dark desktop theme too.
    UseLightPalette(this);
    const QPalette base = palette();
    const QColor buttonFace = base.color(QPalette::Button);
    const QColor windowColour = buttonFace;
    const QColor windowText = base.color(QPalette::WindowText);
    const QColor menuColour = base.color(QPalette::Window);

    QWidget *client = ui->centralwidget;
    client->setAutoFillBackground(true);
    SetColours(client, QPalette::Window, windowColour, QPalette::WindowText, windowText);
    client->setFont(PixelFont(SansSerif, 11));
    client->installEventFilter(this);

    SetColours(ui->StaticText1, QPalette::Window, windowColour, QPalette::WindowText, Qt::black);

    for (int n = 1; n <= 34; ++n) {
        QLineEdit *field = MaskEdit[static_cast<std::size_t>(n)];
        SetColours(field, QPalette::Base, windowColour, QPalette::Text, windowText);
        // Text at the top, as in the designed form: fields of 17 and 21 pixels in one row
        // and the labels beside them then share their text line.
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    SetColours(ui->MaskEdit2, QPalette::Base, buttonFace, QPalette::Text, Maroon);
    SetColours(ui->MaskEdit1, QPalette::Base, menuColour, QPalette::Text, windowText);
    // The status field shows the cross cursor, yet can be neither focused nor changed.
    ShowCursorWithoutInput(ui->MaskEdit1, Qt::CrossCursor);
    SetColours(ui->MaskEdit13, QPalette::Base, windowColour, QPalette::Text, Qt::black);
    SetColours(ui->MaskEdit20, QPalette::Base, windowColour, QPalette::Text, Maroon);
    SetColours(ui->MaskEdit27, QPalette::Base, windowColour, QPalette::Text, Maroon);

    FitTexts();
    // The other fields are empty in the first picture, and every face loaded costs a
    // fontconfig match: theirs come after the first paint, or before a field is first written.
    SetUpAfterFirstPaint(this, [this] { SetUpFieldFaces(); });
}

// The free faces are wider than the designed ones, some a lot: each label and the status field
// get their letters set closer, or a narrower face, as far as their widest text needs. Each
// starts from its designed face in its designed room, so that a text of another language is
// fitted afresh, also while the projector draws the form larger (it fits the designed font
// again at its own size).
void TForm1::FitTexts()
{
    const QFont body = PixelFont(SansSerif, 11); // the client area's, as designed
    const std::pair<QLabel *, QFont> labels[] = {
        {ui->StaticText1, PixelFont(ArialFaces, 19)},
        {ui->StaticText2, body},
        {ui->StaticText3, PixelFont(ArialFaces, 13)},
        {ui->StaticText4, body},
        {ui->StaticText5, body},
    };
    const QFont status = StatusFont();
    if (!DesignedRooms) {
        // The first fitting, at the designed size: the rooms are measured then.
        DesignedRooms.emplace();
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            labels[i].first->setFont(labels[i].second);
            FitLabel(labels[i].first);
            DesignedRooms->labels[i] = labels[i].first->contentsRect().width();
        }
        ui->MaskEdit1->setFont(status);
        FitField(ui->MaskEdit1, StatusTexts());
        DesignedRooms->status = TextRoom(ui->MaskEdit1);
        DesignedRooms->residual = TextRoom(ui->MaskEdit28);
        DesignedRooms->approximation = TextRoom(ui->MaskEdit27);
        // FitField has just fitted the field to the program's statuses, the ones shown first.
        StatusFittedTo = StatusTexts();
        return;
    }
    for (std::size_t i = 0; i < std::size(labels); ++i)
        labels[i].first->setFont(
            FittingFont(labels[i].second, {labels[i].first->text()}, DesignedRooms->labels[i]));
    // The status field keeps what the first fitting gave it (the start of a text kept in view);
    // its face is fitted anew to the statuses in this language.
    FitStatus(true);
}

// The status field is fitted to the program's own statuses, which then show in one face. A
// status of one's own start or function is longer: while it is shown it has the face it needs
// itself, smaller if need be, and the projector fits that one.
void TForm1::FitStatus(bool again)
{
    if (!DesignedRooms)
        return;
    // What the window wrote: a write inside a batch reaches the field later.
    const QString &shown = Written[1];
    QStringList texts = StatusTexts();
    if (!shown.isEmpty() && !texts.contains(shown))
        texts = QStringList{shown};
    if (!again && StatusFittedTo == texts)
        return;
    StatusFittedTo = texts;
    SetFittedTexts(ui->MaskEdit1, texts);
    ui->MaskEdit1->setFont(ShrinkingFont(StatusFont(), texts, DesignedRooms->status));
}

void TForm1::SetUpFieldFaces()
{
    if (FieldFacesSet)
        return;
    FieldFacesSet = true;
    // The numbers of the results table need the narrow face to fit their fields.
    for (int n : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        MaskEdit[static_cast<std::size_t>(n)]->setFont(PixelFont(SansSerifNarrow, 11));
    ui->MaskEdit13->setFont(PixelFont(SansSerif, 11));
    for (int n = 2; n <= 34; ++n)
        FitField(MaskEdit[static_cast<std::size_t>(n)], WidestTexts(n));
}
