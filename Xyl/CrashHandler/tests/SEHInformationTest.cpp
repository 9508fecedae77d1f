#include "Xyl/CrashHandler/SEHInformation.h"

#include "TestSupport/Basics/RowName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <sstream>

using namespace Orvane;
using Core::ExceptionCode::AccessViolation;
using Core::ExceptionCode::InPageError;
using ::testing::HasSubstr;

namespace {

// An address in no loaded module keeps the module part of the text fixed.
constexpr uintptr_t kNowhere = 0x10;
const std::string kNowhereModule = " inside 0x10=(no module)";

std::string Hex(uintptr_t value)
{
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

struct CodeRow
{
    const char* name;
    uint32_t code;
    const char* text;
};

class SEHInformationCodeTest : public ::testing::TestWithParam<CodeRow>
{};

TEST_P(SEHInformationCodeTest, NamesTheCode)
{
    Core::ExceptionRecord record;
    record.code = GetParam().code;
    record.address = kNowhere;
    std::string expected = std::string("SE ") + GetParam().text + " at address 0x10" + kNowhereModule;
    if (record.code == AccessViolation)
        expected += " Invalid operation: read at address 0x0";
    if (record.code == InPageError)
        expected +=
            " Invalid operation: read at address 0x0 Underlying NTSTATUS code that resulted in the exception 0\n";
    EXPECT_EQ(Core::SEHInformation(record), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SEHInformationCodeTest,
                         ::testing::Values(CodeRow{"GuardPage", 0x80000001u, "GUARD_PAGE"},
                                           CodeRow{"DatatypeMisalignment", 0x80000002u, "DATATYPE_MISALIGNMENT"},
                                           CodeRow{"Breakpoint", 0x80000003u, "BREAKPOINT"},
                                           CodeRow{"SingleStep", 0x80000004u, "SINGLE_STEP"},
                                           CodeRow{"AccessViolation", 0xC0000005u, "ACCESS_VIOLATION"},
                                           CodeRow{"InPageError", 0xC0000006u, "IN_PAGE_ERROR"},
                                           CodeRow{"InvalidHandle", 0xC0000008u, "INVALID_HANDLE"},
                                           CodeRow{"IllegalInstruction", 0xC000001Du, "ILLEGAL_INSTRUCTION"},
                                           CodeRow{"NoncontinuableException", 0xC0000025u, "NONCONTINUABLE_EXCEPTION"},
                                           CodeRow{"InvalidDisposition", 0xC0000026u, "INVALID_DISPOSITION"},
                                           CodeRow{"ArrayBoundsExceeded", 0xC000008Cu, "ARRAY_BOUNDS_EXCEEDED"},
                                           CodeRow{"FltDenormalOperand", 0xC000008Du, "FLT_DENORMAL_OPERAND"},
                                           CodeRow{"FltDivideByZero", 0xC000008Eu, "FLT_DIVIDE_BY_ZERO"},
                                           CodeRow{"FltInexactResult", 0xC000008Fu, "FLT_INEXACT_RESULT"},
                                           CodeRow{"FltInvalidOperation", 0xC0000090u, "FLT_INVALID_OPERATION"},
                                           CodeRow{"FltOverflow", 0xC0000091u, "FLT_OVERFLOW"},
                                           CodeRow{"FltStackCheck", 0xC0000092u, "FLT_STACK_CHECK"},
                                           CodeRow{"FltUnderflow", 0xC0000093u, "FLT_UNDERFLOW"},
                                           CodeRow{"IntDivideByZero", 0xC0000094u, "INT_DIVIDE_BY_ZERO"},
                                           CodeRow{"IntOverflow", 0xC0000095u, "INT_OVERFLOW"},
                                           CodeRow{"PrivInstruction", 0xC0000096u, "PRIV_INSTRUCTION"},
                                           CodeRow{"StackOverflow", 0xC00000FDu, "STACK_OVERFLOW"},
                                           CodeRow{"LanguageException", 0xE06D7363u, "UNKNOWN EXCEPTION"},
                                           CodeRow{"Zero", 0u, "UNKNOWN EXCEPTION"}),
                         Testing::RowName());

struct AccessRow
{
    const char* name;
    uintptr_t kind;
    const char* text;
};

class SEHInformationAccessTest : public ::testing::TestWithParam<AccessRow>
{};

TEST_P(SEHInformationAccessTest, NamesTheAccessKind)
{
    Core::ExceptionRecord record;
    record.code = AccessViolation;
    record.address = kNowhere;
    record.information = {{GetParam().kind, 0xdeadbeefu, 7}};
    EXPECT_EQ(Core::SEHInformation(record), std::string("SE ACCESS_VIOLATION at address 0x10") + kNowhereModule
                                                + " Invalid operation: " + GetParam().text + " at address 0xdeadbeef");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SEHInformationAccessTest,
                         ::testing::Values(AccessRow{"Read", 0, "read"}, AccessRow{"Write", 1, "write"},
                                           AccessRow{"Dep", 8, "user-mode data execution prevention (DEP) violation"},
                                           AccessRow{"Two", 2, "unknown"},
                                           AccessRow{"Unreported", Core::AccessKind::Unknown, "unknown"}),
                         Testing::RowName());

TEST(SEHInformationTest, InPageErrorAddsTheStatusInDecimalAndEndsWithALineFeed)
{
    Core::ExceptionRecord record;
    record.code = InPageError;
    record.address = 0xabcdef;
    record.information = {{1, 0x7f0000001000u, 0xC000009Au}};
    const std::string text = Core::SEHInformation(record);
    EXPECT_THAT(text, HasSubstr("SE IN_PAGE_ERROR at address 0xabcdef inside 0xabcdef="));
    EXPECT_THAT(text, HasSubstr(" Invalid operation: write at address 0x7f0000001000 Underlying NTSTATUS code that "
                                "resulted in the exception 3221225626\n"));
    EXPECT_EQ(text.back(), '\n');
}

TEST(SEHInformationTest, UnknownCodeHasNoAccessPart)
{
    Core::ExceptionRecord record;
    record.code = 0xE06D7363u;
    record.address = kNowhere;
    record.information = {{1, 0x1234, 5}};
    EXPECT_EQ(Core::SEHInformation(record), "SE UNKNOWN EXCEPTION at address 0x10" + kNowhereModule);
}

TEST(SEHInformationTest, AddressInsideALibraryNamesItsFileAndOffset)
{
    const auto address = reinterpret_cast<uintptr_t>(&Core::SEHInformation) + 4;
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<const void*>(address), &info), 0);
    Core::ExceptionRecord record;
    record.code = 0xC000001Du;
    record.address = address;
    const std::string expected = "SE ILLEGAL_INSTRUCTION at address 0x" + Hex(address) + " inside 0x" + Hex(address)
                                 + "=" + info.dli_fname + "[+0x"
                                 + Hex(address - reinterpret_cast<uintptr_t>(info.dli_fbase)) + "]";
    EXPECT_EQ(Core::SEHInformation(record), expected);
    EXPECT_THAT(expected, HasSubstr("libXylCrashHandler.so"));
}

} // namespace
