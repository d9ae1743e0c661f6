// The program's decimal reader (ReadDecimal, foundation/decimaltext.h) against
// std::from_chars in its general format, in the same run, over the numbers of the program's
// own files: a feed list of 2,000 feeds in the component text form and the feeds of the
// collection file in their XML form. Each round reads every number once with each reader,
// in turns; the counters are the medians of the rounds and the ratio
// from_chars_ms / reader_ms (the reader is kept only when it is at least 1.5).

#include <benchmark/benchmark.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "feedcollection_benchdata.h"
#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/decimaltext.h"
#include "freshrun.h"

namespace havrion {
namespace {

// Every number written in the text: digits with an optional sign, point and exponent
// (only those with a point or an exponent when onlyReals: the component text reads whole
// numbers on its own).
void collectNumbers(const QByteArray &text, std::vector<std::string> &numbers, bool onlyReals)
{
    const auto digit = [&](qsizetype i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    for (qsizetype i = 0; i < text.size();) {
        if (!digit(i) || (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            ++i;
            continue;
        }
        const qsizetype start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        while (digit(i))
            ++i;
        if (i < text.size() && text[i] == '.' && digit(i + 1)) {
            ++i;
            while (digit(i))
                ++i;
        }
        if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
            qsizetype e = i + 1;
            if (e < text.size() && (text[e] == '-' || text[e] == '+'))
                ++e;
            if (digit(e)) {
                i = e;
                while (digit(i))
                    ++i;
            }
        }
        const std::string number(text.constData() + start, size_t(i - start));
        if (!onlyReals || number.find_first_of(".eE") != std::string::npos)
            numbers.push_back(number);
    }
}

std::vector<std::string> programNumbers()
{
    std::vector<std::string> numbers;
    TForListe list;
    list.SetForlisteNavn(QStringLiteral("Groot"));
    for (int i = 0; i < 2000; ++i) {
        auto *feed = new TFor(&list);
        feed->SetFornavn(QStringLiteral("Voer nummer %1").arg(i));
        feed->SetFortype(i % 12);
        feed->SetPris(0.25 + i * 0.001);
        feed->SetTildeltKg(i % 7);
        feed->SetVendrelID(i);
        for (int a = 0; a < 33; ++a)
            feed->Analyser()->SetAnalyse(a, a * 1.25 + i * 0.01);
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        list.Add(feed);
    }
    collectNumbers(WriteComponentToText(list), numbers, true);
    for (int k = 0; k < 2000; ++k)
        collectNumbers(bench::benchFeed(k)->FeedAsXMLString().toLatin1(), numbers, false);
    return numbers;
}

template <typename Read>
double readAll(const std::vector<std::string> &numbers, int passes, Read read, double &sum)
{
    const auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < passes; ++p)
        for (const std::string &n : numbers) {
            double value = 0;
            read(n.data(), n.data() + n.size(), value);
            sum += value;
        }
    return bench::millisecondsSince(start);
}

void BM_ReadDecimalVersusFromChars(benchmark::State &state)
{
    static const std::vector<std::string> numbers = programNumbers();
    // About two million numbers a round.
    const int passes = int(2000000 / numbers.size()) + 1;
    std::vector<double> ours, standard;
    double sum = 0;
    for (auto _ : state) {
        ours.push_back(readAll(numbers, passes, [](const char *f, const char *l, double &v) { ReadDecimal(f, l, v); },
                               sum));
        standard.push_back(readAll(
            numbers, passes,
            [](const char *f, const char *l, double &v) { std::from_chars(f, l, v, std::chars_format::general); },
            sum));
    }
    benchmark::DoNotOptimize(sum);
    state.counters["numbers"] = double(numbers.size()) * passes;
    state.counters["reader_ms"] = bench::median(ours);
    state.counters["from_chars_ms"] = bench::median(standard);
    state.counters["ratio"] = bench::median(standard) / bench::median(ours);
}
BENCHMARK(BM_ReadDecimalVersusFromChars)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
