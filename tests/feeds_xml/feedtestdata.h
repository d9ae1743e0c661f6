#pragma once
// Shared material of the feed tests: the shipped nutrient vocabulary and small feeds.

#include <QString>
#include <memory>

#include "feeds_xml/feed.h"
#include "foundation/nutrientorganizer.h"

namespace havrion::test {

// The process-wide vocabulary filled from the shipped file, schema "AllNutrients" active.
inline TNutrientOrganizer &shippedVocabulary()
{
    TNutrientOrganizer &organizer = GlobalNutrientOrganizer();
    if (organizer.NutrientInformation.count() == 0) {
        static_cast<void>(
            organizer.LoadfromXMLFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/NutrientOrganizer.xml")));
        organizer.NutrientSchemas.FActiveSchema = QString::fromLatin1(AllNutrientsSchema);
    }
    return organizer;
}

// A feed with a handful of nutrients (values per kg dry matter).
inline std::unique_ptr<TFeed> sampleFeed(const QString &name, int number)
{
    auto feed = std::make_unique<TFeed>(&shippedVocabulary());
    feed->SetFeedName(name);
    feed->SetVendrelID(number);
    feed->SetFeedType(TFeedType::hay);
    feed->SetFeedSource(TFeedSource::guaranty);
    feed->SetOrigin(44);
    feed->SetDryMatter(88);
    feed->SetUserText(QStringLiteral("Early cut"));
    feed->SetLastUpDated(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    feed->AddNutrient(QStringLiteral("Energy"),
                      TNutrient(QStringLiteral("Energy"), 9.207, TNutrientSource::nsAnalysed));
    feed->AddNutrient(QStringLiteral("Protein"),
                      TNutrient(QStringLiteral("Protein"), 120, TNutrientSource::nsTemplated));
    feed->AddNutrient(QStringLiteral("Calcium"),
                      TNutrient(QStringLiteral("Calcium"), 4.5, TNutrientSource::nsAnalysed));
    feed->AddNutrient(QStringLiteral("Phosphorus"),
                      TNutrient(QStringLiteral("Phosphorus"), 3.0, TNutrientSource::nsUserdefined));
    return feed;
}

}  // namespace havrion::test
