// The painter factory over a real core: which painter each painter-settings
// class gets, and that settings without a painter fail the stroke's start
// instead of yielding something the core would use as a painter.
#include "Applications/PhotoCore/Painters/PainterFactory.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectStub.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectWand.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPointSelection.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterClone.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterColorBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEdgeRemove.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterFacePackage.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraser.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLassoRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothWand.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelStub.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelWand.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

using namespace Orvane;
using PhotoCore::Painters::CreatePainter;

namespace {

class PainterFactoryTest : public Testing::PainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(Image());
        UseRoundBrush(5);
    }

    void UseSettingsOf(const std::string& classId)
    {
        settings = PhotoCore::ISettingsPainter::CreatePainterSettings(classId);
    }
};

struct PainterFactoryRow
{
    const char* name;
    const std::string* classId;
    std::type_index painter;
};

template <class Sel, class Settings>
std::type_index PackageBrushType()
{
    return typeid(PhotoCore::Painters::PhotoCorePainterEffectsPackageWithBrush<Sel, Settings>);
}

const PainterFactoryRow kPainterFactoryRows[] = {
    {"Clone", &PhotoCore::SettingsPainterClone::CLASS_ID, typeid(PhotoCore::Painters::PhotoCorePainterClone)},
    {"ColorBrush", &PhotoCore::SettingsPainterColorBrush::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterColorBrush)},
    {"EdgeRemove", &PhotoCore::SettingsPainterEdgeRemove::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEdgeRemove)},
    {"EffectBlenderWithBrush", &PhotoCore::SettingsPainterEffectBlenderWithBrush::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectBlenderWithBrush)},
    {"EffectBlenderWithErase", &PhotoCore::SettingsPainterEffectBlenderWithErase::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectBlenderWithErase)},
    {"EffectBrush", &PhotoCore::SettingsPainterEffectBrush::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectBrush)},
    {"EffectsPackageBlendSource", &PhotoCore::SettingsPainterEffectsPackageBlendSource::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectsPackageBlendSource)},
    {"Face", &PhotoCore::SettingsPainterFace::CLASS_ID, typeid(PhotoCore::Painters::PhotoCorePainterFacePackage)},
    {"SelectionBrush", &PhotoCore::SettingsPainterSelBrush::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelBrush)},
    {"SelectionEraser", &PhotoCore::SettingsPainterSelEraser::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelEraser)},
    // Lasso and polygon share one painter, as do the two remove-background
    // polygons; the painter reads the settings object to tell them apart.
    {"Lasso", &PhotoCore::SettingsPainterSelLasso::CLASS_ID, typeid(PhotoCore::Painters::PhotoCorePainterSelLasso)},
    {"Polygon", &PhotoCore::SettingsPainterSelPolygon::CLASS_ID, typeid(PhotoCore::Painters::PhotoCorePainterSelLasso)},
    {"PolygonRemoveBackgroundErase", &PhotoCore::SettingsPainterSelPolygonRemoveBackgroundErase::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelLassoRemoveBackground)},
    {"PolygonRemoveBackgroundSelect", &PhotoCore::SettingsPainterSelPolygonRemoveBackgroundSelect::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelLassoRemoveBackground)},
    {"PackageOneInput", &PhotoCore::SettingsPainterEffectsPackageOneInput::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectsPackageOneInput)},
    {"PackageTwoInput", &PhotoCore::SettingsPainterEffectsPackageTwoInput::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterEffectsPackageTwoInput)},
    {"PackageBrush", &PhotoCore::SettingsPainterOneInputEffectBrush::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmooth, PhotoCore::SettingsPainterOneInputEffectBrush>()},
    {"PackageEraser", &PhotoCore::SettingsPainterOneInputEffectEraser::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmooth,
                      PhotoCore::SettingsPainterOneInputEffectEraser>()},
    {"PackageLasso", &PhotoCore::SettingsPainterOneInputEffectLasso::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmoothLasso,
                      PhotoCore::SettingsPainterOneInputEffectLasso>()},
    {"PackagePolygon", &PhotoCore::SettingsPainterOneInputEffectPolygon::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmoothLasso,
                      PhotoCore::SettingsPainterOneInputEffectPolygon>()},
    {"PackageRectangle", &PhotoCore::SettingsPainterOneInputEffectRectangle::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmoothRectangle,
                      PhotoCore::SettingsPainterOneInputEffectRectangle>()},
    {"PackageStub", &PhotoCore::SettingsPainterOneInputEffectStub::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelStub, PhotoCore::SettingsPainterOneInputEffectStub>()},
    {"PackageWand", &PhotoCore::SettingsPainterOneInputEffectWand::CLASS_ID,
     PackageBrushType<PhotoCore::Painters::PhotoCorePainterSelSmoothWand,
                      PhotoCore::SettingsPainterOneInputEffectWand>()},
    // The background and foreground marks share the remove-background brush.
    {"BrushRemoveBackgroundBackground", &PhotoCore::SettingsPainterSelBrushBackgroundRemoveBackground::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelBrushRemoveBackground)},
    {"BrushRemoveBackgroundForeground", &PhotoCore::SettingsPainterSelBrushForegroundRemoveBackground::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelBrushRemoveBackground)},
    {"BrushRefine", &PhotoCore::SettingsPainterSelBrushRefineRemoveBackground::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelBrushRefineRemoveBackground)},
    {"EraserRemoveBackground", &PhotoCore::SettingsPainterSelEraserRemoveBackground::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelEraserRemoveBackground)},
    {"SmoothRemoveBackgroundErase", &PhotoCore::SettingsPainterSelSmoothRemoveBackgroundErase::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelSmoothRemoveBackground)},
    {"SmoothRemoveBackgroundSelect", &PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID,
     typeid(PhotoCore::Painters::PhotoCorePainterSelSmoothRemoveBackground)},
    {"Wand", &PhotoCore::SettingsPainterSelWand::CLASS_ID, typeid(PhotoCore::Painters::PhotoCorePainterSelWand)},
};

class PainterFactoryRowTest : public PainterFactoryTest, public ::testing::WithParamInterface<PainterFactoryRow>
{};

TEST_P(PainterFactoryRowTest, SettingsGetTheirPainterWhichStartsAndCommits)
{
    UseSettingsOf(*GetParam().classId);
    std::unique_ptr<PhotoCore::IPhotoCorePainter> painter = CreatePainter(PainterInitializer());
    ASSERT_TRUE(painter);
    EXPECT_EQ(std::type_index(typeid(*painter)), GetParam().painter);
    // The pointer is the painter's interface, not the object's address; every
    // call below goes through it, and the unique_ptr deletes through it.
    painter->Start(3, 3);
    painter->Commit(false);
}

INSTANTIATE_TEST_SUITE_P(Rows, PainterFactoryRowTest, ::testing::ValuesIn(kPainterFactoryRows), Testing::RowName());

TEST_F(PainterFactoryTest, TheSevenPackageBrushesAreInstancesOfTheirOwn)
{
    const std::string* brushes[] = {
        &PhotoCore::SettingsPainterOneInputEffectBrush::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectEraser::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectLasso::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectPolygon::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectRectangle::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectStub::CLASS_ID,
        &PhotoCore::SettingsPainterOneInputEffectWand::CLASS_ID,
    };
    std::set<std::type_index> classes;
    for (const std::string* classId : brushes) {
        UseSettingsOf(*classId);
        std::unique_ptr<PhotoCore::IPhotoCorePainter> painter = CreatePainter(PainterInitializer());
        // Each is a package painter over its own selection painter.
        EXPECT_NE(dynamic_cast<PhotoCore::Painters::PhotoCorePainterEffectsPackageBase*>(painter.get()), nullptr)
            << *classId;
        EXPECT_NE(dynamic_cast<PhotoCore::Painters::PhotoCorePainterBrush*>(painter.get()), nullptr) << *classId;
        classes.insert(typeid(*painter));
    }
    EXPECT_EQ(classes.size(), 7u);
}

struct PainterFactoryMissRow
{
    const char* name;
    boost::intrusive_ptr<PhotoCore::ISettingsPainter> (*create)();
};

// Painter settings that exist but have no painter of their own.
const PainterFactoryMissRow kPainterFactoryMissRows[] = {
    {"PointSelection", &PhotoCore::SettingsPainterSelPointSelection::CreateBase},
    {"Empty", &PhotoCore::SettingsPainter::Create},
};

class PainterFactoryMissTest : public PainterFactoryTest, public ::testing::WithParamInterface<PainterFactoryMissRow>
{};

TEST_P(PainterFactoryMissTest, SettingsWithoutAPainterThrowTheGeneralError)
{
    settings = GetParam().create();
    try {
        CreatePainter(PainterInitializer());
        ADD_FAILURE() << "a painter was created";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::GENERAL_ERROR);
        EXPECT_NE(std::string(error.what()).find(settings->GetClassId()), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PainterFactoryMissTest, ::testing::ValuesIn(kPainterFactoryMissRows),
                         Testing::RowName());

TEST_F(PainterFactoryTest, NoSettingsThrowTheGeneralError)
{
    settings = nullptr;
    EXPECT_THROW(CreatePainter(PainterInitializer()), PhotoCore::PhotoCoreException);
}

} // namespace
