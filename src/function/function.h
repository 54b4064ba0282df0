// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own: the text a teacher types, read into a program of operations that
// evaluates f and f' in the model's extended arithmetic, the same bits on every processor.
// Plain C++, no Qt.
#pragma once

#include "function/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obrylan {

// The longest text read, in characters (not bytes).
inline constexpr int FunctionTextLimit = 500;
// The deepest nesting of operands (parentheses, signs, exponents) read: deeper texts get a
// message rather than a deep recursion.
inline constexpr int FunctionDepthLimit = 100;
// x^n with an integer literal n, |n| up to this, is a fixed chain of multiplications; larger
// exponents are powers like any other (correctly rounded).
inline constexpr int IntegerPowerLimit = 64;

// The elementary functions that can be typed (each under one or more names).
enum class FunctionName : std::uint8_t {
    Sin,
    Cos,
    Tan,
    Cot,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Exp,
    Ln,
    Log10,
    Sqrt,
    Cbrt,
    Abs,
};

// One operation of the program, in postfix order.
enum class Operation : std::uint8_t {
    Number, // literal `index`
    X,
    Pi,
    E,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerPower, // u^n, n = `index`: u*u*...*u from the left; negative n: 1 over that
    TimesPower,   // a*u^n, n = `index` >= 1: a*u*u*...*u from the left
    Power,        // u^v, correctly rounded
    Call,         // `name`(u)
};

struct Instruction {
    Operation op;
    FunctionName name = FunctionName::Sin;
    int index = 0;
};

// The name a function is shown under ("sin", "tan", ...).
const char *FunctionNameText(FunctionName name);

// A number as typed: the double nearest to it (the extended evaluation's operand, as the
// polynomial's coefficients are doubles) and its decimal text with a point, exact for the
// search of zeros.
struct Literal {
    double value;
    std::string decimal;
};

// f and f' at one abscissa. When `undefined` is not None the value is not a number (no NaN
// or infinity ever leaves the model); the derivative likewise with `derivativeUndefined`.
struct FunctionValue {
    double value = 0.0;
    Undefined undefined = Undefined::None;
    bool defined() const { return undefined == Undefined::None; }
};
struct FunctionValues {
    double value = 0.0;
    double derivative = 0.0;
    Undefined undefined = Undefined::None;
    Undefined derivativeUndefined = Undefined::None;
    bool defined() const { return undefined == Undefined::None; }
};

class Function
{
public:
    // f(x): every +, -, *, / and sqrt rounded once to the extended type's 64-bit significand,
    // in the order written; the other functions and non-integer powers correctly rounded to
    // it; the result rounded to double once.
    FunctionValue Value(double x) const;
    // f(x) and f'(x) by forward-mode differentiation in the same arithmetic.
    FunctionValues ValueAndDerivative(double x) const;

    // The text read, and its program (for the tests and the search of zeros).
    const std::string &Text() const { return m_text; }
    const std::vector<Instruction> &Program() const { return m_program; }
    const std::vector<Literal> &Literals() const { return m_literals; }
    int StackDepth() const { return m_stackDepth; }
    // A postfix rendering of the program ("x 2 ^ 1 -"), for the tests' tables.
    std::string Postfix() const;

private:
    friend struct FunctionBuilder;
    std::string m_text;
    std::vector<Instruction> m_program;
    std::vector<Literal> m_literals;
    int m_stackDepth = 0;
    bool m_usesMpfr = false;
};

struct ParsedFunction {
    std::optional<Function> function; // set when the text is a function
    ParseError error;                 // otherwise why not, and where
};

// Reads a function of x (UTF-8). Never throws: an unreadable text gives a ParseError.
ParsedFunction ParseFunction(std::string_view text);

} // namespace obrylan
