#pragma once
// The expression language of the requirement list: one TUttrykk evaluates one
// expression for one horse, in a single pass without a tree.

#include <QString>

namespace havrion {

// What the names of the language read from a horse. The horse implements it;
// the requirement editor and the tests use UttrykkVerdier.
class UttrykkKilde {
public:
    virtual ~UttrykkKilde() = default;
    virtual double Vekt() const = 0;                      // bw
    virtual int DrektighetsManed() const = 0;             // mop
    virtual int LaktasjonsManed() const = 0;              // mol
    virtual int ManedAlder() const = 0;                   // moage (0 reads as 1)
    virtual bool UngDyrTrent() const = 0;                 // yhtrained
    virtual int Treningsintensitet() const = 0;           // ti
    virtual double TeoretiskTilvekstIdag() const = 0;     // adg
    virtual double MilkProduction() const = 0;            // milk
    virtual double Sweatloss() const = 0;                 // sweat
    virtual double FetalDemands(int nutrient) const = 0;  // fetus
    virtual int Maintenancelevel_NRC2007() const = 0;     // maintlevel
    virtual double Behov(int index) const = 0;            // er, cp, euro
};

// Plain values for the names, for the editor's test horse and for tests.
struct UttrykkVerdier final : UttrykkKilde {
    double vekt = 500;
    int drektighetsManed = 0;
    int laktasjonsManed = 0;
    int manedAlder = 120;
    bool ungDyrTrent = false;
    int treningsintensitet = 0;
    double tilvekst = 0;
    double milk = 0;
    double sweat = 0;
    double fetus = 0;
    int maintlevel = 1;
    double behov[64] = {};

    double Vekt() const override { return vekt; }
    int DrektighetsManed() const override { return drektighetsManed; }
    int LaktasjonsManed() const override { return laktasjonsManed; }
    int ManedAlder() const override { return manedAlder; }
    bool UngDyrTrent() const override { return ungDyrTrent; }
    int Treningsintensitet() const override { return treningsintensitet; }
    double TeoretiskTilvekstIdag() const override { return tilvekst; }
    double MilkProduction() const override { return milk; }
    double Sweatloss() const override { return sweat; }
    double FetalDemands(int) const override { return fetus; }
    int Maintenancelevel_NRC2007() const override { return maintlevel; }
    double Behov(int index) const override { return index >= 0 && index < 64 ? behov[index] : 0.0; }
};

class TUttrykk {
public:
    // The expression text followed by one ";".
    QString input;
    // The nutrient the expression is evaluated for (read by fetus and euro).
    int Nutrient = 0;

    // Sets the expression (replacing any earlier one).
    void settinn(const QString &uttr);

    // Evaluates input for the horse. vellykket is set to true on entry and to false
    // at the first error, whose text is kept in feiltekst(); nothing is shown, the
    // caller decides what the user sees. Division by zero and any result that is not a
    // finite number count as errors.
    double beregn(const UttrykkKilde &hest, bool &vellykket);

    // The text of the first error of the last evaluation (empty when it succeeded),
    // as the message box shows it, and the bare message.
    const QString &feiltekst() const { return m_feiltekst; }
    const QString &feilmelding() const { return m_feilmelding; }
    // The 1-based position in input where the first error was found; 0 when none.
    int feilposisjon() const { return m_feilposisjon; }

private:
    enum class Sym {
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        End,
        Open,
        Close,
        Comma,
        Relation,
        Number,
        Boolean,
        Ln,
        Sqrt,
        Not,
        If,
        Then,
        Else,
        And,
        Or
    };
    enum class Rel { Lt, Le, Ne, Gt, Ge, Eq };
    struct Value {
        bool isBool = false;
        double num = 0;
        bool b = false;
    };

    void next();
    void error(const QString &message);
    void lookUpName(QStringView name);
    Value expression();
    Value logicalChain();
    Value relation();
    Value sum();
    Value product();
    Value power();
    Value primary();
    double checked(double value);

    const UttrykkKilde *m_hest = nullptr;
    bool *m_vellykket = nullptr;
    int m_pos = 0;    // 0-based index of the next character to read
    int m_depth = 0;  // nesting of expressions (parentheses, arguments, if-parts)
    Sym m_sym = Sym::End;
    Rel m_rel = Rel::Eq;
    double m_num = 0;
    bool m_bool = false;
    QString m_feiltekst;
    QString m_feilmelding;
    int m_feilposisjon = 0;
};

}  // namespace havrion
