// SPDX-License-Identifier: GPL-3.0-or-later
// What the own function says when a text is not a function, when a value is undefined and
// when its zeros cannot be listed: kinds here, their Polish texts in one table
// (messages.cpp), marked for the translators. A window shows a template through
// obrylan::ModelText, which translates it before filling it. Plain C++, no Qt.
#pragma once

#include "numeric/objective.h"
#include "numeric/translatable.h"

#include <string>

namespace obrylan {

enum class ParseErrorKind {
    None,
    Empty,
    TooLong,
    TooDeep,
    InvalidCharacter,
    UnknownName,
    ExpectedOperand,
    ExpectedOperator,
    MissingClosingParenthesis,
    UnexpectedClosingParenthesis,
    ExpectedArgument,
    MalformedNumber,
    NumberTooLarge,
    NumberTooSmall,
};

struct ParseError {
    ParseErrorKind kind = ParseErrorKind::None;
    int position = 0;   // 1-based, in characters (not bytes)
    std::string detail; // the name or character the message quotes, if any
};

// The message template: "%1" stands for the position, "%2" for the detail or the limit, as
// a translation's placeholders do.
const char *ParseErrorTemplate(ParseErrorKind kind);
// The template with the position and the detail (or the limit) to fill it with.
TemplateText ParseErrorText(const ParseError &error);
// The message filled in, in Polish (UTF-8).
std::string ParseErrorMessage(const ParseError &error);

// Why f or f' has no value at x.
// The step rules' own reasons, so that a step that lands where f is undefined stops with the
// reason in the same words (StopReasonText).
using Undefined = StepStop;
const char *UndefinedText(Undefined why);

// What a search of zeros found, as a sentence; Found has no text (the zeros are the answer).
enum class ZeroSearchStatus {
    Found,
    NoZeros,
    BadInterval,
    TooManyZeros,
    ZeroOnStretch,
};
// "%1" and "%2" stand for the limits (the interval's bound, the number of zeros).
const char *ZeroSearchTemplate(ZeroSearchStatus status);
// The template with the two limits; the message filled in, in Polish.
TemplateText ZeroSearchText(ZeroSearchStatus status);
std::string ZeroSearchMessage(ZeroSearchStatus status);

} // namespace obrylan
