// The editing state of one undo step: deep copies, the stored form, how a
// stored background replaces the held one, and the next state built from it.
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::BackgroundSettings;
using PhotoCore::CustomFrameSettings;
using PhotoCore::IEffectSettings;
using PhotoCore::IPhotoCore;
using PhotoCore::SettingsCore;
using Testing::ChildNames;

namespace {

boost::intrusive_ptr<IEffectSettings> Acid(int radius)
{
    return PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(radius, 0.5));
}

boost::intrusive_ptr<BackgroundSettings> Background(const std::string& fileName)
{
    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
    background->SetBgFileName(fileName);
    return background;
}

boost::intrusive_ptr<CustomFrameSettings> CustomFrame()
{
    return new CustomFrameSettings(static_cast<PixFmt>(3), Conf::FrameInfo(64, 48), Proc::Color::White(), "Collage",
                                   "");
}

Core::Property Write(const SettingsCore& state)
{
    Core::Property node("state");
    state.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

TEST(SettingsCore, SessionSectionNames)
{
    EXPECT_EQ(SettingsCore::SESSION_ROOT, "PhotoCoreDump");
    EXPECT_EQ(SettingsCore::SESSION_UI_SETTINGS, "UISettings");
    EXPECT_EQ(SettingsCore::SESSION_IMAGE_METADATA, "ImageMetaData");
    EXPECT_EQ(SettingsCore::SESSION_FORMAT_CODEC, "FormatCodec");
    EXPECT_EQ(SettingsCore::SESSION_SAVE_SETTINGS, "SaveSettings");
    EXPECT_EQ(SettingsCore::SESSION_BRUSH_SETTINGS, "BrushSettings");
    EXPECT_EQ(SettingsCore::SESSION_PAINTER_SETTINGS, "PainterSettings");
    EXPECT_EQ(SettingsCore::SESSION_CUSTOM_FRAME, "CustomFrame");
}

TEST(SettingsCore, ADefaultStateWritesThreeChildrenAndABackgroundComesFourth)
{
    SettingsCore state;
    EXPECT_FALSE(state.GetBackgroundSettings());
    EXPECT_FALSE(state.GetCustomFrameSettings());
    EXPECT_EQ(ChildNames(Write(state)),
              (std::vector<std::string>{"tagPassThroughSettings", "tagEffectSettings", "tagGeneralFrameSettings"}));

    state.SetBackgroundSettings(Background("sky.jpg"));
    EXPECT_EQ(ChildNames(Write(state)), (std::vector<std::string>{"tagPassThroughSettings", "tagEffectSettings",
                                                                  "tagGeneralFrameSettings", "tagBackgroundSettings"}));
    state.SetCustomFrameSettings(CustomFrame());
    EXPECT_EQ(ChildNames(Write(state)).back(), "tagCustomFrameSettings");

    const SettingsCore copyOfDefault{SettingsCore()};
    EXPECT_FALSE(copyOfDefault.GetBackgroundSettings());
    EXPECT_FALSE(copyOfDefault.GetCustomFrameSettings());
}

TEST(SettingsCore, ACopySharesNoEffectBackgroundOrCustomFrame)
{
    SettingsCore source(Acid(1));
    const boost::intrusive_ptr<BackgroundSettings> background = Background("sky.jpg");
    source.SetBackgroundSettings(background);
    source.SetCustomFrameSettings(CustomFrame());

    SettingsCore copy(source);
    EXPECT_NE(copy.GetBackgroundSettings(), source.GetBackgroundSettings());
    EXPECT_NE(copy.GetCustomFrameSettings(), source.GetCustomFrameSettings());
    EXPECT_NE(copy.SettingsEffects().Effects()[0], source.SettingsEffects().Effects()[0]);
    EXPECT_EQ(*copy.GetBackgroundSettings(), *background);

    const_cast<BackgroundSettings&>(*copy.GetBackgroundSettings()).SetBgFileName("sea.jpg");
    EXPECT_EQ(source.GetBackgroundSettings()->GetBgFileName(), "sky.jpg");

    SettingsCore assigned;
    assigned.SetBackgroundSettings(Background("old.jpg"));
    assigned = SettingsCore();
    EXPECT_FALSE(assigned.GetBackgroundSettings());
    assigned = source;
    assigned = assigned; // NOLINT: assigning to itself keeps the same objects
    EXPECT_NE(assigned.GetBackgroundSettings(), source.GetBackgroundSettings());
    EXPECT_EQ(assigned.GetBackgroundSettings()->GetBgFileName(), "sky.jpg");
}

TEST(SettingsCore, AConstEffectIsClonedAndAMutableOneShared)
{
    const boost::intrusive_ptr<IEffectSettings> effect = Acid(2);
    const SettingsCore shared(effect);
    EXPECT_EQ(shared.SettingsEffects().Effects()[0], effect);

    const SettingsCore cloned{boost::intrusive_ptr<const IEffectSettings>(effect)};
    EXPECT_NE(cloned.SettingsEffects().Effects()[0], effect);
    EXPECT_EQ(*cloned.SettingsEffects().Effects()[0], *effect);
}

TEST(SettingsCore, AStoredBackgroundReplacesTheHeldObject)
{
    SettingsCore written(Acid(3));
    written.SettingsPassThrough().SetResolution(300.0);
    written.SettingsGeneral().SetFileName("/photos/a.jpg");
    written.SetBackgroundSettings(Background("stored.jpg"));
    written.SetCustomFrameSettings(CustomFrame());
    Core::Property node = Write(written);

    SettingsCore read;
    const boost::intrusive_ptr<BackgroundSettings> old = Background("held.jpg");
    read.SetBackgroundSettings(old);
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_NE(read.GetBackgroundSettings(), old);
    EXPECT_EQ(read.GetBackgroundSettings()->GetBgFileName(), "stored.jpg");
    EXPECT_EQ(old->GetBgFileName(), "held.jpg");
    EXPECT_EQ(read.GetCustomFrameSettings()->GetSettingsName(), "Collage");
    EXPECT_DOUBLE_EQ(read.SettingsPassThrough().GetResolution(), 300.0);
    EXPECT_EQ(read.SettingsGeneral().GetFileName().utf8string(), "/photos/a.jpg");
    EXPECT_EQ(read.SettingsEffects(), written.SettingsEffects());

    SettingsCore kept;
    kept.SetBackgroundSettings(old);
    kept.SettingsPassThrough().SetResolution(72.0);
    Testing::ReadFrom(
        kept, Testing::Without(node, {"tagBackgroundSettings", "tagCustomFrameSettings", "tagPassThroughSettings"}));
    EXPECT_EQ(kept.GetBackgroundSettings(), old);
    EXPECT_FALSE(kept.GetCustomFrameSettings());
    EXPECT_DOUBLE_EQ(kept.SettingsPassThrough().GetResolution(), 72.0);
}

struct PrepareRow
{
    const char* name;
    double requestedResolution;
    double expectedResolution;
};

class PrepareFrameInfoResolution : public testing::TestWithParam<PrepareRow>
{};

TEST_P(PrepareFrameInfoResolution, AnUnsetRequestKeepsTheCurrentResolution)
{
    SettingsCore current;
    current.SettingsPassThrough().SetResolution(96.0);
    SettingsCore requested;
    requested.SettingsPassThrough().SetResolution(GetParam().requestedResolution);
    EXPECT_DOUBLE_EQ(IPhotoCore::PrepareFrameInfo(current, requested).SettingsPassThrough().GetResolution(),
                     GetParam().expectedResolution);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PrepareFrameInfoResolution,
                         testing::Values(PrepareRow{"Unset", -1.0, 96.0}, PrepareRow{"NearlyUnset", -1.000005, 96.0},
                                         PrepareRow{"Set", 300.0, 300.0}),
                         Testing::RowName());

TEST(PrepareFrameInfo, AWholeStateBringsEffectsAndBackgroundButNoCustomFrame)
{
    SettingsCore current(Acid(1));
    current.SettingsGeneral().SetFileName("/photos/current.jpg");
    current.SetCustomFrameSettings(CustomFrame());
    current.SetBackgroundSettings(Background("current.jpg"));
    SettingsCore requested(Acid(2));
    requested.SettingsGeneral().SetFileName("/photos/requested.jpg");
    requested.SetCustomFrameSettings(CustomFrame());

    const SettingsCore keptBackground = IPhotoCore::PrepareFrameInfo(current, requested);
    EXPECT_FALSE(keptBackground.GetCustomFrameSettings());
    EXPECT_EQ(keptBackground.GetBackgroundSettings()->GetBgFileName(), "current.jpg");
    EXPECT_NE(keptBackground.GetBackgroundSettings(), current.GetBackgroundSettings());
    EXPECT_EQ(keptBackground.SettingsGeneral().GetFileName().utf8string(), "/photos/current.jpg");
    EXPECT_EQ(keptBackground.SettingsEffects(), requested.SettingsEffects());
    EXPECT_NE(keptBackground.SettingsEffects().Effects()[0], requested.SettingsEffects().Effects()[0]);

    requested.SetBackgroundSettings(Background("requested.jpg"));
    const SettingsCore newBackground = IPhotoCore::PrepareFrameInfo(current, requested);
    EXPECT_EQ(newBackground.GetBackgroundSettings()->GetBgFileName(), "requested.jpg");
    EXPECT_NE(newBackground.GetBackgroundSettings(), requested.GetBackgroundSettings());

    EXPECT_TRUE(current.GetCustomFrameSettings());
    EXPECT_TRUE(requested.GetCustomFrameSettings());
}

TEST(PrepareFrameInfo, AnEffectListKeepsEverythingElseTheCustomFrameIncluded)
{
    SettingsCore current(Acid(1));
    current.SetCustomFrameSettings(CustomFrame());
    current.SettingsPassThrough().SetResolution(96.0);
    const PhotoCore::EffectsSettings effects(Acid(5));

    const SettingsCore next = IPhotoCore::PrepareFrameInfo(current, effects);
    EXPECT_EQ(next.SettingsEffects(), effects);
    EXPECT_NE(next.SettingsEffects().Effects()[0], effects.Effects()[0]);
    ASSERT_TRUE(next.GetCustomFrameSettings());
    EXPECT_NE(next.GetCustomFrameSettings(), current.GetCustomFrameSettings());
    EXPECT_DOUBLE_EQ(next.SettingsPassThrough().GetResolution(), 96.0);
    EXPECT_NE(current.SettingsEffects(), effects);
}

TEST(Const, NoValueIsTheDefaultOfEveryUnsetIndex)
{
    const PhotoCore::EffectsSettingsPackage package;
    EXPECT_EQ(PhotoCore::Const::NO_VALUE, 0xFFFFFFFFu);
    EXPECT_EQ(package.GetPackageIndex(), PhotoCore::Const::NO_VALUE);
    EXPECT_EQ(package.GetPresetGroupIndex(), PhotoCore::Const::NO_VALUE);
    EXPECT_EQ(package.GetEffectIndex(), PhotoCore::Const::NO_VALUE);
    EXPECT_EQ(PhotoCore::Const::CorePixelFormats,
              (std::vector<PixFmt>{static_cast<PixFmt>(2), static_cast<PixFmt>(28), static_cast<PixFmt>(123)}));
}

} // namespace
