#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ExceptionUserDescription.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Proc/Effects/Interfaces/EffectsPhotoError.h"
#include "Proc/Neural/NeuralException.h"
#include "ProcBridge/ErrorInfo.h"
#include "TestSupport/Basics/RowName.h"
#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const QString kMemory = "Your computer does not have enough free memory to process this image. Try resizing the "
                        "image and applying the changes to the smaller copy or closing other programs you are not "
                        "using.";
const QString kUpload = "Could not upload the image. Please try again. If this error persists, save the image and "
                        "open it manually.";

// The English translation shipped with the program, installed for a suite.
class EnglishTexts
{
public:
    void SetUp()
    {
        ASSERT_TRUE(m_translator.load(GLIMMORA_ENGLISH_QM));
        QCoreApplication::installTranslator(&m_translator);
        TranslationGlobalStorageReference::GetInstance().RefreshTranslations();
    }
    void TearDown()
    {
        QCoreApplication::removeTranslator(&m_translator);
        TranslationGlobalStorageReference::GetInstance().RefreshTranslations();
    }

private:
    QTranslator m_translator;
};

class ExceptionUserDescriptionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_english.SetUp(); }
    static void TearDownTestSuite() { s_english.TearDown(); }
    static EnglishTexts s_english;
};

EnglishTexts ExceptionUserDescriptionTest::s_english;

struct DescriptionCase
{
    const char* name;
    std::function<Exception()> make;
    QString text;
    bool unknown;
};

class Description : public ExceptionUserDescriptionTest, public ::testing::WithParamInterface<DescriptionCase>
{};

TEST_P(Description, ComesFromTheFirstFamilyWithARow)
{
    const DescriptionCase& row = GetParam();
    bool unknown = !row.unknown;
    EXPECT_EQ(GetExceptionUserDescription(row.make(), unknown), row.text);
    EXPECT_EQ(unknown, row.unknown);
}

Exception Core(PhotoCore::PhotoCoreError code)
{
    return PhotoCore::PhotoCoreException(code);
}

const DescriptionCase kCases[] = {
    {"CoreCodeBeforeTheDescription",
     [] { return Exception(Core(PhotoCore::DOWNLOAD_ERROR) << TagDescription("Cannot open uri")); }, kUpload, false},
    {"CoreCodeWithoutRowAndNoDescription", [] { return Core(PhotoCore::COPY_FILE_ERROR); },
     "An unknown error has occurred.", true},
    {"CoreCodeWithoutRowTakesTheDescription",
     [] { return Exception(Core(PhotoCore::COPY_FILE_ERROR) << TagDescription("Copy failed: disk full")); },
     "Copy failed: disk full", false},
    {"TranscodingBeforeCore",
     [] {
         return Exception(Core(PhotoCore::OPEN_ERROR) << Proc::TagTranscodingErrorCode(Proc::TranscodingErrors(18)));
     },
     kMemory, false},
    {"TranscodingWithoutRowFallsToCore",
     [] {
         return Exception(Core(PhotoCore::CROP_OUT_OF_FRAME)
                          << Proc::TagTranscodingErrorCode(Proc::TRANSCODING_ERROR_UNSUPPORTED_FILE));
     },
     "Crop selection is out of range.", false},
    {"OpenErrorKeepsItsPlaceholder", [] { return Core(PhotoCore::OPEN_ERROR); },
     "<b>Could not open the file '%1'.</b><br>This file type might be unsupported or the file might be damaged.",
     false},
    {"PhotoEffect", [] { return Exception(Exception() << Proc::EffectsPhotoErrorInfo(Proc::EffectsPhotoError(1))); },
     "Could not erase the object. Try selecting a slightly different area.", false},
    {"NeuralCorrupted", [] { return Exception(Proc::Neural::NeuralException(Proc::Neural::NeuralError(2))); },
     "The resource file needed for this feature to work has been corrupted.\nPlease check your Internet "
     "connection, restart the program, and try again.",
     false},
    {"NeuralMissingModelTellsWhichModel",
     [] {
         return Exception(Proc::Neural::NeuralException(Proc::Neural::NeuralError::ModelFileNotFound)
                          << TagDescription("Model not installed: DeepAligner"));
     },
     "Model not installed: DeepAligner", false},
    {"NeuralNotFoundOtherwise",
     [] {
         return Exception(Proc::Neural::NeuralException(Proc::Neural::NeuralError::ModelFileNotFound)
                          << TagDescription("Resource list is empty"));
     },
     "<b>Cannot download resources</b><br><br>Cannot download the resources needed for the auto horizon leveling. "
     "Please check your Internet connection, restart the program and try again.",
     false},
    {"Nothing", [] { return Exception(); }, "An unknown error has occurred.", true},
};

INSTANTIATE_TEST_SUITE_P(ExceptionUserDescription, Description, ::testing::ValuesIn(kCases), Testing::RowName());

TEST_F(ExceptionUserDescriptionTest, MemoryAndMinorUpdateTexts)
{
    EXPECT_EQ(GetNotEnoughMemoryUserDescription(), kMemory);
    EXPECT_EQ(GetUnknownErrorMinorUpdateUserDescription(),
              "An unknown error has occurred. Please try downloading the latest version of Orvane Pixmender from the "
              "Orvane website.");
}

TEST(ExceptionUserDescription, WithoutTranslationTheKeyItselfShows)
{
    bool unknown = false;
    EXPECT_EQ(GetExceptionUserDescription(PhotoCore::PhotoCoreException(PhotoCore::CROP_NEGATIVE_SIZE), unknown),
              "Crop settings incomplete.");
}

struct EnglishEntry
{
    const char* name;
    const char* context;
    const char* source;
};

class EnglishFileEntry : public ::testing::TestWithParam<EnglishEntry>
{};

// The texts the widgets translate by a literal context and source, which a
// translation tool reads from the code, each need an entry in the file.
TEST_P(EnglishFileEntry, IsInTheShippedFile)
{
    QTranslator english;
    ASSERT_TRUE(english.load(GLIMMORA_ENGLISH_QM));
    EXPECT_EQ(english.translate(GetParam().context, GetParam().source), QString(GetParam().source));
}

INSTANTIATE_TEST_SUITE_P(ColourPickers, EnglishFileEntry,
                         ::testing::Values(EnglishEntry{"Other", "ColorPickerWidget", "Other:"},
                                           EnglishEntry{"Opacity", "ColorPickerWidget", "Opacity:"},
                                           EnglishEntry{"Hue", "CustomColorSelectWidget", "Hue"},
                                           EnglishEntry{"Pipette", "Orvane::Glimmora::PipetteButton", "Pipette"}),
                         Testing::RowName());

} // namespace
