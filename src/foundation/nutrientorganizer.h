#pragma once
// The nutrient vocabulary: for every global nutrient name its unit text and display
// decimals, the national display names per country, and the named display schemas
// (ordered groups of nutrients). One process-wide instance, GlobalNutrientOrganizer(),
// is filled at program start from "NutrientOrganizer.xml" in the resources folder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "foundation/lookuperror.h"
#include "foundation/textroutines.h"
#include "platform/result.h"

namespace havrion {

// An element of a vocabulary file as read: its name, its attributes and its child
// elements in document order (the vocabulary keeps no text of its own in elements).
struct VocabularyNode {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    std::vector<VocabularyNode> children;

    bool isNull() const { return name.isEmpty(); }
    // The attribute's value; empty when absent.
    QString attribute(const QString &key) const;
    // The first child element of that name; null when there is none.
    const VocabularyNode &firstChild(const QString &childName) const;
};

// One nutrient of the vocabulary. intID is a run-time identifier, never stored.
class TNutrientElement {
public:
    TNutrientElement(QString baseName, QString units, int decimals);
    // From a "NutrientElement" node; a Decimals text that is not a whole number throws ConversionError.
    static std::unique_ptr<TNutrientElement> CreatefromXMLNode(const VocabularyNode &node);
    // <NutrientElement Name="…" Unit="…" Decimals="…"/> (escaped, no indentation).
    QString GetNutrientElementAsXML() const;

    QString intBaseName;
    QString intUnits;
    int intDec = 0;
    int intID = -1;
};

// Elements and national names.
class TNutrientInfo {
public:
    // Identifiers are drawn from 0..KeySpace-1, so the vocabulary holds at most this many elements.
    static constexpr int KeySpace = 10000;

    TNutrientInfo() = default;
    TNutrientInfo(const TNutrientInfo &) = delete;
    TNutrientInfo &operator=(const TNutrientInfo &) = delete;

    void LoadNutrientElementsFromXMLNode(const VocabularyNode &section);
    void LoadCountryNutrientNamesFromXMLNode(const VocabularyNode &section);
    // Stand-alone files holding only one section as their root; a wrong file fails with
    // "<file>: Not valid <kind>-file" and reads nothing. Shows nothing.
    Outcome LoadNutrientElementsFromXMLFile(const QString &fileName);
    Outcome LoadCountryNutrientNamesFromXMLFile(const QString &fileName);

    // Stores the element under key and gives it a free identifier drawn at random. When the
    // key space is full the element is not stored and LookupError is thrown.
    void AddNutrient(const QString &key, std::unique_ptr<TNutrientElement> element);
    bool HasNutrientelement(const QString &name) const;
    bool HasCountryInfo(int country) const;
    // The element or nullptr.
    const TNutrientElement *GetNutrientElement(const QString &name) const;
    // The element's identifier; LookupError for an undefined name.
    int GetInternalId(const QString &name) const;
    // Display name for the active country (see the rules in the .cpp).
    QString GetDisplayName(const QString &name) const;
    // Base name of the element with that identifier; LookupError when there is none.
    QString GetDisplayName(int id) const;
    // "NutrientInfo" and "NutrientNames" sections.
    void GetNutrientInfoAsXML(QStringList &lines, int indent) const;
    void GetCountryNutrientsAsXML(QStringList &, int) const {}

    int GetActiveCountry() const { return FActiveCountry; }
    void SetActiveCountry(int country) { FActiveCountry = country; }

    int count() const { return int(m_order.size()); }
    // Global names in the order they were added.
    QStringList names() const;
    int countryCount() const { return int(CountryNutrientNames.size()); }
    void Clear();

    // National names of one country, in file order.
    struct NameTable {
        std::vector<std::pair<QString, QString>> order;  // global → national
        std::map<QString, QString> byGlobal;
    };

    std::map<QString, std::unique_ptr<TNutrientElement>> NutrientDict;
    std::map<int, TNutrientElement *> NutrientByID;
    std::set<int> NutrientKeys;
    std::map<int, NameTable> CountryNutrientNames;
    int FActiveCountry = 0;

private:
    int drawFreeKey() const;
    std::vector<QString> m_order;
};

// One group of a schema: positions 0, 1, 2 ... → global names.
class TNutrientGroup {
public:
    explicit TNutrientGroup(QString groupName) : intGroupName(std::move(groupName)) {}
    void AddNutrient(int position, const QString &name) { NutrientSequence[position] = name; }
    void LoadFromGroupNode(const VocabularyNode &group);
    // The name at the position, empty when the position is absent.
    QString GetNutrient(int position) const;
    void GetNutrientSequence(QStringList &list) const;
    void GetNutrientGroupAsXML(QStringList &lines, int indent) const;
    int count() const { return int(NutrientSequence.size()); }

    QString intGroupName;
    std::map<int, QString> NutrientSequence;
};

class TNutrientSchema {
public:
    explicit TNutrientSchema(QString schemaName) : FSchemaName(std::move(schemaName)) {}
    void AddGroup(int number, std::unique_ptr<TNutrientGroup> group);
    void LoadFromSchemaNode(const VocabularyNode &schema);
    // The group of that number or nullptr.
    TNutrientGroup *GetNutrientGroup(int number) const;
    bool HasGroup(const QString &groupName) const { return GetGroup(groupName) != nullptr; }
    TNutrientGroup *GetGroup(const QString &groupName) const;
    void GetNutrientSequence(QStringList &list) const;
    void GetNutrientSchemaAsXML(QStringList &lines, int indent) const;
    int count() const { return int(NutrientGroupDict.size()); }
    QString name() const { return FSchemaName; }

    QString FSchemaName;
    std::map<int, std::unique_ptr<TNutrientGroup>> NutrientGroupDict;
};

class TNutrientSchemas {
public:
    // A second schema of the same name throws ConversionError.
    void LoadFromSchemasNode(const VocabularyNode &section);
    // The schema or nullptr.
    TNutrientSchema *GetNutrientSchema(const QString &name) const;
    void AddSchema(std::unique_ptr<TNutrientSchema> schema);
    // The sequences of all schemas one after the other.
    void GetNutrientSequence(QStringList &list) const;
    void GetNutrientSchemasAsXML(QStringList &lines, int indent) const;
    int count() const { return int(m_order.size()); }
    void Clear();

    std::map<QString, std::unique_ptr<TNutrientSchema>> NutrientSchemaDict;
    QString FActiveSchema;

private:
    std::vector<QString> m_order;
};

class TNutrientOrganizer {
public:
    TNutrientOrganizer() = default;
    TNutrientOrganizer(const TNutrientOrganizer &) = delete;
    TNutrientOrganizer &operator=(const TNutrientOrganizer &) = delete;

    // Loads the file and gives the missing sections ("NutrientNames Missing", ...), each a
    // warning for the user; the others load. A file that is not an organizer file at all
    // fails with "<file>: Not valid NutrientOrganizer-file" (and the parser's place). A bad
    // number or a duplicate key throws ConversionError (what was read stays). Shows nothing.
    Result<QStringList> LoadfromXMLFile(const QString &fileName);
    // The work on the root element; gives the missing sections.
    QStringList LoadfromXMLNode(const VocabularyNode &root);

    // Writes the organizer as UTF-8 text through a save file; the reason when it failed.
    Outcome SaveToXMLFile(const QString &fileName) const;
    void GetNutrientOrganizerAsXML(QStringList &lines, int indent) const;
    QByteArray toXmlBytes() const;

    bool HasNutrientElement(const QString &name) const { return NutrientInformation.HasNutrientelement(name); }
    QString GetName(const QString &name) const { return NutrientInformation.GetDisplayName(name); }
    // Unit and decimals of a defined name; LookupError for an undefined one.
    QString GetUnit(const QString &name) const;
    int GetDec(const QString &name) const;
    int GetActiveCountry() const { return NutrientInformation.GetActiveCountry(); }
    void SetActiveCountry(int country) { NutrientInformation.SetActiveCountry(country); }

    // True when the schema named active exists (the sequences below need it).
    bool HasActiveSchema() const;
    // The active schema's global names / its XML block / the display names; LookupError
    // when the active schema does not exist.
    void GetNutrientSequence(QStringList &list) const;
    void GetNutrientSequenceAsXML(QStringList &lines) const;
    void GetNutrientSequenceForActiveCountry(QStringList &list) const;

    // Empties the vocabulary (for a fresh load).
    void Clear();

    TNutrientSchemas NutrientSchemas;
    TNutrientInfo NutrientInformation;

private:
    const TNutrientSchema &activeSchema() const;
};

// The process-wide vocabulary, empty until the program start fills it.
TNutrientOrganizer &GlobalNutrientOrganizer();

// The file name of the vocabulary in the resources folder.
inline constexpr const char *NutrientOrganizerFileName = "NutrientOrganizer.xml";
// The schema that the program start makes active.
inline constexpr const char *AllNutrientsSchema = "AllNutrients";

// Checks a downloaded vocabulary (the raw reply bytes) and, only when it parses, is an
// organizer file with all three sections, at least one nutrient element and a non-empty
// "AllNutrients" schema, and loads without error, writes it over fileName through a save
// file. Otherwise the local copy stays untouched and the outcome says why.
Outcome AcceptNutrientOrganizerDownload(const QByteArray &downloaded, const QString &fileName);

// Reads and parses the vocabulary file of resourcesFolder on a thread of its own, while the
// start makes its windows. The next read of that file takes the parse when the file still
// holds the bytes that were parsed (a download may have replaced it meanwhile); otherwise it
// parses the file as ever. Wait waits until the file is read and parsed (the parse stays to
// be taken); End waits for the thread and drops what it read.
void BeginNutrientOrganizerReadAhead(const QString &resourcesFolder);
void WaitForNutrientOrganizerReadAhead();
void EndNutrientOrganizerReadAhead();

// The load step of the program start: when resourcesFolder holds "NutrientOrganizer.xml",
// load it into the organizer, make "AllNutrients" active and the country the active
// country, and give the missing sections (warnings for the user). It fails with the text
// that the file must be installed when it is not there, and with the error's text when
// the file does not load. Shows nothing: the start tells the user.
Result<QStringList> LoadNutrientOrganizerAtStart(TNutrientOrganizer &organizer, const QString &resourcesFolder,
                                                 int country);

}  // namespace havrion
