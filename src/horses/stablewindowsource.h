#pragma once
// A stable as the two stable windows show it, over either stable model: its name, owner,
// model-stable mark, horses, feed list, checksums, saving and the feeding page's figures.
// The windows share one frame over this; each model gives a small adapter (the first
// model's here, the XML model's in horses_xml/stableinforules.h).

#include <QString>
#include <QStringList>

#include "platform/result.h"

class QObject;

namespace havrion {

class TStall;

class StableWindowSource {
public:
    virtual ~StableWindowSource() = default;

    // The stable object itself (its changed() signal refreshes the window).
    virtual QObject *object() const = 0;
    virtual QString name() const = 0;
    virtual QString owner() const = 0;
    virtual void setOwner(const QString &owner) = 0;
    virtual bool isModelStable() const = 0;
    virtual void setModelStable(bool model) = 0;
    // The horses' names in the order the horse list shows them.
    virtual QStringList horseNames() const = 0;
    virtual int horseCount() const = 0;
    virtual int mealCount() const = 0;
    virtual int feedCount() const = 0;
    // Empties the stable's feed list (announced when anything was in it).
    virtual void clearFeeds() = 0;
    // The stable holds edits not saved since it was read, restored or saved (the stable
    // takes its start state itself then; a window only asks).
    virtual bool isModified() const = 0;
    // Writes the stable; the reason, with the path, when it could not (shows nothing).
    virtual Outcome save() = 0;
    // Why the stable's feeds did not read whole from its file (its save is refused for it);
    // success when they did.
    virtual Outcome feedsRead() const { return {}; }
    // The feeding page: the stable's requirement computed, whether it has a meal chart,
    // the page's caption with the currency symbol.
    virtual void computeFeedRequirement() = 0;
    virtual bool mealChartEnabled() const = 0;
    virtual QString feedingCaption(const QString &currencySymbol) = 0;
};

// The adapter over a stable of the first model; its horse list is sorted by name.
class StallWindowSource : public StableWindowSource {
public:
    explicit StallWindowSource(TStall &stall) : m_stall(stall) {}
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
    Outcome feedsRead() const override;
    void computeFeedRequirement() override;
    bool mealChartEnabled() const override;
    QString feedingCaption(const QString &currencySymbol) override;

private:
    TStall &m_stall;
};

}  // namespace havrion
