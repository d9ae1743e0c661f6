/*
 * Holds breeds in collections that own them, finds them by name, and keeps the user's own breeds
 * in an XML file. Keys are drawn at random when a breed is added and are not written to the file,
 * so a breed may have another key after each load. One register shared by the process holds a
 * program collection, filled from the national table, and a user collection, filled from the file.
 * TakeUserBreed ties these together: it updates the user collection, then the horse, then the
 * file.
 */
#include "horses_xml/breeds.h"

#include <QFile>
#include <QRandomGenerator>
#include <vector>

#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/savefolder.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {

int TBreedCollection::AddBreed(std::unique_ptr<TBreed> breed)
{
    constexpr int kKeys = 1000;
    // The limit also protects the search below, which would never end with all 1000 keys taken.
    if (!breed || Count() >= kKeys)
        return -1;
    // A random key; when it is taken, the next free one after it (so the draw always ends).
    int key = int(QRandomGenerator::global()->bounded(kKeys));
    // The step wraps around: when 999 is taken the next key tried is 0.
    while (Breeds.count(key))
        key = (key + 1) % kKeys;
    Breeds[key] = std::move(breed);
    return key;
}

// The collection keeps ownership. The pointer is good until the collection is cleared, replaced or
// destroyed.
TBreed *TBreedCollection::GetBreed(int key) const
{
    const auto it = Breeds.find(key);
    return it != Breeds.end() ? it->second.get() : nullptr;
}

// Nothing stops two breeds from sharing a global name. The loop runs to the end, so the highest
// key wins, and with random keys that can be either of them.
TBreed *TBreedCollection::FindByGlobalName(const QString &name) const
{
    TBreed *found = nullptr;
    for (const auto &entry : Breeds)
        if (entry.second->GlobalName == name)
            found = entry.second.get();
    return found;
}

// Compares with DisplayName, so a breed without a name for this country is found by its global
// name.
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
    // The names come from this same collection, so the lookup below cannot return null. Breeds
    // sharing a global name give one line, with the weights of the one FindByGlobalName picks.
    GetGlobalNameList(names);
    for (const QString &name : names) {
        const TBreed *breed = FindByGlobalName(name);
        // All three texts go into one arg call, which fills the places in a single pass; a "%2"
        // inside a breed name stays as it is.
        list.append(QStringLiteral("%1   (%2 kg / %3 kg)")
                        .arg(breed->DisplayName(country), breed->MaleWeightText(), breed->FemaleWeightText()));
    }
}

void TBreedCollection::AsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Breeds"));
    for (const auto &entry : Breeds)
        entry.second->AsXML(lines, indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Breeds"));
}

void TBreedCollection::LoadFromXMLNode(const QDomElement &node)
{
    // Every breed is read before the first is added, so an element that throws leaves the
    // collection as it was.
    std::vector<std::unique_ptr<TBreed>> read;
    for (QDomElement e = node.firstChildElement(QStringLiteral("Breed")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Breed")))
        read.push_back(std::make_unique<TBreed>(e));
    for (auto &breed : read)
        AddBreed(std::move(breed));
}

// An empty text means there is no valid save folder; callers must test for it before using the
// name.
QString TBreedRegister::UserBreedsFileName()
{
    const SaveFolder folder = SaveFolder::active();
    return folder.isValid() ? folder.root() + QStringLiteral("UserBreeds.xml") : QString();
}

Outcome TBreedRegister::SaveUserBreeds(const QString &fileName) const
{
    QStringList lines;
    UserBreeds.AsXML(lines, 0);
    const Outcome saved = SaveXmlLines(fileName, lines);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

Outcome TBreedRegister::LoadUserBreeds(const QString &fileName)
{
    if (!QFile::exists(fileName)) {
        UserBreeds.Clear();
        return {};
    }
    const Result<QDomDocument> parsed = ReadXmlDocument(fileName);
    // From here on an empty text means success. The wrong root tag and a failed conversion also
    // put their message in it, and the single test below decides.
    QString why = parsed.error();
    // Filled apart from UserBreeds, so a file that fails halfway does not touch the breeds in
    // memory.
    TBreedCollection read;
    if (parsed) {
        const QDomDocument &document = *parsed;
        if (document.documentElement().tagName() != QLatin1String("Breeds")) {
            why = horsexmltexts::NotAHorseFile.arg(fileName, document.documentElement().tagName());
        } else {
            try {
                read.LoadFromXMLNode(document.documentElement());
            } catch (const ConversionError &e) {
                why = horsexmltexts::CannotRead.arg(fileName, QString::fromUtf8(e.what()));
            }
        }
    }
    if (!why.isEmpty())
        return Fail(why);
    // Destroys the previous user breeds, so pointers obtained from them earlier must not be used
    // any more.
    UserBreeds = std::move(read);
    return {};
}

// The country only serves as the key for the names; it does not choose the table, which is
// whichever is in force at the call. Clearing first ends the life of the earlier program breeds.
void TBreedRegister::LoadProgramBreeds(int country)
{
    ProgramBreeds.Clear();
    for (const BreedWeightRec &rec : nationalTables().BreedWeights) {
        auto breed = std::make_unique<TBreed>();
        breed->GlobalName = rec.BreedName;
        breed->MaleWeight = TextToFloat(rec.BreedMaleWeight);
        breed->FemaleWeight = TextToFloat(rec.BreedFemaleWeight);
        // A plain cast without a check: the numbers in the table have to match the values of
        // TBloodType.
        breed->BloodType = TBloodType(int(rec.BreedBloodType));
        breed->AddAlias(country, rec.BreedName);
        ProgramBreeds.AddBreed(std::move(breed));
    }
}

// The instance is created at the first call and then stays for the rest of the process.
TBreedRegister &BreedRegister()
{
    static TBreedRegister instance;
    return instance;
}

Outcome TakeUserBreed(const TBreed &defined, THorse &horse)
{
    TBreedCollection &user = BreedRegister().UserBreeds;
    // A known breed is changed in place, so it keeps its key and pointers to it stay valid.
    if (TBreed *known = user.FindByGlobalName(defined.GlobalName)) {
        known->SetBreedValues(defined);
    } else {
        auto copy = std::make_unique<TBreed>();
        copy->SetBreedValues(defined);
        user.AddBreed(std::move(copy));
    }
    horse.EditBreed([&](TBreed &breed) { breed.SetBreedValues(defined); });
    const QString file = TBreedRegister::UserBreedsFileName();
    // Without a save folder this counts as success, and the breed lives only in memory.
    if (file.isEmpty())
        return {};
    return BreedRegister().SaveUserBreeds(file);
}

}  // namespace havrion
