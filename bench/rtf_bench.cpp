// Reading and writing a horse diary of about 1 MB of RTF as a word processor writes
// it. The diary has a bold dated heading per entry, a few paragraphs of notes with
// Windows-1252 letters as "\'hh" and other characters as "\uN?", a ration block and
// now and then a coloured or underlined word. A second diary changes the format every
// few words (italic feed names, coloured warnings), the worst a diary is likely to get.
// Budget: the read of the first under 50 ms (median).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <sys/resource.h>

#include "budget.h"
#include "platform/rtf.h"
#include "platform/processstart.h"

namespace {

using namespace havrion;

QByteArray header()
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1043"
           "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
           "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n";
}

QByteArray date(int day) { return QByteArray::number(day % 28 + 1) + "-" + QByteArray::number(day % 12 + 1) + "-2026"; }

QByteArray diary(qsizetype bytes)
{
    QByteArray rtf = header();
    for (int day = 0; rtf.size() < bytes; ++day) {
        rtf += "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs22 " + date(day) + "\\b0\\par\r\n";
        rtf += "Blesen stond vanochtend rustig op stal en at zijn hooi goed op. Na het poetsen een uur "
               "gereden in de bak, eerst stap aan lange teugel, daarna draf en galop op beide handen. "
               "Hij liep h\\'e9\\'e9l soepel en was na afloop snel droog.\\par\r\n";
        rtf += "Middag op de weide met Bella; de hoeven nagekeken, links voor iets warm maar niet "
               "kreupel. Smid komt volgende week, kosten \\'80 85,00 voor vier ijzers \\u8470? 12.\\par\r\n";
        rtf += "Rantsoen " + date(day) +
               "\\line Hooi 6,0 kg\\line Haver 1,5 kg\\line Lijnzaad 0,2 kg"
               "\\line Energie en eiwit voldoende\\par\r\n";
        if (day % 5 == 0)
            rtf += "\\cf1 Let op:\\cf0  ontworming over twee weken, dan \\ul twee dagen\\ulnone  binnen.\\par\r\n";
    }
    return rtf + "}\r\n";
}

QByteArray busyDiary(qsizetype bytes)
{
    QByteArray rtf = header();
    for (int day = 0; rtf.size() < bytes; ++day) {
        rtf += "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs22 Dag " + QByteArray::number(day) + " \\endash  " + date(day) +
               "\\b0\\par\r\n";
        rtf += "Blesen kreeg \\i hooi\\i0  6 kg, \\i haver\\i0  1,5 kg en \\i lijnzaad\\i0  0,2 kg. "
               "Gewicht 540 kg, conditie goed; h\\'e9\\'e9l rustig op de weide, \\'80 12,50 voor de smid.\\par\r\n";
        rtf += "\\cf1 Let op:\\cf0  na de ontworming twee dagen binnen houden \\u8470? " + QByteArray::number(day) +
               ". Dierenarts gebeld over de hoef \\endash  komt \\ul donderdag\\ulnone  terug.\\par\r\n";
        rtf += "\\pard\\li720\\sa200\\sl276\\slmult1\\f1\\fs20 Rantsoen:\\tab hooi\\tab 6,0\\line\\tab haver\\tab 1,5"
               "\\f0\\fs22\\par\r\n";
    }
    return rtf + "}\r\n";
}

// Returns the median milliseconds of a read.
double read(benchmark::State &state, const QByteArray &rtf)
{
    // Fresh memory is costly on a virtual machine: the page faults a read takes are counted.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        QTextDocument document;
        const Outcome result = readRtf(rtf, document);
        benchmark::DoNotOptimize(result.ok());
        times.stop();
        if (!result.ok() || document.blockCount() < 1000) {
            state.SkipWithError("the diary was not read");
            return -1;
        }
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["faults_per_read"] = double(after.ru_minflt - before.ru_minflt) / double(state.iterations());
    state.counters["wall_median_ms"] = times.wallMedian();
    return times.median();
}

void BM_ReadDiary1MB(benchmark::State &state)
{
    const double ms = read(state, diary(1024 * 1024));
    if (ms < 0)
        bench::budgetNotMeasured(state, "read 1 MB diary, ms", "the diary was not read");
    else
        bench::budgetAtMost(state, "read 1 MB diary, ms", "median_ms", ms, 50);
}
BENCHMARK(BM_ReadDiary1MB)->Unit(benchmark::kMillisecond);

void BM_ReadBusyDiary1MB(benchmark::State &state) { read(state, busyDiary(1024 * 1024)); }
BENCHMARK(BM_ReadBusyDiary1MB)->Unit(benchmark::kMillisecond);

void BM_WriteDiary1MB(benchmark::State &state)
{
    QTextDocument document;
    if (!readRtf(diary(1024 * 1024), document)) {
        state.SkipWithError("the diary was not read");
        return;
    }
    for (auto _ : state) {
        const QByteArray rtf = writeRtf(document);
        benchmark::DoNotOptimize(rtf.size());
    }
}
BENCHMARK(BM_WriteDiary1MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return havrion::bench::runBenchmarks(argc, argv);
}
