// SPDX-License-Identifier: GPL-3.0-or-later
// Every Polish text of the own function, in one place: what a text lacks, what a search of
// zeros found; why a value is undefined is the step rules' own words. Each is marked for the
// translators (context "model"). Plain C++, no Qt.
#include "function/messages.h"

#include "function/function.h"
#include "function/zeros.h"
#include "numeric/steps.h"
#include "numeric/translatable.h"

#include <array>

namespace obrylan {

namespace {

// Turns the kinds of parse error and the outcomes of a zero search into Polish sentences, looked
// up in two constant tables. For each of the two, one function returns the bare template, a second
// adds its arguments and a third fills it in through FilledText. The enum value itself is the
// array index, so the rows must stand in enum order, which the static_assert at the end checks.
// Reasons for undefined values have no table here and come from StopReasonText.
struct ParseText {
    // Read only by the order check at the end; the lookup goes by position and does not compare
    // it.
    ParseErrorKind kind;
    const char *text;
};

// The templates, in the order of ParseErrorKind.
constexpr std::array<ParseText, 14> ParseTexts{{
    {ParseErrorKind::None, ""},
    {ParseErrorKind::Empty, OBRYLAN_TR_NOOP("model", "Wpisz funkcję zmiennej x, np. x^2 - 2.")},
    {ParseErrorKind::TooLong, OBRYLAN_TR_NOOP("model", "Znak %1: tekst jest dłuższy niż %2 znaków.")},
    {ParseErrorKind::TooDeep,
     OBRYLAN_TR_NOOP("model", "Znak %1: zbyt głębokie zagnieżdżenie (więcej niż %2 poziomów).")},
    {ParseErrorKind::InvalidCharacter, OBRYLAN_TR_NOOP("model", "Znak %1: niedozwolony znak „%2”.")},
    {ParseErrorKind::UnknownName,
     OBRYLAN_TR_NOOP(
         "model",
         "Znak %1: nieznana nazwa „%2”; można użyć x, pi, e i funkcji sin, cos, tg, ctg, arcsin, arccos, arctg, sinh, cosh, tanh, exp, ln, log, sqrt, cbrt, abs.")},
    {ParseErrorKind::ExpectedOperand,
     OBRYLAN_TR_NOOP(
         "model",
         "Znak %1: brak argumentu działania; oczekiwano liczby, x, stałej, funkcji lub nawiasu „(”.")},
    {ParseErrorKind::ExpectedOperator,
     OBRYLAN_TR_NOOP("model",
                     "Znak %1: oczekiwano znaku działania (+, -, *, /, ^) lub końca wyrażenia.")},
    {ParseErrorKind::MissingClosingParenthesis,
     OBRYLAN_TR_NOOP("model", "Znak %1: brak nawiasu zamykającego „)”.")},
    {ParseErrorKind::UnexpectedClosingParenthesis,
     OBRYLAN_TR_NOOP("model", "Znak %1: nawias „)” bez nawiasu otwierającego.")},
    {ParseErrorKind::ExpectedArgument,
     OBRYLAN_TR_NOOP("model",
                     "Znak %1: po nazwie funkcji „%2” oczekiwano argumentu w nawiasie, np. %2(x).")},
    {ParseErrorKind::MalformedNumber,
     OBRYLAN_TR_NOOP("model", "Znak %1: niepoprawnie zapisana liczba.")},
    {ParseErrorKind::NumberTooLarge, OBRYLAN_TR_NOOP("model", "Znak %1: liczba jest zbyt duża.")},
    {ParseErrorKind::NumberTooSmall,
     OBRYLAN_TR_NOOP("model", "Znak %1: liczba jest zbyt bliska zera, by ją zapisać.")},
}};

struct ZeroText {
    ZeroSearchStatus status;
    const char *text;
};

// The searches' sentences, in the order of ZeroSearchStatus.
constexpr std::array<ZeroText, 5> ZeroTexts{{
    {ZeroSearchStatus::Found, ""},
    {ZeroSearchStatus::NoZeros,
     OBRYLAN_TR_NOOP("model", "Funkcja nie ma miejsc zerowych w tym przedziale.")},
    {ZeroSearchStatus::BadInterval,
     OBRYLAN_TR_NOOP("model",
                     "Przedział [a, b] musi spełniać a < b, a jego końce leżeć między -%1 a %1.")},
    {ZeroSearchStatus::TooManyZeros,
     OBRYLAN_TR_NOOP("model",
                     "W tym przedziale jest więcej niż %2 miejsc zerowych: wybierz węższy przedział.")},
    {ZeroSearchStatus::ZeroOnStretch,
     OBRYLAN_TR_NOOP(
         "model",
         "Funkcja jest równa zeru na całym odcinku: jej miejsc zerowych nie da się wyliczyć.")},
}};

} // namespace

// The kind must be one of the enumerators, as the index is not range-checked. None gives an empty
// string.
const char *ParseErrorTemplate(ParseErrorKind kind)
{
    return ParseTexts[static_cast<std::size_t>(kind)].text;
}

// The arguments follow the placeholders: the position fills %1, the detail %2. A text that is too
// long gives position 501 and limit 500.
TemplateText ParseErrorText(const ParseError &error)
{
    std::string detail = error.detail;
    // The parser sends these two kinds without a detail, so %2 takes the same constant the parser
    // compared with, and the message follows when a limit changes.
    if (error.kind == ParseErrorKind::TooLong)
        detail = std::to_string(FunctionTextLimit);
    else if (error.kind == ParseErrorKind::TooDeep)
        detail = std::to_string(FunctionDepthLimit);
    return {ParseErrorTemplate(error.kind), {std::to_string(error.position), detail}};
}

std::string ParseErrorMessage(const ParseError &error)
{
    return FilledText(ParseErrorText(error));
}

// Undefined is an alias of StepStop, so the value passes on without conversion.
const char *UndefinedText(Undefined why)
{
    return StopReasonText(why);
}

const char *ZeroSearchTemplate(ZeroSearchStatus status)
{
    return ZeroTexts[static_cast<std::size_t>(status)].text;
}

// Both limits are supplied whatever the status, and the template decides which it shows:
// BadInterval has %1 twice, TooManyZeros only %2, NoZeros neither.
TemplateText ZeroSearchText(ZeroSearchStatus status)
{
    // The cast matters for a floating-point limit, which std::to_string would print with six
    // decimals.
    return {ZeroSearchTemplate(status),
            {std::to_string(static_cast<long long>(ZeroIntervalLimit)),
             std::to_string(ZeroCountLimit)}};
}

std::string ZeroSearchMessage(ZeroSearchStatus status)
{
    return FilledText(ZeroSearchText(status));
}

// Runs at compile time, so a row out of order stops the build. So does a row left out: the last
// element is then zero-initialised, and its kind 0 does not match its index.
static_assert([] {
    for (std::size_t i = 0; i < ParseTexts.size(); ++i)
        if (static_cast<std::size_t>(ParseTexts[i].kind) != i)
            return false;
    for (std::size_t i = 0; i < ZeroTexts.size(); ++i)
        if (static_cast<std::size_t>(ZeroTexts[i].status) != i)
            return false;
    return true;
}());

} // namespace obrylan
