// One load of a feed collection file in a fresh process, for the feed collection benchmark:
//   feedcollection_load ours|peer <file> [cold]
// "ours" loads the collection, "peer" reads the file, decodes its Base64 and parses the XML
// into a pugixml document. "cold" first drops the file's pages from the system's file cache.
// Both set the process up as the program's main does (PrepareProcess), before anything else.
// Prints "ms=<load time> cpu_ms=<processor time of the load> maxrss_kb=<peak resident
// memory of this process (VmHWM)> base_kb=<the same before the load> items=<n>".
//   feedcollection_load write <file> <feeds>
// writes a collection file of that many feeds (for profiling).

#include <QByteArray>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "feedcollection_benchdata.h"
#include "feeds_xml/feedcollection.h"
#include "peakmemory.h"
#include "platform/processstart.h"

#ifdef HAVRION_BENCH_PUGIXML
#include <pugixml.hpp>
#endif

using namespace havrion;

namespace {

// Not getrusage's ru_maxrss, which this process took over from its parent at its start.
long maxRssKb() { return long(bench::peakResidentMb() * 1024); }

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void report(std::chrono::steady_clock::time_point start, double cpuStart, long baseKb, long items)
{
    const auto end = std::chrono::steady_clock::now();
    std::printf("ms=%.2f cpu_ms=%.2f maxrss_kb=%ld base_kb=%ld items=%ld\n",
                std::chrono::duration<double, std::milli>(end - start).count(), cpuMs() - cpuStart, maxRssKb(), baseKb,
                items);
}

void dropFromCache(const char *path)
{
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

}  // namespace

int main(int argc, char **argv)
{
    PrepareProcess();  // as the program's main does, for both sides
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ours|peer <file> [cold]\n", argv[0]);
        return 2;
    }
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "write") == 0)
        return argc > 3 && bench::writeCollectionFile(path, std::atoi(argv[3])) > 0 ? 0 : 1;
    if (argc > 3 && std::strcmp(argv[3], "cold") == 0)
        dropFromCache(argv[2]);
    const long baseKb = maxRssKb();
    long items = -1;
    const double cpuStart = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    if (ours) {
        TFeedCollection collection;
        collection.SetCollFileName(path);
        if (collection.LoadFromFile())
            items = collection.Count();
        report(start, cpuStart, baseKb, items);
        return items < 0 ? 1 : 0;
    }
#ifdef HAVRION_BENCH_PUGIXML
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QByteArray decoded = QByteArray::fromBase64(file.readAll());
    pugi::xml_document document;
    if (document.load_buffer_inplace(decoded.data(), size_t(decoded.size()), pugi::parse_default,
                                     pugi::encoding_utf8)) {
        items = 0;
        for (pugi::xml_node feed = document.first_child().first_child(); feed; feed = feed.next_sibling())
            ++items;
    }
    report(start, cpuStart, baseKb, items);
    return items < 0 ? 1 : 0;
#else
    std::printf("peer unavailable: built without pugixml\n");
    return 3;
#endif
}
