#pragma once
// The rules the stable window of the XML model applies: its meal times over the shared
// meal-time rules, its caption, the stable's stored file and what the close question's No
// takes back from it.

#include <QString>

#include "horses/stablemealtimes.h"
#include "horses/stablewindowsource.h"

namespace havrion {

class TStable;

// The meal-time adapter over a stable of the XML model.
class XmlStableMealTimes : public StableMealTimes {
public:
    explicit XmlStableMealTimes(TStable &stable) : m_stable(stable) {}
    int count() const override;
    QStringList times() const override;
    int horseCount() const override;
    bool horseWindowOpen() const override;
    void copyToHorses() override;

protected:
    void store(int count, const QStringList &times) override;

private:
    TStable &m_stable;
};

// The stable-window adapter over a stable of the XML model; its horse list keeps the
// stable's order.
class XmlStableWindowSource : public StableWindowSource {
public:
    explicit XmlStableWindowSource(TStable &stable) : m_stable(stable) {}
    QObject *object() const override;
    QString name() const override;
    QString owner() const override;
    void setOwner(const QString &owner) override;
    bool isModelStable() const override;
    void setModelStable(bool model) override;
    QStringList horseNames() const override;
    int horseCount() const override;
    int mealCount() const override;
    int feedCount() const override;
    void clearFeeds() override;
    bool isModified() const override;
    Outcome save() override;
    void computeFeedRequirement() override;
    bool mealChartEnabled() const override;
    QString feedingCaption(const QString &currencySymbol) override;

private:
    TStable &m_stable;
};

// "<name> Version 225 form".
QString StableInfoCaption(const QString &stableName);
// The stable's file: <stable folder><name>.xml; empty when the name cannot be a folder.
QString StableFilePath(const TStable &stable);
// The close question's No: takes back from the stored stable file its name, owner, number
// of meals, model mark, meal times, diary and the entries of its feed list, and each
// horse's meal times (the horses stay the same objects, their other values as they are);
// the start checksum is taken again. False when the file is missing or cannot
// be read (the stable is left as it is and still counts as changed).
bool RestoreStableFromFile(TStable &stable, const QString &fileName);

}  // namespace havrion
