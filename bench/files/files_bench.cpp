// Lookups of data files as the programs name them, on a folder the size of one year of station registers, and
// record reads through the file reader.
#include "platform/files/binary.h"
#include "platform/files/path.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::files;

// 2000 upper-case names in one folder whose time lies well in the past, as on a disc.
class DiscFolder {
  public:
    // Builds the folder under a fresh root in /tmp: 47000.DAT to 48999.DAT, one byte each. So
    // 47401 is found and 99999 is not.
    DiscFolder() {
        std::string pattern = "/tmp/files-bench-XXXXXX";
        // mkdtemp writes the final name over the X's in pattern, so root_ may be taken from it
        // only after this call.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        folder_ = root_ / "SURFACE/GENBO/1995";
        fs::create_directories(folder_);
        for (int i = 0; i < 2000; ++i)
            std::ofstream(folder_ / (std::to_string(47000 + i) + ".DAT")) << "x";
        // Only the modification time is set; UTIME_OMIT leaves the access time as it is. This must
        // follow the creation of the files, since each new entry sets the folder's modification
        // time to the present.
        const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, folder_.c_str(), times, 0);
    }
    ~DiscFolder() {
        // With an error code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Below the root each folder name is in lower case and the separators are backslashes, so the
    // result matches the disc only after both are translated.
    std::string windows(std::string_view name) const {
        return root_.string() + "\\surface\\genbo\\1995\\" + std::string(name);
    }
    std::string exact(std::string_view name) const { return (folder_ / name).string(); }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
    fs::path folder_;
};

DiscFolder& disc() {
    static DiscFolder folder;
    return folder;
}

void BM_ResolveExactName(benchmark::State& state) {
    const std::string path = disc().exact("47401.DAT");
    for (auto _ : state)
        benchmark::DoNotOptimize(resolve(path));
}
BENCHMARK(BM_ResolveExactName);

void BM_ResolveOtherCase(benchmark::State& state) {
    // Folders and extension differ in case from the names on disc, unlike the path of the exact
    // benchmark.
    const std::string path = disc().windows("47401.dat");
    for (auto _ : state)
        benchmark::DoNotOptimize(resolve(path));
}
BENCHMARK(BM_ResolveOtherCase);

void BM_ResolveMissingName(benchmark::State& state) {
    const std::string path = disc().windows("99999.dat");
    for (auto _ : state)
        benchmark::DoNotOptimize(resolve(path));
}
BENCHMARK(BM_ResolveMissingName);

void BM_ReadRecords(benchmark::State& state) {
    // The file lies in the root, so the folder of 2000 names keeps its contents and its time.
    const fs::path file = disc().root() / "records.dat";
    {
        BinaryWriter writer(ByteOrder::big);
        // Only the last record is written, after a seek to it; the file has to reach 1000 × 3072
        // bytes for the loop below.
        writer.seek_record(1000, 3072);
        writer.put_field("", 3072, '\0');
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the reader opens it.
        std::ofstream(file, std::ios::binary) << writer.bytes();
    }
    for (auto _ : state) {
        auto reader = BinaryReader::open(file.string(), ByteOrder::big);
        std::int64_t sum = 0;
        for (std::uint64_t record = 1; record <= 1000; ++record) {
            // Records count from 1, and 1536 words of two bytes use up the 3072 bytes of one.
            auto day = reader->record(record, 3072);
            for (int word = 0; word < 1536; ++word)
                sum += day.i16();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1000 * 3072);
}
BENCHMARK(BM_ReadRecords);

} // namespace
