// The base templates, through small effects of this test built on them and
// through the module's effects as the effect factory creates them.
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"
#include "ProcBridge/IData.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace Orvane::Proc {

/// Settings of the test effects: empty at level 0.
class SettingsTestLevel : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_TEST_LEVEL"};

    explicit SettingsTestLevel(int level = 0) : m_level(level) {}
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsTestLevel(*this); }
    bool IsEmpty() const override { return m_level == 0; }
    bool operator==(const SettingsTestLevel& other) const { return m_level == other.m_level; }
    int GetLevel() const { return m_level; }

private:
    int m_level;
};

} // namespace Orvane::Proc

namespace {

/// Adds the level to every byte of plane 0 in place and counts its resets.
class AddLevel : public Proc::EffectBaseOneInput<Proc::SettingsTestLevel>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit AddLevel(const Proc::ICoreFactories* factories) : EffectBaseOneInput(factories) {}
    void Reset() override
    {
        ++resets;
        EffectBaseOneInput::Reset();
    }
    int resets = 0;

protected:
    void ProcessInternalImpl(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                *plane.GetOffsetPtr(x, y) += static_cast<uint8_t>(m_settings.GetLevel());
    }

private:
    RefCountImpl m_refCount;
};

/// Records the format it is handed; works in the default list ({2}).
class RecordFormat : public Proc::EffectBaseCSCOneInput<Proc::SettingsTestLevel>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit RecordFormat(const Proc::ICoreFactories* factories, bool convertBack = true, bool ownList = false)
        : EffectBaseCSCOneInput(factories), m_convertBack(convertBack), m_ownList(ownList)
    {
    }
    PixFmt seen = PIX_FMT_NONE;

protected:
    bool IsConvertBack() const override { return m_convertBack; }
    /// An empty list when the effect takes every format as it comes.
    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> none;
        return m_ownList ? none : EffectBaseCSCOneInput::GetPixFmts();
    }
    void ProcessInternalCSC(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<const Proc::IDataVideo>&) override
    {
        seen = frame->GetPixFmt();
    }

private:
    RefCountImpl m_refCount;
    bool m_convertBack;
    bool m_ownList;
};

/// Turns its working frame (RGB24) white; keeps the input's luma.
class Whiten : public Proc::EffectBaseCSCLuma<Proc::SettingsTestLevel>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Whiten(const Proc::ICoreFactories* factories) : EffectBaseCSCLuma(factories) {}

protected:
    bool IsConvertBack() const override { return false; }
    void ProcessInternalLuma(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        frame = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        frame->Fill(Proc::Color(255, 255, 255));
    }

private:
    RefCountImpl m_refCount;
};

class TwoInputs : public Proc::EffectBaseTwoInput<Proc::SettingsTestLevel>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit TwoInputs(const Proc::ICoreFactories* factories) : EffectBaseTwoInput(factories) {}

protected:
    void ProcessInternalImpl(boost::intrusive_ptr<Proc::IDataVideo>&,
                             const boost::intrusive_ptr<const Proc::IDataVideo>&) override
    {
    }

private:
    RefCountImpl m_refCount;
};

class EffectBaseTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IDataVideo> Frame(PixFmt format, uint8_t value = 10)
    {
        return TestFrames::Uniform(m_factories, format, 4, 2, value);
    }

    ModuleCoreFactories m_factories;
};

TEST_F(EffectBaseTest, EmptySettingsLeaveTheFrameAloneAndSayWhy)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        m_factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectWhiteBalance::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectWhiteBalance(Proc::Color(128, 128, 128)));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(PIX_FMT_RGB24, 77);
    const Proc::IDataVideo* before = frame.get();

    const int savedVerbosity = FLAGS_v;
    FLAGS_v = 30;
    LogCapture log;
    effect->Process(frame);
    FLAGS_v = savedVerbosity;

    EXPECT_EQ(frame.get(), before);
    EXPECT_TRUE(TestFrames::SamePicture(frame, Frame(PIX_FMT_RGB24, 77)));
    const std::string name = "EFFECT_WHITE_BALANCE_PHOTO_" + Proc::ImplNames::ORVANE;
    EXPECT_TRUE(log.Contains(name + " starts"));
    EXPECT_TRUE(log.Contains(name + " is empty"));
    EXPECT_FALSE(log.Contains(name + " done"));
    EXPECT_EQ(Core::GetValue<int64_t>(effect->GetStatistic()[Core::STATISTICS_COUNT]), 0);
}

TEST_F(EffectBaseTest, CountsProcessedFramesOnlyAndNamesItself)
{
    const boost::intrusive_ptr<AddLevel> effect(new AddLevel(&m_factories));
    const Core::Property fresh = effect->GetStatistic();
    EXPECT_EQ(fresh.Name(), "Orvane::Proc::EffectBase<class Orvane::Proc::IOneInputEffectVideo,class "
                            "Orvane::Proc::SettingsTestLevel>::GetStatistic");
    EXPECT_EQ(fresh[Core::PerformanceTimer::IMPL_NAME].GetString(), "EFFECT_TEST_LEVEL_" + Proc::ImplNames::ORVANE);

    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(PIX_FMT_GRAY8);
    effect->Process(frame); // empty: not counted
    effect->SetSettings(Proc::SettingsTestLevel(1));
    for (int i = 0; i < 3; ++i)
        effect->Process(frame);
    EXPECT_EQ(TestFrames::At(frame, 0, 0, 0), 13);
    EXPECT_EQ(Core::GetValue<int64_t>(effect->GetStatistic()[Core::STATISTICS_COUNT]), 3);
}

TEST_F(EffectBaseTest, EqualSettingsResetNothing)
{
    const boost::intrusive_ptr<AddLevel> effect(new AddLevel(&m_factories));
    effect->SetSettings(Proc::SettingsTestLevel(5));
    effect->SetSettings(Proc::SettingsTestLevel(5));
    EXPECT_EQ(effect->resets, 1);
    effect->SetSettings(Proc::SettingsTestLevel(6));
    EXPECT_EQ(effect->resets, 2);
    EXPECT_THROW(effect->SetSettings(Proc::SettingsEffectWhiteBalance()), std::bad_cast);
}

struct FormatRow
{
    const char* name;
    PixFmt input;
    bool convertBack;
    PixFmt seen;
    PixFmt output;
    bool emptyList = false;
};

class EffectBaseFormatTest : public EffectBaseTest, public ::testing::WithParamInterface<FormatRow>
{};

TEST_P(EffectBaseFormatTest, WorksInItsFormatAndReturnsInTheInputs)
{
    const FormatRow& row = GetParam();
    const boost::intrusive_ptr<RecordFormat> effect(new RecordFormat(&m_factories, row.convertBack, row.emptyList));
    effect->SetSettings(Proc::SettingsTestLevel(1));
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        m_factories.GetDataVideoFFFactory()->Create(row.input, Conf::FrameInfo(4, 2, 1, 1));
    frame->Fill(Proc::Color(10, 20, 30));
    effect->Process(frame);
    EXPECT_EQ(effect->seen, row.seen);
    EXPECT_EQ(frame->GetPixFmt(), row.output);
    EXPECT_EQ(frame->GetFrameInfo().width, 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EffectBaseFormatTest,
    ::testing::Values(
        FormatRow{"PlanarComesBack", PIX_FMT_YUV420P, true, PIX_FMT_RGB24, PIX_FMT_YUV420P},
        FormatRow{"WorkingFormatPassesThrough", PIX_FMT_RGB24, true, PIX_FMT_RGB24, PIX_FMT_RGB24},
        FormatRow{"BgraComesBack", PIX_FMT_BGRA, true, PIX_FMT_RGB24, PIX_FMT_BGRA},
        FormatRow{"NoConvertBackStaysInTheWorkingFormat", PIX_FMT_YUV420P, false, PIX_FMT_RGB24, PIX_FMT_RGB24},
        FormatRow{"EmptyListTakesTheInputAsItIs", PIX_FMT_YUV420P, true, PIX_FMT_YUV420P, PIX_FMT_YUV420P, true}),
    Testing::RowName());

TEST_F(EffectBaseTest, SuccessiveFormatsEachComeBackInTheirOwn)
{
    const boost::intrusive_ptr<RecordFormat> effect(new RecordFormat(&m_factories));
    effect->SetSettings(Proc::SettingsTestLevel(1));
    for (PixFmt format : {PIX_FMT_YUV420P, PIX_FMT_BGR24, PIX_FMT_YUV420P, PIX_FMT_GRAY8}) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(format);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
    }
}

TEST_F(EffectBaseTest, LumaKeepingEffectsChangeOnlyTheColour)
{
    const boost::intrusive_ptr<Whiten> effect(new Whiten(&m_factories));
    effect->SetSettings(Proc::SettingsTestLevel(1));
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        TestFrames::Make(m_factories, PIX_FMT_RGB24, 6, 4, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter = m_factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
    boost::intrusive_ptr<Proc::IDataVideo> luma = input;
    converter->Process(luma);
    const Proc::Details::PlaneTemplate<1> expected =
        boost::intrusive_ptr<const Proc::IDataVideo>(luma)->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<1> actual =
        boost::intrusive_ptr<const Proc::IDataVideo>(frame)->GetReadOnlyPlane(0);
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 6; ++x)
            ASSERT_EQ(*actual.GetOffsetPtr(x, y), *expected.GetOffsetPtr(x, y)) << x << "," << y;
    // The white's chroma: neutral.
    EXPECT_EQ(*boost::intrusive_ptr<const Proc::IDataVideo>(frame)->GetReadOnlyPlane(1).GetData(), 128);
}

struct CountRow
{
    const char* name;
    size_t count;
};

class EffectBaseDataCountTest : public EffectBaseTest, public ::testing::WithParamInterface<CountRow>
{};

TEST_P(EffectBaseDataCountTest, TwoInputEffectsTakeExactlyTwoData)
{
    const boost::intrusive_ptr<TwoInputs> effect(new TwoInputs(&m_factories));
    effect->SetSettings(Proc::SettingsTestLevel(1));
    std::vector<boost::intrusive_ptr<Proc::IData>> data;
    for (size_t i = 0; i < GetParam().count; ++i)
        data.push_back(Frame(PIX_FMT_GRAY8));
    try {
        effect->ProcessData(data);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 19), "invalid data count\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EffectBaseDataCountTest, ::testing::Values(CountRow{"One", 1}, CountRow{"Three", 3}),
                         Testing::RowName());

TEST_F(EffectBaseTest, EffectFailuresCarryTheirDescriptionAndStack)
{
    try {
        ORVANE_THROW_EFFECT_ERROR("Pixel format is not supported!");
    } catch (const boost::exception& error) {
        ASSERT_NE(boost::get_error_info<TagDescription>(error), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(error), "Pixel format is not supported!");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
        EXPECT_NE(boost::get_error_info<boost::throw_function>(error), nullptr);
        EXPECT_NE(dynamic_cast<const Proc::ProcException*>(&error), nullptr);
    }
}

} // namespace
