// The class-id registry and the meta classes against the system's list of
// effects: every listed class id creates its member, and exactly the members
// that reflect their parameters have a meta class.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettingsStub.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettingsStub.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectHalfTone.h"
#include "ParamCore/SettingsEffectLightLeaks.h"
#include "ParamCore/SettingsEffectNegateVideo.h"
#include "ParamCore/SettingsEffectNoiseVideo.h"
#include "ParamCore/SettingsEffectOilPaint.h"
#include "ParamCore/SettingsEffectPopArt.h"
#include "ParamCore/SettingsEffectPosterize.h"
#include "ParamCore/SettingsEffectRetroArtefacts.h"
#include "ParamCore/SettingsEffectRetroColors.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsEffectVignetteFilter.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;

namespace {

/// The members from the halftone on, with the cut and the tile grid: each
/// has a row; those in the first list reflect their parameters.
const std::vector<const std::string*> s_reflected = {
    &Proc::SettingsEffectFlip::CLASS_ID,
    &Proc::SettingsEffectHalfTone::CLASS_ID,
    &Proc::SettingsEffectHistogram::CLASS_ID,
    &Proc::SettingsEffectImplode::CLASS_ID,
    &Proc::SettingsEffectInpaint::CLASS_ID,
    &Proc::SettingsEffectInverseDiffusion::CLASS_ID,
    &Proc::SettingsEffectLightLeaks::CLASS_ID,
    &Proc::SettingsEffectNegateVideo::CLASS_ID,
    &Proc::SettingsEffectNoiseVideo::CLASS_ID,
    &Proc::SettingsEffectOilPaint::CLASS_ID,
    &Proc::SettingsEffectPixelate::CLASS_ID,
    &Proc::SettingsEffectPopArt::CLASS_ID,
    &Proc::SettingsEffectPosterize::CLASS_ID,
    &Proc::SettingsEffectReduceLocalLuma::CLASS_ID,
    &Proc::SettingsEffectRemoveBackground::CLASS_ID,
    &Proc::SettingsEffectReplaceChroma::CLASS_ID,
    &Proc::SettingsEffectRetroArtefacts::CLASS_ID,
    &Proc::SettingsEffectRetroColors::CLASS_ID,
    &Proc::SettingsEffectRotate::CLASS_ID,
    &Proc::SettingsEffectShapeMask::CLASS_ID,
    &Proc::SettingsEffectSketch::CLASS_ID,
    &Proc::SettingsEffectSmartBlur::CLASS_ID,
    &Proc::SettingsEffectSplitToning::CLASS_ID,
    &Proc::SettingsEffectTexture::CLASS_ID,
    &Proc::SettingsEffectTintTemperature::CLASS_ID,
    &Proc::SettingsEffectVibrance::CLASS_ID,
    &Proc::SettingsEffectVignetteFilter::CLASS_ID,
    &Proc::SettingsEffectWhiteBalance::CLASS_ID,
};
const std::vector<const std::string*> s_unreflected = {
    &PhotoCore::CutSettingsStub::CLASS_ID,    &Proc::SettingsResizer::CLASS_ID,
    &PhotoCore::TileSettingsStub::CLASS_ID,   &Proc::SettingsEffectTiltShift::CLASS_ID,
    &Proc::SettingsEffectTranspose::CLASS_ID, &Proc::SettingsEffectVignette::CLASS_ID,
};

TEST(EffectSettingsRegistryList, TheMembersFromTheHalfToneOnHaveRowsAndMetaClassesAsListed)
{
    // A new member of the class id, holding parameters of that class id.
    const auto creates = [](const std::string& classId) {
        const boost::intrusive_ptr<IEffectSettings> effect = IEffectSettings::CreateEffectSettings(classId);
        return effect->GetClassId() == classId && effect->GetEffectSettings().GetClassId() == classId;
    };
    for (const std::string* classId : s_reflected) {
        EXPECT_TRUE(creates(*classId)) << *classId;
        EXPECT_TRUE(PhotoCore::GetReflectionContainer()->FindMetaClass(*classId)) << *classId;
    }
    for (const std::string* classId : s_unreflected) {
        EXPECT_TRUE(creates(*classId)) << *classId;
        EXPECT_FALSE(PhotoCore::GetReflectionContainer()->FindMetaClass(*classId)) << *classId;
    }
    // Matting reflects its (empty) parameters but is made from parameters only.
    EXPECT_THROW(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectMatting::CLASS_ID),
                 PhotoCore::PhotoCoreException);
    ASSERT_TRUE(PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectMatting::CLASS_ID));
    EXPECT_TRUE(PhotoCore::GetReflectionContainer()
                    ->FindMetaClass(Proc::SettingsEffectMatting::CLASS_ID)
                    ->GetPropertyNames()
                    .empty());
    EXPECT_EQ(PhotoCore::CutSettingsStub::CLASS_ID, "effectSettingsCutStub");
    EXPECT_EQ(PhotoCore::TileSettingsStub::CLASS_ID, "effectSettingsTileStub");
}

} // namespace
