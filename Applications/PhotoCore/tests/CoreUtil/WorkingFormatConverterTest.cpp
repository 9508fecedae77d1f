#include "Applications/PhotoCore/CoreUtil/WorkingFormatConverter.h"
#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Orvane;
using Orvane::PhotoCore::CoreUtil::WorkingFormatConverter;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

/// A converter that lets the test see how many runs overlap.
class ProbeConverter : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ProbeConverter(boost::intrusive_ptr<Proc::IOneInputEffectVideo> real) : m_real(std::move(real)) {}

    Core::Property GetInfo() const override { return m_real->GetInfo(); }
    void SetSettings(const Proc::Settings& settings) override { m_real->SetSettings(settings); }
    void Flush() override { m_real->Flush(); }
    void Reset() override { m_real->Reset(); }
    Core::Property GetStatistic() const override { return m_real->GetStatistic(); }
    const Proc::Settings& GetSettingsBase() const override { return m_real->GetSettingsBase(); }
    bool IsGpuEffect() const override { return false; }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        m_real->ProcessFormat(format);
    }
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const int now = ++active;
        maxActive = std::max(maxActive.load(), now);
        ++runs;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_real->Process(frame);
        --active;
        if (failNext.exchange(false))
            boost::throw_exception(Proc::EffectException());
    }

    std::atomic<int> active{0};
    std::atomic<int> maxActive{0};
    std::atomic<int> runs{0};
    std::atomic<bool> failNext{false};

private:
    ~ProbeConverter() override = default;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_real;
};

/// The framework's factory, whose converter is a probe or, when asked, missing.
class ProbeFactory : public Testing::ForwardingEffectFactory
{
public:
    using ForwardingEffectFactory::ForwardingEffectFactory;

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        if (classId != Proc::SettingsColorspaceConverter::CLASS_ID)
            return ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
        if (withoutConverter)
            boost::throw_exception(Proc::EffectException());
        probe = new ProbeConverter(ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker));
        return probe;
    }

    mutable boost::intrusive_ptr<ProbeConverter> probe;
    bool withoutConverter = false;
};

struct RoundTripRow
{
    const char* name;
    PixFmt format;
    std::vector<uint8_t> pixels; ///< two pixels of the format
    std::vector<uint8_t> working; ///< the same two pixels as alpha, red, green, blue
    std::vector<uint8_t> back; ///< converted back to the format
};

class WorkingFormatRoundTripTest : public ::testing::TestWithParam<RoundTripRow>
{};

TEST_P(WorkingFormatRoundTripTest, ReachesTheWorkingFormatAndComesBack)
{
    const RoundTripRow& row = GetParam();
    Testing::TestCoreFactories factories;
    const WorkingFormatConverter converter = WorkingFormatConverter::Create(factories.GetEffectFactory());
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(row.format, 2, {row.pixels});
    boost::intrusive_ptr<IDataVideo> frame = converter.Convert(input);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_EQ(TestFrames::RowsOf(frame), Bytes{row.working});
    EXPECT_EQ(TestFrames::RowsOf(input), Bytes{row.pixels}) << "the caller's frame changed";

    PhotoCore::RunOneInputEffect(&factories, Proc::SettingsColorspaceConverter(row.format, true), frame);
    EXPECT_EQ(frame->GetPixFmt(), row.format);
    EXPECT_EQ(TestFrames::RowsOf(frame), Bytes{row.back});
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkingFormatRoundTripTest,
                         ::testing::Values(RoundTripRow{"Rgb",
                                                        PIX_FMT_RGB24,
                                                        {10, 20, 30, 40, 50, 60},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {10, 20, 30, 40, 50, 60}},
                                           RoundTripRow{"Bgr",
                                                        PIX_FMT_BGR24,
                                                        {30, 20, 10, 60, 50, 40},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {30, 20, 10, 60, 50, 40}},
                                           RoundTripRow{"RgbaKeepsItsAlpha",
                                                        PIX_FMT_RGBA,
                                                        {10, 20, 30, 128, 40, 50, 60, 0},
                                                        {128, 10, 20, 30, 0, 40, 50, 60},
                                                        {10, 20, 30, 128, 40, 50, 60, 0}},
                                           RoundTripRow{"BgraKeepsItsAlpha",
                                                        PIX_FMT_BGRA,
                                                        {30, 20, 10, 128, 60, 50, 40, 7},
                                                        {128, 10, 20, 30, 7, 40, 50, 60},
                                                        {30, 20, 10, 128, 60, 50, 40, 7}},
                                           RoundTripRow{"AbgrKeepsItsAlpha",
                                                        PIX_FMT_ABGR,
                                                        {128, 30, 20, 10, 7, 60, 50, 40},
                                                        {128, 10, 20, 30, 7, 40, 50, 60},
                                                        {128, 30, 20, 10, 7, 60, 50, 40}},
                                           RoundTripRow{"WorkingFormatStaysAsItIs",
                                                        PIX_FMT_ARGB,
                                                        {128, 10, 20, 30, 7, 40, 50, 60},
                                                        {128, 10, 20, 30, 7, 40, 50, 60},
                                                        {128, 10, 20, 30, 7, 40, 50, 60}},
                                           // The padding byte of the X formats carries nothing: the working
                                           // frame is opaque, and the way back writes the padding as 255.
                                           RoundTripRow{"XrgbIsOpaque",
                                                        PIX_FMT_0RGB,
                                                        {0, 10, 20, 30, 99, 40, 50, 60},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {255, 10, 20, 30, 255, 40, 50, 60}},
                                           RoundTripRow{"RgbxIsOpaque",
                                                        PIX_FMT_RGB0,
                                                        {10, 20, 30, 0, 40, 50, 60, 99},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {10, 20, 30, 255, 40, 50, 60, 255}},
                                           RoundTripRow{"XbgrIsOpaque",
                                                        PIX_FMT_0BGR,
                                                        {0, 30, 20, 10, 99, 60, 50, 40},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {255, 30, 20, 10, 255, 60, 50, 40}},
                                           RoundTripRow{"BgrxIsOpaque",
                                                        PIX_FMT_BGR0,
                                                        {30, 20, 10, 0, 60, 50, 40, 99},
                                                        {255, 10, 20, 30, 255, 40, 50, 60},
                                                        {30, 20, 10, 255, 60, 50, 40, 255}},
                                           RoundTripRow{"GreyBecomesEqualColours",
                                                        PIX_FMT_GRAY8,
                                                        {77, 200},
                                                        {255, 77, 77, 77, 255, 200, 200, 200},
                                                        {77, 200}}),
                         Testing::RowName());

class WorkingFormatConverterTest : public ::testing::Test
{
protected:
    WorkingFormatConverterTest() : probing(new ProbeFactory(factories.GetFrameworkEffectFactory())) {}

    Testing::TestCoreFactories factories;
    boost::intrusive_ptr<ProbeFactory> probing;
};

TEST_F(WorkingFormatConverterTest, ConversionsRunOneAtATime)
{
    const WorkingFormatConverter converter = WorkingFormatConverter::Create(probing);
    ASSERT_TRUE(probing->probe);
    const boost::intrusive_ptr<IDataVideo> first = TestFrames::Make(PIX_FMT_RGB24, 8, 4, Proc::Color(1, 2, 3));
    const boost::intrusive_ptr<IDataVideo> second = TestFrames::Make(PIX_FMT_BGRA, 6, 2, Proc::Color(4, 5, 6, 7));
    boost::intrusive_ptr<IDataVideo> firstResult;
    boost::intrusive_ptr<IDataVideo> secondResult;
    std::thread one([&] { firstResult = converter.Convert(first); });
    std::thread two([&] { secondResult = converter.Convert(second); });
    one.join();
    two.join();
    EXPECT_EQ(probing->probe->maxActive.load(), 1);
    ASSERT_TRUE(firstResult && secondResult);
    EXPECT_EQ(TestFrames::PixelsOf(firstResult).front(), (std::vector<uint8_t>{255, 1, 2, 3}));
    EXPECT_EQ(firstResult->GetFrameInfo(), Conf::FrameInfo(8, 4));
    EXPECT_EQ(TestFrames::PixelsOf(secondResult).front(), (std::vector<uint8_t>{7, 4, 5, 6}));
    EXPECT_EQ(secondResult->GetFrameInfo(), Conf::FrameInfo(6, 2));
    EXPECT_EQ(Core::GetValue<int64_t>(converter.GetStatistic()[Core::STATISTICS_COUNT]), 2);
}

TEST_F(WorkingFormatConverterTest, EmptyFramesPassAndWorkingFramesRunAllTheSame)
{
    const WorkingFormatConverter converter = WorkingFormatConverter::Create(probing);
    EXPECT_FALSE(converter.Convert(nullptr));
    EXPECT_EQ(probing->probe->runs.load(), 0);

    const boost::intrusive_ptr<IDataVideo> working = TestFrames::FromRows(PIX_FMT_ARGB, 1, {{9, 1, 2, 3}});
    EXPECT_EQ(converter.Convert(working), working);
    EXPECT_EQ(probing->probe->runs.load(), 1);
}

TEST_F(WorkingFormatConverterTest, FailuresReachTheCallerAndReleaseTheLock)
{
    const WorkingFormatConverter converter = WorkingFormatConverter::Create(probing);
    probing->probe->failNext = true;
    const boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGB24, 1, {{1, 2, 3}});
    EXPECT_THROW(converter.Convert(frame), Proc::EffectException);
    // A lock left held would hang here.
    EXPECT_EQ(converter.Convert(frame)->GetPixFmt(), PIX_FMT_ARGB);

    probing->withoutConverter = true;
    EXPECT_THROW(WorkingFormatConverter::Create(probing), Proc::EffectException);
}

} // namespace
