#pragma once
// THorseUserInfo: the user's notes on a horse (description, condition, owner's information,
// diary, care lists) and the next care dates, written as its "HorseUserInfo" element.

#include <QDate>
#include <QDomElement>
#include <QString>
#include <QStringList>

namespace havrion {

class THorseUserInfo {
public:
    THorseUserInfo() = default;
    // Each list one line holding its element name; care dates around today.
    static THorseUserInfo CreateTest();

    QStringList slHorseDescription;
    QStringList slHorseCondition;
    QStringList slOwnersHorseInfo;
    QStringList slHorseDiary;
    QDate NextShoeing;
    QDate NextWorming;
    QDate NextVaccination;
    QDate FirstRacingDate;
    QStringList slVaccinations;
    QStringList slShoeing;
    QStringList slWorming;
    QStringList slTrainingSessions;
    QStringList slVetTreatments;

    void AsXML(QStringList &lines, int indent) const;
    // A node without children changes nothing; a date that does not read throws
    // ConversionError and changes nothing.
    void LoadFromXMLNode(const QDomElement &node);
    QString TestReport() const;

    bool operator==(const THorseUserInfo &other) const = default;
};

}  // namespace havrion
