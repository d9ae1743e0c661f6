#pragma once
// Small helpers of the XML horse model's tests: parsing a hand-written element and a fixed
// "today".

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"

namespace havrion::test {

// Keeps the parsed document alive while its element is used.
struct ParsedXml {
    QDomDocument document;
    QDomElement root() const { return document.documentElement(); }
};

inline std::shared_ptr<ParsedXml> parseXml(const QString &text)
{
    auto parsed = std::make_shared<ParsedXml>();
    const bool ok = bool(parsed->document.setContent(text));
    EXPECT_TRUE(ok) << text.toStdString();
    return parsed;
}

inline std::shared_ptr<ParsedXml> parseXml(const QStringList &lines) { return parseXml(lines.join(QLatin1Char('\n'))); }

// Today is 15 June 2024 while the scope lives.
class FixedToday {
public:
    explicit FixedToday(QDate today = QDate(2024, 6, 15)) : m_clock(QDateTime(today, QTime(10, 0)))
    {
        setClock(&m_clock);
    }
    ~FixedToday() { setClock(nullptr); }
    FixedToday(const FixedToday &) = delete;
    FixedToday &operator=(const FixedToday &) = delete;
    QDate today() const { return m_clock.now().date(); }

private:
    FixedClock m_clock;
};

// The global feed collection holds the given feeds ("Feed <number>") while the scope lives.
class CollectionScope {
public:
    CollectionScope(std::initializer_list<std::pair<int, TFeedType>> feeds)
    {
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        collection.Clear();
        for (const auto &[number, type] : feeds) {
            std::shared_ptr<TFeed> feed = sampleFeed(QStringLiteral("Feed %1").arg(number), number);
            feed->SetFeedType(type);
            collection.AddFeed(number, feed);
        }
    }
    ~CollectionScope() { ResetGlobalFeedCollection(); }
    CollectionScope(const CollectionScope &) = delete;
    CollectionScope &operator=(const CollectionScope &) = delete;
};

}  // namespace havrion::test
