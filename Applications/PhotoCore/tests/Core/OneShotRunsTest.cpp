#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsImpl.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

/// The framework's factory, remembering every effect it handed out.
class KeepingEffectFactory : public Testing::ForwardingEffectFactory
{
public:
    using ForwardingEffectFactory::ForwardingEffectFactory;

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        names.push_back(implName);
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
        made.push_back(effect.get());
        return effect;
    }
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        names.push_back(implName);
        boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect =
            ForwardingEffectFactory::CreateTwoInputEffect(classId, implName, tracker);
        made.push_back(effect.get());
        return effect;
    }

    mutable std::vector<const void*> made;
    mutable std::vector<std::string> names;
};

/// Parameters of an effect that no factory knows.
class Unserved : public Proc::SettingsImpl<Unserved>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_NOBODY_SERVES"};
    bool operator==(const Unserved&) const { return true; }
};

class OneShotRunsTest : public ::testing::Test
{
protected:
    OneShotRunsTest() : keeping(new KeepingEffectFactory(factories.GetFrameworkEffectFactory()))
    {
        factories.SetEffectFactory(keeping);
    }

    Testing::TestCoreFactories factories;
    boost::intrusive_ptr<KeepingEffectFactory> keeping;
};

TEST_F(OneShotRunsTest, EachCallRunsAnEffectOfItsOwn)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{1, 2, 3}, {4, 5, 6}});
    boost::intrusive_ptr<IDataVideo> frame = input;
    const Proc::SettingsEffectCrop crop(1u, 0u, 2u, 2u);
    PhotoCore::RunEffectWithSettings(&factories, crop, frame, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{2, 3}, {5, 6}}));
    EXPECT_EQ(TestFrames::RowsOf(input), (Bytes{{1, 2, 3}, {4, 5, 6}}));

    PhotoCore::RunEffectWithSettings(&factories, Proc::SettingsEffectCrop(1u, 0u, 2u, 2u), frame, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{3}, {6}}));
    ASSERT_EQ(keeping->made.size(), 2u);
    EXPECT_EQ(std::set<const void*>(keeping->made.begin(), keeping->made.end()).size(), 2u)
        << "equal parameters must not share an effect";
    EXPECT_EQ(keeping->names, (std::vector<std::string>{Proc::ImplNames::DEFAULT, Proc::ImplNames::DEFAULT}));
}

TEST_F(OneShotRunsTest, AClassIdWithoutEffectFailsBeforeTheFrameIsTouched)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{7}});
    boost::intrusive_ptr<IDataVideo> frame = input;
    EXPECT_THROW(PhotoCore::RunEffectWithSettings(&factories, Unserved(), frame, nullptr), Proc::EffectException);
    EXPECT_THROW(PhotoCore::RunOneInputEffect(&factories, Unserved(), frame), Proc::EffectException);
    EXPECT_EQ(frame, input);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{7}}));
}

TEST_F(OneShotRunsTest, TheTwoInputFormLeavesTheResultInTheFirst)
{
    boost::intrusive_ptr<IDataVideo> first = TestFrames::FromRows(PIX_FMT_BGRA, 2, {{1, 2, 3, 255, 4, 5, 6, 255}});
    boost::intrusive_ptr<IDataVideo> alpha = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{10, 20}});
    const boost::intrusive_ptr<IDataVideo> second = alpha;
    PhotoCore::RunEffectWithSettings(&factories, Proc::SettingsEffectAlphaInserter(), first, alpha, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(first), (Bytes{{1, 2, 3, 10, 4, 5, 6, 20}}));
    EXPECT_EQ(alpha, second);
}

TEST_F(OneShotRunsTest, ConvertingToTheFramesOwnFormatKeepsTheContents)
{
    const Bytes rows{{1, 2, 3, 4, 5, 6}};
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGB24, 2, rows);
    PhotoCore::RunOneInputEffect(&factories, Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true), frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::RowsOf(frame), rows);

    PhotoCore::RunOneInputEffect(&factories, Proc::SettingsColorspaceConverter(PIX_FMT_ARGB, true), frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{255, 1, 2, 3, 255, 4, 5, 6}}));
}

} // namespace
