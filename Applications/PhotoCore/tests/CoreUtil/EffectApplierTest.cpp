// The effect applier: which implementations run, in which order, on which
// frames, and what the caller sees when they fail.
#include "Applications/PhotoCore/CoreUtil/EffectApplier.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperBase.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/tests/ScriptedEffectFactory.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ProgressControllerStub.h"
#include "XylProperty/PerformanceTimer.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using Testing::ScriptedEffectFactory;
using Testing::TestFrames;

namespace {

const std::string EFFECT = Proc::SettingsEffectBlur::CLASS_ID;
typedef ScriptedEffectFactory::Frames Frames;

/// Paints element 0 in place, as effects that own their input do, and fails.
void PaintAndFail(Frames& frames, const Proc::Settings&)
{
    frames[0]->Fill(Proc::Color(255, 255, 255, 255));
    throw std::runtime_error("first implementation failed");
}

/// A helper that narrows the image it prepares in place, as a helper that
/// bounds the size would, and counts its calls.
class NarrowingHelper : public PhotoCore::Helpers::ApplyEffectHelperBase
{
public:
    NarrowingHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
        : ApplyEffectHelperBase(factories, timer, undo)
    {
    }

    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const PhotoCore::IEffectSettings>,
                       const PhotoCore::SettingsCore&) override
    {
        seen.push_back(frames[0]->GetFrameInfo());
        frames[0]->Crop(0, 0, frames[0]->GetFrameInfo().width / 2, frames[0]->GetFrameInfo().height / 2);
    }
    void ProcessSettings(PhotoCore::SettingsCore&, const boost::intrusive_ptr<Proc::IEffect>&) override
    {
        ++processSettings;
    }

    std::vector<Conf::FrameInfo> seen;
    int processSettings = 0;
};

class EffectApplier : public testing::Test
{
protected:
    EffectApplier() : m_effects(new ScriptedEffectFactory(m_factories.GetFrameworkEffectFactory()))
    {
        m_factories.SetEffectFactory(m_effects);
    }

    boost::intrusive_ptr<PhotoCore::EffectSettingsSimple>
    Settings(PhotoCore::IEffectSettings::InputType input = PhotoCore::IEffectSettings::ONE_INPUT,
             const std::string& implName = Proc::ImplNames::DEFAULT) const
    {
        auto settings = PhotoCore::EffectSettingsSimple::Create(input, std::make_shared<Proc::SettingsEffectBlur>());
        settings->SetImplName(implName);
        return settings;
    }

    void Apply(Frames& frames, const boost::intrusive_ptr<const PhotoCore::IEffectSettings>& settings,
               const boost::intrusive_ptr<PhotoCore::Helpers::IApplyEffectHelper>& helper = {},
               const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& uploader = {},
               const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& downloader = {})
    {
        PhotoCore::CoreUtil::ApplyEffect(&m_factories, frames, settings, m_core, helper, m_progress, m_timer, uploader,
                                         downloader);
    }

    /// A one-input effect that marks each frame it passes in the journal.
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Passage(const std::string& name)
    {
        m_effects->Script(name, ScriptedEffectFactory::ONE, {{"PASS", [](Frames&, const Proc::Settings&) {}}});
        return m_effects->CreateOneInputEffect(name, "PASS");
    }

    Testing::TestCoreFactories m_factories;
    boost::intrusive_ptr<ScriptedEffectFactory> m_effects;
    PhotoCore::SettingsCore m_core;
    boost::intrusive_ptr<Core::IProgressController> m_progress = Core::ProgressControllerStub::Create();
    Core::PerformanceTimer m_timer;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> m_undo;
};

TEST_F(EffectApplier, NamedImplementationRunsAloneAndItsFailureReachesTheCallerWithoutAWarning)
{
    m_effects->Script(EFFECT, ScriptedEffectFactory::ONE,
                      {{"FIRST", [](Frames&, const Proc::Settings&) { FAIL() << "not asked for"; }},
                       {"SECOND", [](Frames&, const Proc::Settings&) { throw std::runtime_error("second failed"); }}});
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4)};
    Testing::LogCapture log(google::GLOG_WARNING);
    try {
        Apply(frames, Settings(PhotoCore::IEffectSettings::ONE_INPUT, "SECOND"));
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second failed");
    }
    EXPECT_EQ(m_effects->GetJournal().runs, std::vector<std::string>{EFFECT + "/SECOND"});
    EXPECT_TRUE(log.Texts(google::GLOG_WARNING).empty());
}

TEST_F(EffectApplier, DefaultTriesEachImplementationUntilOneSucceeds)
{
    m_effects->Script(EFFECT, ScriptedEffectFactory::ONE,
                      {{"FIRST", &PaintAndFail},
                       {"SECOND", [](Frames&, const Proc::Settings&) { throw std::logic_error("second failed"); }},
                       {"THIRD", [](Frames& frames, const Proc::Settings&) {
                            frames[0] = TestFrames::Make(PIX_FMT_GRAY8, 2, 2, Proc::Color(7, 7, 7, 255));
                        }}});
    const boost::intrusive_ptr<Proc::IDataVideo> image = TestFrames::Make(PIX_FMT_RGB24, 4, 4);
    Frames frames{image};
    Testing::LogCapture log(google::GLOG_WARNING);
    Apply(frames, Settings());
    EXPECT_EQ(m_effects->GetJournal().runs,
              (std::vector<std::string>{EFFECT + "/FIRST", EFFECT + "/SECOND", EFFECT + "/THIRD"}));
    EXPECT_EQ(log.Texts(google::GLOG_WARNING),
              (std::vector<std::string>{"first implementation failed", "second failed"}));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetPixFmt(), PIX_FMT_GRAY8);
    // The failed attempt painted a copy, never the caller's image.
    EXPECT_EQ(TestFrames::At(image, 0, 0, 0), 0);
}

TEST_F(EffectApplier, DefaultRethrowsTheFirstFailureAndEachAttemptStartsFromTheFramesAsGiven)
{
    Conf::FrameInfo secondSaw;
    uint8_t secondSawPixel = 0;
    m_effects->Script(EFFECT, ScriptedEffectFactory::ONE,
                      {{"FIRST", &PaintAndFail}, {"SECOND", [&](Frames& frames, const Proc::Settings&) {
                                                      secondSaw = frames[0]->GetFrameInfo();
                                                      secondSawPixel = TestFrames::At(frames[0], 0, 0, 0);
                                                      frames[0]->Fill(Proc::Color(9, 9, 9, 255));
                                                      throw std::runtime_error("second failed");
                                                  }}});
    const boost::intrusive_ptr<NarrowingHelper> helper(new NarrowingHelper(&m_factories, m_timer, m_undo));
    const boost::intrusive_ptr<Proc::IDataVideo> image = TestFrames::Make(PIX_FMT_RGB24, 8, 6);
    Frames frames{image};
    Testing::LogCapture log(google::GLOG_WARNING);
    try {
        Apply(frames, Settings(), helper);
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first implementation failed");
    }
    EXPECT_EQ(log.Texts(google::GLOG_WARNING).size(), 2u);
    // Both attempts were prepared from the 8 by 6 image; the second saw it
    // narrowed by its own preparation only, and unpainted.
    EXPECT_EQ(helper->seen, (std::vector<Conf::FrameInfo>{{8, 6}, {8, 6}}));
    EXPECT_EQ(secondSaw, Conf::FrameInfo(4, 3));
    EXPECT_EQ(secondSawPixel, 0);
    EXPECT_EQ(helper->processSettings, 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], image);
}

TEST_F(EffectApplier, DefaultWithoutImplementationsNamesTheClassIdRightAfterTheMessage)
{
    const auto settings = PhotoCore::EffectSettingsSimple::Create(PhotoCore::IEffectSettings::TWO_INPUTS,
                                                                  std::make_shared<Proc::SettingsEffectBlur>());
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4), TestFrames::Make(PIX_FMT_GRAY8, 4, 4)};
    try {
        Apply(frames, settings);
        FAIL() << "no failure";
    } catch (const Proc::EffectException& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Cannot find any effect implementation for" + EFFECT);
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
    }
}

TEST_F(EffectApplier, AFailureOfNoStandardTypeEndsTheTriesAtOnce)
{
    m_effects->Script(EFFECT, ScriptedEffectFactory::ONE,
                      {{"FIRST", [](Frames&, const Proc::Settings&) { throw 42; }},
                       {"SECOND", [](Frames&, const Proc::Settings&) {}}});
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4)};
    EXPECT_THROW(Apply(frames, Settings()), int);
    EXPECT_EQ(m_effects->GetJournal().runs, std::vector<std::string>{EFFECT + "/FIRST"});
}

TEST_F(EffectApplier, OpenGlImplementationsGetTheirNonEmptyFramesUploadedAndEveryResultIsDownloaded)
{
    std::vector<PixFmt> uploaded;
    std::vector<PixFmt> downloaded;
    m_effects->Script(
        "TEST_UPLOADER", ScriptedEffectFactory::ONE,
        {{"PASS", [&](Frames& frames, const Proc::Settings&) { uploaded.push_back(frames[0]->GetPixFmt()); }}});
    m_effects->Script(
        "TEST_DOWNLOADER", ScriptedEffectFactory::ONE,
        {{"PASS", [&](Frames& frames, const Proc::Settings&) { downloaded.push_back(frames[0]->GetPixFmt()); }}});
    m_effects->Script(EFFECT, ScriptedEffectFactory::VAR,
                      {{Proc::ImplNames::OGL, [](Frames& frames, const Proc::Settings&) {
                            frames[0] = TestFrames::Make(PIX_FMT_BGRA, 2, 2);
                        }}});
    const auto uploader = m_effects->CreateOneInputEffect("TEST_UPLOADER", "PASS");
    const auto downloader = m_effects->CreateOneInputEffect("TEST_DOWNLOADER", "PASS");
    const boost::intrusive_ptr<Proc::IDataVideo> third = TestFrames::Make(PIX_FMT_RGBA, 4, 4);
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4), nullptr, third};
    Apply(frames, Settings(PhotoCore::IEffectSettings::VAR_INPUTS, Proc::ImplNames::OGL), {}, uploader, downloader);
    EXPECT_EQ(uploaded, (std::vector<PixFmt>{PIX_FMT_RGB24, PIX_FMT_RGBA}));
    EXPECT_EQ(downloaded, std::vector<PixFmt>{PIX_FMT_BGRA});
    // A variable-input effect replaces element 0 only; the list keeps its length.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(frames[1], nullptr);
    EXPECT_EQ(frames[2], third);
}

TEST_F(EffectApplier, OtherImplementationsUploadNothingButStillDownloadTheResult)
{
    int uploads = 0;
    int downloads = 0;
    m_effects->Script("TEST_UPLOADER", ScriptedEffectFactory::ONE,
                      {{"PASS", [&](Frames&, const Proc::Settings&) { ++uploads; }}});
    m_effects->Script("TEST_DOWNLOADER", ScriptedEffectFactory::ONE,
                      {{"PASS", [&](Frames&, const Proc::Settings&) { ++downloads; }}});
    m_effects->Script(EFFECT, ScriptedEffectFactory::TWO, {{"CPU", [](Frames& frames, const Proc::Settings&) {
                                                                ASSERT_EQ(frames.size(), 2u);
                                                                EXPECT_EQ(frames[1]->GetPixFmt(), PIX_FMT_GRAY8);
                                                            }}});
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4), TestFrames::Make(PIX_FMT_GRAY8, 4, 4)};
    Apply(frames, Settings(PhotoCore::IEffectSettings::TWO_INPUTS), {},
          m_effects->CreateOneInputEffect("TEST_UPLOADER", "PASS"),
          m_effects->CreateOneInputEffect("TEST_DOWNLOADER", "PASS"));
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(downloads, 1);
}

TEST_F(EffectApplier, TheEffectGetsItsParametersAndTheProgressControllerAndTheHelperItsStages)
{
    int kernel = 0;
    m_effects->Script(EFFECT, ScriptedEffectFactory::ONE,
                      {{"ONLY", [&](Frames&, const Proc::Settings& settings) {
                            kernel = dynamic_cast<const Proc::SettingsEffectBlur&>(settings).GetKernelLength();
                        }}});
    const auto settings = Settings();
    dynamic_cast<Proc::SettingsEffectBlur&>(settings->GetEffectSettingsRef()).SetKernelLength(5);
    const boost::intrusive_ptr<NarrowingHelper> helper(new NarrowingHelper(&m_factories, m_timer, m_undo));
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 8, 6)};
    Apply(frames, settings, helper);
    EXPECT_EQ(kernel, 5);
    EXPECT_EQ(m_effects->GetJournal().progress,
              std::vector<boost::intrusive_ptr<Core::IProgressController>>{m_progress});
    EXPECT_EQ(helper->seen.size(), 1u);
    EXPECT_EQ(helper->processSettings, 1);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(4, 3));
}

} // namespace
