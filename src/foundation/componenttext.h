#pragma once

// The component text form: how the program stores its own objects (preferences, the
// energy and protein list, feed lists, stables, horses, weighings, treatments, the
// requirement list).
//
// A file holds one object block:
//
//   object TClassName
//     Property = value
//     Sub.Property = value
//     List.Strings = (
//       'a'
//       'b')
//     Data = {0A0B}
//     object TChild
//       ...
//     end
//   end
//
// Lines end with CR LF, the text is plain ASCII. One generic writer and reader walk the
// QMetaObject of a StreamedObject: its published properties are its Q_PROPERTYs (STORED
// true) in declaration order. Properties a class streams itself come from the
// defineProperties hook; owned child objects become nested blocks.
//
// Value forms: integers; reals in fixed notation with 18 decimals and "." whatever the
// locale, rounded to 16 significant digits (numbers of 1e16 and more in exponent form);
// True/False; enumeration members (Q_ENUM) by name; sets (Q_FLAG) as "[a, b]"; strings in
// quotes with #nnn codes for characters below 32, the apostrophe and above 127, cut into
// 64-character pieces joined by " +" when longer than 64; string lists in "(" ")"; binary
// data as upper-case hex in "{" "}"; item collections in "<" ">". QDate and QDateTime
// properties are stored as reals: days since 30 December 1899, the fraction being the
// time of day.
//
// Which properties are written: strings when not empty, reals when not 0, string lists
// and byte arrays when not empty, dates when set; integers, Booleans, enumerations and
// sets always. An empty string or a real 0 is written all the same when a new object of
// the class (made through ComponentRegistry) holds another value, so that it does not
// come back as that value. A property can declare a default with Q_CLASSINFO("Default:Name", "text")
// (left out when its written value equals the text) or through isDefault().
//
// Sets are Q_FLAG properties; give them READ and WRITE functions (moc does not handle
// MEMBER for flag types). Sub-objects published as QObject* properties that are
// StreamedObjects are written as dotted properties (Font.Name = ...).
//
// Classes that files name are registered explicitly with ComponentRegistry (each module
// offers a registerXxxClasses() function); the name in the file is the class's
// Q_CLASSINFO("ComponentClass", "TName"), or else its C++ class name without namespace.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/result.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace havrion {

// A failure to read or write a component text file, thrown inside the reader and the
// writer only: their entry points below return it as the error text of their result.
// what() is the full message (the reason, the file and, for parser errors, the line);
// reason() is the message alone.
class ComponentTextError : public std::runtime_error {
public:
    enum Kind {
        ReadError,      // "Error reading Object.Property: reason"
        ClassNotFound,  // "Class TName not found"
        ParserError,    // "reason on line N"
        FileOpen,       // the file cannot be opened or created
        FileWrite       // the file could not be written completely
    };

    ComponentTextError(Kind kind, const QString &reason, const QString &fileName, int line = 0);

    Kind kind() const { return m_kind; }
    QString fileName() const { return m_fileName; }
    int line() const { return m_line; }
    QString reason() const { return m_reason; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
    QString m_reason;
    QString m_fileName;
    int m_line;
};

// The message of a failure that concerns a whole file: the reason and the file's name, as
// the reader and the writer give it.
QString ComponentFileMessage(const QString &reason, const QString &fileName);

struct ComponentProperty;
struct ComponentItem;
struct ComponentValueParts;

// One value of the parse tree. A tree holds one per property, so it is kept small: the
// number and the text inline, the forms that are rare in the program's files (binary data,
// lists, sets, collections) behind one pointer, allocated when the value is of such a form.
struct ComponentValue {
    enum Type : quint8 { Integer, Real, Identifier, String, List, Set, Collection, Binary };

    Type type = Integer;
    char realSuffix = 0;  // 0, 's', 'c' or 'd' as the text marked the real
    int line = 0;
    union {
        qint64 integer = 0;  // Integer
        double real;         // Real; for 'c' (currency) values already divided by 10000
    };
    QString string;  // String: the text; Identifier: the identifier

    ComponentValue();
    ComponentValue(const ComponentValue &other);
    ComponentValue(ComponentValue &&other) noexcept;
    ComponentValue &operator=(const ComponentValue &other);
    ComponentValue &operator=(ComponentValue &&other) noexcept;
    ~ComponentValue();

    // Binary: the data.
    const QByteArray &bytes() const;
    QByteArray &bytes();
    // List: the items; Set: its members (Identifier values).
    const std::vector<ComponentValue> &list() const;
    std::vector<ComponentValue> &list();
    // Collection: the items.
    const std::vector<ComponentItem> &items() const;
    std::vector<ComponentItem> &items();
    // Identifier: the identifier as the text spells it.
    QByteArray identifier() const { return string.toLatin1(); }

    static ComponentValue fromInteger(qint64 v);
    static ComponentValue fromReal(double v);
    static ComponentValue fromIdentifier(const QByteArray &v);
    static ComponentValue fromBool(bool v);
    static ComponentValue fromString(const QString &v);
    static ComponentValue fromStringList(const QStringList &v);
    static ComponentValue fromBinary(const QByteArray &v);

    bool isString() const { return type == String; }
    // The string items of a list; throws std::runtime_error ("Invalid property value")
    // when the value is not a list of strings.
    QStringList toStringList() const;
    // Real or Integer as a double.
    bool toReal(double *out) const;

private:
    ComponentValueParts &parts();

    std::unique_ptr<ComponentValueParts> m_parts;
};

struct ComponentProperty {
    QByteArray name;  // possibly a dotted path
    ComponentValue value;
    int line = 0;
};

struct ComponentItem {
    std::vector<ComponentProperty> properties;
    int order = -1;  // "item [n]"; -1 when not given
};

// The rare parts of a value.
struct ComponentValueParts {
    QByteArray bytes;
    std::vector<ComponentValue> list;
    std::vector<ComponentItem> items;
};

inline ComponentValue::ComponentValue() = default;

inline ComponentValue::ComponentValue(const ComponentValue &other)
    : type(other.type), realSuffix(other.realSuffix), line(other.line), integer(other.integer), string(other.string),
      m_parts(other.m_parts ? std::make_unique<ComponentValueParts>(*other.m_parts) : nullptr)
{
}

inline ComponentValue::ComponentValue(ComponentValue &&other) noexcept
    : type(other.type), realSuffix(other.realSuffix), line(other.line), integer(other.integer),
      string(std::move(other.string)), m_parts(std::move(other.m_parts))
{
}

inline ComponentValue &ComponentValue::operator=(const ComponentValue &other)
{
    if (this != &other) {
        type = other.type;
        realSuffix = other.realSuffix;
        line = other.line;
        integer = other.integer;
        string = other.string;
        m_parts = other.m_parts ? std::make_unique<ComponentValueParts>(*other.m_parts) : nullptr;
    }
    return *this;
}

inline ComponentValue &ComponentValue::operator=(ComponentValue &&other) noexcept
{
    type = other.type;
    realSuffix = other.realSuffix;
    line = other.line;
    integer = other.integer;
    string = std::move(other.string);
    m_parts = std::move(other.m_parts);
    return *this;
}

inline ComponentValue::~ComponentValue() = default;

// One object block of the parse tree.
struct ComponentBlock {
    QByteArray keyword = "object";  // object, inherited or inline
    QString name;                   // empty for the unnamed objects of this program
    QByteArray className;
    int line = 0;
    std::vector<ComponentProperty> properties;
    std::vector<ComponentBlock> children;

    // First property of that name (exact), or nullptr.
    const ComponentProperty *property(const QByteArray &name) const;
};

// Parses a text into a block; a syntax error gives the message naming sourceName and the line.
Result<ComponentBlock> ParseComponentText(const QByteArray &text, const QString &sourceName);
// Writes a parse tree back into text (the same layout as the object writer).
QByteArray WriteComponentBlock(const ComponentBlock &block);

// Declares the properties a class streams itself. The reader and the writer both call
// StreamedObject::defineProperties with a filer; the writer writes each declared property
// whose hasData is true, after the Q_PROPERTYs; the reader calls it once when it starts
// the object's block (for a sub-object: at its first dotted line) and hands each value to
// the reader function of its name. A reader function may throw (any std::exception): the
// message becomes the reason of a read error naming the object and the property.
class ComponentFiler {
public:
    using ValueReader = std::function<void(const ComponentValue &)>;
    using ValueWriter = std::function<ComponentValue()>;

    enum Mode { Reading, Writing };
    explicit ComponentFiler(Mode mode) : m_mode(mode) {}

    bool isReading() const { return m_mode == Reading; }
    bool isWriting() const { return m_mode == Writing; }

    // The general form: any value of the parse tree (collections included).
    void defineProperty(const QByteArray &name, ValueReader reader, ValueWriter writer, bool hasData);
    // Binary data, written as hex in braces.
    void defineBinaryProperty(const QByteArray &name, std::function<void(const QByteArray &)> reader,
                              std::function<QByteArray()> writer, bool hasData);
    // A list of strings, written in parentheses.
    void defineStringListProperty(const QByteArray &name, std::function<void(const QStringList &)> reader,
                                  std::function<QStringList()> writer, bool hasData);

    struct Entry {
        QByteArray name;
        ValueReader reader;
        ValueWriter writer;
        bool hasData = false;
    };
    const std::vector<Entry> &entries() const { return m_entries; }
    const Entry *find(const QByteArray &name) const;

private:
    Mode m_mode;
    std::vector<Entry> m_entries;
};

// The base of every class stored in the component text form.
class StreamedObject : public QObject {
    Q_OBJECT
public:
    explicit StreamedObject(QObject *parent = nullptr);
    ~StreamedObject() override;

    // The properties this class streams itself; the default declares none.
    virtual void defineProperties(ComponentFiler &filer);
    // The children written as nested blocks, in order. The default: the direct children
    // that are StreamedObjects, except those published as sub-object properties. A class
    // that keeps children it does not store (for example a replaced list) overrides this.
    virtual QList<StreamedObject *> streamedChildren() const;
    // Called on the parent after a child block was read completely into a new child
    // (created with this object as its parent).
    virtual void childLoaded(StreamedObject *child);
    // Called after the block of this object was read completely.
    virtual void loaded();
    // True when the property holds its default and is to be left out; the default
    // implementation says false (the built-in rules and Default: class infos still hold).
    virtual bool isDefault(const QByteArray &propertyName) const;

    // The class name the component text form uses for this object.
    QByteArray componentClassName() const;

signals:
    // A value the object stores changed through one of its setters or operations. Emitted
    // once per real change; reading a file emits nothing.
    void changed();
};

// The classes the reader can create, by component class name.
class ComponentRegistry {
public:
    using Factory = std::function<StreamedObject *(QObject *parent)>;

    static void registerClass(const QMetaObject &metaObject, Factory factory);
    template <class T>
    static void registerClass()
    {
        registerClass(T::staticMetaObject, [](QObject *parent) -> StreamedObject * { return new T(parent); });
    }
    // A registered class's meta object, or nullptr. Names compare exactly first, then
    // ignoring case.
    static const QMetaObject *find(const QByteArray &className);
    // A new object of the class with the given parent, or nullptr when not registered.
    static StreamedObject *create(const QByteArray &className, QObject *parent);
    // The class name a meta object is written under.
    static QByteArray componentClassName(const QMetaObject &metaObject);
};

// The longest text value a file may hold. Names run to dozens of characters and the longest
// texts the program keeps (notes, with their pictures) to some hundreds of thousands; a value
// of this length is far beyond any of them, and refusing it keeps a damaged or hostile file
// (a name of a gigabyte) from taking the memory and minutes of a start.
inline constexpr qsizetype ComponentMaxStringChars = qsizetype(16) * 1024 * 1024;

// The object, its properties and its children as text.
QByteArray WriteComponentToText(const StreamedObject &object);
// Reads a text into an existing object (the header's class must be the object's);
// properties absent from the text keep their values; child blocks create new children.
// On failure the object keeps what was read before the error. firstLine is the number of
// the text's first line in its source (for a block cut out of a larger file).
Outcome ReadComponentFromText(StreamedObject &into, const QByteArray &text, const QString &sourceName,
                              int firstLine = 1);
// Writes the object's text through QSaveFile: a failed write leaves the old file intact.
Outcome WriteComponentToFile(const StreamedObject &object, const QString &fileName);
// The bytes of a component text file; a file that cannot be opened gives the message
// naming it.
Result<QByteArray> ReadComponentFile(const QString &fileName);
// Reads a file into an existing object.
Outcome LoadComponentFromFile(StreamedObject &into, const QString &fileName);
// True when a read failed because there was no memory for what it reads (its reason then
// says so in the program's language, with the file).
bool ReadFoundNoMemory(const Outcome &read);
// Creates a new object (no parent) of the class the text names and reads the text into it.
Result<std::unique_ptr<StreamedObject>> ComponentFromText(const QByteArray &text, const QString &sourceName);

// A 32-bit FNV-1a hash of stored bytes: the change-detection checksums hash what an
// object stores, so that every stored edit shows.
int ChecksumOfBytes(const QByteArray &bytes);
// The same hash taken in parts: ChecksumOfBytes(a + b) is
// int(ContinueChecksum(ContinueChecksum(ChecksumStart, a), b)).
inline constexpr quint32 ChecksumStart = 2166136261u;
quint32 ContinueChecksum(quint32 hash, QByteArrayView bytes);
// Continues the hash with the object's text as WriteComponentToText writes it, hashed while
// it is written, so that the text of a large list is never whole in memory. With
// dropProperty, the object's own line of that property is left out: from the line end
// before it up to the line end after its value.
quint32 ContinueChecksumWithText(quint32 hash, const StreamedObject &object, QByteArrayView dropProperty = {});

// A real in the written form: 18 decimals, at most 16 significant digits, ".".
QByteArray FormatComponentReal(double value);
// A string in the written form; indent is the indentation of the property line (the
// pieces of a long string go two blanks deeper).
QByteArray FormatComponentString(const QString &value, int indent);

// Dates as the class library's date-time numbers: days since 30 December 1899, the
// fraction being the time of day (for days before that date the fraction still counts
// forward from midnight). An invalid date is 0, 0 is the date 30 December 1899.
double DateTimeToDelphi(const QDateTime &dateTime);
QDateTime DelphiToDateTime(double value);
double DateToDelphi(const QDate &date);
QDate DelphiToDate(double value);

}  // namespace havrion
