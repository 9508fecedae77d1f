#include "ModelCoreFactories.h"

#include "Proc/Neural/DeepNeuralFactory.h"
#include "Proc/Neural/NeuralException.h"

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"
#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;

namespace {

class DeepNeuralFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    ioPath Folder() const { return ioPath(m_folder.path().toStdString()); }

    // Copies a model of the task models into the test's folder.
    void Install(const char* baseName)
    {
        const QString target = m_folder.filePath(QString(baseName) + ".dat");
        QFile::remove(target);
        ASSERT_TRUE(
            QFile::copy(QString::fromStdString(Testing::ModelsFolder("tasks")) + "/" + baseName + ".dat", target));
    }

    void WriteGarbage(const char* baseName)
    {
        QFile file(m_folder.filePath(QString(baseName) + ".dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no model file at all");
    }

    QTemporaryDir m_folder;
};

NeuralError CodeOf(const std::function<void()>& action, std::string* description = nullptr)
{
    try {
        action();
    } catch (const NeuralException& e) {
        if (description != nullptr && boost::get_error_info<TagDescription>(e) != nullptr)
            *description = *boost::get_error_info<TagDescription>(e);
        if (const NeuralError* code = boost::get_error_info<TagNeuralErrorCode>(e))
            return *code;
        return static_cast<NeuralError>(0);
    }
    return static_cast<NeuralError>(-1);
}

} // namespace

TEST_F(DeepNeuralFactoryTest, LoadsEachModelOnceAndSharesIt)
{
    Install("DeepAdjuster256");
    const DeepNeuralFactory factory(Folder());
    const auto first = factory.Create(ModelFileId::DeepAdjuster256);
    ASSERT_TRUE(first);
    // Without its file the id still answers from the cache: it was read once.
    ASSERT_TRUE(QFile::remove(m_folder.filePath("DeepAdjuster256.dat")));
    const auto second = factory.Create(ModelFileId::DeepAdjuster256);
    EXPECT_EQ(first.get(), second.get());
    // An id never loaded needs its file.
    EXPECT_EQ(NeuralError::ModelFileNotFound, CodeOf([&] { factory.Create(ModelFileId::DeepAligner); }));
}

TEST_F(DeepNeuralFactoryTest, UnreadableModelIsLoadFailedWithTheRuntimesMessageAndIsTriedAgain)
{
    WriteGarbage("DeepAdjuster256");
    const DeepNeuralFactory factory(Folder());
    std::string description;
    EXPECT_EQ(NeuralError::ModelLoadFailed,
              CodeOf([&] { factory.Create(ModelFileId::DeepAdjuster256); }, &description));
    EXPECT_NE(std::string::npos, description.find("Not a valid model file")) << description;

    Install("DeepAdjuster256");
    EXPECT_TRUE(factory.Create(ModelFileId::DeepAdjuster256));
}

TEST_F(DeepNeuralFactoryTest, IdOutsideTheTableIsOutOfRangeAndLeavesTheCacheAlone)
{
    Install("DeepAligner");
    const DeepNeuralFactory factory(Folder());
    const auto aligner = factory.Create(ModelFileId::DeepAligner);
    EXPECT_THROW(factory.Create(static_cast<ModelFileId>(26)), std::out_of_range);
    EXPECT_THROW(factory.Create(static_cast<ModelFileId>(-1)), std::out_of_range);
    EXPECT_EQ(aligner.get(), factory.Create(ModelFileId::DeepAligner).get());
}

TEST_F(DeepNeuralFactoryTest, MissingFolderIsNoticedOnlyWhenAModelIsAsked)
{
    const DeepNeuralFactory factory(ioPath("/no/such/models/folder"));
    EXPECT_EQ(NeuralError::ModelFileNotFound, CodeOf([&] { factory.Create(ModelFileId::AutoTagger); }));
}

TEST_F(DeepNeuralFactoryTest, ThreadsAskingForSeveralIdsGetOneModelPerId)
{
    const std::vector<const char*> names = {"DeepAdjuster256", "DeepAligner", "DeepHazeDetector256",
                                            "DeepHorizonDetector"};
    const std::vector<ModelFileId> ids = {ModelFileId::DeepAdjuster256, ModelFileId::DeepAligner,
                                          ModelFileId::DeepHazeDetector256, ModelFileId::DeepHorizonDetector};
    for (const char* name : names)
        Install(name);
    const DeepNeuralFactory factory(Folder());
    std::vector<std::future<std::vector<const IDeepNeuralModel*>>> runs;
    for (int t = 0; t < 8; ++t) {
        runs.push_back(std::async(std::launch::async, [&, t] {
            std::vector<const IDeepNeuralModel*> models(ids.size());
            for (size_t i = 0; i < ids.size(); ++i) {
                const size_t pick = (i + size_t(t)) % ids.size();
                models[pick] = factory.Create(ids[pick]).get();
            }
            return models;
        }));
    }
    const std::vector<const IDeepNeuralModel*> expected = runs.front().get();
    EXPECT_EQ(ids.size(), std::set<const IDeepNeuralModel*>(expected.begin(), expected.end()).size());
    for (size_t t = 1; t < runs.size(); ++t)
        EXPECT_EQ(expected, runs[t].get());
}

TEST_F(DeepNeuralFactoryTest, ModelOutlivesTheFactoryWhileHeld)
{
    Install("DeepAligner");
    std::shared_ptr<const IDeepNeuralModel> held;
    {
        const DeepNeuralFactory factory(Folder());
        held = factory.Create(ModelFileId::DeepAligner);
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(1, held.use_count());

    // And it still runs.
    IDeepNeuralModel::Bindings bindings;
    const ModelPreset& preset = GetPreset(ModelPreset::Geometry);
    PresetProcessor processor(&preset, bindings);
    const std::vector<uint8_t> pixels(4 * 4 * 3, 128);
    processor.AllocateInputs(
        [&](size_t, PresetProcessor::IBindingDataInput& input) { input.SetImage(pixels.data(), 12, 4, 4); });
    processor.AllocateOutputs();
    held->Run(bindings);
    processor.ProcessOutputs([](size_t, const PresetProcessor::IBindingDataOutput& output) {
        ASSERT_EQ(1u, output.GetSpan().count);
        EXPECT_EQ(1.0f, output.GetSpan()[0]);
    });
}

TEST_F(DeepNeuralFactoryTest, ALoadingModelHoldsUpNoOtherId)
{
    Install("DeepAdjuster256");
    Install("DeepHazeDetector256");
    // The aligner's file is a pipe: its load waits until the test writes it.
    const std::string pipe = m_folder.filePath("DeepAligner.dat").toStdString();
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const DeepNeuralFactory factory(Folder());
    const auto adjuster = factory.Create(ModelFileId::DeepAdjuster256);

    std::future<std::shared_ptr<const IDeepNeuralModel>> aligner =
        std::async(std::launch::async, [&] { return factory.Create(ModelFileId::DeepAligner); });
    ASSERT_EQ(std::future_status::timeout, aligner.wait_for(std::chrono::milliseconds(100)));

    // While the aligner loads, a cached id answers and another id loads.
    EXPECT_EQ(adjuster.get(), factory.Create(ModelFileId::DeepAdjuster256).get());
    EXPECT_TRUE(factory.Create(ModelFileId::DeepHazeDetector256));
    ASSERT_EQ(std::future_status::timeout, aligner.wait_for(std::chrono::milliseconds(0)));

    std::ifstream source(Testing::ModelsFolder("tasks") + "/DeepAligner.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    {
        std::ofstream writer(pipe, std::ios::binary);
        writer << bytes;
    }
    const auto loaded = aligner.get();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.get(), factory.Create(ModelFileId::DeepAligner).get());
}
