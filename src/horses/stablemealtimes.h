#pragma once
// The meal times of a stable as the stable windows edit them, over either stable model:
// the number of meals and the time of each meal (whole seconds after midnight as text),
// and the copy of both to the stable's horses. The rules (a new count empties the times,
// a time stays within one day) are here once; each model gives a small adapter.

#include <QStringList>

namespace havrion {

class TStall;

class StableMealTimes {
public:
    virtual ~StableMealTimes() = default;

    virtual int count() const = 0;
    virtual QStringList times() const = 0;
    virtual int horseCount() const = 0;
    // True when a horse of the stable has its window open.
    virtual bool horseWindowOpen() const = 0;
    // Gives every horse of the stable the stable's meal times and number of meals (each
    // horse announces its change). The horses are not saved.
    virtual void copyToHorses() = 0;

    // Sets the number of meals (1 to 8); true when it changed (the times are then all "0").
    bool setCount(int count);
    // Sets the time of meal index (from 0) in whole seconds, kept within one day; true when
    // it changed.
    bool setTime(int index, int seconds);

protected:
    // Stores count and times together, announced once.
    virtual void store(int count, const QStringList &times) = 0;
};

// The adapter over a stable of the first model.
class StallMealTimes : public StableMealTimes {
public:
    explicit StallMealTimes(TStall &stall) : m_stall(stall) {}
    int count() const override;
    QStringList times() const override;
    int horseCount() const override;
    bool horseWindowOpen() const override;
    void copyToHorses() override;

protected:
    void store(int count, const QStringList &times) override;

private:
    TStall &m_stall;
};

}  // namespace havrion
