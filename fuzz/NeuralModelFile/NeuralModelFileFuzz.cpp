// Outside bytes as a ".dat" model file (both versions, with extra networks).
// Anything that is not a model file must end in std::runtime_error; a file
// that was read must write out and read back to the same model.
#include "GlimmoraDeepNeuralModel/DeepModelFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace Orvane::Proc::Neural;

namespace {

template <class Model>
bool SameNetwork(const Model& a, const Model& b)
{
    if (a.inputs.size() != b.inputs.size() || a.outputs.size() != b.outputs.size() || a.network != b.network)
        return false;
    for (size_t i = 0; i < a.inputs.size(); ++i) {
        const DeepModelFile::Input& x = a.inputs[i];
        const DeepModelFile::Input& y = b.inputs[i];
        if (x.name != y.name || x.channels != y.channels || x.channelOrder != y.channelOrder || x.scale != y.scale
            || x.mean != y.mean)
            return false;
    }
    for (size_t i = 0; i < a.outputs.size(); ++i) {
        const DeepModelFile::Output& x = a.outputs[i];
        const DeepModelFile::Output& y = b.outputs[i];
        if (x.name != y.name || x.source != y.source || x.scale != y.scale || x.mean != y.mean)
            return false;
    }
    return true;
}

bool Same(const DeepModelFile& a, const DeepModelFile& b)
{
    if (!SameNetwork(a, b) || a.extras.size() != b.extras.size())
        return false;
    for (size_t i = 0; i < a.extras.size(); ++i) {
        if (a.extras[i].name != b.extras[i].name || !SameNetwork(a.extras[i], b.extras[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DeepModelFile file;
    try {
        file = DeepModelFile::Parse(data, size);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::vector<uint8_t> bytes = file.Serialize();
    const DeepModelFile again = DeepModelFile::Parse(bytes.data(), bytes.size());
    if (!Same(file, again)) {
        std::fprintf(stderr, "A model file changed on its way through Serialize\n");
        std::abort();
    }
    return 0;
}
