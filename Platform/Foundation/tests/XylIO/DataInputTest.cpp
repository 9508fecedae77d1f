#include "TestSupport/Basics/RowName.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataInputFile.h"
#include "XylIO/DataInputMemory.h"
#include "XylIO/DataInputString.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace Orvane;

namespace {

const std::string kContent = "0123456789abcdef";

struct InputRow
{
    const char* name;
    std::function<Core::IDataInputPtr(const std::string& folder)> make;
};

class DataInput : public testing::TestWithParam<InputRow>
{
protected:
    Core::IDataInputPtr Make()
    {
        EXPECT_TRUE(m_folder.isValid());
        return GetParam().make(m_folder.path().toStdString());
    }

    QTemporaryDir m_folder;
};

TEST_P(DataInput, ReadsSeeksAndReportsTheEnd)
{
    const Core::IDataInputPtr input = Make();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->GetSize(), kContent.size());
    char buffer[32] = {};
    EXPECT_EQ(input->Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(input->GetPosition(), 4u);
    EXPECT_FALSE(input->IsEOF());

    input->Seek(-3, Core::SeekOrigin::End);
    EXPECT_EQ(input->Read(buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer, 3), "def");
    EXPECT_TRUE(input->IsEOF());
    EXPECT_EQ(input->Read(buffer, sizeof buffer), 0);

    input->Seek(2);
    input->Seek(3, Core::SeekOrigin::Current);
    EXPECT_EQ(input->Read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "56");

    input->Seek(0, Core::SeekOrigin::End);
    EXPECT_TRUE(input->IsEOF());
    EXPECT_THROW(input->Seek(1, Core::SeekOrigin::End), Core::CoreException);
    EXPECT_THROW(input->Seek(-1), Core::CoreException);
    EXPECT_THROW(input->Seek(-100, Core::SeekOrigin::Current), Core::CoreException);
    EXPECT_EQ(input->GetPosition(), kContent.size()); // a refused seek moves nothing
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DataInput,
    testing::Values(InputRow{"File",
                             [](const std::string& folder) {
                                 const std::string path = folder + "/in.bin";
                                 std::ofstream(path, std::ios::binary) << kContent;
                                 return Core::DataInputFile::Create(ioPath(path));
                             }},
                    InputRow{"String", [](const std::string&) { return Core::DataInputString::Create(&kContent); }},
                    InputRow{"Memory",
                             [](const std::string&) {
                                 return Core::DataInputMemory::Create(kContent.data(), kContent.size());
                             }}),
    Testing::RowName());

TEST(DataInputFile, MissingFileOrFolderCannotBeOpened)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_THROW(Core::DataInputFile::Create(ioPath(folder.path().toStdString() + "/absent")), Core::CoreException);
    EXPECT_THROW(Core::DataInputFile::Create(ioPath(folder.path().toStdString())), Core::CoreException);
}

TEST(DataInputString, SeesTheStringAsItIsWhenRead)
{
    std::string text = "ab";
    const Core::IDataInputPtr input = Core::DataInputString::Create(&text);
    text += "cd";
    char buffer[8];
    EXPECT_EQ(input->Read(buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
}

TEST(DataInputMemory, EmptyBlockIsAtTheEnd)
{
    const Core::IDataInputPtr input = Core::DataInputMemory::Create(nullptr, 0);
    char byte;
    EXPECT_TRUE(input->IsEOF());
    EXPECT_EQ(input->Read(&byte, 1), 0);
    EXPECT_THROW(Core::DataInputMemory::Create(nullptr, 5), Core::CoreException);
}

} // namespace
