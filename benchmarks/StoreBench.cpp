// The data store on twenty years of punches: loading the file, salvaging it
// cut short, finding a day, a punch's StoreDay + SaveFile with its flushes
// beside the floor of writing the same number of bytes safely, and the memory
// the loaded document takes.
//
// `store_bench --first-load FILE` (and --first-check, --first-tree) instead
// times one load in this fresh process and prints milliseconds: what a
// command-line run pays, first touches of fresh memory included, which the
// repeated loads of the benchmarks above no longer pay.
#include "CXmlDataHandler.h"
#include "ConflictCopies.h"
#include "DataDocument.h"
#include "PrefaultedMemory.h"
#include "Salvage.h"
#include "StoreModules.h"
#include "TimeText.h"
#include "XmlCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const QString kDataFile = QStringLiteral("ClockmarkData.xml");

QString SourceFile()
{
    if (const char* path = std::getenv("CLOCKMARK_BENCH_DATA"))
        return QString::fromLocal8Bit(path);
    return QStringLiteral(CLOCKMARK_BENCH_DATA);
}

// A data folder holding a fresh copy of the twenty-year file.
class DataFolder
{
public:
    DataFolder()
    {
        if (!m_dir.isValid() || !QFile::copy(SourceFile(), m_dir.filePath(kDataFile))) {
            std::fprintf(stderr, "store_bench: cannot copy %s\n", qPrintable(SourceFile()));
            std::exit(2);
        }
    }
    QString Path() const { return m_dir.path(); }
    qint64 FileSize() const { return QFileInfo(m_dir.filePath(kDataFile)).size(); }

private:
    QTemporaryDir m_dir;
};

void BM_LoadFile(benchmark::State& state)
{
    DataFolder folder;
    for (auto _ : state) {
        CXmlDataHandler store(folder.Path());
        benchmark::DoNotOptimize(&store);
    }
    state.SetBytesProcessed(state.iterations() * folder.FileSize());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

// Salvaging the twenty-year file cut in the middle of its last day: reading
// the file and every complete day of it with the recovering parser.
void BM_SalvageDamaged(benchmark::State& state)
{
    DataFolder folder;
    QFile file(QDir(folder.Path()).filePath(kDataFile));
    if (!file.open(QIODevice::ReadWrite) || !file.resize(file.size() - 30)) {
        state.SkipWithError("cannot cut the data file");
        return;
    }
    file.close();
    // The salvage module is built beside the executable; loading it is not
    // what is measured.
    SetStoreModuleFolder(QStringLiteral(CLOCKMARK_MODULE_DIR));
    SalvageBytes({});
    std::size_t days = 0;
    for (auto _ : state) {
        const SalvageResult salvaged = SalvageDataFile(file.fileName());
        days = salvaged.Recovered();
        benchmark::DoNotOptimize(&salvaged);
    }
    state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_SalvageDamaged)->Unit(benchmark::kMillisecond);

// The key of the first or the last day stored in the benchmark's file.
std::string DayKeyInFile(bool last)
{
    QFile file(SourceFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const QByteArray marker = "<Date value=";
    const qsizetype at = last ? text.lastIndexOf(marker) : text.indexOf(marker);
    if (at < 0)
        return {};
    // Skip the marker and the opening quote.
    return text.mid(at + marker.size() + 1, 10).toStdString();
}

// Reads one day the way the ledger does; days are found by a linear walk,
// so the last day and a day that is not stored are the slowest.
void BM_FindDay(benchmark::State& state, const char* which)
{
    const std::string dayKey = std::string_view(which) == "not_stored"
                                   ? std::string("2099-01-01")
                                   : DayKeyInFile(std::string_view(which) == "last_day");
    DataFolder folder;
    CXmlDataHandler store(folder.Path());
    Moment moment = 0;
    if (!store.GetFirstTime(dayKey, moment) && std::string_view(which) != "not_stored")
        state.SkipWithError("day not found");
    // The store remembers the day it looked up last; a look-up of the file's
    // first day (found at once) in between makes every round a real search.
    const std::string firstKey = DayKeyInFile(false);
    for (auto _ : state) {
        int count = 0;
        if (dayKey != firstKey)
            store.GetFirstTime(firstKey, moment);
        if (store.GetFirstTime(dayKey, moment)) {
            ++count;
            while (store.GetNextTime(moment))
                ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK_CAPTURE(BM_FindDay, first_day, "first_day")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindDay, last_day, "last_day")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindDay, not_stored, "not_stored")->Unit(benchmark::kMicrosecond);

// What a punch costs the store: the day rewritten in memory and the whole
// file written to disk, flushed and renamed into place.
void BM_StoreDayAndSave(benchmark::State& state)
{
    DataFolder folder;
    CXmlDataHandler store(folder.Path());
    const Moment first = MakeMoment(2024, 6, 3, 8, 0, 0);
    const Moment day[] = {first, first + 4 * 3600, first + 5 * 3600, first + 9 * 3600};
    std::size_t count = 0;
    for (auto _ : state) {
        // The day grows by one punch per save, as it does through a day.
        count = count % 4 + 1;
        const bool saved = store.StoreDay("2024-06-03", std::span(day, count)) &&
                           static_cast<bool>(store.SaveFile());
        if (!saved)
            state.SkipWithError("SaveFile failed");
    }
    state.SetBytesProcessed(state.iterations() * folder.FileSize());
    state.counters["file_bytes"] = static_cast<double>(folder.FileSize());
}
BENCHMARK(BM_StoreDayAndSave)->Unit(benchmark::kMillisecond);

// The window's once-a-second look when nothing changed: a stat of the data
// file and one of its folder (conflict copies are looked for only when the
// folder changed).
void BM_WatchTick(benchmark::State& state)
{
    DataFolder folder;
    CXmlDataHandler store(folder.Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReloadIfChanged());
}
BENCHMARK(BM_WatchTick)->Unit(benchmark::kMicrosecond);

// One look for conflict copies in a data folder without any: the listing
// that every load and every save makes.
void BM_LookForCopies(benchmark::State& state)
{
    DataFolder folder;
    ConflictCopies copies(QDir(folder.Path()).filePath(kDataFile));
    for (auto _ : state) {
        copies.Scan();
        benchmark::DoNotOptimize(copies.HasCopies());
    }
}
BENCHMARK(BM_LookForCopies)->Unit(benchmark::kMicrosecond);

// The floor for the save above: the same number of bytes written to a
// temporary file, flushed, renamed over the target and the folder flushed.
void BM_WriteFsyncRenameFloor(benchmark::State& state)
{
    DataFolder folder;
    const QByteArray bytes(static_cast<qsizetype>(folder.FileSize()), 'x');
    const QByteArray target = QFile::encodeName(folder.Path() + QStringLiteral("/floor.xml"));
    const QByteArray temporary = target + ".tmp";
    const QByteArray folderPath = QFile::encodeName(folder.Path());
    for (auto _ : state) {
        const int fd =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written =
            fd >= 0 &&
            ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
        const bool done = written && ::fsync(fd) == 0 && ::close(fd) == 0 &&
                          ::rename(temporary.constData(), target.constData()) == 0;
        const int dir = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (!done || dir < 0 || ::fsync(dir) != 0)
            state.SkipWithError("write+fsync+rename failed");
        if (dir >= 0)
            ::close(dir);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteFsyncRenameFloor)->Unit(benchmark::kMillisecond);

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The heap the loaded document holds while the handler lives, and how much
// the process's resident size grows with it.
void BM_LoadedDocumentMemory(benchmark::State& state)
{
    DataFolder folder;
    std::size_t heap = 0;
    std::size_t resident = 0;
    std::size_t tree = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t heapBefore = HeapInUse();
        const std::size_t residentBefore = ResidentBytes();
        auto store = std::make_unique<CXmlDataHandler>(folder.Path());
        heap = std::max(heap, HeapInUse() - heapBefore);
        // Only the first load takes pages from the system; later ones reuse them.
        resident = std::max(resident, ResidentBytes() - residentBefore);
        // The tree and the file's bytes live in pugixml's mapped chunks.
        tree = std::max(tree, PrefaultedMemory::MappedBytes());
        benchmark::DoNotOptimize(store.get());
    }
    state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
    state.counters["rss_growth_MB"] = static_cast<double>(resident) / 1e6;
    state.counters["document_MB"] = static_cast<double>(tree + heap) / 1e6;
    state.counters["file_MB"] = static_cast<double>(folder.FileSize()) / 1e6;
}
BENCHMARK(BM_LoadedDocumentMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

QByteArray ReadWhole(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One load in this process, in milliseconds; -1 when it failed.
double FirstLoad(const char* mode, const char* path)
{
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    if (std::strcmp(mode, "--first-load") == 0) {
        const QFileInfo file(QString::fromLocal8Bit(path));
        const Clock::time_point start = Clock::now();
        const CXmlDataHandler store(file.absolutePath());
        const double ms = since(start);
        return store.LastLoad() && !store.IsDataFileUnreadable() ? ms : -1;
    }
    const QByteArray bytes = ReadWhole(path);
    if (bytes.isEmpty())
        return -1;
    if (std::strcmp(mode, "--first-check") == 0) {
        const Clock::time_point start = Clock::now();
        const bool wellFormed = static_cast<bool>(CheckXml(bytes.toStdString()));
        return wellFormed ? since(start) : -1;
    }
    // The tree alone, as pugixml builds it from a buffer it takes over.
    ParseBuffer buffer =
        ParseBuffer::Copy(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const Clock::time_point start = Clock::now();
    pugi::xml_document document;
    const std::size_t size = buffer.Size();
    const bool parsed = document.load_buffer_inplace_own(
        buffer.Release(), size,
        pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi,
        pugi::encoding_utf8);
    return parsed ? since(start) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strncmp(argv[1], "--first-", 8) == 0) {
        const double ms = FirstLoad(argv[1], argv[2]);
        if (ms < 0)
            return 1;
        std::printf("%.3f\n", ms);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
