// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what a teacher types into the postfix program of a Function: numbers with a point or
// a comma, x, pi and e, + - * / ^, implicit products, the Unicode signs pasted from a
// worksheet, and the functions under their English and Polish school names. Plain C++, no Qt.
#include "function/function.h"
#include "numeric/utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace obrylan {

// Parses a typed formula by recursive descent and emits its postfix program directly, without a
// syntax tree. ParseFunction decodes the text, checks its length and runs a Parser, whose code,
// literals and flag FunctionBuilder assembles into a Function. Precedence is the call chain
// Expression, Term, Unary, Power, Primary: operands are emitted first and the operator after them,
// so Power and Product can still rewrite the newest instructions. The first failure is kept, and
// the code emitted up to then is dropped.
struct FunctionBuilder {
    static Function Make(std::string text, std::vector<Instruction> program,
                         std::vector<Literal> literals, bool usesMpfr)
    {
        Function f;
        f.m_text = std::move(text);
        f.m_program = std::move(program);
        f.m_literals = std::move(literals);
        f.m_usesMpfr = usesMpfr;
        // Follows the stack through the program to find its greatest depth: operands push one,
        // binary operations and TimesPower leave one fewer, the rest replace the top. "x^2 - 2"
        // runs x, ^2, 2, - with depths 1, 1, 2, 1, so the result is 2. A new operation that pushes
        // or pops needs a case here, as default counts it as neutral.
        int depth = 0;
        for (const Instruction &in : f.m_program) {
            switch (in.op) {
            case Operation::Number:
            case Operation::X:
            case Operation::Pi:
            case Operation::E:
                ++depth;
                break;
            case Operation::Add:
            case Operation::Subtract:
            case Operation::Multiply:
            case Operation::Divide:
            case Operation::TimesPower:
            case Operation::Power:
                --depth;
                break;
            default:
                break;
            }
            f.m_stackDepth = std::max(f.m_stackDepth, depth);
        }
        return f;
    }
};

namespace {

// Names are stored in lower case, because Primary lowers the typed name before comparing.
struct NameEntry {
    const char *name;
    FunctionName function;
};

// Every name a function can be typed under; the first of each is the one the postfix shows.
constexpr std::array<NameEntry, 25> FunctionNames{{
    {"sin", FunctionName::Sin},     {"cos", FunctionName::Cos},     {"tan", FunctionName::Tan},
    {"tg", FunctionName::Tan},      {"ctg", FunctionName::Cot},     {"cot", FunctionName::Cot},
    {"asin", FunctionName::Asin},   {"arcsin", FunctionName::Asin}, {"acos", FunctionName::Acos},
    {"arccos", FunctionName::Acos}, {"atan", FunctionName::Atan},   {"arctg", FunctionName::Atan},
    {"arctan", FunctionName::Atan}, {"sinh", FunctionName::Sinh},   {"cosh", FunctionName::Cosh},
    {"tanh", FunctionName::Tanh},   {"tgh", FunctionName::Tanh},    {"exp", FunctionName::Exp},
    {"ln", FunctionName::Ln},       {"log", FunctionName::Log10},   {"sqrt", FunctionName::Sqrt},
    {"pierw", FunctionName::Sqrt},  {"cbrt", FunctionName::Cbrt},   {"abs", FunctionName::Abs},
    {"modul", FunctionName::Abs},
}};

// What Peek sees next. Different spellings share a kind: ^ and ** are both Caret, and each minus
// character is Minus.
enum class Token {
    End,
    Number,
    Name,
    Pi,
    Plus,
    Minus,
    Times,
    Divide,
    Caret,
    Open,
    Close,
    Superscript,
    Invalid,
};

// What a factor ends with decides whether a factor may follow it without a sign: a number,
// a closing parenthesis, a superscript, or x or a constant.
enum class Ending { Number, Close, Superscript, Symbol, Other };

// What a factor reports up to Term. A barePower of 1 or more promises that the last instruction
// emitted is this factor's IntegerPower; Product relies on that when it rewrites it.
struct Factor {
    Ending ending = Ending::Other;
    int barePower = 0; // n >= 1 when the factor is u^n with a literal n
};

// Besides the ASCII blanks, these are the no-break, thin, narrow no-break and zero-width spaces.
bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x2009
           || c == 0x202F || c == 0x200B;
}
bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The Unicode minus and the en dash count as a hyphen, both as an operator and in the exponent of
// a number.
bool IsMinus(char32_t c)
{
    return c == '-' || c == 0x2212 || c == 0x2013;
}
// The value of a superscript digit, or -1.
int SuperscriptDigit(char32_t c)
{
    switch (c) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        // Superscripts 4 to 9 are consecutive, so 0x2075 - 0x2070 gives 5; 1, 2 and 3 lie
        // elsewhere in Unicode and need their own cases.
        return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}
bool IsSuperscript(char32_t c)
{
    return SuperscriptDigit(c) >= 0 || c == 0x207B || c == 0x207A;
}

class Parser
{
public:
    explicit Parser(std::vector<char32_t> chars) : m_s(std::move(chars)) {}

    // Expression returns at the first symbol it cannot use, so anything but the end of the text is
    // an error, and that symbol chooses the message: "x)" fails at 2 as an unopened parenthesis,
    // "2 3" at 3 for want of an operator.
    bool Run()
    {
        Skip();
        if (m_i == m_s.size()) {
            Fail(ParseErrorKind::Empty, 1);
            return false;
        }
        Expression();
        if (m_failed)
            return false;
        switch (Peek()) {
        case Token::End:
            return true;
        case Token::Close:
            Fail(ParseErrorKind::UnexpectedClosingParenthesis, Position());
            break;
        case Token::Invalid:
            FailInvalid();
            break;
        default:
            Fail(ParseErrorKind::ExpectedOperator, Position());
        }
        return false;
    }

    ParseError m_error;
    std::vector<Instruction> m_code;
    std::vector<Literal> m_literals;
    bool m_usesMpfr = false;

private:
    std::vector<char32_t> m_s;
    std::size_t m_i = 0;
    int m_depth = 0;
    bool m_failed = false;

    int Position() const { return static_cast<int>(m_i) + 1; }
    // Past the end this gives 0, which is no digit, letter or sign, so looking ahead needs no
    // bounds check.
    char32_t At(std::size_t i) const { return i < m_s.size() ? m_s[i] : 0; }

    // Only the first failure counts. Callers still unwinding from it may fail again further out,
    // and those reports must not replace the exact one.
    void Fail(ParseErrorKind kind, int position, std::string detail = {})
    {
        if (m_failed)
            return;
        m_failed = true;
        m_error = {kind, position, std::move(detail)};
    }
    void FailInvalid()
    {
        // A NUL character within the text is quoted as the replacement character.
        const char32_t c = At(m_i);
        Fail(ParseErrorKind::InvalidCharacter, Position(),
             EncodeUtf8(c == 0 ? ReplacementCharacter : c));
    }

    void Skip()
    {
        while (m_i < m_s.size() && IsSpace(m_s[m_i]))
            ++m_i;
    }

    // Classifies the next symbol without consuming it, but does skip spaces, so Position() right
    // after it points at the symbol. Callers advance m_i themselves.
    Token Peek()
    {
        Skip();
        if (m_i >= m_s.size())
            return Token::End;
        const char32_t c = m_s[m_i];
        // A point or comma starts a number only before a digit: ".5" is a number, a lone "." is
        // invalid.
        if (IsDigit(c) || ((c == '.' || c == ',') && IsDigit(At(m_i + 1))))
            return Token::Number;
        if (IsLetter(c))
            return Token::Name;
        if (c == 0x03C0)
            return Token::Pi;
        if (c == '+')
            return Token::Plus;
        if (IsMinus(c))
            return Token::Minus;
        // Must be tested before the single *, or x**2 would read as a product lacking an operand.
        if (c == '*' && At(m_i + 1) == '*')
            return Token::Caret;
        if (c == '*' || c == 0x00B7 || c == 0x00D7 || c == 0x22C5)
            return Token::Times;
        if (c == '/' || c == 0x00F7 || c == 0x2215)
            return Token::Divide;
        if (c == '^')
            return Token::Caret;
        if (c == '(')
            return Token::Open;
        if (c == ')')
            return Token::Close;
        if (IsSuperscript(c))
            return Token::Superscript;
        return Token::Invalid;
    }

    void Emit(Operation op, int index = 0, FunctionName name = FunctionName::Sin)
    {
        m_code.push_back({op, name, index});
    }

    // Emitting each operator right after its second term groups from the left: x - 2 + e becomes x
    // 2 - e +.
    void Expression()
    {
        Term();
        while (!m_failed) {
            const Token t = Peek();
            if (t != Token::Plus && t != Token::Minus)
                break;
            ++m_i;
            Term();
            Emit(t == Token::Plus ? Operation::Add : Operation::Subtract);
        }
    }

    // a * u^n with a literal n >= 1 multiplies the powers onto a one by one, as a teacher
    // reads 4.44x^6 (4.44 times x six times): the polynomial typed so gives the digits of
    // the program's own.
    void Product(const Factor &right)
    {
        // The last instruction already holds n as its index, so changing its operation is enough:
        // 4.44x^6 goes from 4.44 x ^6 to 4.44 x *^6. A zero or negative exponent takes the plain
        // Multiply.
        if (right.barePower >= 1) {
            m_code.back().op = Operation::TimesPower;
        } else {
            Emit(Operation::Multiply);
        }
    }

    // A number may not follow a number or a symbol, so "2 3" and "x2" are errors, while "(x)2" and
    // "x²3" are products. A sign never starts an implicit factor, so "2 -x" stays a subtraction.
    bool ImplicitFollows(Ending ending)
    {
        const Token t = Peek();
        const bool symbolStart = t == Token::Name || t == Token::Pi || t == Token::Open;
        switch (ending) {
        case Ending::Number:
        case Ending::Symbol:
            return symbolStart;
        case Ending::Close:
        case Ending::Superscript:
            return symbolStart || t == Token::Number;
        case Ending::Other:
            break;
        }
        return false;
    }

    // Written and implicit products share one level with division and group from the left, so 1/2x
    // is (1/2)*x.
    void Term()
    {
        Factor left = Unary();
        while (!m_failed) {
            const Token t = Peek();
            if (t == Token::Times || t == Token::Divide) {
                ++m_i;
                const Factor right = Unary();
                if (m_failed)
                    return;
                if (t == Token::Times)
                    Product(right);
                else
                    Emit(Operation::Divide);
                left = right;
            } else if (ImplicitFollows(left.ending)) {
                const Factor right = Unary();
                if (m_failed)
                    return;
                Product(right);
                left = right;
            } else {
                break;
            }
        }
    }

    // A sign binds more loosely than a power: -x^2 emits x ^2 neg, the negative of the square.
    Factor Unary()
    {
        // Each nested parenthesis, sign or exponent comes through here again, so this count bounds
        // the recursion: x within 99 parentheses reaches depth 100 and is read, within 100 it is
        // refused.
        if (++m_depth > FunctionDepthLimit) {
            // Called only to skip spaces, so that the position is that of the next symbol.
            Peek();
            Fail(ParseErrorKind::TooDeep, Position());
            return {};
        }
        Factor f;
        const Token t = Peek();
        if (t == Token::Minus || t == Token::Plus) {
            ++m_i;
            f = Unary();
            if (t == Token::Minus && !m_failed)
                Emit(Operation::Negate);
            // After a minus the last instruction is Negate, not IntegerPower, so Product must not
            // rewrite it.
            f.barePower = 0;
        } else {
            f = Power();
        }
        --m_depth;
        return f;
    }

    void IntegerPower(int n) { Emit(Operation::IntegerPower, n); }

    Factor Power()
    {
        // Where the code of the base begins, needed below to recognise a base that is e alone.
        const std::size_t baseStart = m_code.size();
        Factor f = Primary();
        if (m_failed)
            return f;
        if (Peek() == Token::Superscript) {
            const int at = Position();
            bool negative = false;
            if (m_s[m_i] == 0x207B || m_s[m_i] == 0x207A) {
                negative = m_s[m_i] == 0x207B;
                ++m_i;
            }
            long n = 0;
            int digits = 0;
            while (m_i < m_s.size() && SuperscriptDigit(m_s[m_i]) >= 0) {
                if (n <= 1000000)
                    n = n * 10 + SuperscriptDigit(m_s[m_i]);
                ++m_i;
                ++digits;
            }
            if (digits == 0) {
                Fail(ParseErrorKind::MalformedNumber, at);
                return f;
            }
            if (negative)
                n = -n;
            if (std::labs(n) <= IntegerPowerLimit) {
                IntegerPower(static_cast<int>(n));
                f.barePower = static_cast<int>(n);
            } else {
                AddLiteral(static_cast<double>(n), std::to_string(n));
                Emit(Operation::Power);
                m_usesMpfr = true;
                f.barePower = 0;
            }
            f.ending = Ending::Superscript;
        }
        if (Peek() == Token::Caret) {
            m_i += m_s[m_i] == '*' ? 2 : 1;
            const std::size_t start = m_code.size();
            // Unary accepts a sign and reads further carets, so powers group from the right: x^2^3
            // is x^(2^3), emitted as x 2 ^3 ^.
            const Factor exponent = Unary();
            if (m_failed)
                return f;
            // The text now ends as the exponent does: "x^2 x" is a product, "x^2 3" an error.
            f.ending = exponent.ending;
            f.barePower = 0;
            // e^u is exp(u), correctly rounded, not a power of e rounded first.
            if (start == baseStart + 1 && m_code[baseStart].op == Operation::E) {
                // The exponent's code moves down by one, so e x becomes x exp. Nothing needs
                // renumbering, since instructions refer to literals by index and not to one
                // another.
                m_code.erase(m_code.begin() + static_cast<std::ptrdiff_t>(baseStart));
                Emit(Operation::Call, 0, FunctionName::Exp);
                m_usesMpfr = true;
                return f;
            }
            // A literal integer exponent, perhaps negated or in parentheses, is a chain of
            // multiplications; anything else a correctly rounded power.
            const std::size_t length = m_code.size() - start;
            // Parentheses emit nothing, so x^-2 and x^(-2) both arrive as Number, Negate.
            const bool literal = m_code[start].op == Operation::Number
                                 && (length == 1
                                     || (length == 2 && m_code[start + 1].op == Operation::Negate));
            if (literal) {
                double v = m_literals[static_cast<std::size_t>(m_code[start].index)].value;
                if (length == 2)
                    v = -v;
                // x^2.0 passes as an integer power; x^2.5 and x^65 do not and become Power.
                if (v == std::trunc(v) && std::fabs(v) <= IntegerPowerLimit) {
                    // The exponent's instructions go, because its value moves into the index of
                    // IntegerPower.
                    m_code.resize(start);
                    IntegerPower(static_cast<int>(v));
                    f.barePower = static_cast<int>(v);
                    return f;
                }
            }
            Emit(Operation::Power);
            m_usesMpfr = true;
        }
        return f;
    }

    void AddLiteral(double value, std::string decimal)
    {
        // The index is taken before the push, while size() is still the place the new literal will
        // have.
        Emit(Operation::Number, static_cast<int>(m_literals.size()));
        m_literals.push_back({value, std::move(decimal)});
    }

    // Reads one number and brings it to the form std::from_chars accepts, which is also kept as
    // the literal's decimal text: a comma becomes a point, any minus a hyphen, and a plus in the
    // exponent is dropped. "1,5e+3" becomes "1.5e3".
    void Number()
    {
        const int at = Position();
        std::string text;
        int integerDigits = 0; // significant digits before the point
        bool significant = false, fraction = false;
        while (m_i < m_s.size()) {
            const char32_t c = m_s[m_i];
            if (IsDigit(c)) {
                if (c != '0')
                    significant = true;
                // Leading zeros do not count: 007.5 has one integer digit.
                if (!fraction && significant)
                    ++integerDigits;
                text += static_cast<char>(c);
                ++m_i;
            } else if ((c == '.' || c == ',') && !fraction) {
                fraction = true;
                text += '.';
                ++m_i;
            } else if ((c == '.' || c == ',') && IsDigit(At(m_i + 1))) {
                // "1.2.3" fails at its second point, position 4.
                Fail(ParseErrorKind::MalformedNumber, Position());
                return;
            } else {
                break;
            }
        }
        long exponent = 0;
        const char32_t e = At(m_i);
        if (e == 'e' || e == 'E') {
            // Looks ahead with j, so that the e is consumed only when digits follow: 2e3 is 2000,
            // but 2e^x is 2 times e^x, and 2e-x is 2e minus x.
            std::size_t j = m_i + 1;
            bool negative = false;
            if (At(j) == '+' || IsMinus(At(j))) {
                negative = IsMinus(At(j));
                ++j;
            }
            if (IsDigit(At(j))) {
                text += negative ? "e-" : "e";
                while (IsDigit(At(j))) {
                    // The cap keeps this tally from overflowing. It only helps to tell too large
                    // from too small; the text passed on keeps every digit.
                    if (exponent < 100000)
                        exponent = exponent * 10 + static_cast<long>(At(j) - '0');
                    text += static_cast<char>(At(j));
                    ++j;
                }
                if (negative)
                    exponent = -exponent;
                m_i = j;
            }
        }
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars gives one error code for both overflow and underflow and leaves value
        // unchanged, so the digits decide: 1e400 has 1 + 400 > 0 and is too large, 1e-400 has 1 -
        // 400 and is too small.
        const bool tooLarge = significant && integerDigits + exponent > 0;
        if (ec == std::errc::result_out_of_range || std::isinf(value)) {
            Fail(tooLarge ? ParseErrorKind::NumberTooLarge : ParseErrorKind::NumberTooSmall, at);
            return;
        }
        if (ec != std::errc() || end != text.data() + text.size()) {
            Fail(ParseErrorKind::MalformedNumber, at);
            return;
        }
        // A number typed with a nonzero digit must not turn into 0. A typed 0 or 0.00 has no
        // significant digit and passes.
        if (significant && value == 0.0) {
            Fail(ParseErrorKind::NumberTooSmall, at);
            return;
        }
        AddLiteral(value, text);
    }

    Factor Primary()
    {
        const Token t = Peek();
        // Taken before the name is consumed, so that an unknown name is reported at its first
        // letter.
        const int at = Position();
        switch (t) {
        case Token::Number:
            Number();
            return {Ending::Number, 0};
        case Token::Pi:
            ++m_i;
            Emit(Operation::Pi);
            return {Ending::Symbol, 0};
        case Token::Name: {
            std::string typed, name;
            // A run of letters is one name, so "xx" is unknown while "x x" is a product. The
            // lowered copy is compared, so SIN(x) is accepted; typed keeps the case for messages.
            while (m_i < m_s.size() && IsLetter(m_s[m_i])) {
                const char c = static_cast<char>(m_s[m_i]);
                typed += c;
                name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
                ++m_i;
            }
            if (name == "x") {
                Emit(Operation::X);
                return {Ending::Symbol, 0};
            }
            if (name == "pi") {
                Emit(Operation::Pi);
                return {Ending::Symbol, 0};
            }
            if (name == "e") {
                Emit(Operation::E);
                return {Ending::Symbol, 0};
            }
            for (const NameEntry &entry : FunctionNames) {
                if (name != entry.name)
                    continue;
                // Peek allows spaces before the parenthesis, but "sin x" fails at 5, where the "("
                // was expected.
                if (Peek() != Token::Open) {
                    Fail(ParseErrorKind::ExpectedArgument, Position(), typed);
                    return {};
                }
                Parenthesized();
                Emit(Operation::Call, 0, entry.function);
                // abs is the one function that does not set the flag.
                if (entry.function != FunctionName::Abs)
                    m_usesMpfr = true;
                return {Ending::Close, 0};
            }
            Fail(ParseErrorKind::UnknownName, at, typed);
            return {};
        }
        case Token::Open:
            Parenthesized();
            return {Ending::Close, 0};
        case Token::Invalid:
            FailInvalid();
            return {};
        default:
            Fail(ParseErrorKind::ExpectedOperand, at);
            return {};
        }
    }

    // Expects m_i on the opening parenthesis. "(x" fails at 3, one past the end; "()" fails at 2
    // already within Expression, for want of an operand.
    void Parenthesized()
    {
        ++m_i; // the "("
        Expression();
        if (m_failed)
            return;
        const Token t = Peek();
        if (t == Token::Close) {
            ++m_i;
        } else if (t == Token::End) {
            Fail(ParseErrorKind::MissingClosingParenthesis, Position());
        } else if (t == Token::Invalid) {
            FailInvalid();
        } else {
            Fail(ParseErrorKind::ExpectedOperator, Position());
        }
    }
};

} // namespace

// The first matching row wins, so the table's order sets the name shown: "tan" rather than "tg",
// "ctg" rather than "cot".
const char *FunctionNameText(FunctionName name)
{
    for (const NameEntry &entry : FunctionNames)
        if (entry.function == name)
            return entry.name;
    return "?";
}

ParsedFunction ParseFunction(std::string_view text)
{
    std::vector<char32_t> chars = DecodeUtf8(text);
    // Counted after decoding, so "²" is one character though it takes two bytes. The position
    // reported, 501, is the first character over the limit.
    if (chars.size() > static_cast<std::size_t>(FunctionTextLimit))
        return {std::nullopt, {ParseErrorKind::TooLong, FunctionTextLimit + 1, {}}};
    Parser parser(std::move(chars));
    if (!parser.Run())
        return {std::nullopt, parser.m_error};
    return {FunctionBuilder::Make(std::string(text), std::move(parser.m_code),
                                  std::move(parser.m_literals), parser.m_usesMpfr),
            {}};
}

// "x^2 - 1" gives "x ^2 1 -": an integer power carries its exponent with it, while a bare ^ takes
// its exponent from the stack. 4.44x^6 gives "4.44 x *^6".
std::string Function::Postfix() const
{
    std::string out;
    for (const Instruction &in : m_program) {
        if (!out.empty())
            out += ' ';
        switch (in.op) {
        case Operation::Number:
            out += m_literals[static_cast<std::size_t>(in.index)].decimal;
            break;
        case Operation::X:
            out += 'x';
            break;
        case Operation::Pi:
            out += "pi";
            break;
        case Operation::E:
            out += 'e';
            break;
        case Operation::Negate:
            out += "neg";
            break;
        case Operation::Add:
            out += '+';
            break;
        case Operation::Subtract:
            out += '-';
            break;
        case Operation::Multiply:
            out += '*';
            break;
        case Operation::Divide:
            out += '/';
            break;
        case Operation::IntegerPower:
            out += '^' + std::to_string(in.index);
            break;
        case Operation::TimesPower:
            out += "*^" + std::to_string(in.index);
            break;
        case Operation::Power:
            out += '^';
            break;
        case Operation::Call:
            out += FunctionNameText(in.name);
            break;
        }
    }
    return out;
}

} // namespace obrylan
