// The frame shared by every painter-settings class: the empty settings, their
// copies, their stored form and their creation by class id.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::ISettingsPainter;
using PhotoCore::SettingsPainter;
using Testing::ChildNames;

namespace {

TEST(PainterSettings, EmptySettingsAreOfTheEmptyClassAndStoreNoPreserveFlag)
{
    const boost::intrusive_ptr<ISettingsPainter> settings = SettingsPainter::Create();
    EXPECT_EQ(settings->GetRefCount(), 1u);
    EXPECT_EQ(settings->GetClassId(), "typePaintEmpty");
    EXPECT_EQ(&settings->GetClassId(), &SettingsPainter::CLASS_ID);
    EXPECT_EQ(settings->GetDrawingToolName(), "");
    EXPECT_EQ(settings->GetCurrentToolID(), PhotoCore::IToolsId::NONE);
    EXPECT_TRUE(settings->GetPreserveToolIdOnUndo());
    EXPECT_EQ(settings->GetBlenderSettingsSetter(), nullptr);
    settings->Reset();

    Core::Property node("painter");
    settings->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"keySettingsPainterDrawingTool", "keySettingsCoreMode", "ToolName"}));
    EXPECT_EQ(node["keySettingsPainterDrawingTool"].GetString(), "");
    EXPECT_EQ(node["keySettingsCoreMode"].GetString(), "");
    EXPECT_EQ(node["ToolName"].GetString(), "NONE");
}

boost::intrusive_ptr<SettingsPainter> Filled()
{
    const boost::intrusive_ptr<ISettingsPainter> base = SettingsPainter::Create();
    auto settings = boost::dynamic_pointer_cast<SettingsPainter>(base);
    settings->SetDrawingToolName("Lasso");
    settings->SetModeName("Selection");
    settings->SetCurrentTool(PhotoCore::IToolsId::OBJECT_ERASE);
    settings->SetPreserveToolIdOnUndo(false);
    settings->SetStatisticSettings(PhotoCore::StatisticSettings("OBJECT_RM", {{"VARIATION", "1"}}));
    return settings;
}

TEST(PainterSettings, ReadBackKeepsTheStatisticsAndEmptiesAMissingMode)
{
    const boost::intrusive_ptr<SettingsPainter> written = Filled();
    Core::Property node("painter");
    written->Serialize(PhotoUtil::SerializerProperty::Create(node));

    const auto read = boost::dynamic_pointer_cast<SettingsPainter>(SettingsPainter::Create());
    read->SetStatisticSettings(PhotoCore::StatisticSettings("KEPT"));
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read->GetDrawingToolName(), "Lasso");
    EXPECT_EQ(read->GetModeName(), "Selection");
    EXPECT_EQ(read->GetCurrentToolID(), PhotoCore::IToolsId::OBJECT_ERASE);
    EXPECT_FALSE(read->GetPreserveToolIdOnUndo());
    EXPECT_EQ(read->GetStatisticSettings().GetName(), "KEPT");

    // A node without the mode key clears the mode; one without the drawing
    // tool keeps the name.
    Core::Property sparse("painter");
    sparse.SetChild("ToolName", std::string("ADJUST"));
    read->Deserialize(PhotoUtil::SerializerProperty::Create(sparse));
    EXPECT_EQ(read->GetModeName(), "");
    EXPECT_EQ(read->GetDrawingToolName(), "Lasso");
    EXPECT_EQ(read->GetCurrentToolID(), PhotoCore::IToolsId::ADJUST);
}

TEST(PainterSettings, CloneIsAnEqualObjectWithItsOwnCount)
{
    const boost::intrusive_ptr<SettingsPainter> original = Filled();
    const boost::intrusive_ptr<ISettingsPainter> clone = original->Clone();
    EXPECT_NE(clone.get(), static_cast<ISettingsPainter*>(original.get()));
    EXPECT_EQ(clone->GetRefCount(), 1u);
    EXPECT_EQ(original->GetRefCount(), 1u);
    EXPECT_EQ(clone->GetClassId(), "typePaintEmpty");
    EXPECT_EQ(clone->GetDrawingToolName(), "Lasso");
    EXPECT_EQ(boost::dynamic_pointer_cast<SettingsPainter>(clone)->GetModeName(), "Selection");
    EXPECT_EQ(clone->GetCurrentToolID(), PhotoCore::IToolsId::OBJECT_ERASE);
    EXPECT_FALSE(clone->GetPreserveToolIdOnUndo());
    EXPECT_EQ(clone->GetStatisticSettings().GetSettings().at("VARIATION"), "1");

    clone->SetDrawingToolName("Brush");
    EXPECT_EQ(original->GetDrawingToolName(), "Lasso");
}

TEST(PainterSettings, AssignmentKeepsBothCountsAndSelfAssignmentKeepsTheStrings)
{
    const boost::intrusive_ptr<SettingsPainter> source = Filled();
    const auto target = boost::dynamic_pointer_cast<SettingsPainter>(SettingsPainter::Create());
    const boost::intrusive_ptr<SettingsPainter> second = target;
    *target = *source;
    EXPECT_EQ(target->GetRefCount(), 2u);
    EXPECT_EQ(source->GetRefCount(), 1u);
    EXPECT_EQ(target->GetModeName(), "Selection");
    SettingsPainter& alias = *target;
    *target = alias;
    EXPECT_EQ(target->GetDrawingToolName(), "Lasso");
    EXPECT_EQ(target->GetModeName(), "Selection");
}

struct UnknownIdRow
{
    const char* name;
    std::string classId;
};

class PainterSettingsCreation : public testing::TestWithParam<UnknownIdRow>
{};

// The family's base and ids of no class are not created by class id.
TEST_P(PainterSettingsCreation, RefusesAnIdThatNoClassBears)
{
    try {
        ISettingsPainter::CreatePainterSettings(GetParam().classId);
        FAIL() << "no exception";
    } catch (const PhotoCore::PhotoCoreException& e) {
        EXPECT_EQ(boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e), nullptr);
        ASSERT_NE(boost::get_error_info<TagDescription>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e),
                  "Unknown Painter Setting type (" + GetParam().classId + ")!");
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PainterSettingsCreation,
                         testing::Values(UnknownIdRow{"EmptyBase", "typePaintEmpty"}, UnknownIdRow{"Empty", ""},
                                         UnknownIdRow{"Unknown", "typePaintNothing"}),
                         Testing::RowName());

} // namespace
