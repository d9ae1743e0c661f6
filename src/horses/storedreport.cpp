#include "horses/storedreport.h"

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/reportblocks.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace havrion {

namespace {
const QChar CR = QLatin1Char('\r');
}

QString StoredReportName(const QString &baseName, const QString &description)
{
    const int cut = baseName.indexOf(QStringLiteral("_00"));
    return (cut < 0 ? baseName : baseName.left(cut)) + QLatin1Char('_') + description + QStringLiteral(".htm");
}

Outcome IsValidReportDescription(const QString &description)
{
    auto refuse = [](const QString &reason) { return Outcome(Fail(reason)); };
    if (description.trimmed().isEmpty())
        return refuse(feedtexts::Description + QLatin1Char(' ') + foundationtexts::Ontbrekende);
    if (description.contains(QLatin1Char('/')) || description.contains(QLatin1Char('\\')))
        return refuse(horsetexts::OmschrijvingZonderSlash);
    if (description.contains(QStringLiteral("..")))
        return refuse(horsetexts::OmschrijvingZonderPunten);
    return IsSafeFileName(StoredReportName(QStringLiteral("x"), description));
}

QString StoreDescriptionCaption() { return LowerFirst(feedtexts::Bestand + QLatin1Char(' ') + feedtexts::Description); }

QString StoreDescriptionExplanation(const QString &baseName)
{
    return QStringLiteral("Havrion zal bestandsnaam automatisch genereren") + CR + QLatin1Char('"') + baseName +
           QLatin1Char('"') + CR +
           QStringLiteral(
               "U moet de naam van het bestand wijzigen als u meer dan een bestand aanmaakt op dezelfde dag.") +
           CR + QStringLiteral("Geef een korte beschrijvende tekst ter vervanging van de \"00\" i de bestandsnaam");
}

QString StoreOverwriteQuestion(const QString &fullPath)
{
    return feedtexts::BestandNaam + QLatin1Char(' ') + LowerFirst(horsetexts::BestaatAl) + QLatin1Char('?') + CR + CR +
           fullPath + CR + CR + feedtexts::Overschrijven + QStringLiteral("= Yes") + CR + feedtexts::Annuleer +
           QStringLiteral(" = Cancel") + CR + horsetexts::NieuweNaam + QStringLiteral(" = Retry");
}

Result<StoredReport> StoreReportWithDescription(const QString &html, const QString &baseName, const QString &folder,
                                                ReportStorePrompts &prompts)
{
    if (folder.isEmpty())
        return Fail(horsetexts::PaardZonderMap);
    for (;;) {
        QString description;
        if (!prompts.askDescription(StoreDescriptionCaption(), StoreDescriptionExplanation(baseName), description))
            return StoredReport{};
        if (const Outcome valid = IsValidReportDescription(description); !valid) {
            prompts.tell(valid.error());
            continue;
        }
        const QString path = QDir(folder).filePath(StoredReportName(baseName, description));
        if (QFileInfo::exists(path)) {
            const ReportStorePrompts::Overwrite answer = prompts.askOverwrite(StoreOverwriteQuestion(path));
            if (answer == ReportStorePrompts::Overwrite::Cancel)
                return StoredReport{};
            if (answer == ReportStorePrompts::Overwrite::Retry)
                continue;
        }
        // The horse's folder is made on the first report it keeps.
        QDir().mkpath(folder);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(ReportFileBytes(html + QLatin1Char('\n'))) < 0 ||
            !file.commit())
            return Fail(QStringLiteral("Het bestand kon niet worden opgeslagen: ") + path + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
        return StoredReport{path};
    }
}

}  // namespace havrion
