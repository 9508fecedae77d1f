// The tracker's statistics parameters, read from a real undo history: what a
// saved image holds, and the context of a failure.
#include "Applications/PhotoCore/Core/Details/CoreTracker.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Applications/PhotoCore/tests/FakeUndo.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylException/Exception.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::MaskInfo;
using PhotoCore::SettingsCore;
using PhotoCore::ShapeInfo;
using PhotoCore::Details::CoreTracker;
using Testing::TestFrames;
using Parameters = CoreTracker::Parameters;

namespace {

const std::string YES = "YES";
const std::string NO = "NO";

/// The opened image: the reset package.
SettingsCore Opened()
{
    SettingsCore settings;
    settings.SettingsEffects().PackageSettings().SetPackageName(
        PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    return settings;
}

/// A step whose applied operation reports under the statistics name.
SettingsCore Applied(const std::string& statisticName)
{
    SettingsCore settings;
    settings.SettingsEffects().PackageSettings().SetPackageName("applied");
    settings.SettingsEffects().StatisticsSettings() = PhotoCore::StatisticSettings(statisticName);
    return settings;
}

class CoreTrackerTest : public testing::Test
{
protected:
    CoreTrackerTest() { undo->AddStep(Opened(), Image(), nullptr, MaskInfo()); }

    boost::intrusive_ptr<Proc::IDataVideo> Image() const { return TestFrames::Make(PIX_FMT_RGB24, 32, 16); }

    Parameters Save() const
    {
        Parameters parameters;
        CoreTracker::AddSaveParameters(*undo, parameters);
        return parameters;
    }

    QTemporaryDir m_folder;
    Testing::TestCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo =
        PhotoCore::IPhotoCoreUndo::Create(&factories, ioPath(m_folder.path().toStdString()), [] { return "frame"; });
};

TEST_F(CoreTrackerTest, AnUntouchedImageSaysNoToEverything)
{
    EXPECT_EQ(Save(), (Parameters{{"ADDED_ARROWS", NO},
                                  {"ADDED_LINES", NO},
                                  {"ADDED_FRAMES", NO},
                                  {"ADDED_HIGHLIGHTERS", NO},
                                  {"ADDED_TEXTS", NO},
                                  {"EDITED", NO},
                                  {"CROPPED", NO},
                                  {"ACT_AFTER_SELECT", NO}}));
}

struct ShapeRow
{
    const char* name;
    std::function<boost::intrusive_ptr<PhotoCore::ShapeInfoBase>()> make;
    const char* key;
};

class CoreTrackerShapes : public CoreTrackerTest, public testing::WithParamInterface<ShapeRow>
{};

TEST_P(CoreTrackerShapes, AShapeOfAKindShowsUnderItsOwnKeyOnly)
{
    undo->ApplyShape(ShapeInfo(GetParam().make()), nullptr);
    const Parameters parameters = Save();
    for (const char* key : {"ADDED_ARROWS", "ADDED_LINES", "ADDED_FRAMES", "ADDED_HIGHLIGHTERS", "ADDED_TEXTS"})
        EXPECT_EQ(parameters.at(key), key == std::string(GetParam().key) ? YES : NO) << key;
    EXPECT_EQ(parameters.at("EDITED"), YES);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CoreTrackerShapes,
    testing::Values(ShapeRow{"Arrow", [] { return PhotoCore::ArrowInfo::Create(IToolsId::TEXT); }, "ADDED_ARROWS"},
                    ShapeRow{"Line", [] { return PhotoCore::LineInfo::Create(IToolsId::TEXT); }, "ADDED_LINES"},
                    ShapeRow{"Frame", [] { return PhotoCore::RectangleInfo::Create(IToolsId::TEXT); }, "ADDED_FRAMES"},
                    ShapeRow{"Highlighter", [] { return PhotoCore::MarkerInfo::Create(IToolsId::TEXT); },
                             "ADDED_HIGHLIGHTERS"},
                    ShapeRow{"Text", [] { return PhotoCore::TextInfo::Create(IToolsId::TEXT); }, "ADDED_TEXTS"}),
    Testing::RowName());

TEST_F(CoreTrackerTest, ADeletedShapeIsNotInTheSavedImage)
{
    undo->ApplyShape(ShapeInfo(PhotoCore::ArrowInfo::Create(IToolsId::TEXT)), nullptr);
    undo->RemoveShapes(PhotoCore::ShapeType::Arrow, false);
    EXPECT_EQ(Save().at("ADDED_ARROWS"), NO);
}

TEST_F(CoreTrackerTest, ACropCountsOnlyWhileItIsNotUndone)
{
    undo->AddStep(Applied(Proc::SettingsEffectCrop::CLASS_ID), Image(), nullptr, MaskInfo());
    undo->AddStep(Applied("BLUR_APPLIED"), Image(), nullptr, MaskInfo());
    EXPECT_EQ(Save().at("CROPPED"), YES);
    EXPECT_EQ(Save().at("EDITED"), YES);

    undo->Undo();
    EXPECT_EQ(Save().at("CROPPED"), YES);
    undo->Undo();
    ASSERT_TRUE(undo->CanRedo());
    EXPECT_EQ(Save().at("CROPPED"), NO);
}

TEST_F(CoreTrackerTest, AStepAfterAPasteCountsAsActingAfterASelection)
{
    undo->AddStep(Applied(PhotoCore::IStatisticsEventHandler::NAME_COPYPASTE_APPLIED), Image(), nullptr, MaskInfo());
    EXPECT_EQ(Save().at("ACT_AFTER_SELECT"), YES);
    EXPECT_EQ(Save().at("CROPPED"), NO);
}

TEST_F(CoreTrackerTest, TheCallersOwnValuesWin)
{
    undo->AddStep(Applied(Proc::SettingsEffectCrop::CLASS_ID), Image(), nullptr, MaskInfo());
    Parameters parameters{{"EDITED", "kept"}, {"OUTPUT_FORMAT", "JPG"}};
    CoreTracker::AddSaveParameters(*undo, parameters);
    EXPECT_EQ(parameters.at("EDITED"), "kept");
    EXPECT_EQ(parameters.at("OUTPUT_FORMAT"), "JPG");
    EXPECT_EQ(parameters.at("CROPPED"), YES);
    EXPECT_EQ(parameters.size(), 9u);
}

TEST_F(CoreTrackerTest, AFailureNamesTheFileAndTheCurrentSize)
{
    undo->AddStep(Applied("RESIZE"), TestFrames::Make(PIX_FMT_GRAY8, 4000, 3000), nullptr, MaskInfo());
    EXPECT_EQ(CoreTracker::MakeErrorParameters(undo.get(), "x/photo.jpg"),
              (Parameters{{"FILE_NAME", "x/photo.jpg"}, {"WIDTH", "4000"}, {"HEIGHT", "3000"}}));
}

// --- When the size cannot be read -------------------------------------------

/// A history whose size query throws what the row gives.
class ThrowingUndo : public Testing::FakeUndo
{
public:
    explicit ThrowingUndo(std::function<void()> raise) : m_raise(std::move(raise)) {}
    Conf::FrameInfo GetVideoInfo(int) const override
    {
        m_raise();
        return {};
    }

private:
    std::function<void()> m_raise;
};

struct FailureRow
{
    const char* name;
    std::function<void()> raise;
    const char* text;
};

class CoreTrackerFailure : public testing::TestWithParam<FailureRow>
{};

TEST_P(CoreTrackerFailure, IsReportedInsteadOfThrown)
{
    Testing::LogCapture log;
    const boost::intrusive_ptr<ThrowingUndo> undo(new ThrowingUndo(GetParam().raise));
    Parameters parameters;
    EXPECT_NO_THROW(parameters = CoreTracker::MakeErrorParameters(undo.get(), "photo.jpg"));
    EXPECT_EQ(parameters, (Parameters{{"ERROR", GetParam().text}}));
    EXPECT_TRUE(log.Contains(std::string("Cannot get error parameters: ") + GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Throws, CoreTrackerFailure,
    testing::Values(FailureRow{"DescribedException",
                               [] { throw Exception() << TagDescription("Frame file is missing"); },
                               "Frame file is missing"},
                    FailureRow{"UndescribedException", [] { throw Exception(); }, "unknown error"},
                    FailureRow{"StdException", [] { throw std::out_of_range("no step"); }, "no step"},
                    FailureRow{"Anything", [] { throw 42; }, "unknown error"}),
    Testing::RowName());

TEST(CoreTrackerWithoutImage, ReportsTheMissingHistory)
{
    const Parameters parameters = CoreTracker::MakeErrorParameters(nullptr, "photo.jpg");
    EXPECT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters.count("ERROR"), 1u);
}

} // namespace
