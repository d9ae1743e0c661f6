#pragma once
// TBreedCollection: breeds under random keys; TBreedRegister: the program's and the user's
// breeds, one instance for the whole process (BreedRegister()).

#include <QDomElement>
#include <QStringList>
#include <map>
#include <memory>

#include "horses_xml/breed.h"
#include "platform/result.h"

namespace havrion {

class TBreedCollection {
public:
    // Keeps the breed under a free key from 0 to 999 and returns the key; -1 (the breed is
    // dropped) when every key is taken.
    int AddBreed(std::unique_ptr<TBreed> breed);
    int Count() const { return int(Breeds.size()); }
    void Clear() { Breeds.clear(); }
    TBreed *GetBreed(int key) const;

    // Exact match; of several the last in key order; nullptr when none.
    TBreed *FindByGlobalName(const QString &name) const;
    TBreed *FindByDisplayName(const QString &name, int country) const;
    bool HasGlobalName(const QString &name) const { return FindByGlobalName(name) != nullptr; }
    // Clears the list and adds every global name, sorted (duplicates once).
    void GetGlobalNameList(QStringList &list) const;
    // Clears the list and adds every display name for the country, sorted (duplicates once).
    void GetDisplayNameList(int country, QStringList &list) const;
    // Appends "<display name>   (<male> kg / <female> kg)" per breed in global-name order.
    void GetBreedWeightList(int country, QStringList &list) const;

    // The "Breeds" element with one "Breed" element per breed, in key order.
    void AsXML(QStringList &lines, int indent) const;
    // Adds the breeds of a "Breeds" element (all or none); throws ConversionError.
    void LoadFromXMLNode(const QDomElement &node);

private:
    std::map<int, std::unique_ptr<TBreed>> Breeds;
};

struct TBreedRegister {
    TBreedCollection ProgramBreeds;  // the breeds the program offers
    TBreedCollection UserBreeds;     // breeds the user defined (global names begin with "_")

    // Refills ProgramBreeds from the national breed table in force; the country's national
    // name of each breed is its name there.
    void LoadProgramBreeds(int country);

    // The user's breeds are kept between runs in one file of the save folder.
    static QString UserBreedsFileName();
    // Writes UserBreeds through the save helper; the reason, with the path, when it failed
    // (it shows nothing).
    Outcome SaveUserBreeds(const QString &fileName) const;
    // Replaces UserBreeds by the file's breeds. A missing file leaves none and is no error;
    // a file that does not read gives the reason and changes nothing (it shows nothing).
    Outcome LoadUserBreeds(const QString &fileName);
};

TBreedRegister &BreedRegister();

class THorse;

// A breed the user defined (TfrmDefineBreed) for a horse: the user breed of the same global
// name takes its values, or a copy joins the user breeds; the horse's breed takes them too,
// and the user breeds are written to their file when there is a save folder. The reason when
// that file could not be written (the breeds stay in memory); it shows nothing.
Outcome TakeUserBreed(const TBreed &defined, THorse &horse);

}  // namespace havrion
