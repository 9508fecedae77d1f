#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"

namespace Orvane::Testing {
namespace {

TEST_P(SettingsFamilyTest, ClassIdMatchesTable)
{
    const FamilyCase& row = GetParam();
    ASSERT_NE(row.classId, nullptr);
    EXPECT_EQ(*row.classId, row.expectedClassId);
    const std::unique_ptr<Proc::Settings> object = row.make();
    EXPECT_EQ(&object->GetClassId(), row.classId);
}

TEST_P(SettingsFamilyTest, ClonesToEqualObject)
{
    const FamilyCase& row = GetParam();
    const std::unique_ptr<Proc::Settings> object = row.make();
    ExpectClonesToEqual(*object, row.equal, row.flags);
    if (row.notEqual) {
        std::unique_ptr<Proc::Settings> clone(object->Clone());
        EXPECT_FALSE(row.notEqual(*clone, *object));
    }
}

TEST_P(SettingsFamilyTest, IsEqualToAnotherClassThrowsBadCast)
{
    const FamilyCase& row = GetParam();
    const std::unique_ptr<Proc::Settings> object = row.make();
    const ForeignSettings foreign;
    if (row.flags & KeepsBaseIsEqualTo)
        EXPECT_FALSE(object->IsEqualTo(foreign));
    else
        ExpectIsEqualToThrowsBadCast(*object, foreign);
}

} // namespace
} // namespace Orvane::Testing
