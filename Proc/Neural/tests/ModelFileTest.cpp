#include "Proc/Neural/ModelFile.h"
#include "Proc/Neural/NeuralException.h"

#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc::Neural;

namespace {

const std::vector<std::string> kBaseNames = {
    "",
    "AutoTagger",
    "Colorization_101",
    "DeepAdjuster256",
    "DeepAligner",
    "DeepDeblurer",
    "DeepDenoiser",
    "DeepEnhancerForce",
    "DeepEnhancerJedi",
    "DeepEnhancerSyth",
    "DeepHazeDetector256",
    "DeepHorizonDetector",
    "ImageQualityAssessment",
    "DeepLumaUpscaler",
    "DeepRestorer",
    "DeepRestorerEntire",
    "DeepSuperResolutor",
    "DeepSegmentor320",
    "FaceDetectionDLib",
    "FaceDetectionONet",
    "FaceDetectionPNet",
    "FaceDetectionRNet",
    "FaceRecognitionDLib",
    "PointSegmentation512_11",
    "ImageEnhancement",
    "AutoRetoucher",
};

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

std::string OutOfRangeText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no std::out_of_range";
}

} // namespace

TEST(ModelFileTest, EveryIdHasItsBaseName)
{
    for (size_t id = 0; id < kBaseNames.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(kBaseNames[id], ModelFile::GetBaseName(static_cast<ModelFileId>(id)));
    }
}

TEST(ModelFileTest, IdsOutsideTheTableFailBeforeAnyFileAccess)
{
    for (int32_t id : {26, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ("invalid map<K, T> key",
                  OutOfRangeText([&] { ModelFile::GetBaseName(static_cast<ModelFileId>(id)); }));
        EXPECT_EQ("invalid map<K, T> key", OutOfRangeText([&] {
                      ModelFile::GetFullExistingPath(ioPath("/no/such/folder"), static_cast<ModelFileId>(id));
                  }));
    }
}

TEST(ModelFileTest, FullPathIsTheFolderJoinedWithTheFileNameWhenItExists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Touch(folder.filePath("DeepAdjuster256.dat"));
    const ioPath dir(folder.path().toStdString());
    EXPECT_EQ(dir / ioPath("DeepAdjuster256.dat"), ModelFile::GetFullExistingPath(dir, ModelFileId::DeepAdjuster256));
}

TEST(ModelFileTest, PlaceholderIdLooksForTheBareExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ioPath dir(folder.path().toStdString());
    EXPECT_THROW(ModelFile::GetFullExistingPath(dir, ModelFileId::None), NeuralException);
    Touch(folder.filePath(".dat"));
    EXPECT_EQ(dir / ioPath(".dat"), ModelFile::GetFullExistingPath(dir, ModelFileId::None));
}

TEST(ModelFileTest, MissingFileIsModelFileNotFoundWithTheCallStack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    try {
        ModelFile::GetFullExistingPath(ioPath(folder.path().toStdString()), ModelFileId::DeepAligner);
        FAIL() << "no exception";
    } catch (const NeuralException& e) {
        const NeuralError* code = boost::get_error_info<TagNeuralErrorCode>(e);
        ASSERT_NE(nullptr, code);
        EXPECT_EQ(NeuralError::ModelFileNotFound, *code);
        EXPECT_NE(nullptr, boost::get_error_info<TagCallStack>(e));
        EXPECT_STREQ("Unknown exception", e.what());
        const std::string* description = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(nullptr, description);
        EXPECT_EQ("Model not installed: DeepAligner", *description);
    }
}

TEST(ModelFileTest, LookupsAgreeAcrossThreads)
{
    std::vector<std::future<std::vector<std::string>>> runs;
    for (int t = 0; t < 8; ++t) {
        runs.push_back(std::async(std::launch::async, [] {
            std::vector<std::string> names;
            for (size_t id = 0; id < kBaseNames.size(); ++id)
                names.push_back(ModelFile::GetBaseName(static_cast<ModelFileId>(id)));
            return names;
        }));
    }
    for (auto& run : runs)
        EXPECT_EQ(kBaseNames, run.get());
}

TEST(NeuralExceptionTest, CarriesItsRecordsAndCatchesThroughEveryBase)
{
    const auto raise = [] {
        BOOST_THROW_EXCEPTION(NeuralException(NeuralError::ModelLoadFailed) << TagDescription("disk on fire"));
    };
    EXPECT_THROW(raise(), NeuralException);
    EXPECT_THROW(raise(), boost::exception);
    EXPECT_THROW(raise(), std::exception);
    EXPECT_THROW(raise(), Exception);
    try {
        raise();
    } catch (const boost::exception& e) {
        EXPECT_EQ(NeuralError::ModelLoadFailed, *boost::get_error_info<TagNeuralErrorCode>(e));
        EXPECT_EQ("disk on fire", *boost::get_error_info<TagDescription>(e));
    }
    const NeuralException plain;
    EXPECT_EQ(nullptr, boost::get_error_info<TagNeuralErrorCode>(plain));
    EXPECT_STREQ("Unknown exception", plain.what());

    NeuralException copy(NeuralError::ModelFileNotFound);
    NeuralException moved(std::move(copy));
    EXPECT_EQ(NeuralError::ModelFileNotFound, *boost::get_error_info<TagNeuralErrorCode>(moved));
}
