#pragma once
// Collection files for the feed collection benchmarks: n feeds with the 32 stored nutrients
// each, written straight into the stored form (Base64 of Windows-1252 text in lines of 76
// characters) feed by feed, so that large files need no collection in memory.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "feeds_xml/feedcollection.h"
#include "foundation/htmlfragments.h"
#include "foundation/oldanalysesupport.h"
#include "platform/codepage.h"

namespace havrion::bench {

inline int feedNumber(int k) { return k % 10 == 0 ? -(k + 1) : k + 1; }

inline std::shared_ptr<TFeed> benchFeed(int k)
{
    auto feed = std::make_shared<TFeed>();
    const int number = feedNumber(k);
    feed->SetFeedName(QStringLiteral("Feed %1 & mix").arg(k));
    feed->SetVendrelID(number);
    feed->BrandID = k % 50;
    feed->SetOrigin(k % 2 ? 31 : 44);
    feed->SetFeedType(TFeedType(k % 10));
    feed->SetDryMatter(85 + k % 10);
    feed->SetUserText(QStringLiteral("Typical composition, batch %1").arg(k));
    feed->SetFeedUrl(QStringLiteral("http://feeds.example/%1").arg(k));
    feed->SetLastUpDated(QDateTime(QDate(2024, 1 + k % 12, 1 + k % 28), QTime(k % 24, k % 60)));
    for (int i = 0; i < OldAnalysisCount; ++i) {
        if (i == CalciumPhosphorusIndex)
            continue;
        const QString name = QString::fromLatin1(OldAnalysisNames[size_t(i)]);
        feed->AddNutrient(name, TNutrient(name, (k % 97) * 1.37 + i * 11.5, TNutrientSource(i % 3)));
    }
    return feed;
}

inline void fill(TFeedCollection &collection, int feeds)
{
    for (int k = 0; k < feeds; ++k)
        collection.AddFeed(feedNumber(k), benchFeed(k));
}

// Writes the collection file of `feeds` feeds as TFeedCollection::SaveToFile writes it.
// Returns the file size, or -1 when it could not be written.
inline qint64 writeCollectionFile(const QString &path, int feeds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    constexpr qsizetype lineBytes = 57;  // 76 Base64 characters
    QByteArray pending;
    QByteArray lines;
    qint64 written = 0;
    bool lastLineFull = true;
    auto flush = [&](bool all) {
        const qsizetype whole = all ? pending.size() : pending.size() / lineBytes * lineBytes;
        lines.clear();
        for (qsizetype at = 0; at < whole; at += lineBytes) {
            const qsizetype n = std::min(lineBytes, whole - at);
            lines += pending.mid(at, n).toBase64();
            lines += "\r\n";
            lastLineFull = n == lineBytes;
        }
        pending.remove(0, whole);
        written += file.write(lines);
    };
    const QString crlf = QStringLiteral("\r\n");
    pending += toWindows1252(XMLHeaderLine + crlf + QStringLiteral("<FeedCollection>") + crlf);
    std::vector<int> order(static_cast<size_t>(feeds));
    for (int k = 0; k < feeds; ++k)
        order[size_t(k)] = k;
    std::sort(order.begin(), order.end(), [](int a, int b) { return feedNumber(a) < feedNumber(b); });
    for (int k : order) {
        pending += toWindows1252(benchFeed(k)->FeedAsXMLString() + crlf);
        if (pending.size() > (1 << 20))
            flush(false);
    }
    pending += toWindows1252(QStringLiteral("</FeedCollection>") + crlf);
    flush(true);
    if (lastLineFull)
        written += file.write("\r\n");
    file.close();
    return file.error() == QFile::NoError ? written : -1;
}

}  // namespace havrion::bench
