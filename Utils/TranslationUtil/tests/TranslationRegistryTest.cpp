#include "TestSupport/Basics/RowName.h"
#include "Utils/TranslationUtil/Details/Storage.h"
#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <string>
#include <string_view>
#include <vector>

using namespace Orvane;

namespace {

// Registered while this program's static data is initialised, as every
// module's string blocks do; the registry library may or may not be
// initialised yet at that point.
const TranslationStringReference kOpenFile =
    TranslationGlobalStorageReference::GetInstance().AddFile("StaticFile").AddContext("StaticContext")("Open file");

// The test translation is installed once; installing it changes no cached
// text, only the next refresh does.
void InstallTestTranslator()
{
    static QTranslator* translator = [] {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral(TRANSLATION_TEST_QM)))
            ADD_FAILURE() << "cannot load " << TRANSLATION_TEST_QM;
        QCoreApplication::installTranslator(t);
        return t;
    }();
    (void)translator;
}

std::vector<std::string> ContextNames(const TranslationFileReference& file)
{
    std::vector<std::string> names;
    for (const TranslationContextReference context : file)
        names.emplace_back(context.GetContextName());
    return names;
}

std::vector<std::string> SourceTexts(const TranslationContextReference& context)
{
    std::vector<std::string> texts;
    for (const TranslationStringReference text : context)
        texts.push_back(text.GetUntranslated());
    return texts;
}

class TranslationRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTestTranslator(); }
};

// The only test that refreshes the whole registry, so that the static string
// above is still untranslated when it starts.
TEST_F(TranslationRegistryTest, StringRegisteredAtStartReadsTranslatedAfterRefresh)
{
    EXPECT_EQ(kOpenFile.GetTranslated(), QStringLiteral("Open file"));

    TranslationGlobalStorageReference::GetInstance().RefreshTranslations();

    EXPECT_EQ(kOpenFile.GetTranslated(), QString::fromUtf8("Datei öffnen"));
    EXPECT_EQ(kOpenFile(), QString::fromUtf8("Datei öffnen"));

    // Registered after the last refresh: untranslated until the next one.
    const auto late =
        TranslationGlobalStorageReference::GetInstance().AddFile("StaticFile").AddContext("RegistryTest")("Save image");
    EXPECT_EQ(late.GetTranslated(), QStringLiteral("Save image"));
    TranslationGlobalStorageReference::GetInstance().RefreshTranslations();
    EXPECT_EQ(late.GetTranslated(), QStringLiteral("Bild speichern"));
}

TEST_F(TranslationRegistryTest, ReadsOfTranslatedAndUntranslatedRecords)
{
    const auto context = TranslationGlobalStorageReference::GetInstance().AddFile("Reads").AddContext("RegistryTest");
    const auto size = context("Größe");

    EXPECT_EQ(size.GetTranslated(), QString::fromUtf8("Größe"));
    EXPECT_EQ(size.GetTranslatedStdString(), "Größe");

    context.RefreshTranslations();

    EXPECT_EQ(size.GetTranslated(), QString::fromUtf8("Größe ändern"));
    EXPECT_EQ(size.GetConditionallyTranslated(true), QString::fromUtf8("Größe ändern"));
    EXPECT_EQ(size.GetConditionallyTranslated(false), QString::fromUtf8("Größe"));
    EXPECT_EQ(size.GetTranslatedStdString(), "Größe ändern");
    EXPECT_EQ(size.GetUntranslated(), "Größe");
    EXPECT_EQ(size.GetUntranslatedQString(), QString::fromUtf8("Größe"));
}

TEST_F(TranslationRegistryTest, UnknownTextReadsAsSourceAfterRefresh)
{
    const auto context = TranslationGlobalStorageReference::GetInstance().AddFile("Reads").AddContext("RegistryTest");
    const auto unknown = context("Nobody translates this");
    const auto empty = context("");

    context.RefreshTranslations();

    EXPECT_EQ(unknown.GetTranslated(), QStringLiteral("Nobody translates this"));
    EXPECT_TRUE(empty.GetTranslated().isEmpty());
    EXPECT_EQ(empty.GetTranslatedStdString(), "");
}

TEST_F(TranslationRegistryTest, UntranslatedRecordKeepsInvalidUtf8Bytes)
{
    static const char kBroken[] = "caf\xe9";
    const auto text = TranslationGlobalStorageReference::GetInstance().AddFile("Bytes").AddContext("Raw")(kBroken);

    EXPECT_EQ(text.GetTranslatedStdString(), std::string(kBroken));
    EXPECT_EQ(text.GetUntranslated(), std::string(kBroken));
}

TEST_F(TranslationRegistryTest, ContextIsPerFileAndRegisteredOnce)
{
    auto registry = TranslationGlobalStorageReference::GetInstance();
    const auto fileA = registry.AddFile("FileA");
    const auto fileB = registry.AddFile("FileB");

    fileA.AddContext("RegistryTest");
    fileA.AddContext("RegistryTest");
    fileB.AddContext("RegistryTest");

    EXPECT_EQ(ContextNames(fileA), std::vector<std::string>{"RegistryTest"});
    EXPECT_EQ(ContextNames(fileB), std::vector<std::string>{"RegistryTest"});

    // Both registrations of the context in one file lead to one record: the
    // record's name is the view of the latest registration.
    static const char kSecondCopy[] = "RegistryTest";
    fileA.AddContext("RegistryTest");
    const auto again = fileA.AddContext(std::string_view(kSecondCopy));
    EXPECT_EQ((*fileA.begin()).GetContextName().data(), kSecondCopy);
    EXPECT_EQ(again.GetContextName().data(), kSecondCopy);
}

TEST_F(TranslationRegistryTest, SameContextInTwoFilesGetsSameTranslations)
{
    auto registry = TranslationGlobalStorageReference::GetInstance();
    const auto inA = registry.AddFile("TwinA").AddContext("RegistryTest")("Hello");
    const auto inB = registry.AddFile("TwinB").AddContext("RegistryTest")("Hello");

    registry.AddFile("TwinA").RefreshTranslations();
    EXPECT_EQ(inA.GetTranslated(), QStringLiteral("Hallo"));
    EXPECT_EQ(inB.GetTranslated(), QStringLiteral("Hello")) << "refreshing one file leaves the other alone";

    registry.AddFile("TwinB").RefreshTranslations();
    EXPECT_EQ(inB.GetTranslated(), QStringLiteral("Hallo"));
}

TEST_F(TranslationRegistryTest, NamesAreCaseSensitiveAndIterateInRegistrationOrder)
{
    const auto context = TranslationGlobalStorageReference::GetInstance().AddFile("Order").AddContext("Order");
    for (const char* text : {"b", "Hello", "hello", "a", "Hello", "ab", "\xff", "b"})
        context(text);

    EXPECT_EQ(SourceTexts(context), (std::vector<std::string>{"b", "Hello", "hello", "a", "ab", "\xff"}));
}

TEST_F(TranslationRegistryTest, EmptyLevelBeginsAtItsEnd)
{
    const auto file = TranslationGlobalStorageReference::GetInstance().AddFile("EmptyFile");
    EXPECT_TRUE(file.begin() == file.end());
    const auto context = file.AddContext("EmptyContext");
    EXPECT_TRUE(context.begin() == context.end());
    EXPECT_FALSE(file.begin() == file.end());
}

TEST_F(TranslationRegistryTest, RegistryListsFilesInRegistrationOrder)
{
    auto registry = TranslationGlobalStorageReference::GetInstance();
    registry.AddFile("ListFirst");
    registry.AddFile("ListSecond");
    registry.AddFile("ListFirst");

    std::vector<std::string> names;
    for (const TranslationFileReference file : registry)
        names.emplace_back(file.GetFileName());

    EXPECT_EQ(names.front(), "StaticFile") << "the file registered at start comes first";
    const auto first = std::find(names.begin(), names.end(), "ListFirst");
    ASSERT_NE(first, names.end());
    ASSERT_NE(first + 1, names.end());
    EXPECT_EQ(*(first + 1), "ListSecond");
    EXPECT_EQ(std::count(names.begin(), names.end(), "ListFirst"), 1);
}

struct ByteOrderRow
{
    const char* name;
    std::string_view smaller;
    std::string_view larger;
};

class ByteOrderTest : public ::testing::TestWithParam<ByteOrderRow>
{};

TEST_P(ByteOrderTest, OrdersAsUnsignedBytes)
{
    const Details::ByteLess less;
    EXPECT_TRUE(less(GetParam().smaller, GetParam().larger));
    EXPECT_FALSE(less(GetParam().larger, GetParam().smaller));
}

INSTANTIATE_TEST_SUITE_P(Names, ByteOrderTest,
                         ::testing::Values(ByteOrderRow{"CapitalBeforeSmall", "Hello", "hello"},
                                           ByteOrderRow{"PrefixFirst", "ab", "abc"},
                                           ByteOrderRow{"EmptyFirst", "", "a"},
                                           ByteOrderRow{"HighByteLast", "z", "\xff"},
                                           ByteOrderRow{"HighByteLastInsideName", "a\x7f", "a\x80"}),
                         Testing::RowName());

TEST(ByteOrder, EqualNamesAreNotLess)
{
    const Details::ByteLess less;
    EXPECT_FALSE(less("same", "same"));
    EXPECT_FALSE(less("", ""));
}

} // namespace
