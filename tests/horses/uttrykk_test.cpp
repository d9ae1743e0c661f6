/*
 * Checks an evaluator for text expressions with arithmetic, comparisons, and/or/not, if-then-else
 * and names whose values come from a horse. The helper evaluate runs the usual order: settinn
 * stores the text, beregn computes it and reports success, and feilmelding and feiltekst then
 * describe the first error. Two tables pair expressions with values and with error messages. The
 * separate tests cover the error position, replaced input and very deep nesting.
 */
#include <gtest/gtest.h>

#include "horses/uttrykk.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

// Keeps the whole outcome of one run, because the TUttrykk that made it is gone when evaluate
// returns.
struct Evaluation {
    double value = 0;
    bool ok = false;
    QString message;
    QString text;
};

// The text and nutrient number are set before beregn, and the messages are read after it, since
// errors such as a division by zero show up only during evaluation.
Evaluation evaluate(const QString &expression, const UttrykkKilde &horse, int nutrient = 0)
{
    TUttrykk u;
    u.Nutrient = nutrient;
    u.settinn(expression);
    Evaluation e;
    e.value = u.beregn(horse, e.ok);
    e.message = u.feilmelding();
    e.text = u.feiltekst();
    return e;
}

struct ValueCase {
    const char *expression;
    double expected;
};
// GoogleTest finds this by argument-dependent lookup and shows the expression in its output in
// place of the raw bytes of the struct. It has to stay in the namespace of ValueCase to be found.
void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.expression; }

class UttrykkValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(UttrykkValues, Evaluate)
{
    // The values are chosen so that mixed-up names show in the result: mop+mol+moage must be 6 + 2
    // + 30 = 38.
    UttrykkVerdier horse;
    horse.vekt = 480;
    horse.drektighetsManed = 6;
    horse.laktasjonsManed = 2;
    horse.manedAlder = 30;
    horse.treningsintensitet = 2;
    horse.tilvekst = 0.45;
    horse.milk = 14.5;
    horse.sweat = 5;
    horse.fetus = 0.7;
    horse.maintlevel = 2;
    // The names er, cp and euro read entries 0, 1 and 5 of this array.
    horse.behov[0] = 16.7;
    horse.behov[1] = 630;
    horse.behov[5] = 20;
    const Evaluation e = evaluate(QString::fromUtf8(GetParam().expression), horse, 5);
    // Success is checked apart from the value, with the evaluator's own message printed when a
    // valid expression is refused.
    EXPECT_TRUE(e.ok) << GetParam().expression << ": " << e.message.toStdString();
    EXPECT_DOUBLE_EQ(e.value, GetParam().expected) << GetParam().expression;
}

// The table fixes the grammar. A leading sign binds weaker than a power, so -2**2 is -(2**2) = -4;
// subtraction and division run from the left, so 24/4/2 is 6/2 = 3. An if may stand inside a
// condition or a branch. With maintlevel 2, neither min nor average matches and the last branch
// gives 480 * 0.0363. The constant e has just the digits shown, and text after a semicolon is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Expressions, UttrykkValues,
    ::testing::Values(
        ValueCase{"2+3*4", 14}, ValueCase{"-2**2", -4}, ValueCase{"(2+3)*4", 20}, ValueCase{"2 exp 3", 8},
        ValueCase{"10-4-3", 3}, ValueCase{"24/4/2", 3}, ValueCase{"-2*3+1", -5}, ValueCase{"+7", 7},
        ValueCase{"2*(-3)", -6}, ValueCase{"2**(0-1)", 0.5}, ValueCase{"e", 2.7182818}, ValueCase{"1.5", 1.5},
        ValueCase{"sqrt(16)+ln(1)", 4}, ValueCase{"sqrt(-(-9))", 3},
        ValueCase{"if mop > 5 then bw*0.1 else bw*0.05", 48}, ValueCase{"if mop gt 6 then 1 else 2", 2},
        ValueCase{"if 1 <= 1 then 1 else 0", 1}, ValueCase{"if 1 <> 1 then 1 else 0", 0},
        ValueCase{"if 2 >= 3 then 1 else 0", 0}, ValueCase{"if 2 = 2 then 1 else 0", 1},
        ValueCase{"if 1 lt 2 and 2 le 2 and 3 ge 3 then 1 else 0", 1},
        ValueCase{"if 1 eq 2 or 1 ne 1 or false then 1 else 0", 0}, ValueCase{"if not(false) then 1 else 0", 1},
        ValueCase{"if (1 < 2 and 2 < 3) or true then 1 else 0", 1},
        ValueCase{"if true then if false then 1 else 2 else 3", 2},
        ValueCase{"if if true then false else true then 1 else 0", 0},
        ValueCase{"if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363",
                  480 * 0.0363},
        ValueCase{"bw*2; anything at all", 960}, ValueCase{"mop+mol+moage", 38}, ValueCase{"ti", 2},
        ValueCase{"light+moderate+hard+intense", 6}, ValueCase{"min+average+elevated", 3}, ValueCase{"adg", 0.45},
        ValueCase{"milk", 14.5}, ValueCase{"sweat", 5}, ValueCase{"fetus", 0.7}, ValueCase{"maintlevel", 2},
        ValueCase{"er", 16.7}, ValueCase{"cp", 630}, ValueCase{"euro", 20}, ValueCase{"   2   *   3   ", 6},
        ValueCase{"if yhtrained then 1 else 0", 0}));

struct ErrorCase {
    const char *expression;
    const char *message;
};
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.expression; }

class UttrykkErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(UttrykkErrors, FailWithTheFirstMessage)
{
    // Default values suffice, as these errors do not depend on the horse: mop-mop is zero for any
    // mop.
    UttrykkVerdier horse;
    const Evaluation e = evaluate(QString::fromUtf8(GetParam().expression), horse);
    EXPECT_FALSE(e.ok) << GetParam().expression;
    EXPECT_EQ(e.message, QString::fromUtf8(GetParam().message)) << GetParam().expression;
}

// Each message shows a limit of the grammar. A factor takes one power and a relation one
// comparison, so the rest of 2**3**2 or 1 < 2 < 3 is left over as an unterminated string. A sign
// is accepted at the start or after a parenthesis, but not after an operator. Names are
// case-sensitive, and a number cannot start with its point. Both branches of an if are evaluated,
// so sqrt(-1) fails even in the branch that is not chosen.
INSTANTIATE_TEST_SUITE_P(
    Expressions, UttrykkErrors,
    ::testing::Values(
        ErrorCase{"2**3**2", "String not correctly terminated"}, ErrorCase{"BW*2", "Undefined keyword or name: BW"},
        ErrorCase{"pi", "Undefined keyword or name: pi"},
        ErrorCase{"if 1 < 2 and 2 < 3 or true then 1 else 0",
                  "When \"and\" and \"or\" statements are mixed, use parentheses"},
        ErrorCase{"if true then 1 else sqrt(-1)", "negative number to \"sqrt\""},
        ErrorCase{"1 < 2 < 3", "String not correctly terminated"}, ErrorCase{"2 * -3", "Operand missing or misplaced"},
        ErrorCase{"2 + -3", "Operand missing or misplaced"}, ErrorCase{"1.2.3", "Error in number format: 1.2.3"},
        ErrorCase{"1,5", "String not correctly terminated"}, ErrorCase{"2 $ 3", "Illegal character: $"},
        ErrorCase{"2 ø 3", "Illegal character: ø"}, ErrorCase{"if true 1 else 2", "then missing or misplaced"},
        ErrorCase{"if true then 1", "else missing or misplaced"},
        ErrorCase{"if 1 then 1 else 0", "not boolean expression"},
        ErrorCase{"if true then 1 else false", "type for then- and else- expression not identical"},
        ErrorCase{"if 1 and true then 1 else 0", "first operand for \"and/or\" not boolean"},
        ErrorCase{"if true or 1 then 1 else 0", "second operand for \"and/or\" is not boolean"},
        ErrorCase{"if true < 1 then 1 else 0", "operand for relation is not number"},
        ErrorCase{"-true", "First addend is not a number"}, ErrorCase{"true+1", "First addend is not a number"},
        ErrorCase{"1+true", "Addend is not a number"}, ErrorCase{"2*true", "Factor is not a number"},
        ErrorCase{"true**2", "Boolean variable can not be exponentiated"},
        ErrorCase{"2**false", "Exponent is not a number"},
        ErrorCase{"sqrt 4", "Start paranthesis missing or misplaced"},
        ErrorCase{"(2+3", "End paranthesis missing or misplaced"},
        ErrorCase{"ln(true)", "Argument for \"ln\" unvalid (not number)"},
        ErrorCase{"ln(0-1)", "Negative argument for \"ln\""},
        ErrorCase{"sqrt(false)", "not number argument to \"sqrt\""},
        ErrorCase{"not(1)", "Not boolean value to \"not\""}, ErrorCase{"", "Operand missing or misplaced"},
        ErrorCase{")", "Operand missing or misplaced"}, ErrorCase{".5", "Illegal character: ."},
        // Division by zero and non-finite results fail the evaluation.
        ErrorCase{"1/0", "Division by zero"}, ErrorCase{"bw/(mop-mop)", "Division by zero"},
        ErrorCase{"ln(0)", "Resultaat is geen eindig getal"}, ErrorCase{"0**(0-1)", "Resultaat is geen eindig getal"},
        ErrorCase{"10**400", "Resultaat is geen eindig getal"}));

TEST(Uttrykk, NamesDependOnTheHorse)
{
    UttrykkVerdier foal;
    // An age of 0 months is given to expressions as 1.
    foal.manedAlder = 0;
    EXPECT_EQ(evaluate(QStringLiteral("moage"), foal).value, 1);
    // This flag alone turns yhtrained from false to true.
    foal.ungDyrTrent = true;
    EXPECT_EQ(evaluate(QStringLiteral("if yhtrained then 1 else 0"), foal).value, 1);
}

TEST(Uttrykk, ErrorTextGivesPositionAndTheTextBeforeIt)
{
    UttrykkVerdier horse;
    // The full error text repeats the input just as far as it was read, including the semicolon
    // that settinn adds. A carriage return separates it from the message.
    const Evaluation e = evaluate(QStringLiteral("2 * BW"), horse);
    // "2 * BW;" : the scanner has read up to the end of BW, the next character is the 7th.
    EXPECT_EQ(e.text,
              QStringLiteral("Error: Undefined keyword or name: BW, Pos = 7\r2 * BW;[error in preceeding symbols]"));
}

TEST(Uttrykk, OnlyTheFirstErrorIsKeptAndNothingIsShown)
{
    // Stands in for the message display and records what would be shown. An empty record at the
    // end proves that errors are reported through the TUttrykk object alone.
    test::ScriptedMessages messages;
    UttrykkVerdier horse;
    TUttrykk u;
    u.settinn(QStringLiteral("2 + $"));  // two errors: the character, then the missing operand
    // Starts as true so that the test sees beregn clear it.
    bool ok = true;
    u.beregn(horse, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(u.feiltekst().startsWith(QStringLiteral("Error: Illegal character: $"))) << u.feiltekst().toStdString();
    EXPECT_EQ(u.feilmelding(), QStringLiteral("Illegal character: $"));

    TUttrykk division;
    division.settinn(QStringLiteral("1/0"));
    division.beregn(horse, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(division.feiltekst().isEmpty());
    EXPECT_TRUE(messages.records.empty());
}

TEST(Uttrykk, SettinnReplacesAndASuccessClearsTheError)
{
    UttrykkVerdier horse;
    TUttrykk u;
    u.settinn(QStringLiteral("1/0"));
    // The second text must replace the first: if it were appended, the division by zero would
    // still be evaluated and fail.
    u.settinn(QStringLiteral("3"));
    // The semicolon is added by settinn and ends the expression for the scanner.
    EXPECT_EQ(u.input, QStringLiteral("3;"));
    bool ok = false;
    EXPECT_EQ(u.beregn(horse, ok), 3);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(u.feilmelding().isEmpty());
}

// Found by fuzzing: deeply nested text exhausted the stack. Nesting far beyond any
// requirement expression fails the evaluation instead; ordinary nesting still works.
TEST(Uttrykk, DeepNestingFailsWithoutExhaustingTheStack)
{
    UttrykkVerdier horse;
    // Repeats the opening and closing parts around the core: "(", "1", ")" at depth 2 gives ((1)).
    const auto nested = [](const char *open, const char *inner, const char *close, int depth) {
        return QString::fromLatin1(open).repeated(depth) + QString::fromLatin1(inner) +
               QString::fromLatin1(close).repeated(depth);
    };
    // Parentheses, not, if and sqrt each nest in their own way, so the depth limit has to hold for
    // each of these forms.
    const QString deep[] = {
        nested("(", "1", ")", 100000),
        nested("not(", "true", ")", 50000),
        nested("if true then ", "1", " else 2", 50000),
        nested("sqrt(", "16", ")", 50000),
    };
    for (const QString &text : deep) {
        const Evaluation e = evaluate(text, horse);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.message, QStringLiteral("De uitdrukking is te diep genest"));
    }
    // A depth of 150 must keep working, so the limit may not be lowered below that.
    const Evaluation fine = evaluate(nested("(", "1", ")", 150), horse);
    EXPECT_TRUE(fine.ok) << fine.message.toStdString();
    EXPECT_EQ(fine.value, 1);
    // Every condition is true, so the innermost 3 passes up through all the levels.
    EXPECT_EQ(evaluate(nested("if true then ", "3", " else 2", 150), horse).value, 3);
}

}  // namespace
}  // namespace havrion
