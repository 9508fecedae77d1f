#pragma once

// Shared checks of the parameter-class family contract. Each concern folder
// instantiates the parametrised suite SettingsFamilyTest with one row per class:
//
//   INSTANTIATE_TEST_SUITE_P(Face, SettingsFamilyTest, ::testing::Values(
//       FamilyRow<SettingsEffectFaceThinning>("SettingsEffectFaceThinning", "EFFECT_FACE_THINNING",
//           [] { SettingsEffectFaceThinning s; s.SetStrength(0.7); return s; }),
//       FamilyRow<SettingsEffectDrawFace>("SettingsEffectDrawFace", "EFFECT_DRAW_FACE", MakeDrawFace,
//           FamilyFlags::KeepsBaseIsEqualTo)),
//       Orvane::Testing::RowName());
//
// The maker should fill non-default values so that the clone check sees that
// every field is copied. The suite checks, per row: CLASS_ID against the table,
// GetClassId of an object, Clone (same dynamic class, same id, equal by
// operator== and by IsEqualTo), operator!= as the negation, and IsEqualTo with an
// object of a foreign class raising std::bad_cast.

#include "ParamCore/Settings.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <utility>

namespace Orvane::Testing {

enum FamilyFlags : unsigned
{
    FamilyDefault = 0,
    /// The class keeps the base IsEqualTo (answers false, never throws).
    KeepsBaseIsEqualTo = 1u << 0,
    /// The class declares no operator== of its own (the Deep classes): only
    /// IsEqualTo is checked.
    NoOwnOperatorEqual = 1u << 1,
};

struct FamilyCase
{
    std::string name; ///< the class name, which names the test row
    std::string expectedClassId;
    const std::string* classId = nullptr; ///< &X::CLASS_ID
    std::function<std::unique_ptr<Proc::Settings>()> make;
    /// operator== of the class applied to two objects of it; empty when the
    /// class has none of its own.
    std::function<bool(const Proc::Settings&, const Proc::Settings&)> equal;
    std::function<bool(const Proc::Settings&, const Proc::Settings&)> notEqual;
    unsigned flags = FamilyDefault;
};

template <class T, class = void>
struct HasOperatorEqual : std::false_type
{
};
template <class T>
struct HasOperatorEqual<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type
{
};

/// A row for class T, whose objects `make` builds; the class name names the
/// test row.
template <class T, class Maker, class = std::enable_if_t<std::is_invocable_v<Maker>>>
FamilyCase FamilyRow(std::string className, std::string expectedClassId, Maker make, unsigned flags = FamilyDefault)
{
    FamilyCase row;
    row.name = std::move(className);
    row.expectedClassId = std::move(expectedClassId);
    row.classId = &T::CLASS_ID;
    row.make = [make]() -> std::unique_ptr<Proc::Settings> { return std::make_unique<T>(make()); };
    row.flags = flags;
    if constexpr (HasOperatorEqual<T>::value) {
        if (flags & NoOwnOperatorEqual)
            return row;
        row.equal = [](const Proc::Settings& a, const Proc::Settings& b) {
            return dynamic_cast<const T&>(a) == dynamic_cast<const T&>(b);
        };
        row.notEqual = [](const Proc::Settings& a, const Proc::Settings& b) {
            return dynamic_cast<const T&>(a) != dynamic_cast<const T&>(b);
        };
    }
    return row;
}

/// A row for a default-constructed T.
template <class T>
FamilyCase FamilyRow(std::string className, std::string expectedClassId, unsigned flags = FamilyDefault)
{
    return FamilyRow<T>(std::move(className), std::move(expectedClassId), [] { return T(); }, flags);
}

inline void PrintTo(const FamilyCase& row, std::ostream* os)
{
    *os << row.name;
}

/// A parameter class of no family class, for the bad-cast checks.
class ForeignSettings final : public Proc::Settings
{
public:
    inline static const std::string CLASS_ID{"TEST_FOREIGN"};
    const std::string& GetClassId() const override { return CLASS_ID; }
    Proc::Settings* Clone() const override { return new ForeignSettings(*this); }
};

/// Checks a clone of `original`: same dynamic class, same class id, equal to
/// the original by `equal` (operator== of the class) when given and by
/// IsEqualTo unless the class keeps the base one.
inline void ExpectClonesToEqual(const Proc::Settings& original,
                                const std::function<bool(const Proc::Settings&, const Proc::Settings&)>& equal,
                                unsigned flags)
{
    std::unique_ptr<Proc::Settings> clone(original.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(std::type_index(typeid(*clone)), std::type_index(typeid(original)));
    EXPECT_EQ(&clone->GetClassId(), &original.GetClassId());
    if (equal) {
        EXPECT_TRUE(equal(*clone, original));
    }
    if (!(flags & KeepsBaseIsEqualTo)) {
        EXPECT_TRUE(clone->IsEqualTo(original));
        EXPECT_TRUE(original.IsEqualTo(*clone));
    }
    else {
        EXPECT_FALSE(clone->IsEqualTo(original));
    }
}

/// IsEqualTo with an argument of another class raises std::bad_cast.
inline void ExpectIsEqualToThrowsBadCast(const Proc::Settings& object, const Proc::Settings& otherClass)
{
    EXPECT_THROW(object.IsEqualTo(otherClass), std::bad_cast);
}

class SettingsFamilyTest : public ::testing::TestWithParam<FamilyCase>
{
};

} // namespace Orvane::Testing
