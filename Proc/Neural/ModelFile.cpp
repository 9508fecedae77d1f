#include "Proc/Neural/ModelFile.h"

#include "Proc/Neural/NeuralException.h"

#include "XylFilesystem/ioPath.h"

#include <boost/throw_exception.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>

namespace Orvane::Proc::Neural {

namespace {

struct ModelRecord
{
    std::string baseName;
    ImplName impl;
};

struct TableRow
{
    int32_t id;
    const char* baseName;
    int32_t impl;
};

// The ids are stored in settings and download lists: never renumber.
constexpr TableRow kRows[] = {
    {0, "", 0},
    {1, "AutoTagger", 0},
    {2, "Colorization_101", 1},
    {3, "DeepAdjuster256", 0},
    {4, "DeepAligner", 0},
    {5, "DeepDeblurer", 0},
    {6, "DeepDenoiser", 0},
    {7, "DeepEnhancerForce", 0},
    {8, "DeepEnhancerJedi", 0},
    {9, "DeepEnhancerSyth", 0},
    {10, "DeepHazeDetector256", 0},
    {11, "DeepHorizonDetector", 0},
    {12, "ImageQualityAssessment", 0},
    {13, "DeepLumaUpscaler", 0},
    {14, "DeepRestorer", 0},
    {15, "DeepRestorerEntire", 0},
    {16, "DeepSuperResolutor", 0},
    {17, "DeepSegmentor320", 1},
    {18, "FaceDetectionDLib", 0},
    {19, "FaceDetectionONet", 0},
    {20, "FaceDetectionPNet", 0},
    {21, "FaceDetectionRNet", 0},
    {22, "FaceRecognitionDLib", 0},
    {23, "PointSegmentation512_11", 1},
    {24, "ImageEnhancement", 1},
    {25, "AutoRetoucher", 1},
};

std::map<ModelFileId, ModelRecord> BuildTable()
{
    std::map<ModelFileId, ModelRecord> table;
    for (const TableRow& row : kRows)
        table.emplace(static_cast<ModelFileId>(row.id), ModelRecord{row.baseName, static_cast<ImplName>(row.impl)});
    return table;
}

// Filled while the library loads, before any caller can reach it.
const std::map<ModelFileId, ModelRecord> kTable = BuildTable();

const ModelRecord& Lookup(ModelFileId id)
{
    const auto found = kTable.find(id);
    if (found == kTable.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

} // namespace

std::string ModelFile::GetBaseName(ModelFileId id)
{
    return Lookup(id).baseName;
}

ImplName ModelFile::GetImplName(ModelFileId id)
{
    return Lookup(id).impl;
}

ioPath ModelFile::GetFullExistingPath(const ioPath& folder, ModelFileId id)
{
    const ioPath path = folder / ioPath(GetBaseName(id) + ".dat");
    std::error_code ignored;
    if (std::filesystem::exists(path.native(), ignored))
        return path;
    // The error box shows the description: it names the model the user lacks.
    BOOST_THROW_EXCEPTION(NeuralException(NeuralError::ModelFileNotFound)
                          << TagDescription("Model not installed: " + GetBaseName(id)) << TagCallStack(GetCallStack()));
}

} // namespace Orvane::Proc::Neural
