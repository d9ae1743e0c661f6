#include "horses_xml/horseuserinfo.h"

#include <array>
#include <utility>

#include "foundation/clock.h"
#include "foundation/textroutines.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {
namespace {

// The nine lists with their element names, in the order of the element.
template <class Info>
auto listsOf(Info &info)
{
    using List = decltype(&info.slHorseDescription);
    return std::array<std::pair<const char *, List>, 9>{{
        {"HorseDescription", &info.slHorseDescription},
        {"HorseCondition", &info.slHorseCondition},
        {"OwnersHorseInfo", &info.slOwnersHorseInfo},
        {"HorseDiary", &info.slHorseDiary},
        {"Vaccinations", &info.slVaccinations},
        {"Shoeing", &info.slShoeing},
        {"Worming", &info.slWorming},
        {"TrainingSessions", &info.slTrainingSessions},
        {"VetTreatments", &info.slVetTreatments},
    }};
}

}  // namespace

THorseUserInfo THorseUserInfo::CreateTest()
{
    THorseUserInfo info;
    for (auto &[name, list] : listsOf(info))
        *list = QStringList{QLatin1String(name)};
    const QDate today = clock().today();
    info.NextShoeing = today.addDays(20);
    info.NextWorming = today.addDays(30);
    info.NextVaccination = today.addDays(40);
    info.FirstRacingDate = today.addDays(-10);
    return info;
}

void THorseUserInfo::AsXML(QStringList &lines, int indent) const
{
    const QString in = SpaceString(indent + 2);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("HorseUserInfo"));
    lines << in + XmlModelElement(QStringLiteral("NextShoeing"), XmlDateText(NextShoeing));
    lines << in + XmlModelElement(QStringLiteral("NextWorming"), XmlDateText(NextWorming));
    lines << in + XmlModelElement(QStringLiteral("NextVaccination"), XmlDateText(NextVaccination));
    lines << in + XmlModelElement(QStringLiteral("FirstRacingDate"), XmlDateText(FirstRacingDate));
    for (const auto &[name, list] : listsOf(*this))
        XmlModelWriteStringList(lines, *list, QLatin1String(name), QStringLiteral("Item"), indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("HorseUserInfo"));
}

void THorseUserInfo::LoadFromXMLNode(const QDomElement &node)
{
    if (!XmlHasChildren(node))
        return;
    THorseUserInfo read = *this;
    read.NextShoeing = XmlTextDate(XmlChildText(node, QStringLiteral("NextShoeing")));
    read.NextWorming = XmlTextDate(XmlChildText(node, QStringLiteral("NextWorming")));
    read.NextVaccination = XmlTextDate(XmlChildText(node, QStringLiteral("NextVaccination")));
    read.FirstRacingDate = XmlTextDate(XmlChildText(node, QStringLiteral("FirstRacingDate")));
    for (auto &[name, list] : listsOf(read)) {
        const QDomElement element = node.firstChildElement(QLatin1String(name));
        if (element.isNull())
            list->clear();
        else
            XmlReadStringList(element, list);
    }
    *this = read;
}

QString THorseUserInfo::TestReport() const
{
    QStringList lines{QStringLiteral("TestReport THorseUserInfo"),
                      QString(),
                      QStringLiteral("NextShoeing = ") + XmlDateText(NextShoeing),
                      QStringLiteral("NextWorming = ") + XmlDateText(NextWorming),
                      QStringLiteral("NextVaccination = ") + XmlDateText(NextVaccination),
                      QStringLiteral("FirstRacingDate = ") + XmlDateText(FirstRacingDate),
                      QString()};
    for (const auto &[name, list] : listsOf(*this))
        if (QLatin1String(name) != QLatin1String("TrainingSessions"))
            lines << QLatin1String(name) + QStringLiteral(" = ") + list->join(QStringLiteral("\r\n"));
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace havrion
