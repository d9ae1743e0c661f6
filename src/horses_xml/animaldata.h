#pragma once
// TAnimalData: what a horse of the XML model is (dates, sex, parents, category, work,
// growth, weights, girth, pasture and user factors, picture), written as its
// "AnimalData" element. Dates that are not set are invalid QDates (stored as 30/12/1899).

#include <QDate>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include "horses_xml/horseconst.h"

namespace havrion {

class TAnimalData {
public:
    TAnimalData() = default;
    // A mare in maintenance born 1825 days ago (see the .cpp for every value).
    static TAnimalData CreateTest();

    QDate BirthDate;
    QDate MatingDate;
    QDate PartusDate;
    TSex Sex = TSex::seMale;
    QString RegNo;
    QString FathersName;
    QString MothersName;
    TAnimalCategory AnimalCategory = TAnimalCategory::acYoung;
    TWorkIntensity WorkIntensity = TWorkIntensity::wiLigth;
    TYoungHorseWorkIntensity YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    TYoungHorseWeightGainRate YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    double LastWeightGain = 0.0;       // kg a day
    double ExpectedAdultWeight = 0.0;  // kg
    double MatchWeight = 0.0;          // kg
    double ChestGirth = 0.0;           // cm
    double UserDefPastureQualityFactor = 1.0;
    int HoursOnPasture = 0;
    double UserDefMaintenanceEnergyFactor = 0.0;
    // Strictly between 0.1009 and 0.102 marks an active horse.
    double UserDefWorkFactor = 0.0;
    double BodyConditionFactor = 0.0;
    QString ImageFileName;
    THorseImageSource HorseImageSource = THorseImageSource::hiCaveHorse;

    // The "AnimalData" element at the indentation; reals keep every digit they have.
    void AsXML(QStringList &lines, int indent) const;
    // Reads an "AnimalData" element; a node without children changes nothing. A date that
    // does not read, or an hour count that is no number, throws ConversionError.
    void LoadFromXMLNode(const QDomElement &node);

    QString TestReport() const;
    void TestReport(QStringList &lines) const;

    bool operator==(const TAnimalData &other) const = default;
};

}  // namespace havrion
