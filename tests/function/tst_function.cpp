// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own: what it reads and what it refuses, its values bit for bit against
// an evaluator of this test's own in GNU MPFR, its derivative, the zeros of the examples, the
// program's polynomial typed, and no NaN or infinity from any text.
#include "drawings/curve.h"
#include "drawings/curvecache.h"
#include "function/examples.h"
#include "function/function.h"
#include "function/zeros.h"
#include "numeric/polynomial.h"
#include "plot/layer.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <mpfr.h>

using namespace obrylan;

namespace {

// A random expression as a tree, written out as text and evaluated here with the model's
// documented rules: every operation in MPFR at 64 bits, the x87 exponent range and subnormals,
// integer literal powers as products from the left, a * u^n as a times u n times, e^u as
// exp(u), literals as the doubles nearest to them, the result rounded to double once.
struct Node {
    // Which fields count depends on the kind: Num uses value and decimal, Call uses fn and a,
    // PowInt uses a and n, TimesPow uses a, b and n, and the two-operand signs and Pow use a and
    // b. The text is kept for the whole subtree, so the root's text is what the parser gets.
    enum Kind { Num, X, Pi, E, Neg, Add, Sub, Mul, Div, PowInt, TimesPow, Pow, Call } kind;
    double value = 0;
    // Kept beside value because the 256-bit evaluator reads the digits as typed: 0.1 as a double
    // is already off by about 5e-18, which that evaluator would otherwise inherit.
    std::string decimal; // a literal with a point
    std::string text;
    int n = 0;
    const char *fn = nullptr;
    std::unique_ptr<Node> a, b;
};

// Evaluates a tree without touching the parser, in one of two modes. With 64 bits and the extended
// range it imitates the model's arithmetic step by step, for comparison of bits. With more bits
// and MPFR's own range it gives a nearly exact value, from which a slope can be taken.
class Reference
{
public:
    // extendedRange decides two things together: whether results are squeezed into the x87
    // exponents, and whether literals come from the double or from the decimal text.
    explicit Reference(mpfr_prec_t precision, bool extendedRange)
        : m_precision(precision), m_range(extendedRange)
    {
    }

    // f(x) at the precision, or false where undefined.
    bool Eval(const Node &node, mpfr_srcptr x, mpfr_ptr out)
    {
        // The exponent range is state of the MPFR library, not of a number, so it is saved here
        // and put back before returning. Left narrowed, it would affect the caller's own MPFR
        // calls.
        const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
        if (m_range) {
            // MPFR writes a number as m * 2^e with m from 1/2 up to 1, so its exponents are one
            // above the usual ones. The smallest x87 subnormal, 2^-16445, is 1/2 * 2^-16444, and
            // the largest finite value lies just under 2^16384.
            mpfr_set_emin(-16444);
            mpfr_set_emax(16384);
        }
        // Walk has many early returns; going through one variable here lets the range be restored
        // after a failure as well as after a success.
        const bool ok = Walk(node, x, out);
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        return ok;
    }

private:
    mpfr_prec_t m_precision;
    bool m_range;

    // Owns one MPFR variable for the length of a scope, so that the early returns in Walk and Call
    // need no clean-up of their own.
    struct Number {
        mpfr_t v;
        explicit Number(mpfr_prec_t p) { mpfr_init2(v, p); }
        ~Number() { mpfr_clear(v); }
    };

    // Finishes one operation and tells whether it gave a number; a NaN or an infinity makes the
    // whole expression undefined. In the extended mode an overflow therefore ends the evaluation
    // where it happens, even if a later division would have brought the value back.
    bool Round(mpfr_ptr r, int ternary)
    {
        // MPFR rounds to full precision whatever the exponent, while a subnormal has fewer bits.
        // The ternary value says on which side of the exact result the first rounding fell, and
        // mpfr_subnormalize needs it to avoid rounding twice. Hence each caller passes on the
        // return value of its operation.
        if (m_range) {
            ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
            mpfr_subnormalize(r, ternary, MPFR_RNDN);
        }
        return mpfr_number_p(r);
    }

    // Applies a named function to a value already computed. Arguments outside the domain of arcsin
    // and acos have no test of their own: MPFR returns NaN for them and Round turns that into
    // false.
    bool Call(const char *fn, mpfr_ptr r, mpfr_srcptr a)
    {
        const std::string f = fn;
        if ((f == "ln" || f == "log") && mpfr_sgn(a) <= 0)
            return false;
        if (f == "sqrt" && mpfr_sgn(a) < 0)
            return false;
        if (f == "ctg" && mpfr_zero_p(a))
            return false;
        // The names are those of the Functions table, and each of its entries has a branch here. A
        // name added there needs one too, for without it nothing is written to r. Note that log is
        // the decimal logarithm and ln the natural one.
        int t = 0;
        if (f == "sin")
            t = mpfr_sin(r, a, MPFR_RNDN);
        else if (f == "cos")
            t = mpfr_cos(r, a, MPFR_RNDN);
        else if (f == "tg")
            t = mpfr_tan(r, a, MPFR_RNDN);
        else if (f == "ctg")
            t = mpfr_cot(r, a, MPFR_RNDN);
        else if (f == "arcsin")
            t = mpfr_asin(r, a, MPFR_RNDN);
        else if (f == "acos")
            t = mpfr_acos(r, a, MPFR_RNDN);
        else if (f == "arctg")
            t = mpfr_atan(r, a, MPFR_RNDN);
        else if (f == "sinh")
            t = mpfr_sinh(r, a, MPFR_RNDN);
        else if (f == "cosh")
            t = mpfr_cosh(r, a, MPFR_RNDN);
        else if (f == "tanh")
            t = mpfr_tanh(r, a, MPFR_RNDN);
        else if (f == "exp")
            t = mpfr_exp(r, a, MPFR_RNDN);
        else if (f == "ln")
            t = mpfr_log(r, a, MPFR_RNDN);
        else if (f == "log")
            t = mpfr_log10(r, a, MPFR_RNDN);
        else if (f == "sqrt")
            t = mpfr_sqrt(r, a, MPFR_RNDN);
        else if (f == "cbrt")
            t = mpfr_cbrt(r, a, MPFR_RNDN);
        else if (f == "abs")
            t = mpfr_abs(r, a, MPFR_RNDN);
        return Round(r, t);
    }

    // Evaluates from the leaves up, writing the result to out. Operands go into variables local to
    // this call, so a nested call cannot overwrite a value its parent still needs. The kinds are
    // sorted out in three stages: leaves and single operands, then powers needing just a, then
    // those that need b as well.
    bool Walk(const Node &node, mpfr_srcptr x, mpfr_ptr out)
    {
        Number a(m_precision), b(m_precision);
        switch (node.kind) {
        // A double fits in 64 bits unchanged, so the extended mode starts from the same literal as
        // the model. The wide mode reads the decimal digits at full precision instead.
        // mpfr_set_str returns success or failure, not a ternary value, which does no harm because
        // Round ignores that argument without the extended range.
        case Node::Num:
            return Round(out, m_range ? mpfr_set_d(out, node.value, MPFR_RNDN)
                                      : mpfr_set_str(out, node.decimal.c_str(), 10, MPFR_RNDN));
        case Node::X:
            return Round(out, mpfr_set(out, x, MPFR_RNDN));
        case Node::Pi:
            return Round(out, mpfr_const_pi(out, MPFR_RNDN));
        // MPFR offers no constant for this number, so it is computed as exp(1), rounded once.
        case Node::E:
            mpfr_set_ui(a.v, 1, MPFR_RNDN);
            return Round(out, mpfr_exp(out, a.v, MPFR_RNDN));
        case Node::Neg:
            if (!Walk(*node.a, x, a.v))
                return false;
            return Round(out, mpfr_neg(out, a.v, MPFR_RNDN));
        case Node::Call:
            if (!Walk(*node.a, x, a.v))
                return false;
            return Call(node.fn, out, a.v);
        default:
            break;
        }
        if (!Walk(*node.a, x, a.v))
            return false;
        switch (node.kind) {
        // The order of the products matters for the last bit. For n = -3 the steps are u, u*u,
        // (u*u)*u and then 1 divided by that, with a rounding after each multiplication and after
        // the division. For n = 0 the loop does nothing and the result is 1, even for u = 0.
        case Node::PowInt: {
            const int n = std::abs(node.n);
            mpfr_set_ui(out, 1, MPFR_RNDN);
            if (n >= 1)
                mpfr_set(out, a.v, MPFR_RNDN);
            for (int k = 2; k <= n; ++k)
                if (!Round(out, mpfr_mul(out, out, a.v, MPFR_RNDN)))
                    return false;
            if (node.n < 0) {
                // The product is tested, not the base: it can be zero through underflow although u
                // is not.
                if (mpfr_zero_p(out))
                    return false;
                // PowInt has no second operand, so b is free to hold the divisor while out becomes
                // the numerator.
                mpfr_set(b.v, out, MPFR_RNDN);
                mpfr_set_ui(out, 1, MPFR_RNDN);
                return Round(out, mpfr_div(out, out, b.v, MPFR_RNDN));
            }
            return true;
        }
        default:
            break;
        }
        if (!Walk(*node.b, x, b.v))
            return false;
        switch (node.kind) {
        case Node::Add:
            return Round(out, mpfr_add(out, a.v, b.v, MPFR_RNDN));
        case Node::Sub:
            return Round(out, mpfr_sub(out, a.v, b.v, MPFR_RNDN));
        case Node::Mul:
            return Round(out, mpfr_mul(out, a.v, b.v, MPFR_RNDN));
        case Node::Div:
            if (mpfr_zero_p(b.v))
                return false;
            return Round(out, mpfr_div(out, a.v, b.v, MPFR_RNDN));
        // Starts from a and multiplies by u, so 4.44x^2 is (4.44*x)*x. Computing x*x first and
        // then the coefficient would round differently and could differ in the last bit.
        case Node::TimesPow:
            mpfr_set(out, a.v, MPFR_RNDN);
            for (int k = 1; k <= node.n; ++k)
                if (!Round(out, mpfr_mul(out, out, b.v, MPFR_RNDN)))
                    return false;
            return true;
        // Zero to a negative power would be an infinity and is refused at once. A negative base
        // with a non-integer exponent gives NaN in mpfr_pow, which Round refuses.
        case Node::Pow:
            if (mpfr_zero_p(a.v) && mpfr_sgn(b.v) < 0)
                return false;
            return Round(out, mpfr_pow(out, a.v, b.v, MPFR_RNDN));
        default:
            return false;
        }
    }
};

// Spellings the parser must know. Reference::Call compares these same strings, so the two lists
// have to change together.
constexpr const char *Functions[] = {"sin",   "cos",  "tg",   "ctg",  "arcsin", "acos",
                                     "arctg", "sinh", "cosh", "tanh", "exp",    "ln",
                                     "log",   "sqrt", "cbrt", "abs"};
// Covers the ways of writing a number: decimal point, decimal comma, small and capital exponent
// letter. Integers are among them because they matter as exponents, see the Pow case in Make.
constexpr const char *Literals[] = {"2",  "3",   "0.5", "2,5",  "1e-3", "7.1",
                                    "10", "0.1", "1E2", "4.44", "0,3",  "12.88"};

// Builds a tree and its text side by side, so that the expected structure is known without
// parsing. The engine is seeded, so runs of one build repeat the same expressions; the standard
// distributions may draw differently in another standard library. Adding or removing a draw shifts
// the expressions that follow it.
class Generator
{
public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    // Makes a random subtree at most depth levels above its leaves. allowE = false keeps this
    // node, though not its descendants, from being the constant e. It is used for bases of powers,
    // since e^u is read as exp(u) and the tree would then hold a different operation from the one
    // parsed.
    std::unique_ptr<Node> Make(int depth, bool allowE = true)
    {
        auto node = std::make_unique<Node>();
        // At depth 0 the draw is limited to 0, 1 and 2, which are leaves, and so the recursion
        // ends. Above that it runs from 0 to 12: 0 and 3 give x, 1 a literal, 2 a constant, and 4
        // to 12 an operation.
        const int pick = depth <= 0 ? Pick(3) : Pick(13);
        switch (pick) {
        case 0:
        case 3:
            node->kind = Node::X;
            node->text = Pick(4) == 0 ? "X" : "x";
            return node;
        case 1: {
            node->kind = Node::Num;
            node->text = Literals[Pick(std::size(Literals))];
            // std::from_chars knows just the decimal point, so "2,5" is turned into "2.5" before
            // it is read. The text keeps the comma, because that is what the parser is to be tried
            // on.
            std::string decimal = node->text;
            for (char &c : decimal)
                if (c == ',')
                    c = '.';
            std::from_chars(decimal.data(), decimal.data() + decimal.size(), node->value);
            node->decimal = decimal;
            return node;
        }
        case 2:
            // When e is not allowed the choice falls through to pi, written in letters or as the
            // Greek sign.
            if (allowE && Pick(2) == 0) {
                node->kind = Node::E;
                node->text = "e";
            } else {
                node->kind = Node::Pi;
                node->text = Pick(2) == 0 ? "pi" : "π";
            }
            return node;
        default:
            break;
        }
        static constexpr Node::Kind Binary[] = {Node::Add,  Node::Sub,    Node::Mul,      Node::Div,
                                                Node::Neg,  Node::PowInt, Node::TimesPow, Node::Pow,
                                                Node::Call, Node::Call};
        // Draw 4 becomes entry 0, Add, and draw 12 becomes entry 8, Call.
        node->kind = Binary[pick - 4 < 10 ? pick - 4 : 9];
        switch (node->kind) {
        case Node::Neg:
            node->a = Make(depth - 1);
            // Operands are put in parentheses here and in the cases below, so that precedence
            // cannot regroup them and the parser must arrive at this very tree. The minus is
            // written either as a hyphen or as the typographic sign.
            node->text = (Pick(2) == 0 ? "-(" : "−(") + node->a->text + ")";
            break;
        case Node::PowInt:
            node->a = Make(depth - 1, false);
            // The exponent runs from -3 to 5, which takes in zero, one and the reciprocal powers.
            node->n = static_cast<int>(Pick(9)) - 3;
            node->text = "(" + node->a->text + ")^" + std::to_string(node->n);
            // Superscript has digits for 0 to 3, so just these exponents are sometimes written
            // that way.
            if (node->n >= 0 && node->n <= 3 && Pick(2) == 0)
                node->text = "(" + node->a->text + ")" + Superscript(node->n);
            break;
        case Node::TimesPow:
            node->a = Make(depth - 1);
            node->b = Make(depth - 1, false);
            node->n = 1 + static_cast<int>(Pick(5));
            // Without parentheses around the power, this text asks for the coefficient-times-power
            // reading. A Mul node whose right side is a PowInt writes "(a)*((u)^n)" instead, and
            // so remains a separate power followed by a product.
            node->text = "(" + node->a->text + ")*(" + node->b->text + ")^" + std::to_string(node->n);
            break;
        case Node::Pow:
            node->a = Make(depth - 1, false);
            node->b = Make(depth - 1);
            // A literal integer exponent would be the chain of products instead.
            if (node->b->kind == Node::Num && node->b->value == std::trunc(node->b->value)) {
                // The value, the text and the decimal digits change together; otherwise the parser
                // and the two modes of Reference would work on different exponents.
                node->b->value = 0.5;
                node->b->text = node->b->decimal = "0.5";
            }
            node->text = "(" + node->a->text + ")^(" + node->b->text + ")";
            break;
        case Node::Call:
            node->fn = Functions[Pick(std::size(Functions))];
            node->a = Make(depth - 1);
            node->text = std::string(node->fn) + "(" + node->a->text + ")";
            break;
        default: {
            node->a = Make(depth - 1);
            node->b = Make(depth - 1);
            // The alternative signs mean the same operation, so the choice changes the text but
            // not the node.
            static const char *const plus[] = {"+"}, *const minus[] = {"-", "−"},
                                     *const times[] = {"*", "·", "×"}, *const divide[] = {"/"};
            // Add, Sub, Mul and Div are the kinds that get here, so what remains after three tests
            // is the division.
            const char *sign = node->kind == Node::Add   ? plus[0]
                               : node->kind == Node::Sub ? minus[Pick(2)]
                               : node->kind == Node::Mul ? times[Pick(3)]
                                                         : divide[0];
            node->text = "(" + node->a->text + ")" + sign + "(" + node->b->text + ")";
        }
        }
        return node;
    }

    // A number from 0 to n - 1. n must be at least 1, since the bounds are inclusive and 0 - 1
    // would wrap round to the largest value.
    std::size_t Pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng);
    }
    double Uniform(double a, double b)
    {
        return std::uniform_real_distribution<double>(a, b)(m_rng);
    }
    std::mt19937 &Rng() { return m_rng; }

private:
    // The index is not checked, so n must lie between 0 and 3; Make tests this before calling.
    static std::string Superscript(int n)
    {
        static const char *const digits[] = {"⁰", "¹", "²", "³"};
        return digits[n];
    }
    std::mt19937 m_rng;
};

// A number that frees itself, so that a failed check leaks nothing.
struct Mpfr {
    mpfr_t v;
    explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~Mpfr() { mpfr_clear(v); }
    // A copy would share the same digits in memory, and both destructors would then free them.
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
};

// Comparing bits tells 0.0 from -0.0 and shows a difference in the last place, where == would
// accept the first and a tolerance the second.
std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// Finds an entry of the catalogue by its exact text, spaces included. A missing entry stops the
// test program, so callers get a valid reference or do not continue.
const FunctionExample &ExampleNamed(const char *text)
{
    for (const FunctionExample &e : FunctionExamples)
        if (std::strcmp(e.text, text) == 0)
            return e;
    qFatal("no example %s", text);
}

// For texts the test relies on being readable: a refusal ends the program with the message. Tests
// of the refusals themselves call ParseFunction directly.
Function Parsed(const char *text)
{
    ParsedFunction p = ParseFunction(text);
    if (!p.function)
        qFatal("%s does not parse: %s", text, ParseErrorMessage(p.error).c_str());
    return *p.function;
}

} // namespace

// Qt Test runs these slots one by one; a slot with a partner ending in _data runs once for each
// row the partner adds, the others once.
class TestFunction : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void values_data();
    void values();
    void randomExpressionsAgainstMpfr();
    void derivatives_data();
    void derivatives();
    void randomDerivatives();
    void examplesZeros_data();
    void examplesZeros();
    void searchAnswers_data();
    void searchAnswers();
    void typedPolynomialIsPolyValue();
    void noNanFromAnyText();
};

// The expected column is postfix notation, which shows the grouping without parentheses. "^2" is a
// power with a fixed integer exponent, "^" alone the general power of two operands, "*^6" a
// coefficient multiplied by x six times, and "neg" the sign.
void TestFunction::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("postfix");
    QTest::newRow("point") << "2.5"
                           << "2.5";
    QTest::newRow("comma") << "2,5"
                           << "2.5";
    QTest::newRow("exponent") << "1e-3 + 1E3"
                              << "1e-3 1e3 +";
    // With no digits after it the letter is the constant, so this is 2 times e, whereas in the row
    // above it belongs to the number.
    QTest::newRow("e after a number") << "2e"
                                      << "2 e *";
    QTest::newRow("constants") << "pi + π + e"
                               << "pi pi + e +";
    // The upper power 3^2 is formed first and then used as an exponent: 2^9, not 8^2.
    QTest::newRow("power binds right") << "2^3^2"
                                       << "2 3 ^2 ^";
    QTest::newRow("power before minus") << "-x^2"
                                        << "x ^2 neg";
    QTest::newRow("negative exponent") << "x^-2"
                                       << "x ^-2";
    QTest::newRow("implicit number") << "2x"
                                     << "2 x *";
    QTest::newRow("implicit parenthesis") << "3(x+1)"
                                          << "3 x 1 + *";
    QTest::newRow("two parentheses") << "(x-1)(x+1)"
                                     << "x 1 - x 1 + *";
    QTest::newRow("number and function") << "2sin(x)"
                                         << "2 x sin *";
    // An implied product ranks with the division and goes from the left, so this is (1/2)*x and
    // not 1/(2x).
    QTest::newRow("left to right") << "1/2x"
                                   << "1 2 / x *";
    // Together with the row below this fixes a difference that matters for the last bit: without
    // parentheses the coefficient is multiplied by x six times, with them the power is finished
    // first.
    QTest::newRow("coefficient times power") << "4.44x^6"
                                             << "4.44 x *^6";
    QTest::newRow("power in parentheses") << "4.44(x^6)"
                                          << "4.44 x ^6 *";
    QTest::newRow("worksheet signs") << "x² − 2·x × 3"
                                     << "x ^2 2 x * 3 * -";
    QTest::newRow("superscript minus") << "x⁻¹"
                                       << "x ^-1";
    QTest::newRow("non-integer power") << "x^0.5"
                                       << "x 0.5 ^";
    // An exponent of 65 comes out as the general power with 65 as an operand, not as a chain of
    // products.
    QTest::newRow("large integer power") << "x^65"
                                         << "x 65 ^";
    // This reading is the reason why Generator does not put a bare e at the base of a power.
    QTest::newRow("e to a power is exp") << "e^x"
                                         << "x exp";
    QTest::newRow("polish names") << "tg(x)+ctg(x)+arcsin(x)+arccos(x)+arctg(x)"
                                  << "x tan x ctg + x asin + x acos + x atan +";
    QTest::newRow("all names") << "sinh(cosh(tanh(exp(ln(log(sqrt(cbrt(abs(x)))))))))"
                               << "x abs cbrt sqrt log ln exp tanh cosh sinh";
    QTest::newRow("capitals") << "SIN(X)"
                              << "x sin";
    QTest::newRow("spaces") << "  x  +\t1 "
                            << "x 1 +";
    QTest::newRow("double star") << "x**3"
                                 << "x ^3";
}

// Compares structure, not values: two groupings can give equal numbers at a chosen x and still
// differ in postfix.
void TestFunction::reads()
{
    QFETCH(QString, text);
    QFETCH(QString, postfix);
    const ParsedFunction p = ParseFunction(text.toStdString());
    QVERIFY2(p.function, ParseErrorMessage(p.error).c_str());
    QCOMPARE(QString::fromStdString(p.function->Postfix()), postfix);
}

// Positions count from 1. Rows with the kind None are texts exactly within a limit, placed beside
// those that exceed it.
void TestFunction::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    const auto row = [](const char *name, const QByteArray &text, ParseErrorKind kind, int position) {
        QTest::newRow(name) << text << static_cast<int>(kind) << position;
    };
    row("empty", "   ", ParseErrorKind::Empty, 1);
    row("unknown name", "x + foo(x)", ParseErrorKind::UnknownName, 5);
    // Positions count characters: π and − are one each, though two and three bytes.
    row("position in characters", "π − ą", ParseErrorKind::InvalidCharacter, 5);
    // The byte C3 announces a two-byte character, but the parenthesis after it cannot be its
    // second byte. The fault is reported at the third character, where the broken sequence begins.
    row("malformed UTF-8", "x+\xC3(", ParseErrorKind::InvalidCharacter, 3);
    // Something missing at the end is reported one past the last character: the text has four
    // characters and the position is 5. The trailing operator below follows the same rule.
    row("missing closing", "(x+1", ParseErrorKind::MissingClosingParenthesis, 5);
    row("stray closing", "x+1)", ParseErrorKind::UnexpectedClosingParenthesis, 4);
    row("operator without operand", "x*/2", ParseErrorKind::ExpectedOperand, 3);
    row("trailing operator", "x+", ParseErrorKind::ExpectedOperand, 3);
    row("empty parentheses", "()", ParseErrorKind::ExpectedOperand, 2);
    row("two operands", "x 2", ParseErrorKind::ExpectedOperator, 3);
    row("function without parentheses", "sin x", ParseErrorKind::ExpectedArgument, 5);
    // The first comma is a decimal one; the second, the fourth character, is what makes the number
    // malformed.
    row("two separators", "2,5,3", ParseErrorKind::MalformedNumber, 4);
    // Beyond the range of double in either direction. The position is where the literal starts, so
    // in the next row it is 3, after "2*".
    row("too large", "1e400", ParseErrorKind::NumberTooLarge, 1);
    row("too small", "2*1e-400", ParseErrorKind::NumberTooSmall, 3);
    row("too long", QByteArray(FunctionTextLimit + 1, 'x'), ParseErrorKind::TooLong,
        FunctionTextLimit + 1);
    // The sum has an odd number of characters. If the limit is even, one is left over and a space
    // fills it: for a limit of 10 that is 1 + 2*4 = 9 characters and one space.
    const QByteArray longest = "1" + QByteArray("+1").repeated((FunctionTextLimit - 1) / 2);
    row("longest", longest.leftJustified(FunctionTextLimit, ' '), ParseErrorKind::None, 0);
    // The limit is reached with as many parentheses as it says, and the reported position is that
    // of the x inside them. One pair fewer is accepted in the next row.
    row("too deep", QByteArray(FunctionDepthLimit, '(') + "x" + QByteArray(FunctionDepthLimit, ')'),
        ParseErrorKind::TooDeep, FunctionDepthLimit + 1);
    row("deepest",
        QByteArray(FunctionDepthLimit - 1, '(') + "x" + QByteArray(FunctionDepthLimit - 1, ')'),
        ParseErrorKind::None, 0);
    // Signs in a row count as depth too, though they need no parentheses; the position is that of
    // the last sign.
    row("signs too deep", QByteArray(FunctionDepthLimit + 1, '-') + "x", ParseErrorKind::TooDeep,
        FunctionDepthLimit + 1);
}

void TestFunction::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, position);
    const ParsedFunction p = ParseFunction(text.toStdString());
    // The accepted rows have no error to examine, so a successful parse is the whole test for
    // them.
    if (kind == static_cast<int>(ParseErrorKind::None)) {
        QVERIFY2(p.function, ParseErrorMessage(p.error).c_str());
        return;
    }
    QVERIFY(!p.function);
    QCOMPARE(static_cast<int>(p.error.kind), kind);
    QCOMPARE(p.error.position, position);
    const std::string message = ParseErrorMessage(p.error);
    QVERIFY(!message.empty());
    // A percent sign would mean that a placeholder such as %1 had not been filled in.
    QVERIFY2(message.find('%') == std::string::npos, message.c_str());
}

void TestFunction::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("undefined");
    // For a row with a reason other than None the value column is a filler that values() does not
    // look at.
    const auto row = [](const char *text, double x, double value, Undefined why) {
        QTest::addRow("%s at %g", text, x)
            << QString::fromUtf8(text) << x << value << static_cast<int>(why);
    };
    row("x^2 - 2", 3.0, 7.0, Undefined::None);
    row("2^3^2", 0.0, 512.0, Undefined::None);
    // 0.1 + 0.2 in extended, then to double: the double nearest 0.3, not 0.30000000000000004.
    row("0.1 + 0.2", 0.0, 0.3, Undefined::None);
    row("sqrt(x)", 2.0, 1.4142135623730951, Undefined::None);
    // Zero to the power zero is 1 here, as an empty product.
    row("x^0", 0.0, 1.0, Undefined::None);
    row("ln(x)", 0.0, 0.0, Undefined::LogarithmOfNonPositive);
    row("log(x)", -1.0, 0.0, Undefined::LogarithmOfNonPositive);
    row("sqrt(x)", -1.0, 0.0, Undefined::RootOfNegative);
    row("1/(x - 1)", 1.0, 0.0, Undefined::DivisionByZero);
    row("x^-2", 0.0, 0.0, Undefined::DivisionByZero);
    row("arcsin(x)", 1.5, 0.0, Undefined::ArcOutOfDomain);
    row("acos(x)", -1.5, 0.0, Undefined::ArcOutOfDomain);
    row("ctg(x)", 0.0, 0.0, Undefined::Pole);
    // The exponent is a computed quotient, so this is the general power, which has no value for a
    // negative base; cbrt is the function that does.
    row("x^(1/3)", -8.0, 0.0, Undefined::NegativeBasePower);
    // e^12000 is about 10^5211, beyond even the extended range, which ends near 10^4932.
    row("exp(x)", 12000.0, 0.0, Undefined::OutOfRange);
    // Beyond double but within the extended range: only the final rounding overflows.
    row("x^8", 1e300, 0.0, Undefined::OutOfRange);
    // The quotient would be 1e300, but x^64 is 1e19200 and overflows the extended range on the
    // way. In the next row 1e4800 and 1e4500 both fit, and the quotient is a number.
    row("x^64/x^63", 1e300, 0.0, Undefined::OutOfRange);
    row("x^16/x^15", 1e300, 1e300, Undefined::None);
}

void TestFunction::values()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(int, undefined);
    const Function f = Parsed(text.toUtf8().constData());
    const FunctionValue v = f.Value(x);
    // The reason is checked first; the value is compared just when there is one, and otherwise the
    // reason must have a text to show.
    QCOMPARE(static_cast<int>(v.undefined), undefined);
    if (v.defined())
        QCOMPARE(v.value, value);
    else
        QVERIFY(std::strlen(UndefinedText(v.undefined)) > 0);
}

// Runs the same random tree through the parser and model on one side and through Reference on the
// other, and demands equal bits and agreement on where the function is undefined.
void TestFunction::randomExpressionsAgainstMpfr()
{
    Generator gen(20240528);
    Reference reference(64, true);
    Mpfr xm(64), rm(64);
    mpfr_ptr x = xm.v, r = rm.v;
    int compared = 0;
    for (int e = 0; e < 3000; ++e) {
        // Depths from 1 to 4.
        const std::unique_ptr<Node> tree = gen.Make(1 + static_cast<int>(gen.Pick(4)));
        const ParsedFunction p = ParseFunction(tree->text);
        QVERIFY2(p.function, (tree->text + ": " + ParseErrorMessage(p.error)).c_str());
        for (int k = 0; k < 8; ++k) {
            // Zero is tried for each expression because divisions, logarithms and negative powers
            // fail there, and a random abscissa would hardly hit it.
            const double at = k == 0 ? 0.0 : gen.Uniform(-6.0, 6.0);
            mpfr_set_d(x, at, MPFR_RNDN);
            const bool defined = reference.Eval(*tree, x, r);
            const double expected = defined ? mpfr_get_d(r, MPFR_RNDN) : 0.0;
            // The value may fit the extended range and still be too large for double. mpfr_get_d
            // then returns an infinity, and the model is expected to call the point undefined.
            const bool expectedDefined = defined && std::isfinite(expected);
            const FunctionValue v = p.function->Value(at);
            const std::string where = tree->text + " at " + std::to_string(at);
            QVERIFY2(v.defined() == expectedDefined, where.c_str());
            if (expectedDefined) {
                QVERIFY2(Bits(v.value) == Bits(expected),
                         (where + ": " + std::to_string(v.value) + " != " + std::to_string(expected))
                             .c_str());
                ++compared;
            }
            // The derivative's pass computes the same value.
            const FunctionValues d = p.function->ValueAndDerivative(at);
            QVERIFY2(d.undefined == v.undefined && Bits(d.value) == Bits(v.value), where.c_str());
        }
    }
    // At most 24000 comparisons are possible. The threshold keeps the test from passing with
    // nearly everything undefined.
    QVERIFY(compared > 10000);
}

void TestFunction::derivatives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("derivative");
    QTest::addColumn<int>("undefined");
    const auto row = [](const char *text, double x, double d, Undefined why) {
        QTest::addRow("%s at %g", text, x)
            << QString::fromUtf8(text) << x << d << static_cast<int>(why);
    };
    // Expected slopes come from the usual rules, for instance 3*2^2 = 12 here and 4.44*6 = 26.64
    // in the next row.
    row("x^3", 2.0, 12.0, Undefined::None);
    row("4.44x^6", 1.0, 26.64, Undefined::None);
    row("x^-1", 2.0, -0.25, Undefined::None);
    row("sin(x)", 0.0, 1.0, Undefined::None);
    row("cos(x) - x", 0.0, -1.0, Undefined::None);
    row("e^x - 3x", 0.0, -2.0, Undefined::None);
    row("ln(x)", 4.0, 0.25, Undefined::None);
    row("sqrt(x)", 4.0, 0.25, Undefined::None);
    row("arctg(x)", 1.0, 0.5, Undefined::None);
    // The derivative is x^x * (ln x + 1), which at 1 is 1 * (0 + 1).
    row("x^x", 1.0, 1.0, Undefined::None);
    row("(x - 1)^2", 1.0, 0.0, Undefined::None);
    // A constant part is not differentiated: sqrt(0) there costs the derivative nothing.
    row("x + sqrt(0)", 5.0, 1.0, Undefined::None);
    // In this row and the next three the function has a value but no finite slope: abs has a
    // corner at 0, while cbrt, sqrt and arcsin become vertical.
    row("abs(x)", 0.0, 0.0, Undefined::NoDerivative);
    row("cbrt(x)", 0.0, 0.0, Undefined::NoDerivative);
    row("sqrt(x)", 0.0, 0.0, Undefined::NoDerivative);
    row("arcsin(x)", 1.0, 0.0, Undefined::NoDerivative);
    row("abs(x)", -3.0, -1.0, Undefined::None);
}

void TestFunction::derivatives()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, derivative);
    QFETCH(int, undefined);
    const FunctionValues v = Parsed(text.toUtf8().constData()).ValueAndDerivative(x);
    // The function itself must be defined in each row, with 0 taken as no reason; just the
    // derivative may be missing. The two reasons are therefore kept apart.
    QCOMPARE(static_cast<int>(v.undefined), 0);
    QCOMPARE(static_cast<int>(v.derivativeUndefined), undefined);
    if (undefined == 0)
        QCOMPARE(v.derivative, derivative);
}

// f' against the slope of the function as typed at 256 bits over a tiny step: the derivative
// is exact up to the rounding of its own operations.
void TestFunction::randomDerivatives()
{
    Generator gen(7);
    // A step of 2^-80 beside an abscissa near 1 needs more than 80 bits and would vanish at 64.
    // The subtraction also cancels many leading digits, and 256 bits leave enough of them.
    Reference wide(256, false);
    Mpfr xm(256), fpm(256), fmm(256), hm(256);
    mpfr_ptr x = xm.v, fp = fpm.v, fm = fmm.v, h = hm.v;
    int compared = 0;
    for (int e = 0; e < 1500; ++e) {
        const std::unique_ptr<Node> tree = gen.Make(1 + static_cast<int>(gen.Pick(3)));
        const Function f = Parsed(tree->text.c_str());
        for (int k = 0; k < 4; ++k) {
            const double at = gen.Uniform(-3.0, 3.0);
            const FunctionValues v = f.ValueAndDerivative(at);
            if (!v.defined())
                continue;
            mpfr_set_d(h, 0x1p-80, MPFR_RNDN);
            mpfr_set_d(x, at, MPFR_RNDN);
            mpfr_add(x, x, h, MPFR_RNDN);
            const bool plus = wide.Eval(*tree, x, fp);
            mpfr_set_d(x, at, MPFR_RNDN);
            mpfr_sub(x, x, h, MPFR_RNDN);
            const bool minus = wide.Eval(*tree, x, fm);
            // Next to the edge of a domain one neighbour may be undefined, and then there is no
            // central difference to compare with.
            if (!plus || !minus)
                continue;
            mpfr_sub(fp, fp, fm, MPFR_RNDN);
            mpfr_mul_2ui(fp, fp, 79, MPFR_RNDN); // over 2h = 2^-79
            const double slope = mpfr_get_d(fp, MPFR_RNDN);
            // Very steep places are left out, where the curve may bend too quickly for a useful
            // comparison.
            if (!std::isfinite(slope) || std::fabs(slope) > 1e6)
                continue;
            const std::string where = tree->text + " at " + std::to_string(at);
            if (v.derivativeUndefined != Undefined::None)
                continue;
            // The tolerance is relative for large slopes and absolute near zero: 1.01e-7 for a
            // slope of 100, 1e-9 for a slope of 0. It leaves room for literals that the model
            // takes as doubles and Reference as decimals.
            QVERIFY2(std::fabs(v.derivative - slope) <= 1e-9 * (std::fabs(slope) + 1.0),
                     (where + ": " + std::to_string(v.derivative) + " != " + std::to_string(slope))
                         .c_str());
            ++compared;
        }
    }
    // Points are skipped above for several reasons, so more than a third of the 6000 tried must
    // still have been compared.
    QVERIFY(compared > 2000);
}

// The texts must match the catalogue letter for letter, because examplesZeros looks up the
// interval by them. A row without poles demands that the search report no breaks.
void TestFunction::examplesZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("zeros");
    QTest::addColumn<QList<int>>("multiplicities"); // negative: no change of sign
    QTest::addColumn<QList<double>>("poles");
    const double pi = 3.14159265358979323846;
    const auto row = [](const char *text, QList<double> zeros, QList<int> m,
                        QList<double> poles = {}) {
        QTest::newRow(text) << QString::fromUtf8(text) << zeros << m << poles;
    };
    row("x^2 - 2", {-1.4142135623730951, 1.4142135623730951}, {1, 1});
    row("cos(x) - x", {0.7390851332151607}, {1});
    // A double zero: the curve touches the axis without crossing it, hence the minus sign.
    row("(x - 1)^2", {1.0}, {-2});
    row("x^3 - 2x + 2", {-1.7692923542386314}, {1});
    row("atan(x)", {0.0}, {1});
    row("cbrt(x)", {0.0}, {1});
    row("x^3 - x", {-1.0, 0.0, 1.0}, {1, 1, 1});
    row("e^x - 3x", {0.6190612867359451, 1.5121345516578424}, {1, 1});
    row("sin(x)", {-3 * pi, -2 * pi, -pi, 0.0, pi, 2 * pi, 3 * pi}, {1, 1, 1, 1, 1, 1, 1});
    // The sign changes at 1 through a pole, so this must be reported as a break and not as a zero.
    row("1/(x - 1)", {}, {}, {1.0});
    // The polynomial is (x^2 - 4)(x^2 - 1.44)(x^2 - 1)(x^2 - 2x + 2). The last factor has no real
    // zeros, so a polynomial of degree 8 has six here.
    row("x^8 - 2x^7 - 4.44x^6 + 12.88x^5 - 1.68x^4 - 22.4x^3 + 16.64x^2 + 11.52x - 11.52",
        {-2.0, -1.2, -1.0, 1.0, 1.2, 2.0}, {1, 1, 1, 1, 1, 1});
    // Of multiplicity three, and being odd it does change sign, so the number is positive.
    row("(x - 1)^3", {1.0}, {3});
    row("ln(x)", {1.0}, {1});
}

void TestFunction::examplesZeros()
{
    QFETCH(QString, text);
    QFETCH(QList<double>, zeros);
    QFETCH(QList<int>, multiplicities);
    QFETCH(QList<double>, poles);
    const std::string typed = text.toStdString();
    const FunctionExample &example = ExampleNamed(typed.c_str());
    const Function f = Parsed(example.text);
    const ZeroSearch found = FindZeros(f, example.left, example.right);
    QCOMPARE(found.status, zeros.isEmpty() ? ZeroSearchStatus::NoZeros : ZeroSearchStatus::Found);
    // The size is checked before the loop, since the zeros are then taken by index and expected in
    // ascending order.
    QCOMPARE(found.zeros.size(), static_cast<std::size_t>(zeros.size()));
    for (qsizetype i = 0; i < zeros.size(); ++i) {
        const FunctionZero &z = found.zeros[static_cast<std::size_t>(i)];
        QCOMPARE(z.exact, zeros[i]);
        QCOMPARE(z.multiplicity, std::abs(multiplicities[i]));
        QCOMPARE(z.signChange, multiplicities[i] > 0);
        // The catalogue's invariants: x0 < zero < x1, nothing else between, and for a change
        // of sign f(x0) and f(x1) of opposite signs as the steps will compute them.
        QVERIFY(z.x0 < z.exact && z.exact < z.x1);
        // The zero under test is recognised by its address and skipped; the others must lie
        // outside the interval from x0 to x1.
        for (const FunctionZero &other : found.zeros)
            QVERIFY(&other == &z || other.exact < z.x0 || other.exact > z.x1);
        // Both starting points must have values even at a double zero, where no opposite signs can
        // be asked for.
        const FunctionValue f0 = f.Value(z.x0), f1 = f.Value(z.x1);
        QVERIFY(f0.defined() && f1.defined());
        if (z.signChange)
            QVERIFY((f0.value < 0) != (f1.value < 0) && f0.value != 0 && f1.value != 0);
    }
    QCOMPARE(found.breaks.size(), static_cast<std::size_t>(poles.size()));
    for (qsizetype i = 0; i < poles.size(); ++i) {
        QCOMPARE(found.breaks[static_cast<std::size_t>(i)].at, poles[i]);
        QCOMPARE(found.breaks[static_cast<std::size_t>(i)].kind, BreakKind::Pole);
    }
}

void TestFunction::searchAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("zeros");
    const auto row = [](const char *name, const char *text, double a, double b, ZeroSearchStatus s,
                        int n) {
        QTest::newRow(name) << QString::fromUtf8(text) << a << b << static_cast<int>(s) << n;
    };
    // Seven zeros, from -3 pi to 3 pi, so this row also depends on the width of the default
    // interval.
    row("default interval", "sin(x)", DefaultZeroLeft, DefaultZeroRight, ZeroSearchStatus::Found, 7);
    row("no zeros", "x^2 + 1", -10, 10, ZeroSearchStatus::NoZeros, 0);
    // A minimum that misses zero is no double root.
    row("near miss", "x^2 + 1e-30", -1, 1, ZeroSearchStatus::NoZeros, 0);
    row("double root away from the grid", "(x - 0.123456789)^2 (x + 3)", -5, 5,
        ZeroSearchStatus::Found, 2);
    // The zeros lie pi/20 apart, which makes 127 of them between -10 and 10. The search is
    // expected to give up with an empty list rather than return a part.
    row("too many", "sin(20x)", -10, 10, ZeroSearchStatus::TooManyZeros, 0);
    // Identically zero, so there are no separate points to list.
    row("zero everywhere", "x - x", -1, 1, ZeroSearchStatus::ZeroOnStretch, 0);
    row("empty interval", "x", 1, 1, ZeroSearchStatus::BadInterval, 0);
    row("beyond the limit", "x", -2 * ZeroIntervalLimit, 0, ZeroSearchStatus::BadInterval, 0);
    row("widest interval", "x - 12345.678", -ZeroIntervalLimit, ZeroIntervalLimit,
        ZeroSearchStatus::Found, 1);
    // The quotient is -1 to the left of 0 and 1 to the right, undefined between them: a change of
    // sign with no zero.
    row("jump is no zero", "x/abs(x)", -1, 1.5, ZeroSearchStatus::NoZeros, 0);
}

void TestFunction::searchAnswers()
{
    QFETCH(QString, text);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, status);
    QFETCH(int, zeros);
    const ZeroSearch found = FindZeros(Parsed(text.toUtf8().constData()), a, b);
    QCOMPARE(static_cast<int>(found.status), status);
    QCOMPARE(static_cast<int>(found.zeros.size()), zeros);
    if (found.status != ZeroSearchStatus::Found)
        QVERIFY(!ZeroSearchMessage(found.status).empty());
    // These further checks are tied to rows by name, so renaming a row would silently drop them.
    // The indices are valid because the count has been compared above.
    if (QByteArray(QTest::currentDataTag()) == "double root away from the grid") {
        QCOMPARE(found.zeros[0].exact, -3.0);
        QCOMPARE(found.zeros[1].exact, 0.123456789);
        QCOMPARE(found.zeros[1].multiplicity, 2);
        QVERIFY(!found.zeros[1].signChange);
    }
    if (QByteArray(QTest::currentDataTag()) == "widest interval")
        QCOMPARE(found.zeros[0].exact, 12345.678);
}

// The program's polynomial as a teacher types it gives PolyValue's bits at every abscissa of
// the presentation.
void TestFunction::typedPolynomialIsPolyValue()
{
    const Function f = Parsed(
        "x^8 - 2x^7 - 4.44x^6 + 12.88x^5 - 1.68x^4 - 22.4x^3 + 16.64x^2 + 11.52x - 11.52");
    // The stored points carry the ordinates that the typed function must reproduce. At least 42000
    // of them over a width of 4.2 means a step of about 0.0001.
    const std::shared_ptr<const PointStore> curve = SampledCurve(-2.1, 2.1, CurveStep);
    QVERIFY(curve->points.size() >= 42000);
    for (const LayerPoint &p : curve->points) {
        const FunctionValue v = f.Value(p.x);
        QVERIFY(v.defined());
        // Compared as bits and not with a tolerance; the message prints 17 significant digits,
        // enough to tell neighbouring doubles apart.
        if (Bits(v.value) != Bits(p.y))
            QFAIL(qPrintable(QString("at %1: %2 != %3")
                                 .arg(p.x, 0, 'g', 17)
                                 .arg(v.value, 0, 'g', 17)
                                 .arg(p.y, 0, 'g', 17)));
    }
    const FunctionExample &example = ExampleNamed(
        "x^8 - 2x^7 - 4.44x^6 + 12.88x^5 - 1.68x^4 - 22.4x^3 + 16.64x^2 + 11.52x - 11.52");
    // Ties the left end of the catalogue's example to that of the curve sampled above.
    QCOMPARE(example.left, -2.1);
}

// Whatever is typed, the model answers with a function or a message, and a function answers
// with a number or a reason: never a NaN or an infinity.
void TestFunction::noNanFromAnyText()
{
    // Pieces are joined at random, so many are deliberately incomplete: "1e" may become a number
    // with the next piece, "sin(" may stay unclosed. Others are extreme values, unknown names or
    // characters that are refused.
    static const char *const pieces[] = {"x",    "2",     "0",     "1e308", "1e-308", "0,5",
                                         ".5",   "pi",    "π",     "e",     "+",      "-",
                                         "−",    "*",     "·",     "/",     "^",      "²",
                                         "⁻¹",   "(",     ")",     "sin(",  "tg(",    "ln(",
                                         "log(", "sqrt(", "cbrt(", "abs(",  "exp(",   "arcsin(",
                                         "ctg(", "cosh(", " ",     "ą",     "foo",    ",",
                                         "1e",   "E",     "X",     "**",    "x^x",    "9^9^9"};
    // The engine's numbers are fixed by the standard, and reduced by % without a distribution, so
    // the texts are the same with each standard library.
    std::mt19937 rng(99);
    // Includes both zeros, values near the end of the double range and the smallest subnormal,
    // where overflow and division by zero are most likely.
    const double at[] = {0.0, -0.0, 1.0, -1.0, 1e308, -1e308, 5e-324, 0.5, 2.0, -7.25, 1e-300};
    int functions = 0;
    for (int t = 0; t < 10000; ++t) {
        std::string text;
        // From 1 to 12 pieces.
        const int length = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < length; ++k)
            text += pieces[rng() % std::size(pieces)];
        const ParsedFunction p = ParseFunction(text);
        if (!p.function) {
            QVERIFY2(p.error.position >= 1, text.c_str());
            QVERIFY(!ParseErrorMessage(p.error).empty());
            continue;
        }
        ++functions;
        for (const double x : at) {
            const FunctionValues v = p.function->ValueAndDerivative(x);
            // Both fields must be finite even at a point reported as undefined, so code that reads
            // them without asking for the reason still gets no NaN.
            QVERIFY2(std::isfinite(v.value) && std::isfinite(v.derivative), text.c_str());
            QVERIFY(p.function->Value(x).defined() == v.defined());
        }
        // One in fifty of the readable texts also goes through the zero search, with the interval
        // left to its defaults. Whatever the status, the numbers returned must be finite.
        if (functions % 50 == 0) {
            const ZeroSearch z = FindZeros(*p.function);
            for (const FunctionZero &zero : z.zeros)
                QVERIFY2(std::isfinite(zero.exact) && std::isfinite(zero.x0) && std::isfinite(zero.x1),
                         text.c_str());
            for (const SignBreak &b : z.breaks)
                QVERIFY(std::isfinite(b.at));
        }
    }
    // Most random strings may be refused; this makes sure that enough functions were evaluated,
    // and at least ten of them searched for zeros.
    QVERIFY(functions > 500);
}

// Provides main with a core application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestFunction)
#include "tst_function.moc"
