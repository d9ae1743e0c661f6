#pragma once
// THorseCollection: the horses of a stable of the XML model under random keys (0 to 9999,
// valid within one run only), written as the "HorseCollection" element in the order the
// horses were added (or read), so that an unchanged stable is written to the same bytes. The collection
// does not own its horses: the stable does, or, for horses it read itself, the collection's
// QObject (they are its children).

#include <QDateTime>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QStringList>
#include <map>

#include "platform/result.h"

namespace havrion {

class THorse;

class THorseCollection : public QObject {
    Q_OBJECT
public:
    explicit THorseCollection(QObject *parent = nullptr);
    ~THorseCollection() override;

    // Adds the horse itself under a free key and returns the key; -1 (nothing added) for a
    // null horse or when every key is taken.
    int AddHorse(THorse *horse);
    // Nothing when the key is absent. The horse stays alive.
    void RemoveHorse(int id);
    THorse *GetHorse(int id) const;
    // Exact name; of several the last in key order; nullptr when none.
    THorse *GetHorse(const QString &name) const;
    bool HasHorse(const QString &name) const { return GetHorse(name) != nullptr; }
    bool HasHorse(int id) const { return Horses.count(id) != 0; }
    QString GetHorseName(int id) const;
    // Clears the list and adds every name, sorted (duplicates once).
    void GetHorseList(QStringList &list) const;
    // Not built: fails with "Not Implemented".
    Result<THorse *> GetHorseCopy(int id) const;
    int Count() const { return int(Horses.size()); }
    // Empties the collection; the horses stay alive.
    void Clear();
    // The horses in the order they were added.
    QList<THorse *> HorsesInOrder() const { return m_order; }
    // The key of a horse; -1 when it is not in the collection.
    int KeyOf(const THorse *horse) const;

    // Read by the getter; the setter announces a real change (changed()).
    const QString &CollFileName() const { return FCollFileName; }
    void SetCollFileName(const QString &fileName);
    const QDateTime &LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(const QDateTime &value);

    void HorseDictAsXML(QStringList &lines, int indent) const;
    QString HorseDictAsXMLString() const;
    // Reads every "Horse" child into a new horse (a child of this collection) and adds it.
    // All horses are read first: one that does not read throws ConversionError and none
    // is added.
    void LoadFromXMLNode(const QDomElement &node);
    void LoadFromFile(const QString &) {}
    void Savetofile(const QString &) {}
    QString Testreport() const;

signals:
    // Structural changes, announced in pairs (the key of the horse).
    void horseAboutToBeAdded(havrion::THorse *horse, int id);
    void horseAdded(havrion::THorse *horse, int id);
    void horseAboutToBeRemoved(havrion::THorse *horse, int id);
    void horseRemoved(havrion::THorse *horse, int id);
    // The file name or the update time changed through its setter.
    void changed();

private:
    void forget(QObject *horse);
    std::map<int, THorse *> Horses;
    QList<THorse *> m_order;  // the horses of Horses, in the order they were added
    QString FCollFileName;
    QDateTime FLastUpdated;
};

}  // namespace havrion
