// Swapping a 24-megapixel frame of the editor's working format (alpha, red,
// green, blue: 96 MB) out of the frame storage through its swap thread, until
// the file is complete, beside a plain write() of the same bytes to a file in
// the same folder, in the same run. A swap file is not flushed to disk (a
// session write flushes the files it names); a plain write followed by
// fsync() shows what such a flush would cost.
//
// Rounds are interleaved; the program reports minimum and median and, at the
// end, each contender's ratio to the plain write. The swap runs on another
// thread, so the wall-clock ratios are the ones to read.
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "ConfBridge/FrameInfo.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr int ROUNDS = 9;

const boost::intrusive_ptr<Proc::IDataVideo>& Frame()
{
    static const boost::intrusive_ptr<Proc::IDataVideo> frame = [] {
        auto argb = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(WIDTH, HEIGHT));
        auto plane = argb->GetWritablePlane(0);
        for (uint32_t y = 0; y < HEIGHT; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < WIDTH * 4; ++x)
                row[x] = static_cast<uint8_t>((x * 7 + y * 13) ^ (x >> 5));
        }
        return argb;
    }();
    return frame;
}

/// The benchmark's own folder, beside the system's temporary files.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "frame-swap-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

void SwapOut(benchmark::State& state)
{
    // Names stay unique across rounds: the storage takes a file it finds under
    // a frame's name for that frame, written.
    static int names = 0;
    for (auto _ : state) {
        auto storage = std::make_unique<PhotoCore::FrameStorage>(nullptr, ioPath(Folder().string()),
                                                                 [] { return "swapped-" + std::to_string(names++); });
        storage->AddFrame(Frame());
        const auto start = std::chrono::steady_clock::now();
        storage->SwapOutAllExcept({});
        // Returns once the swap thread has written the file.
        storage.reset();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (const auto& file : fs::directory_iterator(Folder()))
            fs::remove(file.path());
    }
}

void PlainWrite(benchmark::State& state, bool flush)
{
    const auto plane = Frame()->GetReadOnlyPlane(0);
    const size_t size = static_cast<size_t>(plane.GetPitch()) * plane.GetHeight();
    const fs::path path = Folder() / "plain";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const ssize_t written = ::write(fd, plane.GetData(), size);
        if (flush)
            ::fsync(fd);
        ::close(fd);
        const auto end = std::chrono::steady_clock::now();
        if (written != static_cast<ssize_t>(size))
            state.SkipWithError("short write");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        fs::remove(path);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds("Swap/FrameStorageSwapOut", SwapOut, ROUNDS)->UseManualTime();
    Bench::RegisterRounds(
        "Swap/PlainWrite", [](benchmark::State& s) { PlainWrite(s, false); }, ROUNDS)
        ->UseManualTime();
    Bench::RegisterRounds(
        "Swap/PlainWriteAndFsync", [](benchmark::State& s) { PlainWrite(s, true); }, ROUNDS)
        ->UseManualTime();

    Bench::InitializeInTurns(argc, argv);
    Frame();
    Bench::RunWithRatios("PlainWrite", "write() of the same bytes to a file in the same folder");
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}
