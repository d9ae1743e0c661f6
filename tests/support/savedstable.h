#pragma once
// A stable with horses, added to a register and written to the save folder, for tests that
// work on the stables in the save folder. Each horse carries the notes "notes of <name>".

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"

namespace havrion::test {

// `fill` sets what else the stable holds before it is added and written.
inline TStall *AddSavedStable(ModelRegister &reg, const QString &name, const QStringList &horses,
                              const std::function<void(TStall &)> &fill = {})
{
    auto stall = std::make_unique<TStall>();
    stall->SetstallNavn(name);
    if (fill)
        fill(*stall);
    TStall *added = reg.AddStall(std::move(stall));
    for (const QString &horseName : horses) {
        auto *horse = new THest;
        horse->SetNavn(horseName);
        horse->SetDescription(QStringLiteral("notes of ") + horseName);
        added->AddHest(horse);
    }
    EXPECT_TRUE(added->LagreStallen());
    EXPECT_TRUE(added->LagreStallenshester());
    return added;
}

}  // namespace havrion::test
