#pragma once
// The open-source feed lists: for some countries a feed list of freely available feed
// analyses can be downloaded from the resource server from a given date on. The
// controller keeps the table of those dates per country ("opensource.txt", one line per
// country: the country text, "=", the date as dd/mm/yyyy), answers whether a country's
// list is available today and names a country's feed-list file.

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

class TOpenSourceController {
public:
    TOpenSourceController();

    // The start date of a country without an entry.
    QDate DefaultStartDate() const { return m_defaultStartDate; }
    // One line per country: the country text, "=", the start date "dd/mm/yyyy".
    QStringList OpenSourceList;

    static QString FileName() { return QStringLiteral("opensource.txt"); }
    // The folder of the program.
    static QString LocalFilePath();

    // One line per valid country, each with the default start date.
    void InitData();
    // Reads the list from the file; a missing file fails with the file name + "Not Found"
    // and leaves the list as it was. A file of one line holding several entries run
    // together is split before every "[". Shows nothing: the caller decides.
    Outcome LoadFromLocalFile(const QString &fileName);
    // Writes the list as UTF-8 text; the reason when that failed.
    Outcome SaveToFile(const QString &fileName) const;

    // Checks a downloaded index before it may replace the local one: text lines (one line
    // may hold entries run together), each entry a country text, "=" and a date that reads
    // as dd/mm/yyyy. A refused text comes with the reason.
    static Outcome CheckIndexText(const QByteArray &bytes);

    // Today is on or after the country's start date.
    bool IsOpenSourceAvailable(int countryId) const;
    // The country's start date (the date of the open-source list's latest release).
    QDate LastFeedListUpdate(int countryId) const;
    // "OpenSource" + the country + ".hvf".
    static QString OpenSourceFeedListFileName(int countryId);

private:
    static QStringList splitEntries(const QStringList &lines);
    QDate startDate(int countryId) const;

    QDate m_defaultStartDate;
};

// The open-source feed list's name of a country: "OpenSource" + the country number.
QString OpenSourceForListeNavn(int countryId);

}  // namespace havrion
