// Writing and reading a feed-list-sized tree in the component text form: 2,000 child
// objects with 40 properties each (strings, reals, integers, Booleans, an enumeration).
// The reading is compared with QJsonDocument reading the same data as JSON into the same
// objects, in this process and in fresh processes (the target: faster than the JSON reader
// in a fresh process; the MB/s are reported, not judged: a busy machine lowers them). The
// text is read from its file as the program reads its files (LoadComponentFromFile), the
// file's reading counted. The generic parse into
// a parse tree (ParseComponentText) is compared with QJsonDocument::fromJson over the same
// content, each side in fresh processes of its own, first parse and repeated (the target: at
// most 0.7 of its time in both).

#include <benchmark/benchmark.h>

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTemporaryDir>

#include "foundation/componenttext.h"
#include "freshrun.h"
#include "platform/processstart.h"

namespace havrion {

class TBenchFeed : public StreamedObject {
    Q_OBJECT
public:
    enum Kind { fkGrovfor, fkKraftfor, fkTilskudd };
    Q_ENUM(Kind)

private:
    Q_PROPERTY(QString Tekst0 MEMBER m_Tekst0)
    Q_PROPERTY(QString Tekst1 MEMBER m_Tekst1)
    Q_PROPERTY(QString Tekst2 MEMBER m_Tekst2)
    Q_PROPERTY(QString Tekst3 MEMBER m_Tekst3)
    Q_PROPERTY(QString Tekst4 MEMBER m_Tekst4)
    Q_PROPERTY(QString Tekst5 MEMBER m_Tekst5)
    Q_PROPERTY(QString Tekst6 MEMBER m_Tekst6)
    Q_PROPERTY(QString Tekst7 MEMBER m_Tekst7)
    Q_PROPERTY(double Verdi0 MEMBER m_Verdi0)
    Q_PROPERTY(double Verdi1 MEMBER m_Verdi1)
    Q_PROPERTY(double Verdi2 MEMBER m_Verdi2)
    Q_PROPERTY(double Verdi3 MEMBER m_Verdi3)
    Q_PROPERTY(double Verdi4 MEMBER m_Verdi4)
    Q_PROPERTY(double Verdi5 MEMBER m_Verdi5)
    Q_PROPERTY(double Verdi6 MEMBER m_Verdi6)
    Q_PROPERTY(double Verdi7 MEMBER m_Verdi7)
    Q_PROPERTY(double Verdi8 MEMBER m_Verdi8)
    Q_PROPERTY(double Verdi9 MEMBER m_Verdi9)
    Q_PROPERTY(double Verdi10 MEMBER m_Verdi10)
    Q_PROPERTY(double Verdi11 MEMBER m_Verdi11)
    Q_PROPERTY(double Verdi12 MEMBER m_Verdi12)
    Q_PROPERTY(double Verdi13 MEMBER m_Verdi13)
    Q_PROPERTY(double Verdi14 MEMBER m_Verdi14)
    Q_PROPERTY(double Verdi15 MEMBER m_Verdi15)
    Q_PROPERTY(double Verdi16 MEMBER m_Verdi16)
    Q_PROPERTY(double Verdi17 MEMBER m_Verdi17)
    Q_PROPERTY(double Verdi18 MEMBER m_Verdi18)
    Q_PROPERTY(double Verdi19 MEMBER m_Verdi19)
    Q_PROPERTY(double Verdi20 MEMBER m_Verdi20)
    Q_PROPERTY(double Verdi21 MEMBER m_Verdi21)
    Q_PROPERTY(double Verdi22 MEMBER m_Verdi22)
    Q_PROPERTY(double Verdi23 MEMBER m_Verdi23)
    Q_PROPERTY(int Tall0 MEMBER m_Tall0)
    Q_PROPERTY(int Tall1 MEMBER m_Tall1)
    Q_PROPERTY(int Tall2 MEMBER m_Tall2)
    Q_PROPERTY(int Tall3 MEMBER m_Tall3)
    Q_PROPERTY(int Tall4 MEMBER m_Tall4)
    Q_PROPERTY(bool Valgt MEMBER m_Valgt)
    Q_PROPERTY(bool Aktiv MEMBER m_Aktiv)
    Q_PROPERTY(Kind ForType MEMBER m_ForType)

public:
    using StreamedObject::StreamedObject;

    QString m_Tekst0;
    QString m_Tekst1;
    QString m_Tekst2;
    QString m_Tekst3;
    QString m_Tekst4;
    QString m_Tekst5;
    QString m_Tekst6;
    QString m_Tekst7;
    double m_Verdi0 = 0;
    double m_Verdi1 = 0;
    double m_Verdi2 = 0;
    double m_Verdi3 = 0;
    double m_Verdi4 = 0;
    double m_Verdi5 = 0;
    double m_Verdi6 = 0;
    double m_Verdi7 = 0;
    double m_Verdi8 = 0;
    double m_Verdi9 = 0;
    double m_Verdi10 = 0;
    double m_Verdi11 = 0;
    double m_Verdi12 = 0;
    double m_Verdi13 = 0;
    double m_Verdi14 = 0;
    double m_Verdi15 = 0;
    double m_Verdi16 = 0;
    double m_Verdi17 = 0;
    double m_Verdi18 = 0;
    double m_Verdi19 = 0;
    double m_Verdi20 = 0;
    double m_Verdi21 = 0;
    double m_Verdi22 = 0;
    double m_Verdi23 = 0;
    int m_Tall0 = 0;
    int m_Tall1 = 0;
    int m_Tall2 = 0;
    int m_Tall3 = 0;
    int m_Tall4 = 0;
    bool m_Valgt = false;
    bool m_Aktiv = false;
    Kind m_ForType = fkGrovfor;
};

class TBenchList : public StreamedObject {
    Q_OBJECT
    Q_PROPERTY(QString ListeNavn MEMBER m_navn)
public:
    using StreamedObject::StreamedObject;
    QString m_navn;
};

}  // namespace havrion

using namespace havrion;

namespace {

constexpr int kFeeds = 2000;

std::unique_ptr<TBenchList> makeList()
{
    auto list = std::make_unique<TBenchList>();
    list->m_navn = QStringLiteral("Benchmark list");
    for (int k = 0; k < kFeeds; ++k) {
        auto *f = new TBenchFeed(list.get());
        f->m_Tekst0 = QStringLiteral("Feed %1 text 0 with some words, Hestegård").arg(k);
        f->m_Tekst1 = QStringLiteral("Feed %1 text 1 with some words, Hestegård").arg(k);
        f->m_Tekst2 = QStringLiteral("Feed %1 text 2 with some words, Hestegård").arg(k);
        f->m_Tekst3 = QStringLiteral("Feed %1 text 3 with some words, Hestegård").arg(k);
        f->m_Tekst4 = QStringLiteral("Feed %1 text 4 with some words, Hestegård").arg(k);
        f->m_Tekst5 = QStringLiteral("Feed %1 text 5 with some words, Hestegård").arg(k);
        f->m_Tekst6 = QStringLiteral("Feed %1 text 6 with some words, Hestegård").arg(k);
        f->m_Tekst7 = QStringLiteral("Feed %1 text 7 with some words, Hestegård").arg(k);
        f->m_Verdi0 = (k + 1) * 1.125 / 7.0;
        f->m_Verdi1 = (k + 1) * 2.125 / 7.0;
        f->m_Verdi2 = (k + 1) * 3.125 / 7.0;
        f->m_Verdi3 = (k + 1) * 4.125 / 7.0;
        f->m_Verdi4 = (k + 1) * 5.125 / 7.0;
        f->m_Verdi5 = (k + 1) * 6.125 / 7.0;
        f->m_Verdi6 = (k + 1) * 7.125 / 7.0;
        f->m_Verdi7 = (k + 1) * 8.125 / 7.0;
        f->m_Verdi8 = (k + 1) * 9.125 / 7.0;
        f->m_Verdi9 = (k + 1) * 10.125 / 7.0;
        f->m_Verdi10 = (k + 1) * 11.125 / 7.0;
        f->m_Verdi11 = (k + 1) * 12.125 / 7.0;
        f->m_Verdi12 = (k + 1) * 13.125 / 7.0;
        f->m_Verdi13 = (k + 1) * 14.125 / 7.0;
        f->m_Verdi14 = (k + 1) * 15.125 / 7.0;
        f->m_Verdi15 = (k + 1) * 16.125 / 7.0;
        f->m_Verdi16 = (k + 1) * 17.125 / 7.0;
        f->m_Verdi17 = (k + 1) * 18.125 / 7.0;
        f->m_Verdi18 = (k + 1) * 19.125 / 7.0;
        f->m_Verdi19 = (k + 1) * 20.125 / 7.0;
        f->m_Verdi20 = (k + 1) * 21.125 / 7.0;
        f->m_Verdi21 = (k + 1) * 22.125 / 7.0;
        f->m_Verdi22 = (k + 1) * 23.125 / 7.0;
        f->m_Verdi23 = (k + 1) * 24.125 / 7.0;
        f->m_Tall0 = k * 3;
        f->m_Tall1 = k * 4;
        f->m_Tall2 = k * 5;
        f->m_Tall3 = k * 6;
        f->m_Tall4 = k * 7;
        f->m_Valgt = k % 2 == 0;
        f->m_ForType = TBenchFeed::Kind(k % 3);
    }
    return list;
}

void registerClasses()
{
    ComponentRegistry::registerClass<TBenchFeed>();
    ComponentRegistry::registerClass<TBenchList>();
}

void BM_WriteFeedList(benchmark::State &state)
{
    registerClasses();
    const auto list = makeList();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = WriteComponentToText(*list);
        bytes += text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(bytes);
    state.counters["text_bytes"] = double(WriteComponentToText(*list).size());
}
BENCHMARK(BM_WriteFeedList)->Unit(benchmark::kMillisecond);

void BM_ReadFeedList(benchmark::State &state)
{
    registerClasses();
    const QByteArray text = WriteComponentToText(*makeList());
    for (auto _ : state) {
        TBenchList list;
        static_cast<void>(ReadComponentFromText(list, text, QStringLiteral("bench")));
        benchmark::DoNotOptimize(&list);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ReadFeedList)->Unit(benchmark::kMillisecond);

void BM_ParseFeedList(benchmark::State &state)
{
    registerClasses();
    const QByteArray text = WriteComponentToText(*makeList());
    for (auto _ : state) {
        const Result<ComponentBlock> block = ParseComponentText(text, QStringLiteral("bench"));
        benchmark::DoNotOptimize(&block);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseFeedList)->Unit(benchmark::kMillisecond);

// ---- The JSON peer: the same objects through QJsonDocument and the meta-object system.

QJsonObject jsonOf(const QObject &object)
{
    QJsonObject json;
    const QMetaObject *mo = object.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant v = p.read(&object);
        if (p.isEnumType())
            json.insert(QLatin1String(p.name()), QString::fromLatin1(p.enumerator().valueToKey(v.toInt())));
        else
            json.insert(QLatin1String(p.name()), QJsonValue::fromVariant(v));
    }
    return json;
}

QByteArray jsonText(const TBenchList &list)
{
    QJsonObject root = jsonOf(list);
    QJsonArray feeds;
    for (const QObject *child : list.children())
        feeds.append(jsonOf(*child));
    root.insert(QStringLiteral("Feeds"), feeds);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void setFromJson(QObject &object, const QJsonObject &json)
{
    const QMetaObject *mo = object.metaObject();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == QLatin1String("Feeds"))
            continue;
        const int index = mo->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0 || !mo->property(index).write(&object, it.value().toVariant()))
            throw std::runtime_error("JSON property not written");
    }
}

void readJson(TBenchList &list, const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("JSON parse error");
    const QJsonObject root = document.object();
    setFromJson(list, root);
    const QJsonArray feeds = root.value(QLatin1String("Feeds")).toArray();
    for (const QJsonValue &feed : feeds)
        setFromJson(*new TBenchFeed(&list), feed.toObject());
}

// The file read as the program reads its component text files.
void readText(TBenchList &list, const std::string &path)
{
    if (!LoadComponentFromFile(list, QString::fromStdString(path)))
        throw std::runtime_error("cannot read " + path);
}

QByteArray fileBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path);
    return file.readAll();
}

// One file of each form; both readers must make the same objects.
struct Files {
    QTemporaryDir folder;
    std::string text = folder.filePath(QStringLiteral("list.hvf")).toStdString();
    std::string json = folder.filePath(QStringLiteral("list.json")).toStdString();
    qint64 textBytes = 0;

    Files()
    {
        registerClasses();
        const auto list = makeList();
        const QByteArray t = WriteComponentToText(*list);
        textBytes = t.size();
        QFile tf(QString::fromStdString(text));
        QFile jf(QString::fromStdString(json));
        if (!tf.open(QIODevice::WriteOnly) || tf.write(t) != t.size() || !jf.open(QIODevice::WriteOnly) ||
            jf.write(jsonText(*list)) < 0)
            throw std::runtime_error("cannot write the benchmark files");
        tf.close();
        jf.close();
        TBenchList fromText;
        TBenchList fromJson;
        readText(fromText, text);
        readJson(fromJson, fileBytes(json));
        if (WriteComponentToText(fromText) != t || WriteComponentToText(fromJson) != t)
            throw std::runtime_error("the readers do not make the same objects");
    }
};

const bench::FreshTask freshText("text", [](const std::vector<std::string> &args) {
    PrepareProcess();  // as the program's main does
    registerClasses();
    const bench::Stopwatch watch;
    TBenchList list;
    readText(list, args.at(0));
    return watch.elapsed();
});

const bench::FreshTask freshJson("json", [](const std::vector<std::string> &args) {
    PrepareProcess();  // the same process set-up as the text reader's
    registerClasses();
    const bench::Stopwatch watch;
    TBenchList list;
    readJson(list, fileBytes(args.at(0)));
    return watch.elapsed();
});

void report(benchmark::State &state, double textMs, double jsonMs, qint64 bytes, const char *prefix = "")
{
    const std::string p(prefix);
    state.counters[p + "text_ms"] = textMs;
    state.counters[p + "json_ms"] = jsonMs;
    state.counters[p + "text_MB_per_s"] = bytes / 1e6 / (textMs / 1000);
    state.counters[p + "json_over_text"] = jsonMs / textMs;
}

// Both readers in turn in this process, file read included; medians of the iterations.
void BM_ReadTextVersusJson(benchmark::State &state)
{
    static Files files;
    std::vector<double> text, json, textCpu, jsonCpu;
    for (auto _ : state) {
        bench::Stopwatch watch;
        {
            TBenchList list;
            readText(list, files.text);
        }
        bench::Measured m = watch.elapsed();
        text.push_back(m.wallMs);
        textCpu.push_back(m.cpuMs);
        watch = bench::Stopwatch();
        {
            TBenchList list;
            readJson(list, fileBytes(files.json));
        }
        m = watch.elapsed();
        json.push_back(m.wallMs);
        jsonCpu.push_back(m.cpuMs);
    }
    report(state, bench::median(text), bench::median(json), files.textBytes);
    report(state, bench::median(textCpu), bench::median(jsonCpu), files.textBytes, "cpu_");
}
BENCHMARK(BM_ReadTextVersusJson)->Unit(benchmark::kMillisecond);

// The generic parse (ParseComponentText, which reads every stable and horse file into a
// parse tree) beside QJsonDocument::fromJson over the same content as JSON. Each side is timed
// from the same state as the other: in a fresh process of its own (its first parse, as a
// program meets its first file), and repeated alone in a fresh process of its own (the median
// of its parses there, as a program meets its next files). Neither side runs after the other in
// one process: what one leaves in the heap (free memory ready for the next parse, or a heap
// grown and given back) would flatter or burden the other. The bytes are read from the file
// before the timing; the parse's result is freed inside it, on both sides.
constexpr int kParsesInOneProcess = 10;

// One parse, timed: the tree (or the document) made and freed.
bench::Measured timedParse(const QByteArray &bytes, bool componentText)
{
    const bench::Stopwatch watch;
    if (componentText) {
        const Result<ComponentBlock> block = ParseComponentText(bytes, QStringLiteral("bench"));
        if (!block.ok() || block.value().children.size() != size_t(kFeeds))
            throw std::runtime_error("the text was not parsed");
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError || document.object().size() != 2)
            throw std::runtime_error("the JSON was not parsed");
    }
    return watch.elapsed();
}

// "<file> first": the first parse in this process; "<file> repeated": the median of
// kParsesInOneProcess parses one after the other in this process.
bench::Measured parseInThisProcess(const std::vector<std::string> &args, bool componentText)
{
    PrepareProcess();  // as the program's main does, on both sides
    registerClasses();
    const QByteArray bytes = fileBytes(args.at(0));
    if (args.at(1) == "first")
        return timedParse(bytes, componentText);
    std::vector<double> wall, cpu;
    for (int i = 0; i < kParsesInOneProcess; ++i) {
        const bench::Measured m = timedParse(bytes, componentText);
        wall.push_back(m.wallMs);
        cpu.push_back(m.cpuMs);
    }
    return {bench::median(wall), bench::median(cpu)};
}

const bench::FreshTask freshParse("parse",
                                  [](const std::vector<std::string> &args) { return parseInThisProcess(args, true); });
const bench::FreshTask freshFromJson(
    "fromjson", [](const std::vector<std::string> &args) { return parseInThisProcess(args, false); });

// The two in fresh processes, in turns (so that what the machine does meanwhile falls on both
// alike); the median of the parse's time over fromJson's in the same turn.
void parseVersusFromJson(benchmark::State &state, const std::string &how, int turns)
{
    static Files files;
    const std::string what = "parse over QJsonDocument::fromJson, " + how + ", ratio";
    std::vector<double> parse, fromJson, parseCpu, fromJsonCpu, ratio;
    try {
        for (auto _ : state) {
            for (int i = 0; i < turns; ++i) {
                const bench::Measured p = bench::runFresh("parse", {files.text, how});
                const bench::Measured j = bench::runFresh("fromjson", {files.json, how});
                parse.push_back(p.wallMs);
                fromJson.push_back(j.wallMs);
                parseCpu.push_back(p.cpuMs);
                fromJsonCpu.push_back(j.cpuMs);
                ratio.push_back(p.wallMs / j.wallMs);
            }
            state.SetIterationTime(bench::median(parse) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["parse_ms"] = bench::median(parse);
    state.counters["fromJson_ms"] = bench::median(fromJson);
    state.counters["parse_cpu_ms"] = bench::median(parseCpu);
    state.counters["fromJson_cpu_ms"] = bench::median(fromJsonCpu);
    state.counters["ratio_max"] = *std::max_element(ratio.begin(), ratio.end());
    bench::budgetAtMost(state, what, "ratio", bench::median(ratio), 0.7);
}

// The first parse of each in a fresh process.
void BM_ParseVersusFromJsonFresh(benchmark::State &state) { parseVersusFromJson(state, "first", 21); }
BENCHMARK(BM_ParseVersusFromJsonFresh)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each repeated alone in a fresh process: the median of its parses there.
void BM_ParseVersusFromJsonRepeated(benchmark::State &state) { parseVersusFromJson(state, "repeated", 9); }
BENCHMARK(BM_ParseVersusFromJsonRepeated)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first read in each of 15 fresh processes per reader.
void BM_ReadTextVersusJsonFresh(benchmark::State &state)
{
    static Files files;
    for (auto _ : state) {
        bench::Measured text, json;
        try {
            text = bench::medianOfFreshRuns("text", {files.text}, 15);
            json = bench::medianOfFreshRuns("json", {files.json}, 15);
        } catch (const std::exception &e) {
            bench::budgetNotMeasured(state, "fresh JSON read over component text read", e.what());
            return;
        }
        report(state, text.wallMs, json.wallMs, files.textBytes);
        report(state, text.cpuMs, json.cpuMs, files.textBytes, "cpu_");
        bench::budgetAtLeast(state, "fresh JSON read over component text read", "json_over_text",
                             json.wallMs / text.wallMs, 1);
    }
}
BENCHMARK(BM_ReadTextVersusJsonFresh)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "componenttext_bench.moc"

HAVRION_BENCH_MAIN()
