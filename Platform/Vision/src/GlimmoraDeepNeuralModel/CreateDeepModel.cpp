#include "GlimmoraDeepNeuralModel/CreateDeepModel.h"

#include "OpenCvDeepModel.h"

#include "XylFilesystem/ioPath.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Orvane::Proc::Neural {

namespace {

// No model of the system comes near this; a larger file is not read into memory.
constexpr uintmax_t kMaxModelFileSize = uintmax_t(1) << 30;

// Read to the end rather than by the reported size, so that anything that
// streams a model (a pipe) works too; a file that would exceed the bound is
// refused before it fills the memory.
std::vector<uint8_t> ReadModelFile(const ioPath& path)
{
    std::ifstream stream(path.native(), std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read model file \"" + path.utf8string() + "\"");
    std::vector<uint8_t> bytes;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path.native(), error);
    if (!error && size <= kMaxModelFileSize)
        bytes.reserve(static_cast<size_t>(size));
    constexpr size_t kChunk = size_t(1) << 20;
    while (stream) {
        const size_t used = bytes.size();
        if (used > kMaxModelFileSize)
            throw std::runtime_error("Model file \"" + path.utf8string() + "\" is too large");
        bytes.resize(used + kChunk);
        stream.read(reinterpret_cast<char*>(bytes.data() + used), static_cast<std::streamsize>(kChunk));
        bytes.resize(used + static_cast<size_t>(stream.gcount()));
    }
    if (stream.bad() || bytes.size() > kMaxModelFileSize)
        throw std::runtime_error("Cannot read model file \"" + path.utf8string() + "\"");
    return bytes;
}

} // namespace

std::unique_ptr<IDeepNeuralModel> CreateDeepModel(const ioPath& path, DeepModelImpl impl)
{
    std::vector<uint8_t> bytes = ReadModelFile(path);
    DeepModelFile file = DeepModelFile::Parse(bytes.data(), bytes.size());
    bytes.clear();
    bytes.shrink_to_fit();
    return std::make_unique<OpenCvDeepModel>(std::move(file), impl);
}

} // namespace Orvane::Proc::Neural
