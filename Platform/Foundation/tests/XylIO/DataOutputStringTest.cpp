#include "XylIO/DataOutputString.h"
#include "XylIO/CoreException.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(DataOutputString, AppendsAfterWhatTheStringHeld)
{
    std::string text = "head:";
    const Core::IDataOutputPtr output = Core::DataOutputString::Create(&text);
    EXPECT_EQ(output->Write("hello world", 11), 11);
    EXPECT_EQ(text, "head:hello world");
    EXPECT_EQ(output->GetSize(), 11u);

    // A writer that patches a header seeks back and overwrites.
    output->Seek(0);
    EXPECT_EQ(output->Write("J", 1), 1);
    EXPECT_EQ(output->GetPosition(), 1u);
    output->Seek(0, Core::SeekOrigin::End);
    EXPECT_EQ(output->Write("!", 1), 1);
    EXPECT_EQ(text, "head:Jello world!");
    EXPECT_THROW(output->Seek(1, Core::SeekOrigin::End), Core::CoreException);
    EXPECT_THROW(output->Seek(-1), Core::CoreException);
    EXPECT_TRUE(output->Close());
    EXPECT_TRUE(output->Close());
    EXPECT_EQ(output->Write("x", 1), -1);
}

TEST(DataOutputString, CancelTakesBackWhatWasWritten)
{
    std::string text = "kept";
    const Core::IDataOutputPtr output = Core::DataOutputString::Create(&text);
    output->Write(" and more", 9);
    output->Cancel();
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(output->Write("x", 1), -1);
    EXPECT_FALSE(output->Close());
}

} // namespace
