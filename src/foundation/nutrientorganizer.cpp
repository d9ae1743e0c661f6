/*
 * Reads, checks, holds and writes the nutrient vocabulary: elements with unit and decimals,
 * national names by country, and schemas that list nutrients in groups. readDocument turns a file
 * into a VocabularyNode tree, the loading methods fill the tables from it, and the AsXML methods
 * write them out again. A wrong kind of file gives a failed result, a missing section a line in
 * the problem list, and a bad or double value an exception. Loading adds to what is already held,
 * so an organizer needs Clear before it loads a file again. At start a thread can parse the file
 * ahead of its use.
 */
#include "foundation/nutrientorganizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <future>
#include <mutex>
#include <system_error>
#include <optional>

#include "foundation/foundationtexts.h"
#include "platform/safesave.h"

namespace havrion {
namespace {

// name="escaped value" (XmlAttribute without its trailing blank).
QString attr(const QString &name, const QString &value) { return XmlAttribute(name, value).chopped(1); }

// A whole number attribute; anything else is a conversion error naming the value.
int wholeNumber(const VocabularyNode &node, const QString &attribute)
{
    // A missing attribute reads as empty text and so throws as well. Blanks around the number are
    // accepted: " 2 " gives 2, while "2.5" throws.
    const QString text = node.attribute(attribute);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenGeheelGetal.arg(text));
    return value;
}

// Child elements of a node in document order (optionally only those of one name).
std::vector<const VocabularyNode *> childElements(const VocabularyNode &parent, const QString &name = {})
{
    // The result points into parent.children, so the tree must stay alive and unchanged while it
    // is used.
    std::vector<const VocabularyNode *> result;
    for (const VocabularyNode &child : parent.children)
        if (name.isEmpty() || child.name == name)
            result.push_back(&child);
    return result;
}

// Tree and error travel together so that a parse made on another thread can be handed over whole.
// With an error set, root is an empty node.
struct ParsedFile {
    VocabularyNode root;
    QString error;  // empty when it parsed
};

// The elements of a whole, well-formed document (names as written, no namespaces).
ParsedFile parseBytes(const QByteArray &bytes)
{
    ParsedFile parsed;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    // The path from the root to the element being read. The pointers stay valid because a children
    // list grows only after its previous child was closed and left this stack.
    std::vector<VocabularyNode *> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The stack is empty only for the root, since a second top-level element is a parse
            // error. For <a><b/></a>, a fills parsed.root and b becomes the first child of a.
            VocabularyNode *node = open.empty() ? &parsed.root : &open.back()->children.emplace_back();
            node->name = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            node->attributes.reserve(attributes.size());
            for (const QXmlStreamAttribute &a : attributes)
                node->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            open.push_back(node);
        } else if (token == QXmlStreamReader::EndElement) {
            // The reader reports an end tag only when it matches an open element, so there is an
            // entry to remove.
            open.pop_back();
        }
    }
    if (reader.hasError()) {
        parsed.error =
            foundationtexts::RegelKolom.arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
        // Drops the elements read before the error, so that half a file is not taken for a whole
        // one.
        parsed.root = VocabularyNode();
    }
    return parsed;
}

// A file's bytes and their parse, made on a thread of its own (see
// BeginNutrientOrganizerReadAhead).
struct ReadAhead {
    // Path as given to the thread; empty when nothing is pending.
    QString fileName;
    // Valid from the launch until the result is taken or ended. It carries the raw bytes beside
    // the parse so that the taker can compare them with the file.
    std::future<std::pair<QByteArray, ParsedFile>> done;
};

// Guards g_readAhead itself. The reading thread works on its own copy of the path and never takes
// this lock.
std::mutex g_readAheadLock;
ReadAhead g_readAhead;

// The parse read ahead for fileName when its bytes are those given: taken once.
std::optional<ParsedFile> takeReadAhead(const QString &fileName, const QByteArray &bytes)
{
    // Declared outside the locked block, so that the wait for the thread happens after the lock is
    // released.
    std::future<std::pair<QByteArray, ParsedFile>> done;
    {
        const std::lock_guard<std::mutex> lock(g_readAheadLock);
        // Paths are compared as text: another spelling of the same file finds nothing and leaves
        // the read-ahead pending.
        if (!g_readAhead.done.valid() || g_readAhead.fileName != fileName)
            return std::nullopt;
        done = std::move(g_readAhead.done);
        g_readAhead.fileName.clear();
    }
    std::pair<QByteArray, ParsedFile> read = done.get();
    // A thread that could not open the file left empty bytes, so its result is turned down here as
    // soon as the file has content.
    if (read.first != bytes)
        return std::nullopt;  // the file changed since (a download replaced it)
    return std::move(read.second);
}

// Reads a file into its root element; false when it cannot be read, with the reason.
bool readDocument(const QString &fileName, VocabularyNode &root, QString &reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The file is read in full even with a read-ahead pending, because its bytes decide whether
    // that parse still holds; only the parsing is saved.
    std::optional<ParsedFile> ahead = takeReadAhead(fileName, bytes);
    ParsedFile parsed = ahead ? std::move(*ahead) : parseBytes(bytes);
    // On failure the caller's root stays as it was, and the reason carries the line and column of
    // the error.
    if (!parsed.error.isEmpty()) {
        reason = parsed.error;
        return false;
    }
    root = std::move(parsed.root);
    return true;
}

// The reason for a file that is not of the expected kind; a parse failure adds its place.
QString notValid(const QString &fileName, const QString &kind, const QString &reason)
{
    // When the XML is well formed but the root is the wrong one, reason is empty and only this
    // first line is given.
    QString text = fileName + QStringLiteral(": Not valid ") + kind + QStringLiteral("-file");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

}  // namespace

// ---------------------------------------------------------------- VocabularyNode

QString VocabularyNode::attribute(const QString &key) const
{
    // A missing attribute and an empty one both give empty text, so callers can't tell them apart.
    for (const auto &a : attributes)
        if (a.first == key)
            return a.second;
    return {};
}

const VocabularyNode &VocabularyNode::firstChild(const QString &childName) const
{
    for (const VocabularyNode &child : children)
        if (child.name == childName)
            return child;
    // Shared and static, so the returned reference outlives the call. Callers test it with isNull
    // instead of handling a null pointer.
    static const VocabularyNode none;
    return none;
}

// ---------------------------------------------------------------- TNutrientElement

TNutrientElement::TNutrientElement(QString baseName, QString units, int decimals)
    : intBaseName(std::move(baseName)), intUnits(std::move(units)), intDec(decimals)
{}

// Name and Unit may be missing and are then empty; Decimals must be a whole number or a
// ConversionError is thrown.
std::unique_ptr<TNutrientElement> TNutrientElement::CreatefromXMLNode(const VocabularyNode &node)
{
    return std::make_unique<TNutrientElement>(node.attribute(QStringLiteral("Name")),
                                              node.attribute(QStringLiteral("Unit")),
                                              wholeNumber(node, QStringLiteral("Decimals")));
}

QString TNutrientElement::GetNutrientElementAsXML() const
{
    return QStringLiteral("<NutrientElement ") + attr(QStringLiteral("Name"), intBaseName) + QLatin1Char(' ') +
           attr(QStringLiteral("Unit"), intUnits) + QLatin1Char(' ') +
           attr(QStringLiteral("Decimals"), QString::number(intDec)) + QStringLiteral("/>");
}

// ---------------------------------------------------------------- TNutrientInfo

void TNutrientInfo::LoadNutrientElementsFromXMLNode(const VocabularyNode &section)
{
    for (const VocabularyNode *node : childElements(section, QStringLiteral("NutrientElement"))) {
        const QString name = node->attribute(QStringLiteral("Name"));
        // Tested before the element is built, so a repeated name is skipped even when its Decimals
        // would not convert. For the same reason a second load doesn't update elements already
        // held.
        if (HasNutrientelement(name))
            continue;  // the first definition wins
        AddNutrient(name, TNutrientElement::CreatefromXMLNode(*node));
    }
}

void TNutrientInfo::LoadCountryNutrientNamesFromXMLNode(const VocabularyNode &section)
{
    for (const VocabularyNode *country : childElements(section, QStringLiteral("Country"))) {
        // Filled completely before it enters the map: an error inside a country leaves that
        // country out, while the countries before it stay loaded.
        NameTable table;
        for (const VocabularyNode *name : childElements(*country, QStringLiteral("Name"))) {
            const QString global = name->attribute(QStringLiteral("Global"));
            const QString value = name->attribute(QStringLiteral("Value"));
            if (table.byGlobal.count(global))
                throw ConversionError(foundationtexts::DubbeleNaam.arg(global));
            table.byGlobal[global] = value;
            // byGlobal serves the look-ups; order keeps the sequence of the file for writing it
            // back.
            table.order.emplace_back(global, value);
        }
        const int code = wholeNumber(*country, QStringLiteral("CountryCode"));
        // Loading the same names a second time without Clear also ends in this error.
        if (CountryNutrientNames.count(code))
            throw ConversionError(foundationtexts::DubbelLand.arg(code));
        CountryNutrientNames[code] = std::move(table);
    }
}

Outcome TNutrientInfo::LoadNutrientElementsFromXMLFile(const QString &fileName)
{
    VocabularyNode root;
    QString reason;
    const bool read = readDocument(fileName, root, reason);
    // At least one NutrientElement is required, and nothing is added before this check has passed.
    // Bad values inside the elements are not turned into an Outcome: they leave as exceptions.
    if (!read || root.name != QStringLiteral("NutrientInfo") ||
        root.firstChild(QStringLiteral("NutrientElement")).isNull()) {
        return Fail(notValid(fileName, QStringLiteral("NutrientElement"), reason));
    }
    LoadNutrientElementsFromXMLNode(root);
    return Outcome();
}

Outcome TNutrientInfo::LoadCountryNutrientNamesFromXMLFile(const QString &fileName)
{
    VocabularyNode root;
    QString reason;
    const bool read = readDocument(fileName, root, reason);
    // Only the root name is checked, so a file without any country is accepted and adds nothing.
    if (!read || root.name != QStringLiteral("NutrientNames")) {
        return Fail(notValid(fileName, QStringLiteral("NutrientNames"), reason));
    }
    LoadCountryNutrientNamesFromXMLNode(root);
    return Outcome();
}

int TNutrientInfo::drawFreeKey() const
{
    // A full key space gives -1, which AddNutrient turns into a LookupError.
    const int free = KeySpace - int(NutrientKeys.size());
    if (free <= 0)
        return -1;
    // Plain draws first; when they keep hitting keys in use, draw a rank among the free
    // keys, which is uniform as well and never loops.
    auto *random = QRandomGenerator::global();
    // With half of the keys in use, all 16 draws fail about once in 65536 calls.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int key = int(random->bounded(KeySpace));
        if (!NutrientKeys.count(key))
            return key;
    }
    // Example with 5 keys of which 1 and 3 are in use: free is 3, and a rank of 2 passes over 0
    // and 2 and returns 4.
    int rank = int(random->bounded(free));
    // The walk steps through the used keys alongside the counter, which needs NutrientKeys to be
    // iterated in ascending order.
    auto used = NutrientKeys.begin();
    for (int key = 0; key < KeySpace; ++key) {
        if (used != NutrientKeys.end() && *used == key) {
            ++used;
            continue;
        }
        if (rank-- == 0)
            return key;
    }
    return -1;  // not reached: free > 0
}

void TNutrientInfo::AddNutrient(const QString &key, std::unique_ptr<TNutrientElement> element)
{
    if (!element)
        return;
    // Drawn before any table changes, so a full vocabulary throws with everything as it was. The
    // old element still holds its key at this point, so a replacement always gets a different
    // identifier.
    const int id = drawFreeKey();
    if (id < 0)
        throw LookupError(foundationtexts::VocabulaireVol.arg(KeySpace).arg(key));
    auto existing = NutrientDict.find(key);
    if (existing != NutrientDict.end()) {
        // A replaced element gives its identifier back.
        NutrientKeys.erase(existing->second->intID);
        // Must go before the assignment at the end destroys the old element, or this entry would
        // point at freed memory.
        NutrientByID.erase(existing->second->intID);
    } else {
        // Only a new key is appended; a replaced element keeps its place in the written file.
        m_order.push_back(key);
    }
    element->intID = id;
    NutrientKeys.insert(id);
    // NutrientDict owns the element and this map only points at it. Moving the unique_ptr below
    // doesn't move the element, so the pointer holds.
    NutrientByID[id] = element.get();
    NutrientDict[key] = std::move(element);
}

bool TNutrientInfo::HasNutrientelement(const QString &name) const { return NutrientDict.count(name) > 0; }

bool TNutrientInfo::HasCountryInfo(int country) const { return CountryNutrientNames.count(country) > 0; }

// The pointer belongs to NutrientDict and is valid until the element is replaced or Clear is
// called; an unknown name gives nullptr.
const TNutrientElement *TNutrientInfo::GetNutrientElement(const QString &name) const
{
    auto it = NutrientDict.find(name);
    return it == NutrientDict.end() ? nullptr : it->second.get();
}

int TNutrientInfo::GetInternalId(const QString &name) const
{
    const TNutrientElement *element = GetNutrientElement(name);
    if (!element)
        throw LookupError(QStringLiteral("Item not found: %1").arg(name));
    // Identifiers are drawn at random at each load, so they must not be stored in files or kept
    // past a Clear.
    return element->intID;
}

QString TNutrientInfo::GetDisplayName(const QString &name) const
{
    auto country = CountryNutrientNames.find(FActiveCountry);
    if (country != CountryNutrientNames.end()) {
        // Once the active country has a table, a name absent from it is shown as it is. With only
        // Calcium translated to Kalk, "Calcium" gives "Kalk" and "Zinc" gives "Zinc". The
        // element's own name is used only for a country without a table.
        auto national = country->second.byGlobal.find(name);
        return national != country->second.byGlobal.end() ? national->second : name;
    }
    if (const TNutrientElement *element = GetNutrientElement(name))
        return element->intBaseName;
    // An unknown name gives a visible text here, where the look-up by identifier throws.
    return name + QStringLiteral(" has no Nutrient Element");
}

QString TNutrientInfo::GetDisplayName(int id) const
{
    auto it = NutrientByID.find(id);
    if (it == NutrientByID.end())
        throw LookupError(QStringLiteral("Item not found: %1").arg(id));
    // The look-up by identifier doesn't use the active country: it gives the base name.
    return it->second->intBaseName;
}

// Writes two sibling sections, NutrientInfo and NutrientNames, so the lines need an enclosing root
// to form a document.
void TNutrientInfo::GetNutrientInfoAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + QStringLiteral("<NutrientInfo>");
    // AddNutrient and Clear keep m_order and NutrientDict on the same keys, which is why at() can
    // be used without a check.
    for (const QString &key : m_order)
        lines << SpaceString(indent + 2) + NutrientDict.at(key)->GetNutrientElementAsXML();
    lines << SpaceString(indent) + QStringLiteral("</NutrientInfo>");
    lines << SpaceString(indent) + QStringLiteral("<NutrientNames>");
    for (const auto &[code, table] : CountryNutrientNames) {
        lines << SpaceString(indent + 2) + QStringLiteral("<Country ") +
                     attr(QStringLiteral("CountryCode"), QString::number(code)) + QLatin1Char('>');
        for (const auto &[global, national] : table.order)
            lines << SpaceString(indent + 4) + QStringLiteral("<Name ") + attr(QStringLiteral("Global"), global) +
                         QLatin1Char(' ') + attr(QStringLiteral("Value"), national) + QStringLiteral("/>");
        lines << SpaceString(indent + 2) + QStringLiteral("</Country>");
        lines << QString();
    }
    lines << SpaceString(indent) + QStringLiteral("</NutrientNames>");
}

QStringList TNutrientInfo::names() const
{
    QStringList result;
    for (const QString &key : m_order)
        result << key;
    return result;
}

void TNutrientInfo::Clear()
{
    // The plain pointers go before the elements they point at. FActiveCountry keeps its value.
    NutrientByID.clear();
    NutrientKeys.clear();
    NutrientDict.clear();
    CountryNutrientNames.clear();
    m_order.clear();
}

// ---------------------------------------------------------------- schemas

void TNutrientGroup::LoadFromGroupNode(const VocabularyNode &group)
{
    // Position is the order in the file, from 0: the third child gets 2. The element names of the
    // children are not checked.
    int position = 0;
    for (const VocabularyNode *nutrient : childElements(group))
        AddNutrient(position++, nutrient->attribute(QStringLiteral("Value")));
}

QString TNutrientGroup::GetNutrient(int position) const
{
    auto it = NutrientSequence.find(position);
    return it == NutrientSequence.end() ? QString() : it->second;
}

void TNutrientGroup::GetNutrientSequence(QStringList &list) const
{
    // A position without an entry adds an empty text here, while the XML form below leaves it out.
    for (int position = 0; position < count(); ++position)
        list << GetNutrient(position);
}

void TNutrientGroup::GetNutrientGroupAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + QStringLiteral("<NutrientGroup ") + attr(QStringLiteral("Name"), intGroupName) +
                 QLatin1Char('>');
    for (int position = 0; position < count(); ++position) {
        auto it = NutrientSequence.find(position);
        if (it != NutrientSequence.end())
            lines << SpaceString(indent + 2) + QStringLiteral("<Nutrient ") +
                         attr(QStringLiteral("Value"), it->second) + QStringLiteral("/>");
    }
    lines << SpaceString(indent) + QStringLiteral("</NutrientGroup>");
}

void TNutrientSchema::AddGroup(int number, std::unique_ptr<TNutrientGroup> group)
{
    // A group already held under this number is destroyed, and pointers to it with it.
    NutrientGroupDict[number] = std::move(group);
}

void TNutrientSchema::LoadFromSchemaNode(const VocabularyNode &schema)
{
    // Every child element counts as a group, whatever its tag, and is numbered from 0 in file
    // order.
    int number = 0;
    for (const VocabularyNode *node : childElements(schema)) {
        auto group = std::make_unique<TNutrientGroup>(node->attribute(QStringLiteral("Name")));
        group->LoadFromGroupNode(*node);
        AddGroup(number++, std::move(group));
    }
}

TNutrientGroup *TNutrientSchema::GetNutrientGroup(int number) const
{
    auto it = NutrientGroupDict.find(number);
    return it == NutrientGroupDict.end() ? nullptr : it->second.get();
}

TNutrientGroup *TNutrientSchema::GetGroup(const QString &groupName) const
{
    // Groups are keyed by number, so two may share a name; the first one met is returned.
    for (const auto &entry : NutrientGroupDict)
        if (entry.second->intGroupName == groupName)
            return entry.second.get();
    return nullptr;
}

void TNutrientSchema::GetNutrientSequence(QStringList &list) const
{
    // The groups are joined in number order without removing doubles: a nutrient listed in two
    // groups appears twice.
    for (int number = 0; number < count(); ++number)
        if (const TNutrientGroup *group = GetNutrientGroup(number))
            group->GetNutrientSequence(list);
}

void TNutrientSchema::GetNutrientSchemaAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + QStringLiteral("<NutrientSchema ") + attr(QStringLiteral("Name"), FSchemaName) +
                 QLatin1Char('>');
    for (int number = 0; number < count(); ++number)
        if (const TNutrientGroup *group = GetNutrientGroup(number))
            group->GetNutrientGroupAsXML(lines, indent + 2);
    lines << SpaceString(indent) + QStringLiteral("</NutrientSchema>");
}

void TNutrientSchemas::LoadFromSchemasNode(const VocabularyNode &section)
{
    for (const VocabularyNode *node : childElements(section)) {
        auto schema = std::make_unique<TNutrientSchema>(node->attribute(QStringLiteral("Name")));
        schema->LoadFromSchemaNode(*node);
        AddSchema(std::move(schema));
    }
}

void TNutrientSchemas::AddSchema(std::unique_ptr<TNutrientSchema> schema)
{
    // Copied first, because schema is null after the move below.
    const QString name = schema->FSchemaName;
    // Schemas are found and activated by name, so names must be unique. The throw comes before
    // either container changes, which keeps m_order and NutrientSchemaDict in step.
    if (NutrientSchemaDict.count(name))
        throw ConversionError(foundationtexts::DubbelSchema.arg(name));
    m_order.push_back(name);
    NutrientSchemaDict[name] = std::move(schema);
}

TNutrientSchema *TNutrientSchemas::GetNutrientSchema(const QString &name) const
{
    auto it = NutrientSchemaDict.find(name);
    return it == NutrientSchemaDict.end() ? nullptr : it->second.get();
}

void TNutrientSchemas::GetNutrientSequence(QStringList &list) const
{
    // Runs through all schemas one after the other, so nutrients they share are repeated in the
    // list.
    for (const QString &name : m_order)
        NutrientSchemaDict.at(name)->GetNutrientSequence(list);
}

void TNutrientSchemas::GetNutrientSchemasAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + QStringLiteral("<NutrientSchemas>");
    for (const QString &name : m_order)
        NutrientSchemaDict.at(name)->GetNutrientSchemaAsXML(lines, indent + 2);
    lines << SpaceString(indent) + QStringLiteral("</NutrientSchemas>");
}

void TNutrientSchemas::Clear()
{
    NutrientSchemaDict.clear();
    m_order.clear();
    // No schema is active afterwards, and the sequence methods of the organizer throw until one is
    // set again.
    FActiveSchema.clear();
}

// ---------------------------------------------------------------- TNutrientOrganizer

Result<QStringList> TNutrientOrganizer::LoadfromXMLFile(const QString &fileName)
{
    VocabularyNode root;
    QString reason;
    const bool read = readDocument(fileName, root, reason);
    if (!read || root.name != QStringLiteral("NutrientOrganizer"))
        return Fail(notValid(fileName, QStringLiteral("NutrientOrganizer"), reason));
    // A missing section does not fail the load: it is named in the list of a successful result, so
    // callers have to look at that list as well.
    return LoadfromXMLNode(root);
}

QStringList TNutrientOrganizer::LoadfromXMLNode(const VocabularyNode &root)
{
    // Each section is loaded on its own, so those present are filled even when another is missing.
    // An exception leaves the sections before it loaded.
    QStringList problems;
    auto missing = [&problems](const QString &text) { problems << text; };
    const VocabularyNode &info = root.firstChild(QStringLiteral("NutrientInfo"));
    if (!info.isNull())
        NutrientInformation.LoadNutrientElementsFromXMLNode(info);
    else
        missing(QStringLiteral("NutrientInfo Missing"));
    const VocabularyNode &names = root.firstChild(QStringLiteral("NutrientNames"));
    if (!names.isNull())
        NutrientInformation.LoadCountryNutrientNamesFromXMLNode(names);
    else
        missing(QStringLiteral("NutrientNames Missing"));
    const VocabularyNode &schemas = root.firstChild(QStringLiteral("NutrientSchemas"));
    if (!schemas.isNull())
        NutrientSchemas.LoadFromSchemasNode(schemas);
    else
        missing(QStringLiteral("NutrientSchemas Missing"));
    return problems;
}

void TNutrientOrganizer::GetNutrientOrganizerAsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + QStringLiteral("<NutrientOrganizer>");
    NutrientInformation.GetNutrientInfoAsXML(lines, indent + 2);
    lines << QString();
    NutrientSchemas.GetNutrientSchemasAsXML(lines, indent + 2);
    lines << SpaceString(indent) + QStringLiteral("</NutrientOrganizer>");
}

QByteArray TNutrientOrganizer::toXmlBytes() const
{
    QStringList lines;
    GetNutrientOrganizerAsXML(lines, 0);
    // No XML declaration is written, and a parser then assumes UTF-8, so the encoding here can't
    // be changed alone.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

Outcome TNutrientOrganizer::SaveToXMLFile(const QString &fileName) const
{
    // The whole text is made in memory before the save is called.
    const Outcome saved = SaveFileBytes(fileName, toXmlBytes(), SaveKind::UserData);
    if (!saved)
        return Fail(foundationtexts::KanBestandNietSchrijven.arg(fileName, saved.error()));
    return {};
}

QString TNutrientOrganizer::GetUnit(const QString &name) const
{
    const TNutrientElement *element = NutrientInformation.GetNutrientElement(name);
    // Throws where GetNutrientElement gives nullptr, so callers must pass a known global name.
    if (!element)
        throw LookupError(QStringLiteral("Item not found: %1").arg(name));
    return element->intUnits;
}

int TNutrientOrganizer::GetDec(const QString &name) const
{
    const TNutrientElement *element = NutrientInformation.GetNutrientElement(name);
    if (!element)
        throw LookupError(QStringLiteral("Item not found: %1").arg(name));
    return element->intDec;
}

bool TNutrientOrganizer::HasActiveSchema() const
{
    // Worth asking before the sequence methods, which throw when the active name matches no
    // schema.
    return NutrientSchemas.GetNutrientSchema(NutrientSchemas.FActiveSchema) != nullptr;
}

const TNutrientSchema &TNutrientOrganizer::activeSchema() const
{
    const TNutrientSchema *schema = NutrientSchemas.GetNutrientSchema(NutrientSchemas.FActiveSchema);
    if (!schema)
        throw LookupError(QStringLiteral("Item not found: schema %1").arg(NutrientSchemas.FActiveSchema));
    // The reference is valid until the schemas are cleared.
    return *schema;
}

void TNutrientOrganizer::GetNutrientSequence(QStringList &list) const { activeSchema().GetNutrientSequence(list); }

void TNutrientOrganizer::GetNutrientSequenceAsXML(QStringList &lines) const
{
    activeSchema().GetNutrientSchemaAsXML(lines, 0);
}

void TNutrientOrganizer::GetNutrientSequenceForActiveCountry(QStringList &list) const
{
    // The global names are collected apart, so that entries already in the caller's list stay and
    // are not translated.
    QStringList sequence;
    GetNutrientSequence(sequence);
    for (const QString &name : sequence)
        list << GetName(name);
}

void TNutrientOrganizer::Clear()
{
    // After both calls the organizer can load a file again without meeting the checks for double
    // countries and schemas.
    NutrientSchemas.Clear();
    NutrientInformation.Clear();
}

TNutrientOrganizer &GlobalNutrientOrganizer()
{
    // Built on the first call. The language guards that construction across threads, but not later
    // loads or reads.
    static TNutrientOrganizer organizer;
    return organizer;
}

// ---------------------------------------------------------------- start and refresh

Outcome AcceptNutrientOrganizerDownload(const QByteArray &downloaded, const QString &fileName)
{
    auto refuse = [](const QString &why) { return Outcome(Fail(why)); };
    // Trimmed first, so that an answer of blanks only is reported as empty and not as broken XML.
    if (downloaded.trimmed().isEmpty())
        return refuse(foundationtexts::AntwoordLeeg);
    const ParsedFile parsed = parseBytes(downloaded);
    if (!parsed.error.isEmpty())
        return refuse(foundationtexts::AntwoordGeenXml.arg(parsed.error));
    const VocabularyNode &root = parsed.root;
    if (root.name != QStringLiteral("NutrientOrganizer"))
        return refuse(foundationtexts::AntwoordGeenOrganizer);

    // A trial load into a separate organizer: the one in use is not touched, and the file is
    // written only when everything below has passed.
    TNutrientOrganizer check;
    QStringList problems;
    try {
        problems = check.LoadfromXMLNode(root);
    } catch (const std::runtime_error &error) {
        // Double names and numbers that don't convert arrive as exceptions and join the missing
        // sections in one list.
        problems << QString::fromUtf8(error.what());
    }
    // Stricter than a normal load, where a missing section still gives a successful result.
    if (!problems.isEmpty())
        return refuse(problems.join(QStringLiteral("; ")));
    if (check.NutrientInformation.count() == 0)
        return refuse(foundationtexts::AntwoordZonderNutrienten);
    // The start makes this schema the active one, so a download that lacks it or leaves it empty
    // is refused.
    QStringList all;
    if (const TNutrientSchema *schema = check.NutrientSchemas.GetNutrientSchema(QLatin1String(AllNutrientsSchema)))
        schema->GetNutrientSequence(all);
    if (all.isEmpty())
        return refuse(foundationtexts::AntwoordZonderSchema.arg(QLatin1String(AllNutrientsSchema)));

    // Saves the bytes as received, not a rewritten form of the trial load. The organizer in use
    // keeps its content until it is loaded again.
    const Outcome saved = SaveFileBytes(fileName, downloaded, SaveKind::UserData);
    if (!saved)
        return refuse(foundationtexts::NietGeschreven.arg(fileName, saved.error()));
    return {};
}

void BeginNutrientOrganizerReadAhead(const QString &resourcesFolder)
{
    const QString path = QDir(resourcesFolder).filePath(QLatin1String(NutrientOrganizerFileName));
    // Called before the lock is taken, because it takes the same non-recursive mutex and would
    // otherwise block for good. It also waits for an earlier thread to finish.
    EndNutrientOrganizerReadAhead();
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    g_readAhead.fileName = path;
    // The path is captured by copy because the thread outlives this call. A file that can't be
    // opened gives empty bytes and no error; readDocument then reports the reason itself.
    const auto read = [path] {
        QFile file(path);
        std::pair<QByteArray, ParsedFile> read;
        if (file.open(QIODevice::ReadOnly)) {
            read.first = file.readAll();
            read.second = parseBytes(read.first);
        }
        return read;
    };
    try {
        // The async policy forces a thread; the default could put the reading off until the result
        // is asked for, and nothing would be gained.
        g_readAhead.done = std::async(std::launch::async, read);
    } catch (const std::system_error &) {
        // No thread to be had (a process at its limits): the start reads the file itself.
        g_readAhead.fileName.clear();
    }
}

void WaitForNutrientOrganizerReadAhead()
{
    // Held during the wait, so taking or ending the read-ahead blocks until the thread is done.
    // The result stays there to be taken.
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    if (g_readAhead.done.valid())
        g_readAhead.done.wait();
}

void EndNutrientOrganizerReadAhead()
{
    std::future<std::pair<QByteArray, ParsedFile>> done;
    {
        const std::lock_guard<std::mutex> lock(g_readAheadLock);
        // Moving empties the stored future, so nobody else can take the result. The wait follows
        // outside the lock, and the result is dropped.
        done = std::move(g_readAhead.done);
        g_readAhead.fileName.clear();
    }
    if (done.valid())
        done.wait();
}

Result<QStringList> LoadNutrientOrganizerAtStart(TNutrientOrganizer &organizer, const QString &resourcesFolder,
                                                 int country)
{
    // Built in the same way as in BeginNutrientOrganizerReadAhead, because takeReadAhead compares
    // the two paths as text.
    const QString path = QDir(resourcesFolder).filePath(QLatin1String(NutrientOrganizerFileName));
    if (!QFileInfo::exists(path)) {
        return Fail(QStringLiteral("Please Install file ") + QDir(resourcesFolder).path() + QLatin1Char('/') +
                    QLatin1String(NutrientOrganizerFileName) + QLatin1Char('\n') +
                    QStringLiteral("This is a very unlikely error. Contact Havrion to get help"));
    }
    // The empty failure is only a starting value; both ways through the try block replace it.
    Result<QStringList> loaded = Fail(QString());
    try {
        loaded = organizer.LoadfromXMLFile(path);
    } catch (const std::runtime_error &error) {
        // The organizer is not cleared, so what was loaded before the exception remains in it.
        loaded = Fail(path + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
    // Set even when the load failed, and without checking that the schema exists; HasActiveSchema
    // tells. Only the early return for a missing file leaves schema and country as they were.
    organizer.NutrientSchemas.FActiveSchema = QLatin1String(AllNutrientsSchema);
    organizer.SetActiveCountry(country);
    return loaded;
}

}  // namespace havrion
