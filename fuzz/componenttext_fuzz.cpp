// Fuzz target for the component text reader: any input must either read or be refused with
// its reason; what was read must write back into text that reads again.

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "foundation/componenttext.h"

namespace havrion {

class TFuzzFont : public StreamedObject {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(QStringList Lines MEMBER m_lines)
public:
    using StreamedObject::StreamedObject;
    void defineProperties(ComponentFiler &filer) override
    {
        filer.defineBinaryProperty(
            "Data", [this](const QByteArray &b) { m_data = b; }, [this] { return m_data; }, !m_data.isEmpty());
    }
    QString m_name;
    QStringList m_lines;
    QByteArray m_data;
};

class TFuzzObject : public StreamedObject {
    Q_OBJECT
public:
    enum Kind { kA, kB, kC };
    Q_ENUM(Kind)
    enum Option { oNone = 0, oX = 1, oY = 2, oZ = 4 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

private:
    Q_PROPERTY(QString S MEMBER m_s)
    Q_PROPERTY(double R MEMBER m_r)
    Q_PROPERTY(float F MEMBER m_f)
    Q_PROPERTY(int I MEMBER m_i)
    Q_PROPERTY(uint U MEMBER m_u)
    Q_PROPERTY(qint64 L MEMBER m_l)
    Q_PROPERTY(quint64 UL MEMBER m_ul)
    Q_PROPERTY(short Sh MEMBER m_sh)
    Q_PROPERTY(bool B MEMBER m_b)
    Q_PROPERTY(Kind E MEMBER m_e)
    Q_PROPERTY(Options Set READ set WRITE setSet)
    Q_PROPERTY(QStringList List MEMBER m_list)
    Q_PROPERTY(QDate D MEMBER m_d)
    Q_PROPERTY(QDateTime DT MEMBER m_dt)
    Q_PROPERTY(QByteArray Bytes MEMBER m_bytes)
    Q_PROPERTY(TFuzzFont *Font READ font)

public:
    explicit TFuzzObject(QObject *parent = nullptr) : StreamedObject(parent), m_font(new TFuzzFont(this)) {}
    Options set() const { return m_set; }
    void setSet(Options s) { m_set = s; }
    TFuzzFont *font() const { return m_font; }

    void defineProperties(ComponentFiler &filer) override
    {
        filer.defineBinaryProperty(
            "Blob", [this](const QByteArray &b) { m_blob = b; }, [this] { return m_blob; }, true);
        filer.defineStringListProperty(
            "Notes", [this](const QStringList &l) { m_notes = l; }, [this] { return m_notes; }, !m_notes.isEmpty());
        filer.defineProperty(
            "Items", [this](const ComponentValue &v) { m_items = v; }, [this] { return m_items; },
            m_items.type == ComponentValue::Collection);
    }

    QString m_s;
    double m_r = 0;
    float m_f = 0;
    int m_i = 0;
    uint m_u = 0;
    qint64 m_l = 0;
    quint64 m_ul = 0;
    short m_sh = 0;
    bool m_b = false;
    Kind m_e = kA;
    Options m_set;
    QStringList m_list;
    QDate m_d;
    QDateTime m_dt;
    QByteArray m_bytes;
    QByteArray m_blob;
    QStringList m_notes;
    ComponentValue m_items;

private:
    TFuzzFont *m_font;
};

}  // namespace havrion

using namespace havrion;

namespace {

[[noreturn]] void failure(const char *what, const QByteArray &a, const QByteArray &b = QByteArray())
{
    fprintf(stderr, "%s\n--- first:\n%s\n--- second:\n%s\n", what, a.constData(), b.constData());
    abort();
}

// The tree of a text the writer wrote; it must parse.
ComponentBlock parsedAgain(const QByteArray &written, const char *name)
{
    Result<ComponentBlock> tree = ParseComponentText(written, QString::fromLatin1(name));
    if (!tree)
        failure(qPrintable(tree.error()), written);
    return tree.take(ComponentBlock());
}

// The object of a text the writer wrote; it must read.
std::unique_ptr<StreamedObject> readAgain(const QByteArray &written, const char *name)
{
    Result<std::unique_ptr<StreamedObject>> object = ComponentFromText(written, QString::fromLatin1(name));
    if (!object)
        failure(qPrintable(object.error()), written);
    return object.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool registered = [] {
        ComponentRegistry::registerClass<TFuzzObject>();
        ComponentRegistry::registerClass<TFuzzFont>();
        return true;
    }();
    (void)registered;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // The parse tree: what parses writes back into text that parses to the same tree
    // (after one pass, which settles number forms).
    if (const Result<ComponentBlock> tree = ParseComponentText(input, QStringLiteral("fuzz"))) {
        const QByteArray once = WriteComponentBlock(*tree);
        const QByteArray twice = WriteComponentBlock(parsedAgain(once, "once"));
        const QByteArray thrice = WriteComponentBlock(parsedAgain(twice, "twice"));
        if (thrice != twice)
            failure("parse tree text not stable", twice, thrice);
    }

    // Objects: what reads writes back into text that reads again.
    if (const Result<std::unique_ptr<StreamedObject>> object = ComponentFromText(input, QStringLiteral("fuzz"))) {
        const QByteArray once = WriteComponentToText(**object);
        const QByteArray twice = WriteComponentToText(*readAgain(once, "once"));
        const QByteArray thrice = WriteComponentToText(*readAgain(twice, "twice"));
        if (thrice != twice)
            failure("object text not stable", twice, thrice);
    }
    return 0;
}

#include "componenttext_fuzz.moc"
