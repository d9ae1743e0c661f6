#pragma once
// The benchmarks' save folder as JSON, and a plain reader of it: the peer a start is timed
// against. Every component text file a start reads whole (the feed lists of the feeds folder,
// the stable files and the horse files) is converted once into a JSON file of the same name
// (".json" in place of its ending) in the same folder layout under another root; the peer
// reads those files with QJsonDocument into plain structs, walking the folders as the
// program walks its save folder.
//
// The JSON form of a block: {"class": ..., "properties": {name: value, ...}, "children": [...]};
// integers and reals are numbers, True and False Booleans, other identifiers strings, lists
// and sets arrays, collections arrays of objects, and a binary property of numbers one a line
// (a feed's analyses) an array of numbers.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/componenttext.h"
#include "foundation/directories.h"

namespace havrion::bench {

// ---- The conversion -----------------------------------------------------------------------

inline QJsonValue jsonOfValue(const ComponentValue &value);

inline QJsonObject jsonOfProperties(const std::vector<ComponentProperty> &properties)
{
    QJsonObject json;
    for (const ComponentProperty &p : properties)
        json.insert(QString::fromLatin1(p.name), jsonOfValue(p.value));
    return json;
}

inline QJsonValue jsonOfValue(const ComponentValue &value)
{
    switch (value.type) {
    case ComponentValue::Integer: return double(value.integer);
    case ComponentValue::Real: return value.real;
    case ComponentValue::Identifier:
        if (value.string.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.string.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return value.string;
    case ComponentValue::String: return value.string;
    case ComponentValue::List:
    case ComponentValue::Set: {
        QJsonArray items;
        for (const ComponentValue &item : value.list())
            items.append(jsonOfValue(item));
        return items;
    }
    case ComponentValue::Collection: {
        QJsonArray items;
        for (const ComponentItem &item : value.items())
            items.append(jsonOfProperties(item.properties));
        return items;
    }
    case ComponentValue::Binary: {
        QJsonArray numbers;
        for (const QByteArray &line : value.bytes().split('\n')) {
            const QByteArray number = line.trimmed();
            if (number.isEmpty())
                continue;
            bool ok = false;
            const double d = QByteArray(number).replace(',', '.').toDouble(&ok);
            if (!ok)
                return QString::fromLatin1(value.bytes());
            numbers.append(d);
        }
        return numbers;
    }
    }
    return {};
}

inline QJsonObject jsonOfBlock(const ComponentBlock &block)
{
    QJsonObject json;
    json.insert(QStringLiteral("class"), QString::fromLatin1(block.className));
    json.insert(QStringLiteral("properties"), jsonOfProperties(block.properties));
    QJsonArray children;
    for (const ComponentBlock &child : block.children)
        children.append(jsonOfBlock(child));
    json.insert(QStringLiteral("children"), children);
    return json;
}

// Converts every feed list, stable and horse file under the save folder (the list named
// `leftOut`, read by the start only for its own properties, aside) into the JSON root.
inline void writeSaveFolderAsJson(const QString &save, const QString &jsonRoot, const QString &leftOut)
{
    const QDir root(save);
    QDirIterator files(save, {QStringLiteral("*.hvf"), QStringLiteral("*.mix"), QStringLiteral("*.hvs"),
                              QStringLiteral("*.hvr")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo info = files.nextFileInfo();
        const QString relative = root.relativeFilePath(info.filePath());
        if (relative.startsWith(QLatin1Char('.')) || info.fileName() == leftOut)
            continue;
        QFile in(info.filePath());
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + info.filePath().toStdString());
        const Result<ComponentBlock> block = ParseComponentText(in.readAll(), info.filePath());
        if (!block.ok())
            throw std::runtime_error(block.error().toStdString());
        const QString target = jsonRoot + QLatin1Char('/') + QFileInfo(relative).path() + QLatin1Char('/') +
                               info.completeBaseName() + QStringLiteral(".json");
        QDir().mkpath(QFileInfo(target).path());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(jsonOfBlock(*block)).toJson()) < 0)
            throw std::runtime_error("cannot write " + target.toStdString());
    }
}

// ---- The peer ---------------------------------------------------------------------------------

struct PeerFeed {
    QString name;
    int number = 0;
    double price = 0;
    int category = 0;
    bool selected = false;
    double kilos = 0;
    double stableNeed = 0;
    double stock = 0;
    double unitWeight = 0;
    bool locked = false;
    double version = 0;
    bool commercial = false;
    QStringList meals;
    QString sources;
    QString brand;
    double dryMatter = 0;
    bool caroteneRich = false;
    int origin = 0;
    QString userText;
    QString url;
    double lastUpdated = 0;
    int vendorId = 0;
    std::vector<double> analyses;
};

// Any other object (a list, a stable, a horse, its parts): its properties and what it holds.
struct PeerObject {
    QString className;
    std::vector<std::pair<QString, QVariant>> properties;
    std::vector<PeerFeed> feeds;
    std::vector<PeerObject> children;
};

struct PeerStable {
    PeerObject stable;
    std::vector<PeerObject> horses;
};

struct PeerFolder {
    std::vector<PeerObject> lists;
    std::vector<PeerStable> stables;
    size_t feeds = 0;
};

inline QStringList peerStrings(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &item : value.toArray())
        strings.append(item.toString());
    return strings;
}

inline PeerFeed peerFeed(const QJsonObject &properties)
{
    PeerFeed feed;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == QLatin1String("Fornavn")) feed.name = v.toString();
        else if (key == QLatin1String("Fornummer")) feed.number = v.toInt();
        else if (key == QLatin1String("Pris")) feed.price = v.toDouble();
        else if (key == QLatin1String("Fortype")) feed.category = v.toInt();
        else if (key == QLatin1String("Valgt")) feed.selected = v.toBool();
        else if (key == QLatin1String("TildeltKg")) feed.kilos = v.toDouble();
        else if (key == QLatin1String("StallBehov")) feed.stableNeed = v.toDouble();
        else if (key == QLatin1String("Beholdning")) feed.stock = v.toDouble();
        else if (key == QLatin1String("Enhetsvekt")) feed.unitWeight = v.toDouble();
        else if (key == QLatin1String("KanIkkeEndres")) feed.locked = v.toBool();
        else if (key == QLatin1String("Versjon")) feed.version = v.toDouble();
        else if (key == QLatin1String("KommersieltFor")) feed.commercial = v.toBool();
        else if (key == QLatin1String("Fordeling.Strings")) feed.meals = peerStrings(v);
        else if (key == QLatin1String("NutrAn")) feed.sources = v.toString();
        else if (key == QLatin1String("Brand")) feed.brand = v.toString();
        else if (key == QLatin1String("TorrStoff")) feed.dryMatter = v.toDouble();
        else if (key == QLatin1String("KarotenRikt")) feed.caroteneRich = v.toBool();
        else if (key == QLatin1String("Origin")) feed.origin = v.toInt();
        else if (key == QLatin1String("UserText")) feed.userText = v.toString();
        else if (key == QLatin1String("FeedUrl")) feed.url = v.toString();
        else if (key == QLatin1String("LastUpDated")) feed.lastUpdated = v.toDouble();
        else if (key == QLatin1String("VendrelID")) feed.vendorId = v.toInt();
        else if (key == QLatin1String("Analyser")) {
            const QJsonArray values = v.toArray();
            feed.analyses.reserve(size_t(values.size()));
            for (const QJsonValue &value : values)
                feed.analyses.push_back(value.toDouble());
        } else
            throw std::runtime_error("a feed property the peer does not know: " + key.toStdString());
    }
    return feed;
}

inline PeerObject peerObject(const QJsonObject &json, size_t &feeds)
{
    PeerObject object;
    object.className = json.value(QLatin1String("class")).toString();
    const QJsonObject properties = json.value(QLatin1String("properties")).toObject();
    object.properties.reserve(size_t(properties.size()));
    for (auto it = properties.begin(); it != properties.end(); ++it)
        object.properties.emplace_back(it.key(), it.value().toVariant());
    for (const QJsonValue &child : json.value(QLatin1String("children")).toArray()) {
        const QJsonObject block = child.toObject();
        if (block.value(QLatin1String("class")).toString() == QLatin1String("TFor")) {
            object.feeds.push_back(peerFeed(block.value(QLatin1String("properties")).toObject()));
            ++feeds;
        } else {
            object.children.push_back(peerObject(block, feeds));
        }
    }
    return object;
}

inline PeerObject peerFile(const QString &fileName, size_t &feeds)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("not JSON: " + fileName.toStdString());
    return peerObject(document.object(), feeds);
}

// The JSON root read as the start reads the save folder: the lists of the feeds folder, then
// each stable folder's stable file and its horse folders' horse files.
inline PeerFolder readJsonSaveFolder(const QString &jsonRoot, const QString &feedsFolder)
{
    PeerFolder folder;
    const QDir feeds(feedsFolder);
    for (const QString &name : feeds.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        folder.lists.push_back(peerFile(feeds.filePath(name), folder.feeds));
    const QDir root(jsonRoot);
    for (const QString &stableName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString stableFile = root.filePath(stableName + QLatin1Char('/') + stableName + QStringLiteral(".json"));
        if (!QFileInfo(stableFile).isFile())
            continue;
        PeerStable stable;
        stable.stable = peerFile(stableFile, folder.feeds);
        const QDir stableDir(root.filePath(stableName));
        for (const QString &horseName : stableDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString horseFile =
                stableDir.filePath(horseName + QLatin1Char('/') + horseName + QStringLiteral(".json"));
            if (QFileInfo(horseFile).isFile())
                stable.horses.push_back(peerFile(horseFile, folder.feeds));
        }
        folder.stables.push_back(std::move(stable));
    }
    return folder;
}

}  // namespace havrion::bench
