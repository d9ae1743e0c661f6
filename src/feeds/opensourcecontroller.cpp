#include "feeds/opensourcecontroller.h"

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"

#include <QFileInfo>
#include <optional>

namespace havrion {

namespace {

// A date text read as dd/mm/yyyy; a text whose characters make no date gives nothing.
std::optional<QDate> readDate(const QString &text) { return TryTextToDate(text.trimmed()); }

}  // namespace

TOpenSourceController::TOpenSourceController() : m_defaultStartDate(QDate(2046, 2, 21)) {}

QString TOpenSourceController::LocalFilePath() { return TPreferences::ProgramFolder(); }

void TOpenSourceController::InitData()
{
    QStringList countries;
    ValidCountryList(countries);
    OpenSourceList.clear();
    for (const QString &c : countries)
        OpenSourceList.append(c + QLatin1Char('=') + DateToText(m_defaultStartDate));
}

Outcome TOpenSourceController::LoadFromLocalFile(const QString &fileName)
{
    QStringList lines;
    if (!QFileInfo(fileName).isFile() || !LoadTextLines(fileName, lines))
        return Fail(fileName + QStringLiteral("Not Found"));
    OpenSourceList = splitEntries(lines);
    return {};
}

QStringList TOpenSourceController::splitEntries(const QStringList &lines)
{
    if (lines.size() != 1)
        return lines;
    const QString one = lines.first();
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= one.size(); ++i) {
        if (i == one.size() || one.at(i) == QLatin1Char('[')) {
            entries.append(one.mid(start, i - start));
            start = i;
        }
    }
    return entries;
}

Outcome TOpenSourceController::CheckIndexText(const QByteArray &bytes)
{
    auto refuse = [](const QString &reason) { return Outcome(Fail(reason)); };
    if (bytes.contains('\0'))
        return refuse(feedtexts::GeenTekstbestand);
    QStringList lines = TextBytesToLines(bytes);
    lines.removeIf([](const QString &l) { return l.trimmed().isEmpty(); });
    if (lines.isEmpty())
        return refuse(feedtexts::LijstLeeg);
    for (const QString &entry : splitEntries(lines)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return refuse(feedtexts::GeenLandIn + entry);
        if (!readDate(entry.mid(eq + 1)))
            return refuse(feedtexts::GeenDatumIn + entry);
    }
    return {};
}

Outcome TOpenSourceController::SaveToFile(const QString &fileName) const
{
    return SaveTextAsUTF8(fileName, OpenSourceList.join(QStringLiteral("\r\n")));
}

QDate TOpenSourceController::startDate(int countryId) const
{
    const QString code = QString::number(countryId);
    QString dateText;
    bool found = false;
    for (const QString &line : OpenSourceList) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString country = eq < 0 ? line : line.left(eq);
        if (country.contains(code)) {
            dateText = eq < 0 ? QString() : line.mid(eq + 1);
            found = true;
        }
    }
    if (!found)
        return m_defaultStartDate;
    // A date that cannot be read counts as no date: the list stays unavailable.
    return readDate(dateText).value_or(m_defaultStartDate);
}

bool TOpenSourceController::IsOpenSourceAvailable(int countryId) const
{
    return clock().today() >= startDate(countryId);
}

QDate TOpenSourceController::LastFeedListUpdate(int countryId) const { return startDate(countryId); }

QString TOpenSourceController::OpenSourceFeedListFileName(int countryId)
{
    return OpenSourceForListeNavn(countryId) + QStringLiteral(".hvf");
}

QString OpenSourceForListeNavn(int countryId) { return feedtexts::OpenSource + QString::number(countryId); }

}  // namespace havrion
