// The editor core's exception family: what each class attaches, what() and
// the crossing from a worker thread to the user interface's.
#include "Applications/PhotoCore/Core/CopyFileExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/Core/SaveFileExceptionGlimmora.h"
#include "ProcBridge/ErrorInfo.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <thread>

using namespace Orvane;
using namespace Orvane::PhotoCore;

namespace {

struct FamilyRow
{
    const char* name;
    std::function<void()> raise;
    /// -1: no code attached.
    int code;
    /// Empty: no file attached.
    std::string file;
};

class PhotoCoreExceptionFamily : public testing::TestWithParam<FamilyRow>
{};

TEST_P(PhotoCoreExceptionFamily, AttachesItsCodeAndFile)
{
    try {
        GetParam().raise();
        FAIL() << "no exception";
    } catch (const PhotoCoreException& e) {
        const PhotoCoreError* code = boost::get_error_info<TagPhotoCoreErrorCode>(e);
        if (GetParam().code < 0) {
            EXPECT_EQ(code, nullptr);
        } else {
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(*code, GetParam().code);
        }
        const std::string* file = boost::get_error_info<TagFilename>(e);
        if (GetParam().file.empty()) {
            EXPECT_EQ(file, nullptr);
        } else {
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(*file, GetParam().file);
        }
        EXPECT_EQ(boost::get_error_info<TagLevelID>(e), nullptr);
    }
}

template <typename E>
std::function<void()> Throwing(std::function<E()> make)
{
    return [make] { boost::throw_exception(make(), BOOST_CURRENT_LOCATION); };
}

const std::string kNonAscii = "/home/ana/Bilder/Hafen am Morgen \xc3\xbc\xe2\x82\xac.jpg";

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, PhotoCoreExceptionFamily,
    testing::Values(
        FamilyRow{"IoDefaultsToIoError", Throwing<IOExceptionGlimmora>([] { return IOExceptionGlimmora(); }), 10, ""},
        FamilyRow{"IoWithItsOwnCode",
                  Throwing<IOExceptionGlimmora>([] { return IOExceptionGlimmora(SAVE_INCOMPLETE); }), 11, ""},
        FamilyRow{"Open", Throwing<OpenExceptionGlimmora>([] { return OpenExceptionGlimmora(); }), 9, ""},
        FamilyRow{"SaveFileKeepsTheUtf8Path",
                  Throwing<SaveFileExceptionGlimmora>([] { return SaveFileExceptionGlimmora(ioPath(kNonAscii)); }), 12,
                  kNonAscii},
        FamilyRow{"CopyFile",
                  Throwing<CopyFileExceptionGlimmora>([] { return CopyFileExceptionGlimmora(ioPath("/tmp/a.png")); }),
                  13, "/tmp/a.png"},
        FamilyRow{"Download",
                  Throwing<DownloadExceptionGlimmora>([] { return DownloadExceptionGlimmora(DOWNLOAD_TIMEOUT); }), 16,
                  ""},
        FamilyRow{"ShapeBadCastHasNoCode",
                  Throwing<PhotoCoreShapeInfoBadCast>([] { return PhotoCoreShapeInfoBadCast(); }), -1, ""},
        FamilyRow{"PlainWithoutCode", Throwing<PhotoCoreException>([] { return PhotoCoreException(); }), -1, ""},
        FamilyRow{"PlainWithCode",
                  Throwing<PhotoCoreException>([] { return PhotoCoreException(INPAINT_AREA_TOO_LARGE); }), 2, ""}),
    Testing::RowName());

TEST(PhotoCoreException, WhatTellsTheDescriptionOrTheCode)
{
    EXPECT_STREQ(PhotoCoreException(CROP_OUT_OF_FRAME).what(), "PhotoCoreError 7");
    EXPECT_STREQ(IOExceptionGlimmora().what(), "PhotoCoreError 10");
    const PhotoCoreException described = PhotoCoreException(GENERAL_ERROR)
                                         << TagDescription("Cannot load another product session");
    EXPECT_STREQ(described.what(), "Cannot load another product session");
    // The texts stay valid for as long as the program runs.
    const char* first = PhotoCoreException(IMAGE_TOO_SMALL).what();
    EXPECT_EQ(PhotoCoreException(IMAGE_TOO_SMALL).what(), first);
    EXPECT_STREQ(PhotoCoreException(static_cast<PhotoCoreError>(40)).what(), "PhotoCoreError 40");
    EXPECT_GT(std::strlen(PhotoCoreShapeInfoBadCast().what()), 0u);
}

TEST(PhotoCoreException, RethrownOnAnotherThreadKeepsCodeLevelAndCallStack)
{
    std::exception_ptr captured;
    std::thread worker([&captured] {
        try {
            boost::throw_exception(SaveFileExceptionGlimmora(ioPath(kNonAscii))
                                       << TagLevelID(MESSAGE_LEVEL_WARNING) << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        } catch (...) {
            captured = std::current_exception();
        }
    });
    worker.join();
    ASSERT_TRUE(captured);
    try {
        std::rethrow_exception(captured);
    } catch (const Exception& e) {
        ASSERT_NE(dynamic_cast<const SaveFileExceptionGlimmora*>(&e), nullptr);
        ASSERT_NE(boost::get_error_info<TagPhotoCoreErrorCode>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagPhotoCoreErrorCode>(e), SAVE_FILE_ERROR);
        ASSERT_NE(boost::get_error_info<TagLevelID>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagLevelID>(e), MESSAGE_LEVEL_WARNING);
        ASSERT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        EXPECT_FALSE(boost::get_error_info<TagCallStack>(e)->empty());
        EXPECT_EQ(*boost::get_error_info<TagFilename>(e), kNonAscii);
        ASSERT_NE(boost::get_error_info<boost::throw_line>(e), nullptr);
    }
}

TEST(PhotoCoreException, CopiesAndAssignmentsShareTheAttachedRecords)
{
    const IOExceptionGlimmora original(TEMP_STORAGE_ERROR);
    IOExceptionGlimmora assigned;
    assigned = original;
    EXPECT_EQ(*boost::get_error_info<TagPhotoCoreErrorCode>(assigned), TEMP_STORAGE_ERROR);
    const IOExceptionGlimmora copy(original);
    EXPECT_EQ(*boost::get_error_info<TagPhotoCoreErrorCode>(copy), TEMP_STORAGE_ERROR);
}

} // namespace
