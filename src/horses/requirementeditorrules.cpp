/*
 * Decides where the requirement list is read from and saved to, checks edited expressions and
 * builds the texts of the rule tests. A file is read into a separate list first and reaches the
 * program's list only when it proves usable. Expressions pass through TestUttrykk, which
 * EditRequirement uses to accept or refuse an edit and TestAllRules to collect the faulty ones.
 * The functions keep no state between calls: the list and the source of horse values come from the
 * caller.
 */
#include "horses/requirementeditorrules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "foundation/analysearray.h"
#include "foundation/componenttext.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/behovberegning.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"

namespace havrion {

namespace {

const QString kFileName = QStringLiteral("behovsliste.txt");

}  // namespace

QString ShippedRequirementListFile() { return TPreferences::Behovslistefilnavn(); }

// The name is appended without a separator, so UserAppDataFolder() has to end with one.
QString UserRequirementListFile() { return TPreferences::UserAppDataFolder() + kFileName; }

// A folder that happens to have this name does not count as a copy.
bool HasUserRequirementList() { return QFileInfo(UserRequirementListFile()).isFile(); }

QString RequirementListFileToRead()
{
    return HasUserRequirementList() ? UserRequirementListFile() : ShippedRequirementListFile();
}

Result<QString> SaveRequirementList(const TBehovsListe &list)
{
    const QString path = UserRequirementListFile();
    // The folder may not exist before the first save. The result of mkpath is not looked at: if
    // the folder is still missing, the write below fails and gives the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const Outcome written = list.writeToFile(path); !written)
        return Fail(written.error());
    return path;
}

Outcome ReloadRequirementList(TBehovsListe &list, const QString &fileName)
{
    RegisterBehovsListeClasses();
    TBehovsListe read;
    if (const Outcome loaded = read.LoadFromFile(fileName); !loaded)
        return loaded;
    // A file can read without error and still hold no requirement. It is refused before TakeOver,
    // so it cannot empty the program's list.
    if (read.AntallBehovsobjekter() == 0)
        return Fail(fileName + horsetexts::GeenBehoeften);
    list.TakeOver(read);
    return {};
}

Outcome RestoreShippedRequirementList(TBehovsListe &list)
{
    // Reading comes before removing: if the shipped list does not read, the user's copy is still
    // there.
    if (const Outcome read = ReloadRequirementList(list, ShippedRequirementListFile()); !read)
        return read;
    const QString own = UserRequirementListFile();
    // No copy to remove counts as success. When the removal fails, the list already holds the
    // shipped requirements, but the next start would still read the user's copy.
    if (QFileInfo::exists(own) && !QFile::remove(own))
        return Fail(own + horsetexts::BestandNietVerwijderd);
    return {};
}

QByteArray RequirementListChecksum(const TBehovsListe &list)
{
    // Lists with the same text form give the same checksum, so comparing an earlier value with the
    // present one shows whether anything stored has changed.
    return QCryptographicHash::hash(WriteComponentToText(list), QCryptographicHash::Sha1);
}

UttrykkSjekk TestUttrykk(const QString &uttrykk, int nutrientNo, const UttrykkKilde &hest)
{
    TUttrykk evaluator;
    evaluator.Nutrient = nutrientNo;
    evaluator.settinn(uttrykk);
    UttrykkSjekk result;
    // beregn reports success through result.ok. The message, position and error text are fetched
    // only after a failure, and the value is then set to 0 so that no partial result gets out.
    result.value = evaluator.beregn(hest, result.ok);
    if (!result.ok) {
        result.value = 0;
        result.message = evaluator.feilmelding();
        result.position = evaluator.feilposisjon();
        result.errorText = evaluator.feiltekst();
    }
    return result;
}

UttrykkSjekk EditRequirement(TBehovsListe &list, int index, int kategori, const QString &text, const UttrykkKilde &hest)
{
    // With no such object, or a category outside 0 to KategoriLinjer - 1, the result is the
    // default one: not ok, value 0 and no message.
    const TBehovsobj *behov = list.GetBehov(index);
    if (!behov || kategori < 0 || kategori >= KategoriLinjer)
        return {};
    // The grid cell holds 254 characters at most.
    const QString uttrykk = text.left(MaxUttrykkLengde);
    UttrykkSjekk result;
    // Text of blanks only skips the evaluator and is accepted with value 0. Other text is tested
    // after the cut, so a text of 300 characters is judged, and stored, by its first 254.
    if (uttrykk.trimmed().isEmpty())
        result.ok = true;
    else
        result = TestUttrykk(uttrykk, behov->NutrientNo(), hest);
    // Blank text is stored as an empty string; other text keeps its outer blanks.
    if (result.ok)
        list.SetUttrykk(index, kategori, uttrykk.trimmed().isEmpty() ? QString() : uttrykk);
    return result;
}

QString TestOneRuleText(const UttrykkSjekk &result)
{
    return result.ok ? horsetexts::Value + FloatToFixedPadded(8, 3, result.value) : horsetexts::ProofreadRule;
}

QStringList TestAllRules(const TBehovsListe &list, const UttrykkKilde &hest, const QStringList &categoryNames)
{
    QStringList messages;
    for (int i = 0; i < list.AntallBehovsobjekter(); ++i) {
        const TBehovsobj *behov = list.GetBehov(i);
        // Only the categories the editor shows are tested. A categoryNames list that is too short
        // gives an empty name here, not an error.
        for (int k = 0; k < EditorKategorier; ++k)
            if (!TestUttrykk(behov->Uttrykk(k), behov->NutrientNo(), hest).ok)
                messages << behov->GlobalNutrientName() + QStringLiteral(": ") + categoryNames.value(k) +
                                horsetexts::SyntaxErrorSuffix;
    }
    // The result thus holds at least one line, also for an empty list.
    if (messages.isEmpty())
        messages << horsetexts::NoSyntaxErrors;
    return messages;
}

QString MessageNutrientName(const QString &message)
{
    // "Calcium: Ungdyr - Syntax error!" gives "Calcium". A message without a colon, such as the
    // one for no errors, comes back whole.
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    return colon < 0 ? message : message.left(colon);
}

QString ObjectLine(const TBehovsListe &list, int index)
{
    const TBehovsobj *behov = list.GetBehov(index);
    if (!behov)
        return {};
    // The index is shown as the list counts it, from 0: the first of 12 objects ends in "(0/12)".
    return behov->GlobalNutrientName() + horsetexts::NutrientNo + QString::number(behov->NutrientNo()) +
           QStringLiteral(" ") + QStringLiteral("  (") + QString::number(index) + QLatin1Char('/') +
           QString::number(list.AntallBehovsobjekter()) + QLatin1Char(')');
}

HorseEntry ParseHorseEntry(const QString &entry)
{
    HorseEntry result;
    const qsizetype open = entry.indexOf(QLatin1Char('['));
    if (open < 0) {
        result.horse = entry.trimmed();
        return result;
    }
    // "Bella  [Noord]" gives horse "Bella" and stable "Noord". Without a closing bracket the rest
    // of the text is the stable; without an opening one the stable stays empty.
    const qsizetype close = entry.indexOf(QLatin1Char(']'), open + 1);
    result.stable = close < 0 ? entry.mid(open + 1) : entry.mid(open + 1, close - open - 1);
    result.horse = entry.left(open).trimmed();
    return result;
}

std::unique_ptr<UttrykkKilde> TestHorseValues(const THest *hest)
{
    if (!hest)
        return std::make_unique<UttrykkVerdier>();
    // The requirements are copied into a vector that the source takes over, so this table does not
    // follow later changes of the horse's requirements.
    std::vector<double> behov(size_t(OldAnalysisCount), 0.0);
    for (int i = 0; i < OldAnalysisCount; ++i)
        behov[size_t(i)] = hest->Behov()->GetAnalyse(i);
    return std::make_unique<BehovKilde>(hest->BehovGrunnlag(), std::move(behov));
}

QStringList CodewordLines()
{
    // The blanks inside the lines align the explanations by eye and are part of the text. The
    // empty string separates operators and functions from the names.
    return {
        QStringLiteral("+ -  * /   **          Math operators"),
        QStringLiteral("<=> "),
        QStringLiteral("and or not          Boolean operators"),
        QStringLiteral("e, pi                   Constants"),
        QStringLiteral("ln, exp, sqrt        Functions"),
        QString(),
        QStringLiteral("bw             Body weight, kg"),
        QStringLiteral("mop           Month of pregnancy"),
        QStringLiteral("mol            Month of lactation"),
        QStringLiteral("moage       Month of age"),
        QStringLiteral("adg            Average daily gain (young horse)"),
        QStringLiteral("ti                Training intensity. Values = light moderate hard intense"),
        QStringLiteral("yhtrained    Boolean value, tells if young horse is trained (if yhtrained then...)"),
        QStringLiteral("milk            Milk production, l/day"),
        QStringLiteral("sweat         Sweat production, l/day"),
        QStringLiteral("maintlevel   Maintenance activity level. Values = min average elevated "),
        QStringLiteral("fetus           Fetal demands according to NRC2007  "),
        QStringLiteral("er               Energy requirement"),
        QStringLiteral("cp              Crude protein requirement"),
        QStringLiteral("yhtrained    Young horse is trained"),
        QStringLiteral("euro            Requirement to be calculated according to european rules"),
    };
}

}  // namespace havrion
