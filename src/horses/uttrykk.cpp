/*
 * Evaluates a requirement formula for one horse by recursive descent, calculating while it reads.
 * next() turns the characters of input into one current token, with lookUpName fetching the
 * horse's values for names. The levels call each other from weakest to strongest binding:
 * expression, logicalChain, relation, sum, product, power, primary; each leaves the first token it
 * can't use to its caller. Errors don't stop the reading: they clear the caller's success flag and
 * a substitute value carries on. settinn has to supply the text before beregn is called, and one
 * text can then serve many horses.
 */
#include "horses/uttrykk.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>

#include "foundation/decimaltext.h"
#include "horses/horsetexts.h"

namespace havrion {

// The added ";" gives the text a sure end token. A ";" within uttr ends the expression there, and
// what follows it is ignored. An empty uttr leaves only ";", which evaluates to a missing operand.
void TUttrykk::settinn(const QString &uttr)
{
    // keeps the buffer of an earlier expression
    input.truncate(0);
    input.append(uttr);
    input.append(QLatin1Char(';'));
}

// Works only during beregn, which sets m_vellykket. Later errors are often mere consequences of
// the first, so only the first text is kept.
void TUttrykk::error(const QString &message)
{
    *m_vellykket = false;
    if (!m_feilmelding.isEmpty())
        return;
    // m_pos already lies behind the current token. In "2+*3" the error is found when "*" is
    // current and m_pos is 3, so the position is 4 and the text shown is "2+*3".
    const int position = m_pos + 1;
    m_feilmelding = message;
    m_feilposisjon = position;
    m_feiltekst = QStringLiteral("Error: ") + message + QStringLiteral(", Pos = ") + QString::number(position) +
                  QLatin1Char('\r') + input.left(position) + QStringLiteral("[error in preceeding symbols]");
}

// Arithmetic that leaves the finite numbers (an overflow, 0 to a negative power,
// ln of 0) makes the evaluation unsuccessful.
double TUttrykk::checked(double value)
{
    // Returning 0 keeps infinities and NaN out of the remaining calculation, which still runs to
    // the end of the text.
    if (!std::isfinite(value)) {
        error(horsetexts::GeenEindigGetal);
        return 0.0;
    }
    return value;
}

static bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
static bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

namespace {

// The names of the language. Every expression of the requirement list is read afresh for
// every horse, so a name is compared only with the names of its first letter.
enum class Navn {
    bw,
    mop,
    mol,
    moage,
    yhtrained,
    ti,
    light,
    moderate,
    hard,
    intense,
    adg,
    milk,
    sweat,
    fetus,
    maintlevel,
    min,
    average,
    elevated,
    er,
    cp,
    euro,
    ln,
    sqrt,
    e,
    // Capitalised because if, else, and, or, not, true and false are C++ keywords; Then follows
    // the same style.
    If,
    Then,
    Else,
    lt,
    le,
    gt,
    ge,
    eq,
    ne,
    exp,
    And,
    Or,
    Not,
    True,
    False
};

struct NavnRad {
    const char *tekst;
    Navn navn;
};

// Spelling here is what an expression must use, in lower case: "BW" is undefined. A new name needs
// an enumerator, a row here and a case in lookUpName. The order of the rows doesn't matter, since
// a match has to be complete.
const NavnRad navneTabell[] = {
    {"bw", Navn::bw},
    {"mop", Navn::mop},
    {"mol", Navn::mol},
    {"moage", Navn::moage},
    {"yhtrained", Navn::yhtrained},
    {"ti", Navn::ti},
    {"light", Navn::light},
    {"moderate", Navn::moderate},
    {"hard", Navn::hard},
    {"intense", Navn::intense},
    {"adg", Navn::adg},
    {"milk", Navn::milk},
    {"sweat", Navn::sweat},
    {"fetus", Navn::fetus},
    {"maintlevel", Navn::maintlevel},
    {"min", Navn::min},
    {"average", Navn::average},
    {"elevated", Navn::elevated},
    {"er", Navn::er},
    {"cp", Navn::cp},
    {"euro", Navn::euro},
    {"ln", Navn::ln},
    {"sqrt", Navn::sqrt},
    {"e", Navn::e},
    {"if", Navn::If},
    {"then", Navn::Then},
    {"else", Navn::Else},
    {"lt", Navn::lt},
    {"le", Navn::le},
    {"gt", Navn::gt},
    {"ge", Navn::ge},
    {"eq", Navn::eq},
    {"ne", Navn::ne},
    {"exp", Navn::exp},
    {"and", Navn::And},
    {"or", Navn::Or},
    {"not", Navn::Not},
    {"true", Navn::True},
    {"false", Navn::False},
};

// Gives the row whose text equals the whole name, or nullptr; an empty name matches none.
const NavnRad *finnNavn(QStringView name)
{
    const qsizetype n = name.size();
    const char16_t first = name.isEmpty() ? 0 : name.at(0).unicode();
    for (const NavnRad &rad : navneTabell) {
        if (char16_t(rad.tekst[0]) != first)
            continue;
        qsizetype i = 1;
        while (i < n && rad.tekst[i] != '\0' && char16_t(rad.tekst[i]) == name.at(i).unicode())
            ++i;
        // Both texts have to end together. "er" stops at i = 1 against "e" and is rejected because
        // n is 2; "e" against "elevated" has i == n, but the row goes on with "l".
        if (i == n && rad.tekst[i] == '\0')
            return &rad;
    }
    return nullptr;
}

}  // namespace

// Turns a name into the current token: a number, a boolean, a relation, an operator or a keyword.
// Horse values are fetched at this moment, so a name that occurs twice is asked for twice.
void TUttrykk::lookUpName(QStringView name)
{
    const UttrykkKilde &h = *m_hest;
    auto number = [this](double v) {
        m_sym = Sym::Number;
        m_num = v;
    };
    auto relation = [this](Rel r) {
        m_sym = Sym::Relation;
        m_rel = r;
    };
    const NavnRad *rad = finnNavn(name);
    if (!rad) {
        // The unknown name then counts as the number 0, so that the parser finds an operand and
        // doesn't report a second error for the same place.
        error(QStringLiteral("Undefined keyword or name: ") + name.toString());
        number(0);
        return;
    }
    switch (rad->navn) {
    case Navn::bw: number(h.Vekt()); break;
    case Navn::mop: number(h.DrektighetsManed()); break;
    case Navn::mol: number(h.LaktasjonsManed()); break;
    // An age of 0 months counts as 1, so a formula may divide by moage or take its logarithm.
    case Navn::moage: number(h.ManedAlder() == 0 ? 1 : h.ManedAlder()); break;
    case Navn::yhtrained:
        m_sym = Sym::Boolean;
        m_bool = h.UngDyrTrent();
        break;
    case Navn::ti: number(h.Treningsintensitet()); break;
    // The level names are plain numbers to compare with: "ti eq hard" is true when
    // Treningsintensitet() gives 2. They can also be calculated with like any number.
    case Navn::light: number(0); break;
    case Navn::moderate: number(1); break;
    case Navn::hard: number(2); break;
    case Navn::intense: number(3); break;
    case Navn::adg: number(h.TeoretiskTilvekstIdag()); break;
    case Navn::milk: number(h.MilkProduction()); break;
    case Navn::sweat: number(h.Sweatloss()); break;
    case Navn::fetus: number(h.FetalDemands(Nutrient)); break;
    case Navn::maintlevel: number(h.Maintenancelevel_NRC2007()); break;
    case Navn::min: number(0); break;
    case Navn::average: number(1); break;
    case Navn::elevated: number(2); break;
    case Navn::er: number(h.Behov(0)); break;
    case Navn::cp: number(h.Behov(1)); break;
    // Depends on Nutrient, as fetus does, so Nutrient has to be set before beregn; er and cp read
    // the fixed indexes 0 and 1.
    case Navn::euro: number(h.Behov(Nutrient)); break;
    case Navn::ln: m_sym = Sym::Ln; break;
    case Navn::sqrt: m_sym = Sym::Sqrt; break;
    case Navn::e: number(2.7182818); break;
    case Navn::If: m_sym = Sym::If; break;
    case Navn::Then: m_sym = Sym::Then; break;
    case Navn::Else: m_sym = Sym::Else; break;
    // The word forms give the same tokens as the signs: "bw lt 500" equals "bw < 500".
    case Navn::lt: relation(Rel::Lt); break;
    case Navn::le: relation(Rel::Le); break;
    case Navn::gt: relation(Rel::Gt); break;
    case Navn::ge: relation(Rel::Ge); break;
    case Navn::eq: relation(Rel::Eq); break;
    case Navn::ne: relation(Rel::Ne); break;
    // exp is an infix operator, the same as "**": "2 exp 3" gives 8, and "exp(2)" lacks its first
    // operand.
    case Navn::exp: m_sym = Sym::Power; break;
    case Navn::And: m_sym = Sym::And; break;
    case Navn::Or: m_sym = Sym::Or; break;
    case Navn::Not: m_sym = Sym::Not; break;
    case Navn::True:
        m_sym = Sym::Boolean;
        m_bool = true;
        break;
    case Navn::False:
        m_sym = Sym::Boolean;
        m_bool = false;
        break;
    }
}

// Reads one token and leaves m_pos behind it. The loop repeats only after an illegal character,
// which is reported and skipped. Blanks are the only spacing allowed; a tab or line break counts
// as illegal.
void TUttrykk::next()
{
    const int n = int(input.size());
    for (;;) {
        while (m_pos < n && input.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
        if (m_pos >= n) {
            // Past the closing ";" every token is the end of the expression again.
            m_sym = Sym::End;
            return;
        }
        const QChar c = input.at(m_pos);
        const QChar after = m_pos + 1 < n ? input.at(m_pos + 1) : QChar();
        ++m_pos;
        switch (c.unicode()) {
        case '+': m_sym = Sym::Plus; return;
        case '-': m_sym = Sym::Minus; return;
        case '/': m_sym = Sym::Divide; return;
        case '*':
            if (after == QLatin1Char('*')) {
                ++m_pos;
                m_sym = Sym::Power;
            } else {
                m_sym = Sym::Times;
            }
            return;
        case ';':
            m_sym = Sym::End;
            m_pos = n;  // nothing after the end is read
            return;
        case '(': m_sym = Sym::Open; return;
        case ')': m_sym = Sym::Close; return;
        // No level of the grammar accepts a comma. With a decimal comma, "0,5" ends after the 0
        // and the evaluation fails.
        case ',': m_sym = Sym::Comma; return;
        case '=':
            m_sym = Sym::Relation;
            m_rel = Rel::Eq;
            return;
        case '<':
            m_sym = Sym::Relation;
            if (after == QLatin1Char('=')) {
                ++m_pos;
                m_rel = Rel::Le;
            } else if (after == QLatin1Char('>')) {
                ++m_pos;
                m_rel = Rel::Ne;
            } else
                m_rel = Rel::Lt;
            return;
        case '>':
            m_sym = Sym::Relation;
            if (after == QLatin1Char('=')) {
                ++m_pos;
                m_rel = Rel::Ge;
            } else
                m_rel = Rel::Gt;
            return;
        default: break;
        }
        if (isAsciiDigit(c)) {
            const int start = m_pos - 1;
            int points = 0;
            // The run takes in every point, so "1.2.3" is one faulty number with one error.
            // Letters end it: "1e3" is read as 1 followed by the undefined name "e3".
            while (m_pos < n && (isAsciiDigit(input.at(m_pos)) || input.at(m_pos) == QLatin1Char('.'))) {
                if (input.at(m_pos) == QLatin1Char('.'))
                    ++points;
                ++m_pos;
            }
            const QStringView run = QStringView(input).mid(start, m_pos - start);
            m_sym = Sym::Number;
            m_num = 0;
            bool ok = points <= 1;
            if (ok) {
                // Only digits and one point: read as Latin-1, correctly rounded.
                QVarLengthArray<char, 64> latin1(run.size());
                for (qsizetype i = 0; i < run.size(); ++i)
                    latin1[i] = char(run[i].unicode());
                const char *end = latin1.data() + latin1.size();
                const auto [ptr, ec] = ReadDecimal(latin1.data(), end, m_num);
                // ptr == end makes sure that the whole run was converted and not just its
                // beginning.
                ok = ec == std::errc() && ptr == end;
            }
            if (!ok) {
                m_num = 0;
                error(QStringLiteral("Error in number format: ") + run.toString());
            }
            return;
        }
        if (isAsciiLetter(c)) {
            const int start = m_pos - 1;
            while (m_pos < n && (isAsciiLetter(input.at(m_pos)) || isAsciiDigit(input.at(m_pos))))
                ++m_pos;
            lookUpName(QStringView(input).mid(start, m_pos - start));
            return;
        }
        error(QStringLiteral("Illegal character: ") + c);
        // go on with the next character
    }
}

namespace {

// Far beyond any requirement expression; it keeps a hostile text from exhausting the stack.
constexpr int kMaxNesting = 200;

// Counts a level up on entry and down on every way out of expression(), early returns included.
struct NestingGuard {
    explicit NestingGuard(int &depth) : m_depth(++depth) {}
    ~NestingGuard() { --m_depth; }
    int &m_depth;
};

}  // namespace

// An "if" is recognised only at the start of an expression, so within a sum it needs parentheses.
// The else-part reaches as far as it can: in "if a then b else c + 1" the 1 is added to c only.
TUttrykk::Value TUttrykk::expression()
{
    const NestingGuard guard(m_depth);
    // The outermost expression has depth 1, so 199 nested parentheses pass and the 200th fails.
    // Each "else if" adds a level too.
    if (m_depth > kMaxNesting) {
        // Has to come before m_pos is moved, because error() takes the position from it.
        error(horsetexts::UitdrukkingTeDiep);
        // Nothing more is read: every level above ends at the end of the text.
        m_pos = int(input.size());
        m_sym = Sym::End;
        return Value();
    }
    if (m_sym != Sym::If)
        return logicalChain();
    next();
    const Value condition = expression();
    if (!condition.isBool)
        error(QStringLiteral("not boolean expression"));
    if (m_sym != Sym::Then)
        error(QStringLiteral("then missing or misplaced"));
    else
        next();
    // Both parts are evaluated whatever the condition is, so an error in the part not chosen also
    // counts: "if milk gt 0 then 1/milk else 0" fails when milk is 0.
    const Value whenTrue = expression();
    if (m_sym != Sym::Else)
        error(QStringLiteral("else missing or misplaced"));
    else
        next();
    const Value whenFalse = expression();
    if (whenTrue.isBool != whenFalse.isBool)
        error(QStringLiteral("type for then- and else- expression not identical"));
    return condition.b ? whenTrue : whenFalse;
}

// "and" and "or" have equal rank, so a chain may use only one of them; the first decides op. A
// single operand passes through unchanged, number or boolean.
TUttrykk::Value TUttrykk::logicalChain()
{
    Value result = relation();
    if (m_sym != Sym::And && m_sym != Sym::Or)
        return result;
    if (!result.isBool)
        error(QStringLiteral("first operand for \"and/or\" not boolean"));
    const Sym op = m_sym;
    while (m_sym == Sym::And || m_sym == Sym::Or) {
        if (m_sym != op)
            error(QStringLiteral("When \"and\" and \"or\" statements are mixed, use parentheses"));
        next();
        // Read even when the result is already settled, because the text has to be consumed; its
        // errors count too.
        const Value operand = relation();
        if (!operand.isBool)
            error(QStringLiteral("second operand for \"and/or\" is not boolean"));
        result.isBool = true;
        result.b = op == Sym::And ? (result.b && operand.b) : (result.b || operand.b);
    }
    return result;
}

// Takes at most one relation: in "1 < 2 < 3" the second "<" is left over and the expression counts
// as not correctly terminated.
TUttrykk::Value TUttrykk::relation()
{
    const Value left = sum();
    if (m_sym != Sym::Relation)
        return left;
    const Rel rel = m_rel;
    next();
    const Value right = sum();
    if (left.isBool || right.isBool)
        error(QStringLiteral("operand for relation is not number"));
    Value result;
    result.isBool = true;
    switch (rel) {
    case Rel::Lt: result.b = left.num < right.num; break;
    case Rel::Le: result.b = left.num <= right.num; break;
    case Rel::Ne: result.b = left.num != right.num; break;
    case Rel::Gt: result.b = left.num > right.num; break;
    case Rel::Ge: result.b = left.num >= right.num; break;
    // Compares exactly, without a tolerance: "0.1 + 0.2 eq 0.3" is false in binary floating point.
    case Rel::Eq: result.b = left.num == right.num; break;
    }
    return result;
}

// A sign is allowed only at the start of a sum and applies to the whole first product: "-2**2"
// gives -4. After another operator it needs parentheses, as in "2*(-3)" or "2**(-1)".
TUttrykk::Value TUttrykk::sum()
{
    bool signed_ = false;
    bool negate = false;
    if (m_sym == Sym::Plus || m_sym == Sym::Minus) {
        signed_ = true;
        negate = m_sym == Sym::Minus;
        next();
    }
    Value result = product();
    // A boolean is an error only when a sign stands before or after it; alone it passes on to the
    // levels above.
    if ((signed_ || m_sym == Sym::Plus || m_sym == Sym::Minus) && result.isBool)
        error(QStringLiteral("First addend is not a number"));
    if (negate)
        result.num = -result.num;
    while (m_sym == Sym::Plus || m_sym == Sym::Minus) {
        const bool minus = m_sym == Sym::Minus;
        next();
        const Value addend = product();
        if (addend.isBool)
            error(QStringLiteral("Addend is not a number"));
        result.isBool = false;
        result.num = checked(minus ? result.num - addend.num : result.num + addend.num);
    }
    return result;
}

// Works from left to right: "12/3*2" gives 8.
TUttrykk::Value TUttrykk::product()
{
    Value result = power();
    while (m_sym == Sym::Times || m_sym == Sym::Divide) {
        const bool divide = m_sym == Sym::Divide;
        next();
        const Value factor = power();
        if (result.isBool || factor.isBool)
            error(QStringLiteral("Factor is not a number"));
        result.isBool = false;
        // Tested apart from checked() to give its own message, and 0 stands in for the quotient.
        if (divide && factor.num == 0.0) {
            error(QStringLiteral("Division by zero"));
            result.num = 0;
        } else {
            result.num = checked(divide ? result.num / factor.num : result.num * factor.num);
        }
    }
    return result;
}

// Binds tighter than "*": "2*3**2" gives 18. It doesn't chain, so "2**3**2" needs parentheses.
TUttrykk::Value TUttrykk::power()
{
    Value base = primary();
    if (m_sym != Sym::Power)
        return base;
    next();
    const Value exponent = primary();
    if (base.isBool)
        error(QStringLiteral("Boolean variable can not be exponentiated"));
    if (exponent.isBool)
        error(QStringLiteral("Exponent is not a number"));
    base.isBool = false;
    // A negative base with a fractional exponent gives NaN, which checked() turns into an error.
    base.num = checked(std::pow(base.num, exponent.num));
    return base;
}

TUttrykk::Value TUttrykk::primary()
{
    Value v;
    switch (m_sym) {
    case Sym::Number:
        v.num = m_num;
        next();
        return v;
    case Sym::Boolean:
        v.isBool = true;
        v.b = m_bool;
        next();
        return v;
    case Sym::Open:
        next();
        // Starts again at the weakest level, so parentheses may hold a relation, an and/or chain
        // or an "if", and the value may be boolean.
        v = expression();
        if (m_sym != Sym::Close)
            error(QStringLiteral("End paranthesis missing or misplaced"));
        else
            next();
        return v;
    case Sym::Ln:
    case Sym::Sqrt:
    case Sym::Not: {
        // Kept because next() replaces m_sym. The parentheses belong to the syntax: "ln 5" or "not
        // true" is an error.
        const Sym function = m_sym;
        next();
        if (m_sym != Sym::Open)
            error(QStringLiteral("Start paranthesis missing or misplaced"));
        else
            next();
        const Value argument = expression();
        if (m_sym != Sym::Close)
            error(QStringLiteral("End paranthesis missing or misplaced"));
        else
            next();
        if (function == Sym::Not) {
            if (!argument.isBool)
                error(QStringLiteral("Not boolean value to \"not\""));
            v.isBool = true;
            v.b = !argument.b;
        } else if (function == Sym::Ln) {
            if (argument.isBool)
                error(QStringLiteral("Argument for \"ln\" unvalid (not number)"));
            else if (argument.num < 0)
                error(QStringLiteral("Negative argument for \"ln\""));
            else
                v.num = checked(std::log(argument.num));
        } else {
            if (argument.isBool)
                error(QStringLiteral("not number argument to \"sqrt\""));
            else if (argument.num < 0)
                error(QStringLiteral("negative number to \"sqrt\""));
            else
                v.num = std::sqrt(argument.num);
        }
        return v;
    }
    // The token is left unread. In "()" the ")" therefore still closes the parenthesis and only
    // the missing operand is reported.
    default: error(QStringLiteral("Operand missing or misplaced")); return v;
    }
}

// After a failure the returned number rests on substitute values, so the caller has to look at
// vellykket first. A boolean outcome such as "bw gt 400" gives 0 without an error.
double TUttrykk::beregn(const UttrykkKilde &hest, bool &vellykket)
{
    vellykket = true;
    m_hest = &hest;
    m_vellykket = &vellykket;
    m_pos = 0;
    m_depth = 0;
    m_feiltekst.clear();
    m_feilmelding.clear();
    m_feilposisjon = 0;
    // The first token has to be loaded before expression(), since each level starts by looking at
    // m_sym.
    next();
    const Value result = expression();
    if (m_sym != Sym::End)
        error(QStringLiteral("String not correctly terminated"));
    // Both point to the caller's objects and are valid only during the call.
    m_hest = nullptr;
    m_vellykket = nullptr;
    return result.isBool ? 0.0 : result.num;
}

}  // namespace havrion
