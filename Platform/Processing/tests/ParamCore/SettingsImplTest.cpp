#include "ParamCore/SettingsImpl.h"
#include "ParamCore/SettingsEffectCrop.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Orvane::Proc;

namespace {

class Brush : public SettingsImpl<Brush>
{
public:
    inline static const std::string CLASS_ID{"TEST_BRUSH"};
    explicit Brush(int size = 0) : m_size(size) {}
    bool operator==(const Brush& other) const { return m_size == other.m_size; }

private:
    int m_size;
};

// Adds a field to a parameter class: its comparison is the base's, then the
// new field.
class SoftBrush : public SettingsImpl<SoftBrush, Brush>
{
public:
    inline static const std::string CLASS_ID{"TEST_SOFT_BRUSH"};
    SoftBrush(int size, double softness) : SettingsImpl(size), m_softness(softness) {}
    bool operator==(const SoftBrush& other) const { return Brush::operator==(other) && m_softness == other.m_softness; }

private:
    double m_softness;
};

class Eraser : public SettingsImpl<Eraser>
{
public:
    inline static const std::string CLASS_ID{"TEST_ERASER"};
    bool operator==(const Eraser&) const { return true; }
};

TEST(SettingsImplTest, CloneIsADistinctEqualObjectOfTheSameClass)
{
    const SoftBrush original(4, 0.5);
    const Settings& asSettings = original;
    const std::unique_ptr<Settings> clone(asSettings.Clone());
    EXPECT_NE(clone.get(), &asSettings);
    EXPECT_EQ(typeid(*clone), typeid(SoftBrush));
    EXPECT_EQ(&clone->GetClassId(), &SoftBrush::CLASS_ID);
    EXPECT_TRUE(clone->IsEqualTo(original));
    EXPECT_TRUE(original.IsEqualTo(*clone));
}

TEST(SettingsImplTest, ObjectsOfTwoClassesNeverCompareEqual)
{
    const Brush brush;
    const Eraser eraser;
    EXPECT_THROW(brush.IsEqualTo(eraser), std::bad_cast);
    EXPECT_THROW(eraser.IsEqualTo(brush), std::bad_cast);
    // A base object is no derived one, whatever its fields.
    EXPECT_THROW(SoftBrush(0, 0.0).IsEqualTo(brush), std::bad_cast);
}

TEST(SettingsImplTest, DerivedClassComparesItsOwnFieldAndTheBasePart)
{
    const SoftBrush brush(4, 0.5);
    EXPECT_FALSE(brush.IsEqualTo(SoftBrush(4, 0.25)));
    EXPECT_TRUE(brush != SoftBrush(4, 0.25));
    EXPECT_FALSE(brush.IsEqualTo(SoftBrush(5, 0.5)));
    EXPECT_TRUE(brush != SoftBrush(5, 0.5));
    EXPECT_TRUE(brush.IsEqualTo(SoftBrush(4, 0.5)));
    EXPECT_FALSE(brush != SoftBrush(4, 0.5));
    // The base class keeps its own id and comparison.
    EXPECT_EQ(Brush(4).GetClassId(), "TEST_BRUSH");
    EXPECT_TRUE(Brush(4).IsEqualTo(Brush(4)));
}

// The class and its helper code live in the framework library; the clones are
// made there (through the virtual call) and here (through a direct call), and
// both are deleted, compared and cast here.
TEST(SettingsImplTest, CloneCrossesTheLibraryBoundary)
{
    const SettingsEffectCrop crop(1, 2, 3, 4);
    const std::unique_ptr<Settings> madeThere(static_cast<const Settings&>(crop).Clone());
    const std::unique_ptr<Settings> madeHere(crop.SettingsEffectCrop::Clone());
    for (const Settings* clone : {madeThere.get(), madeHere.get()}) {
        EXPECT_EQ(typeid(*clone), typeid(SettingsEffectCrop));
        EXPECT_EQ(&clone->GetClassId(), &SettingsEffectCrop::CLASS_ID);
        EXPECT_EQ(dynamic_cast<const SettingsEffectCrop&>(*clone), crop);
    }
    EXPECT_TRUE(madeThere->IsEqualTo(*madeHere));
    EXPECT_FALSE(crop != dynamic_cast<const SettingsEffectCrop&>(*madeHere));
}

} // namespace
