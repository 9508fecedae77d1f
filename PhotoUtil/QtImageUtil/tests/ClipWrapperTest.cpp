#include "DibFixture.h"

#include "PhotoUtil/QtImageUtil/Clipboard/ClipWrapper.h"
#include "PhotoUtil/QtImageUtil/Clipboard/ClipboardLock.h"

#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoUtil::ClipWrapper;

namespace {

std::vector<uint8_t> Bitmap(uint16_t bitCount)
{
    Testing::DibFixture::Layout layout;
    layout.width = 2;
    layout.height = 1;
    layout.bitCount = bitCount;
    layout.rows = {std::vector<uint8_t>(2u * bitCount / 8, 42)};
    return Testing::DibFixture::Make(layout);
}

class ClipWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_clipboard = std::make_shared<Testing::DibFixture::FakeDibClipboard>();
        m_previous = ClipWrapper::SetDibClipboard(m_clipboard);
    }
    void TearDown() override { ClipWrapper::SetDibClipboard(m_previous); }

    std::shared_ptr<Testing::DibFixture::FakeDibClipboard> m_clipboard;
    std::shared_ptr<PhotoUtil::IDibClipboard> m_previous;
};

TEST_F(ClipWrapperTest, EmptyClipboardHasNoImage)
{
    EXPECT_FALSE(ClipWrapper::HasImage());
    EXPECT_FALSE(ClipWrapper::GetFrame());
    EXPECT_EQ(m_clipboard->opens, 2);
    EXPECT_EQ(m_clipboard->closes, 2);
}

TEST_F(ClipWrapperTest, DibEntryIsReadWhileTheClipboardIsOpen)
{
    m_clipboard->entries[ClipWrapper::CF_DIB] = Bitmap(24);
    EXPECT_TRUE(ClipWrapper::HasImage());
    const auto frame = ClipWrapper::GetFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_EQ(m_clipboard->readsWhileClosed, 0);
    EXPECT_FALSE(m_clipboard->open);
}

TEST_F(ClipWrapperTest, UnusableV5EntryFallsBackToTheDibEntry)
{
    m_clipboard->entries[ClipWrapper::CF_DIBV5] = Bitmap(16);
    m_clipboard->entries[ClipWrapper::CF_DIB] = Bitmap(32);
    const auto frame = ClipWrapper::GetFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
}

TEST_F(ClipWrapperTest, SixteenBitOnlyIsAnImageButGivesNoFrame)
{
    m_clipboard->entries[ClipWrapper::CF_DIB] = Bitmap(16);
    EXPECT_TRUE(ClipWrapper::HasImage());
    EXPECT_FALSE(ClipWrapper::GetFrame());
}

TEST_F(ClipWrapperTest, BusyClipboardIsLoggedOnceAndAnsweredEmpty)
{
    m_clipboard->entries[ClipWrapper::CF_DIB] = Bitmap(24);
    m_clipboard->busyTries = 1000;
    Testing::LogCapture errors(google::GLOG_ERROR);
    EXPECT_FALSE(ClipWrapper::HasImage());
    EXPECT_FALSE(ClipWrapper::GetFrame());
    const std::vector<std::string> lines = errors.Texts(google::GLOG_ERROR);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_EQ(line, "Unable to access clipboard, reason: Cannot lock clipboard");
    EXPECT_EQ(m_clipboard->tries, 2 * PhotoUtil::ClipboardLock::ATTEMPTS);
    EXPECT_EQ(m_clipboard->closes, 0);
}

TEST_F(ClipWrapperTest, LockRetriesUntilTheClipboardIsFree)
{
    m_clipboard->busyTries = PhotoUtil::ClipboardLock::ATTEMPTS - 1;
    {
        PhotoUtil::ClipboardLock lock(*m_clipboard);
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_TRUE(m_clipboard->open);
    }
    EXPECT_FALSE(m_clipboard->open);
    m_clipboard->tries = 0;
    m_clipboard->busyTries = PhotoUtil::ClipboardLock::ATTEMPTS;
    EXPECT_THROW(PhotoUtil::ClipboardLock lock(*m_clipboard), std::runtime_error);
}

TEST_F(ClipWrapperTest, OnlyTheTwoBitmapFormatsAreRead)
{
    m_clipboard->entries[2] = Bitmap(24);
    m_clipboard->open = true;
    EXPECT_FALSE(ClipWrapper::ReadDibFrame(2));
    m_clipboard->entries[ClipWrapper::CF_DIBV5] = Bitmap(24);
    EXPECT_FALSE(ClipWrapper::ReadDibFrame(ClipWrapper::CF_DIB));
    EXPECT_TRUE(ClipWrapper::ReadDibFrame(ClipWrapper::CF_DIBV5));
}

TEST(ClipWrapperSystem, ThisSystemsClipboardHasNoBitmapEntries)
{
    ClipWrapper::SetDibClipboard(nullptr);
    EXPECT_FALSE(ClipWrapper::HasImage());
    EXPECT_FALSE(ClipWrapper::GetFrame());
}

} // namespace
