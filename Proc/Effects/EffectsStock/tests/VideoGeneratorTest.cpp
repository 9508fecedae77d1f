#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <typeinfo>

using namespace Orvane;
using Proc::SettingsEffectVideoGenerator;
using Testing::LogCapture;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

std::string DescriptionOf(const boost::exception& error)
{
    const std::string* description = boost::get_error_info<TagDescription>(error);
    return description ? *description : std::string();
}

class VideoGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_generator = m_factories.GetEffectFactory()->CreateOneInputEffect(SettingsEffectVideoGenerator::CLASS_ID,
                                                                           Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(m_generator);
        ASSERT_TRUE(m_folder.isValid());
    }

    boost::intrusive_ptr<Proc::IDataVideo> Generate(const SettingsEffectVideoGenerator& settings)
    {
        m_generator->SetSettings(settings);
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        m_generator->Process(frame);
        return frame;
    }

    /// The description of the effect exception that generating throws.
    std::string FailureOf(const SettingsEffectVideoGenerator& settings)
    {
        try {
            Generate(settings);
        } catch (const Proc::EffectException& error) {
            return DescriptionOf(error);
        }
        return "(no exception)";
    }

    std::string Folder() const { return m_folder.path().toStdString(); }

    ModuleCoreFactories m_factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_generator;
    QTemporaryDir m_folder;
};

TEST_F(VideoGeneratorTest, PaperIsATextureOf210By150HandedOutOnce)
{
    const SettingsEffectVideoGenerator paper(SettingsEffectVideoGenerator::Texture, "Paper");
    const boost::intrusive_ptr<Proc::IDataVideo> first = Generate(paper);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetFrameInfo().width, 210u);
    EXPECT_EQ(first->GetFrameInfo().height, 150u);
    EXPECT_EQ(first->GetTime(), 0);
    EXPECT_EQ(first->GetDuration(), 40000);

    // The same frame object, also after giving equal parameters again.
    EXPECT_EQ(Generate(paper), first);
    boost::intrusive_ptr<Proc::IDataVideo> other = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 4, 4, 0);
    m_generator->Process(other);
    EXPECT_EQ(other, first);
}

TEST_F(VideoGeneratorTest, BokehShapesComeFromTheSecondFolder)
{
    const boost::intrusive_ptr<Proc::IDataVideo> circle =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::BokehTemplate, "circle"));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetFrameInfo().width, 256u);
    EXPECT_EQ(circle->GetFrameInfo().height, 256u);
    const boost::intrusive_ptr<Proc::IDataVideo> heart =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::BokehTemplate, "heart"));
    ASSERT_TRUE(heart);
    EXPECT_NE(heart, circle);
}

TEST_F(VideoGeneratorTest, NamesAreCaseSensitive)
{
    EXPECT_EQ(FailureOf(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "paper")),
              "Cannot open \":/texture/paper\"");
}

TEST_F(VideoGeneratorTest, APrefixWithoutFolderIsRefused)
{
    EXPECT_EQ(FailureOf(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::NoPrefix, "Paper")),
              "Cannot find prefix");
    EXPECT_EQ(FailureOf(SettingsEffectVideoGenerator(static_cast<SettingsEffectVideoGenerator::Prefix>(3), "Paper")),
              "Cannot find prefix");
}

TEST_F(VideoGeneratorTest, NamesThatArePathsAreRefused)
{
    for (const std::string name : {"../texture/Paper", "sub/Paper", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        const std::string failure =
            FailureOf(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, name, Folder()));
        EXPECT_EQ(failure, "Stock name is not a plain name: \"" + name + "\"");
    }
}

TEST_F(VideoGeneratorTest, AFileInTheFolderComesFirst)
{
    QImage image(10, 7, QImage::Format_RGB888);
    image.fill(QColor(200, 100, 50));
    ASSERT_TRUE(image.save(QDir(m_folder.path()).filePath("Paper.png"), "PNG"));

    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper", Folder()));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 10u);
    EXPECT_EQ(frame->GetFrameInfo().height, 7u);
}

TEST_F(VideoGeneratorTest, AMissingFileFallsBackToTheResource)
{
    LogCapture errors(google::GLOG_ERROR);
    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper", Folder()));

    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 210u);
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"Local file " + Folder() + "/Paper.png"
                                                       + " doesn't exist, trying to use resource path instead."});
}

TEST_F(VideoGeneratorTest, AFileThatCannotBeReadIsNamedInTheFailure)
{
    QFile broken(QDir(m_folder.path()).filePath("Paper.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    EXPECT_EQ(FailureOf(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper", Folder())),
              "Cannot open \"" + Folder() + "/Paper.png\"");
}

TEST_F(VideoGeneratorTest, ChangedParametersLoadAgain)
{
    const boost::intrusive_ptr<Proc::IDataVideo> first =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper"));
    // Only the folder differs: the loaded frame is dropped.
    const boost::intrusive_ptr<Proc::IDataVideo> second =
        Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper", Folder()));
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST_F(VideoGeneratorTest, WithoutANameTheFrameIsLeftAsItWas)
{
    const boost::intrusive_ptr<Proc::IDataVideo> given = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 4, 4, 7);
    boost::intrusive_ptr<Proc::IDataVideo> frame = given;
    m_generator->Process(frame);
    EXPECT_EQ(frame, given);

    m_generator->SetSettings(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, ""));
    m_generator->Process(frame);
    EXPECT_EQ(frame, given);
    EXPECT_EQ(Core::GetValue<int64_t>(m_generator->GetStatistic()[Core::STATISTICS_COUNT]), 0);
}

TEST_F(VideoGeneratorTest, StatisticsNameTheTemplateAndCountFrames)
{
    Core::Property statistic = m_generator->GetStatistic();
    EXPECT_EQ(statistic.Name(), "Orvane::Proc::Stock::EffectStock<class Orvane::Proc::IOneInputEffectVideo,class "
                                "Orvane::Proc::SettingsEffectVideoGenerator>::GetStatistic");
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_VALUE]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_COUNT]), 0);
    EXPECT_EQ(Core::GetValue<std::string>(statistic[Core::PerformanceTimer::IMPL_NAME]),
              "EFFECT_VIDEO_GENERATOR_STOCK_IMPL");

    Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper"));
    Generate(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper"));
    EXPECT_EQ(Core::GetValue<int64_t>(m_generator->GetStatistic()[Core::STATISTICS_COUNT]), 2);
}

TEST_F(VideoGeneratorTest, ParametersOfAnotherClassAreRefused)
{
    EXPECT_THROW(m_generator->SetSettings(Proc::SettingsEffectFlip(true, false)), std::bad_cast);
    EXPECT_EQ(m_generator->GetSettingsBase().GetClassId(), SettingsEffectVideoGenerator::CLASS_ID);
}

} // namespace
