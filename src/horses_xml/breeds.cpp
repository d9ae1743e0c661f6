#include "horses_xml/breeds.h"

#include <QRandomGenerator>

#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"

namespace havrion {

int TBreedCollection::AddBreed(std::unique_ptr<TBreed> breed)
{
    constexpr int kKeys = 1000;
    if (!breed || Count() >= kKeys)
        return -1;
    // A random key; when it is taken, the next free one after it (so the draw always ends).
    int key = int(QRandomGenerator::global()->bounded(kKeys));
    while (Breeds.count(key))
        key = (key + 1) % kKeys;
    Breeds[key] = std::move(breed);
    return key;
}

TBreed *TBreedCollection::GetBreed(int key) const
{
    const auto it = Breeds.find(key);
    return it != Breeds.end() ? it->second.get() : nullptr;
}

TBreed *TBreedCollection::FindByGlobalName(const QString &name) const
{
    TBreed *found = nullptr;
    for (const auto &entry : Breeds)
        if (entry.second->GlobalName == name)
            found = entry.second.get();
    return found;
}

TBreed *TBreedCollection::FindByDisplayName(const QString &name, int country) const
{
    TBreed *found = nullptr;
    for (const auto &entry : Breeds)
        if (entry.second->DisplayName(country) == name)
            found = entry.second.get();
    return found;
}

void TBreedCollection::GetGlobalNameList(QStringList &list) const
{
    list.clear();
    for (const auto &entry : Breeds)
        list.append(entry.second->GlobalName);
    list.sort();
    list.removeDuplicates();
}

void TBreedCollection::GetDisplayNameList(int country, QStringList &list) const
{
    list.clear();
    for (const auto &entry : Breeds)
        list.append(entry.second->DisplayName(country));
    list.sort();
    list.removeDuplicates();
}

void TBreedCollection::GetBreedWeightList(int country, QStringList &list) const
{
    QStringList names;
    GetGlobalNameList(names);
    for (const QString &name : names) {
        const TBreed *breed = FindByGlobalName(name);
        list.append(QStringLiteral("%1   (%2 kg / %3 kg)")
                        .arg(breed->DisplayName(country), breed->MaleWeightText(), breed->FemaleWeightText()));
    }
}

void TBreedRegister::LoadProgramBreeds(int country)
{
    ProgramBreeds.Clear();
    for (const BreedWeightRec &rec : BreedWeights) {
        auto breed = std::make_unique<TBreed>();
        breed->GlobalName = rec.BreedName;
        breed->MaleWeight = TextToFloat(rec.BreedMaleWeight);
        breed->FemaleWeight = TextToFloat(rec.BreedFemaleWeight);
        breed->BloodType = TBloodType(int(rec.BreedBloodType));
        breed->AddAlias(country, rec.BreedName);
        ProgramBreeds.AddBreed(std::move(breed));
    }
}

TBreedRegister &BreedRegister()
{
    static TBreedRegister instance;
    return instance;
}

}  // namespace havrion
