// Saving and loading a horse file with a 200 kB picture, a diary, weighings and
// treatments (the target: under 20 ms each).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "horses/hest.h"

namespace havrion {
namespace {

// Times saving and loading one horse file through Google Benchmark. Each benchmark builds its own
// BenchFile before its loop, so filling the horse and the first write are not timed. The save loop
// then rewrites that same path, and the load loop reads it back into a new horse each pass.
void fillHorse(THest &h)
{
    h.SetNavn(QStringLiteral("Bench"));
    QByteArray picture(200 * 1024, '\0');
    // Since 7919 mod 256 is 239, an odd number, the bytes run through all 256 values before
    // repeating: 0, 239, 222 and so on.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char((i * 7919) & 0xFF);
    h.Bilde()->SetJpeg(picture);
    h.SetDiaryMemo(QByteArray(20 * 1024, 'd'));
    h.SetslVetTreatment(QStringList(50, QStringLiteral("Controle bij de dierenarts")));
    for (int i = 0; i < 100; ++i)
        h.VektListe()->Add(QDate(2020, 1, 1).addDays(7 * i), 450 + i);
    for (int i = 0; i < 30; ++i) {
        auto *t = new TTreatmentObj;
        t->SetTreatmentName(QStringLiteral("Behandeling %1").arg(i));
        t->SetNotes(QStringLiteral("Opmerking"));
        h.TreatmentListe()->AddTreatment(t);
    }
}

struct BenchFile {
    QTemporaryDir dir;
    QString path;
    THest horse;
    BenchFile()
    {
        registerHorseClasses();
        path = dir.filePath(QStringLiteral("Bench.hvr"));
        fillHorse(horse);
        // The load benchmark reads this file and never writes one itself.
        static_cast<void>(horse.WriteToFile(path));
    }
};

void BM_SaveHorseWith200kPicture(benchmark::State &state)
{
    BenchFile file;
    for (auto _ : state)
        static_cast<void>(file.horse.WriteToFile(file.path));
}
BENCHMARK(BM_SaveHorseWith200kPicture)->Unit(benchmark::kMillisecond);

void BM_LoadHorseWith200kPicture(benchmark::State &state)
{
    BenchFile file;
    for (auto _ : state) {
        QString error;
        Result<std::unique_ptr<THest>> horseRead = LoadHorseFile(file.path);
        error = horseRead.error();
        // The horse is owned by the loop body, so destroying it counts towards the load time.
        auto horse = horseRead.take();
        if (!horse)
            state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(horse);
    }
}
BENCHMARK(BM_LoadHorseWith200kPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion
