// Reflection over parameter classes: the conversions of every value type
// through the three channels, the meta classes' names and failures, and the
// process-wide container the wrappers register into while the library loads.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "ParamCore/SettingsEffectColorChannelMixer.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Settings/Blur/SettingsEffectAcid.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>
#include <typeinfo>

using namespace Orvane;
using Reflection::IMetaClass;
using Reflection::MetaClass;
using Reflection::PropertyType;

namespace {

// A parameter class with one parameter of every value type that reflection
// carries.
class Sample : public Proc::Settings
{
public:
    inline static const std::string CLASS_ID{"TEST_REFLECTION_SAMPLE"};

    enum Mode : int32_t
    {
        First = 0,
        Seventh = 7,
    };

    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new Sample(*this); }

    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }
    unsigned char GetByte() const { return m_byte; }
    void SetByte(unsigned char value) { m_byte = value; }
    int GetNumber() const { return m_number; }
    void SetNumber(int value) { m_number = value; }
    unsigned int GetCount() const { return m_count; }
    void SetCount(unsigned int value) { m_count = value; }
    const Proc::Color& GetTint() const { return m_tint; }
    void SetTint(const Proc::Color& value) { m_tint = value; }
    int64_t GetBig() const { return m_big; }
    void SetBig(int64_t value) { m_big = value; }
    double GetRatio() const { return m_ratio; }
    void SetRatio(double value) { m_ratio = value; }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode value) { m_mode = value; }
    std::string GetName() const { return m_name; }
    void SetName(const std::string& value) { m_name = value; }

private:
    bool m_flag = false;
    unsigned char m_byte = 0;
    int m_number = 0;
    unsigned int m_count = 0;
    Proc::Color m_tint;
    int64_t m_big = 0;
    double m_ratio = 0.0;
    Mode m_mode = First;
    std::string m_name;
};

const MetaClass<Sample>& SampleMeta()
{
    static const MetaClass<Sample> meta = [] {
        MetaClass<Sample> m;
        m.AddProperty("Flag", &Sample::SetFlag, &Sample::GetFlag)
            .AddProperty("Byte", &Sample::SetByte, &Sample::GetByte)
            .AddProperty("Number", &Sample::SetNumber, &Sample::GetNumber)
            .AddProperty("Count", &Sample::SetCount, &Sample::GetCount)
            .AddProperty("Tint", &Sample::SetTint, &Sample::GetTint)
            .AddProperty("Big", &Sample::SetBig, &Sample::GetBig)
            .AddProperty("Ratio", &Sample::SetRatio, &Sample::GetRatio)
            .AddProperty("Mode", &Sample::SetMode, &Sample::GetMode)
            .AddProperty("Name", &Sample::SetName, &Sample::GetName);
        return m;
    }();
    return meta;
}

template <class Exception>
void ExpectThrowWithText(const std::function<void()>& call, const std::string& text)
{
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << text;
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

struct ConversionRow
{
    const char* name;
    std::function<void(const IMetaClass&, Sample&)> check;
};

class ReflectionConversion : public testing::TestWithParam<ConversionRow>
{};

TEST_P(ReflectionConversion, ConvertsAsTheValueTypeSays)
{
    Sample sample;
    GetParam().check(SampleMeta(), sample);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, ReflectionConversion,
    testing::Values(
        ConversionRow{"TypeCodesFollowTheValueTypes",
                      [](const IMetaClass& m, Sample&) {
                          EXPECT_EQ(m.GetPropertyType("Flag"), 2);
                          EXPECT_EQ(m.GetPropertyType("Byte"), 4);
                          EXPECT_EQ(m.GetPropertyType("Number"), 7);
                          EXPECT_EQ(m.GetPropertyType("Count"), 8);
                          EXPECT_EQ(m.GetPropertyType("Tint"), 8);
                          EXPECT_EQ(m.GetPropertyType("Big"), 9);
                          EXPECT_EQ(m.GetPropertyType("Ratio"), 12);
                          EXPECT_EQ(m.GetPropertyType("Mode"), 13);
                          EXPECT_EQ(m.GetPropertyType("Name"), 14);
                      }},
        ConversionRow{"BoolIsTrueFromOneHundredThousandthAway",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetDouble(s, "Flag", 0.0000099);
                          EXPECT_FALSE(s.GetFlag());
                          m.SetDouble(s, "Flag", -0.00001);
                          EXPECT_TRUE(s.GetFlag());
                          m.SetDouble(s, "Flag", 0.0);
                          EXPECT_FALSE(s.GetFlag());
                          m.SetInt(s, "Flag", -7);
                          EXPECT_EQ(m.GetString(s, "Flag"), "1");
                          EXPECT_EQ(m.GetDouble(s, "Flag"), 1.0);
                          m.SetString(s, "Flag", "0");
                          EXPECT_EQ(m.GetInt(s, "Flag"), 0);
                      }},
        ConversionRow{"ByteKeepsItsLowEightBits",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetInt(s, "Byte", 0x1FF);
                          EXPECT_EQ(s.GetByte(), 255);
                          m.SetDouble(s, "Byte", -1.5);
                          EXPECT_EQ(s.GetByte(), 255);
                          m.SetString(s, "Byte", " 258x");
                          EXPECT_EQ(m.GetInt(s, "Byte"), 2);
                          EXPECT_EQ(m.GetString(s, "Byte"), "2");
                      }},
        ConversionRow{"IntTruncatesTowardZero",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetDouble(s, "Number", 2.9);
                          EXPECT_EQ(s.GetNumber(), 2);
                          m.SetDouble(s, "Number", -2.9);
                          EXPECT_EQ(s.GetNumber(), -2);
                          EXPECT_EQ(m.GetInt(s, "Number"), -2);
                          EXPECT_EQ(m.GetString(s, "Number"), "-2");
                      }},
        ConversionRow{"IntKeepsTheLowThirtyTwoBitsOfAnInteger",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetInt(s, "Number", (int64_t(1) << 32) + 5);
                          EXPECT_EQ(s.GetNumber(), 5);
                          m.SetInt(s, "Number", -5);
                          EXPECT_EQ(m.GetInt(s, "Number"), -5);
                      }},
        // Out of range a plain conversion would be undefined; the nearest end
        // of the range is kept instead, and NaN gives 0.
        ConversionRow{"DoublesBeyondTheRangeGiveItsEnds",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetDouble(s, "Number", 1e300);
                          EXPECT_EQ(s.GetNumber(), std::numeric_limits<int>::max());
                          m.SetDouble(s, "Big", -1e300);
                          EXPECT_EQ(s.GetBig(), std::numeric_limits<int64_t>::min());
                          m.SetDouble(s, "Number", std::numeric_limits<double>::quiet_NaN());
                          EXPECT_EQ(s.GetNumber(), 0);
                      }},
        ConversionRow{"IntFromTextReadsTheLeadingNumber",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetString(s, "Number", " 42abc");
                          EXPECT_EQ(s.GetNumber(), 42);
                          m.SetString(s, "Number", "+17");
                          EXPECT_EQ(s.GetNumber(), 17);
                      }},
        ConversionRow{"TextWithoutANumberChangesNothing",
                      [](const IMetaClass& m, Sample& s) {
                          s.SetNumber(9);
                          ExpectThrowWithText<std::invalid_argument>([&] { m.SetString(s, "Number", "abc"); },
                                                                     "invalid stoi argument");
                          ExpectThrowWithText<std::invalid_argument>([&] { m.SetString(s, "Number", "+-1"); },
                                                                     "invalid stoi argument");
                          ExpectThrowWithText<std::out_of_range>([&] { m.SetString(s, "Number", "2147483648"); },
                                                                 "stoi argument out of range");
                          EXPECT_EQ(s.GetNumber(), 9);
                      }},
        ConversionRow{"UnsignedIsZeroExtendedAndReadAsAnInt",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetInt(s, "Count", -1);
                          EXPECT_EQ(m.GetInt(s, "Count"), 4294967295);
                          EXPECT_EQ(m.GetDouble(s, "Count"), 4294967295.0);
                          EXPECT_EQ(m.GetString(s, "Count"), "4294967295");
                          m.SetString(s, "Count", "-2");
                          EXPECT_EQ(s.GetCount(), 4294967294u);
                          ExpectThrowWithText<std::out_of_range>([&] { m.SetString(s, "Count", "4294967295"); },
                                                                 "stoi argument out of range");
                          EXPECT_EQ(s.GetCount(), 4294967294u);
                      }},
        ConversionRow{"ColourIsItsPackedValueAndNeverNegative",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetInt(s, "Tint", (int64_t(1) << 32) | 0xFF00FF80);
                          EXPECT_EQ(s.GetTint(), Proc::Color::FromRGBA(0xFF00FF80));
                          EXPECT_EQ(m.GetInt(s, "Tint"), 0xFF00FF80);
                          EXPECT_EQ(m.GetDouble(s, "Tint"), double(0xFF00FF80));
                          m.SetDouble(s, "Tint", 255.9);
                          EXPECT_EQ(s.GetTint(), Proc::Color(255, 0, 0, 0));
                      }},
        // Colours have no text form: any text, a number too, makes them
        // transparent.
        ConversionRow{"ColourAsTextIsEmptyAndTextMakesItTransparent",
                      [](const IMetaClass& m, Sample& s) {
                          s.SetTint(Proc::Color(1, 2, 3, 4));
                          EXPECT_EQ(m.GetString(s, "Tint"), "");
                          m.SetString(s, "Tint", "255");
                          EXPECT_EQ(s.GetTint(), Proc::Color::Transparent());
                          s.SetTint(Proc::Color(1, 2, 3, 4));
                          m.SetString(s, "Tint", "no number");
                          EXPECT_EQ(s.GetTint(), Proc::Color::Transparent());
                      }},
        ConversionRow{"Int64CarriesTheWholeRange",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetString(s, "Big", "-9223372036854775808");
                          EXPECT_EQ(m.GetInt(s, "Big"), std::numeric_limits<int64_t>::min());
                          EXPECT_EQ(m.GetString(s, "Big"), "-9223372036854775808");
                          ExpectThrowWithText<std::out_of_range>([&] { m.SetString(s, "Big", "9223372036854775808"); },
                                                                 "stoll argument out of range");
                          ExpectThrowWithText<std::invalid_argument>([&] { m.SetString(s, "Big", "x1"); },
                                                                     "invalid stoll argument");
                      }},
        ConversionRow{"DoubleTextIsFixedWithSixDecimals",
                      [](const IMetaClass& m, Sample& s) {
                          s.SetRatio(0.5);
                          EXPECT_EQ(m.GetString(s, "Ratio"), "0.500000");
                          s.SetRatio(-2.7);
                          EXPECT_EQ(m.GetInt(s, "Ratio"), -2);
                          s.SetRatio(1234567.0000004);
                          EXPECT_EQ(m.GetString(s, "Ratio"), "1234567.000000");
                          m.SetInt(s, "Ratio", -3);
                          EXPECT_EQ(s.GetRatio(), -3.0);
                      }},
        ConversionRow{"DoubleFromTextAsStodReadsIt",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetString(s, "Ratio", " 12.5abc");
                          EXPECT_EQ(s.GetRatio(), 12.5);
                          m.SetString(s, "Ratio", "-0x1.8p1");
                          EXPECT_EQ(s.GetRatio(), -3.0);
                          m.SetString(s, "Ratio", "+1e-2");
                          EXPECT_EQ(s.GetRatio(), 0.01);
                          ExpectThrowWithText<std::invalid_argument>([&] { m.SetString(s, "Ratio", "abc"); },
                                                                     "invalid stod argument");
                          ExpectThrowWithText<std::out_of_range>([&] { m.SetString(s, "Ratio", "1e400"); },
                                                                 "stod argument out of range");
                          EXPECT_EQ(s.GetRatio(), 0.01);
                      }},
        ConversionRow{"EnumerationIsAnUncheckedUnsignedNumber",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetInt(s, "Mode", 7);
                          EXPECT_EQ(s.GetMode(), Sample::Seventh);
                          m.SetDouble(s, "Mode", 3.99);
                          EXPECT_EQ(static_cast<int>(s.GetMode()), 3);
                          m.SetInt(s, "Mode", -1);
                          EXPECT_EQ(m.GetInt(s, "Mode"), 4294967295);
                          EXPECT_EQ(m.GetString(s, "Mode"), "4294967295");
                          ExpectThrowWithText<std::out_of_range>([&] { m.SetString(s, "Mode", "4294967295"); },
                                                                 "stoi argument out of range");
                      }},
        ConversionRow{"TextParsesAsANumberOnRequest",
                      [](const IMetaClass& m, Sample& s) {
                          m.SetDouble(s, "Name", 0.25);
                          EXPECT_EQ(s.GetName(), "0.250000");
                          m.SetInt(s, "Name", -3);
                          EXPECT_EQ(s.GetName(), "-3");
                          m.SetString(s, "Name", "12.5abc");
                          EXPECT_EQ(m.GetDouble(s, "Name"), 12.5);
                          EXPECT_EQ(m.GetInt(s, "Name"), 12);
                          m.SetString(s, "Name", "text");
                          ExpectThrowWithText<std::invalid_argument>([&] { m.GetDouble(s, "Name"); },
                                                                     "invalid stod argument");
                      }}),
    Testing::RowName());

TEST(Reflection, NamesComeInByteOrderNotInTheOrderAdded)
{
    EXPECT_EQ(SampleMeta().GetPropertyNames(),
              (std::vector<std::string>{"Big", "Byte", "Count", "Flag", "Mode", "Name", "Number", "Ratio", "Tint"}));
    const auto blender = PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectImageBlender::CLASS_ID);
    ASSERT_TRUE(blender);
    EXPECT_EQ(blender->GetPropertyNames(), (std::vector<std::string>{"Alpha", "PositionX", "PositionY"}));
    const auto mixer =
        PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectColorChannelMixer::CLASS_ID);
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->GetPropertyNames(), (std::vector<std::string>{"AA", "AB", "AG", "AR", "BA", "BB", "BG", "BR", "GA",
                                                                   "GB", "GG", "GR", "RA", "RB", "RG", "RR"}));
}

TEST(Reflection, AnUnknownNameHasTypeOneAndIsAnInvalidProperty)
{
    const auto blender = PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectImageBlender::CLASS_ID);
    ASSERT_TRUE(blender);
    Proc::SettingsEffectImageBlender parameters(200, 3, 4, Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY);
    EXPECT_EQ(blender->GetPropertyType("alpha"), 1);
    EXPECT_EQ(blender->GetPropertyKey("alpha"), "alpha");
    ExpectThrowWithText<std::invalid_argument>([&] { blender->GetDouble(parameters, "alpha"); }, "Invalid property");
    ExpectThrowWithText<std::invalid_argument>([&] { blender->SetInt(parameters, "", 1); }, "Invalid property");
    EXPECT_EQ(parameters,
              Proc::SettingsEffectImageBlender(200, 3, 4, Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
}

TEST(Reflection, ParametersOfAnotherClassAreABadCast)
{
    Proc::SettingsEffectAcid acid;
    EXPECT_THROW(SampleMeta().GetDouble(acid, "Ratio"), std::bad_cast);
    EXPECT_THROW(SampleMeta().SetString(acid, "Number", "1"), std::bad_cast);
}

TEST(Reflection, AMissingAccessorIsANullFunction)
{
    MetaClass<Sample> meta;
    meta.AddProperty<Sample, double, double>("Ratio", nullptr, &Sample::GetRatio);
    meta.AddProperty<Sample, int, int>("Number", &Sample::SetNumber, nullptr);
    Sample sample;
    ExpectThrowWithText<std::runtime_error>([&] { meta.SetDouble(sample, "Ratio", 1.0); },
                                            "Trying to call null function");
    ExpectThrowWithText<std::runtime_error>([&] { meta.GetInt(sample, "Number"); }, "Trying to call null function");
    EXPECT_EQ(meta.GetDouble(sample, "Ratio"), 0.0);
    meta.SetInt(sample, "Number", 3);
    EXPECT_EQ(sample.GetNumber(), 3);
}

TEST(Reflection, TheFirstPropertyOfANameStays)
{
    MetaClass<Sample> meta;
    meta.AddProperty("Value", &Sample::SetNumber, &Sample::GetNumber)
        .AddProperty("Value", &Sample::SetRatio, &Sample::GetRatio);
    Sample sample;
    meta.SetDouble(sample, "Value", 2.5);
    EXPECT_EQ(sample.GetNumber(), 2);
    EXPECT_EQ(sample.GetRatio(), 0.0);
    EXPECT_EQ(meta.GetPropertyType("Value"), int(PropertyType::Int32));
    EXPECT_EQ(meta.GetPropertyNames(), std::vector<std::string>{"Value"});
}

// Accessors that a virtual base declares are reached through the object as
// the parameter class sees it.
struct Shared : public virtual Proc::Settings
{
    int GetOverlap() const { return overlap; }
    void SetOverlap(int value) { overlap = value; }
    int overlap = 0;
};

struct Derived : public Shared
{
    inline static const std::string CLASS_ID{"TEST_REFLECTION_DERIVED"};
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new Derived(*this); }
    int padding[3] = {};
};

TEST(Reflection, AccessorsOfAVirtualBaseReachTheRightObject)
{
    MetaClass<Derived> meta;
    meta.AddProperty("Overlap", &Shared::SetOverlap, &Shared::GetOverlap);
    Derived derived;
    meta.SetString(derived, "Overlap", "32");
    EXPECT_EQ(derived.overlap, 32);
    EXPECT_EQ(meta.GetInt(derived, "Overlap"), 32);
    EXPECT_EQ(meta.GetClassId(), "TEST_REFLECTION_DERIVED");
}

// A locale whose decimal separator is a comma: one the system has, or the
// one the build compiled; null when there is neither.
const char* UseCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            return name;
#ifdef PHOTOCORE_COMMA_LOCALES
    ::setenv("LOCPATH", PHOTOCORE_COMMA_LOCALES, 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
        return "de_DE.UTF-8";
#endif
    return nullptr;
}

TEST(Reflection, TextIsTheSameUnderADecimalCommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* locale = UseCommaLocale();
    Sample sample;
    sample.SetRatio(0.5);
    std::string written;
    std::string printed(16, '\0');
    if (locale) {
        printed.resize(std::snprintf(&printed[0], printed.size(), "%.1f", 0.5));
        written = SampleMeta().GetString(sample, "Ratio");
        SampleMeta().SetString(sample, "Ratio", "0.25");
    }
    std::setlocale(LC_ALL, saved.c_str());
    ::unsetenv("LOCPATH");
    if (!locale)
        GTEST_SKIP() << "no locale with a decimal comma is available";
    EXPECT_EQ(printed, "0,5") << "the locale " << locale << " is active";
    EXPECT_EQ(written, "0.500000");
    EXPECT_EQ(sample.GetRatio(), 0.25);
}

TEST(ReflectionContainer, EveryCallAnswersTheOneContainer)
{
    const std::shared_ptr<Reflection::IMetaClassContainer> first = PhotoCore::GetReflectionContainer();
    const long held = first.use_count();
    const std::shared_ptr<Reflection::IMetaClassContainer> second = PhotoCore::GetReflectionContainer();
    const std::shared_ptr<Reflection::MetaClassContainer> third = Reflection::MetaClassContainer::Instance();
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), static_cast<Reflection::IMetaClassContainer*>(third.get()));
    EXPECT_EQ(first.use_count(), held + 2);
}

TEST(ReflectionContainer, FindsWhatTheWrappersRegisteredWhileLoading)
{
    const auto container = PhotoCore::GetReflectionContainer();
    const std::shared_ptr<IMetaClass> acid = container->FindMetaClass(Proc::SettingsEffectAcid::CLASS_ID);
    ASSERT_TRUE(acid);
    EXPECT_EQ(acid, container->FindMetaClass(Proc::SettingsEffectAcid::CLASS_ID));
    EXPECT_EQ(acid->GetClassId(), Proc::SettingsEffectAcid::CLASS_ID);
    EXPECT_EQ(acid->GetPropertyNames(), (std::vector<std::string>{"Radius", "Sigma"}));

    EXPECT_FALSE(container->FindMetaClass(Proc::SettingsEffectEmpty::CLASS_ID));
    EXPECT_FALSE(container->FindMetaClass(""));
    EXPECT_FALSE(container->FindMetaClass("effect_acid"));

    EXPECT_EQ(container->FindClassId(Proc::SettingsEffectAcid()), Proc::SettingsEffectAcid::CLASS_ID);
    EXPECT_EQ(container->FindClassId(Proc::SettingsEffectEmpty()), "");
    const Proc::SettingsEffectBiColorToning toning;
    EXPECT_EQ(container->FindMetaClass(container->FindClassId(toning))->GetClassId(), toning.GetClassId());
}

TEST(ReflectionContainer, ASecondRegistrationOfAnIdKeepsTheFirst)
{
    Reflection::MetaClassContainer container;
    const auto first = std::make_shared<MetaClass<Sample>>();
    const auto second = std::make_shared<MetaClass<Sample>>();
    second->AddProperty("Ratio", &Sample::SetRatio, &Sample::GetRatio);
    container.Register(first).Register(second);
    EXPECT_EQ(container.FindMetaClass(Sample::CLASS_ID), first);
    EXPECT_TRUE(container.FindMetaClass(Sample::CLASS_ID)->GetPropertyNames().empty());
}

} // namespace
