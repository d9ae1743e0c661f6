/*
 * Keeps horses findable by key in a map and, beside it, in a list that remembers the order of
 * adding. AddHorse, RemoveHorse and forget change both containers together; lookups use the map,
 * writing uses the list. Adding and removing are announced before and after the change, while a
 * horse destroyed elsewhere drops out silently. Reading XML builds the horses first and then
 * passes them through AddHorse like any other.
 */
#include "horses_xml/horsecollection.h"

#include <QRandomGenerator>
#include <memory>
#include <vector>

#include "foundation/textroutines.h"
#include "horses_xml/horse.h"

namespace havrion {

THorseCollection::THorseCollection(QObject *parent) : QObject(parent) {}

// Deletes no horse through the map; those that are children of this object go with the QObject.
THorseCollection::~THorseCollection() = default;

void THorseCollection::SetCollFileName(const QString &fileName)
{
    if (FCollFileName == fileName)
        return;
    FCollFileName = fileName;
    emit changed();
}

void THorseCollection::SetLastUpdated(const QDateTime &value)
{
    if (FLastUpdated == value)
        return;
    FLastUpdated = value;
    emit changed();
}

int THorseCollection::AddHorse(THorse *horse)
{
    constexpr int kKeys = 10000;
    if (!horse || Count() >= kKeys)
        return -1;
    // A random key; when it is taken, the next free one after it (so the draw always ends).
    int key = int(QRandomGenerator::global()->bounded(kKeys));
    // Wraps round at the end: with 9999 taken, the next key tried is 0. The count check above
    // guarantees a free key.
    while (Horses.count(key))
        key = (key + 1) % kKeys;
    // Receivers of this signal cannot yet find the horse under the key; those of horseAdded can.
    emit horseAboutToBeAdded(horse, key);
    Horses[key] = horse;
    m_order.append(horse);
    // A horse freed elsewhere leaves the collection.
    connect(horse, &QObject::destroyed, this, &THorseCollection::forget, Qt::UniqueConnection);
    emit horseAdded(horse, key);
    return key;
}

// When destroyed arrives, the THorse part is already gone, so only addresses are compared and
// nothing is called on the horse. It leaves under every key it had.
void THorseCollection::forget(QObject *horse)
{
    m_order.removeIf([horse](const THorse *h) { return static_cast<const QObject *>(h) == horse; });
    for (auto it = Horses.begin(); it != Horses.end();) {
        if (static_cast<QObject *>(it->second) == horse)
            it = Horses.erase(it);
        else
            ++it;
    }
}

void THorseCollection::RemoveHorse(int id)
{
    const auto it = Horses.find(id);
    if (it == Horses.end())
        return;
    // Copied before the erase, which invalidates the iterator; the signal after it still needs the
    // pointer.
    THorse *horse = it->second;
    emit horseAboutToBeRemoved(horse, id);
    Horses.erase(it);
    m_order.removeOne(horse);
    // A horse can be held under two keys. The connection must last until its final key is gone, or
    // its destruction would leave a dangling pointer.
    if (KeyOf(horse) < 0)
        disconnect(horse, &QObject::destroyed, this, &THorseCollection::forget);
    emit horseRemoved(horse, id);
}

THorse *THorseCollection::GetHorse(int id) const
{
    const auto it = Horses.find(id);
    return it != Horses.end() ? it->second : nullptr;
}

THorse *THorseCollection::GetHorse(const QString &name) const
{
    THorse *found = nullptr;
    // No stop at the first hit: the search runs on so that the highest key wins.
    for (const auto &entry : Horses)
        if (entry.second->HorseName() == name)
            found = entry.second;
    return found;
}

QString THorseCollection::GetHorseName(int id) const
{
    const THorse *horse = GetHorse(id);
    return horse ? horse->HorseName() : QString();
}

void THorseCollection::GetHorseList(QStringList &list) const
{
    list.clear();
    for (const auto &entry : Horses)
        list.append(entry.second->HorseName());
    list.sort();
    list.removeDuplicates();
}

Result<THorse *> THorseCollection::GetHorseCopy(int) const { return Fail(QStringLiteral("Not Implemented")); }

// Goes through RemoveHorse so that each entry is announced and disconnected. The first entry is
// fetched anew each time, as the previous one has been erased.
void THorseCollection::Clear()
{
    while (!Horses.empty())
        RemoveHorse(Horses.begin()->first);
}

int THorseCollection::KeyOf(const THorse *horse) const
{
    for (const auto &entry : Horses)
        if (entry.second == horse)
            return entry.first;
    return -1;
}

void THorseCollection::HorseDictAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("HorseCollection"));
    // Follows the list, because the random keys of the map would shuffle the horses from run to
    // run.
    for (const THorse *horse : m_order)
        horse->HorseAsXML(lines, indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("HorseCollection"));
}

QString THorseCollection::HorseDictAsXMLString() const
{
    QStringList lines;
    HorseDictAsXML(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}

void THorseCollection::LoadFromXMLNode(const QDomElement &node)
{
    // Holds the horses until all are read; if one throws, those already read are freed here.
    std::vector<std::unique_ptr<THorse>> read;
    for (QDomElement child = node.firstChildElement(QStringLiteral("Horse")); !child.isNull();
         child = child.nextSiblingElement()) {
        auto horse = std::make_unique<THorse>();
        horse->LoadFromXMLNode(child);
        read.push_back(std::move(horse));
    }
    for (auto &horse : read) {
        THorse *h = horse.release();
        // From here the collection's QObject owns the horse. If no key is free, it is deleted at
        // once instead of lingering as an unlisted child.
        h->setParent(this);
        if (AddHorse(h) < 0)
            delete h;
    }
}

QString THorseCollection::Testreport() const
{
    return QStringLiteral("TestReport THorseCollection\r\n#Horses = ") + QString::number(Count());
}

}  // namespace havrion
