// The raw frame record of the undo storage and of project archives: what is
// written reads back as the same picture, and a damaged or hostile record is
// refused before a frame is allocated for it.
#include "Applications/PhotoCore/CoreUtil/RawDataVideoStorage.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylIO/DataInputMemory.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/LockImpl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

using namespace Orvane;
using PhotoCore::CoreUtil::LoadRawFrame;
using PhotoCore::CoreUtil::SaveRawFrame;
using Testing::TestFrames;

namespace {

/// The framework's frame factory, counting the frames it is asked for.
class CountingFrameFactory final : public Proc::IFactoryDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    const std::vector<PixFmt>& GetSupportedPixFmts() const override
    {
        return Proc::DataVideoFF::GetFactory()->GetSupportedPixFmts();
    }
    boost::intrusive_ptr<Proc::IDataVideo> Create(PixFmt format, const Conf::FrameInfo& info) const override
    {
        ++created;
        return Proc::DataVideoFF::GetFactory()->Create(format, info);
    }

    mutable std::atomic<int> created{0};

private:
    ~CountingFrameFactory() override = default;
    RefCountImpl m_refCount;
};

class CountingFactories : public Testing::TestCoreFactories
{
public:
    const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& GetDataVideoFFFactory() const override
    {
        return m_frames;
    }
    int Created() const { return m_counter->created; }

private:
    CountingFrameFactory* m_counter = new CountingFrameFactory();
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> m_frames{m_counter};
};

/// An input over bytes that hands out at most `chunk` bytes a read and fails
/// (-1) once `failAt` bytes are read, while it reports the whole size: a
/// decompressing archive entry splits its reads, a broken one stops.
class StagedInput final : public Core::IDataInput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    StagedInput(std::string bytes, size_t chunk, size_t failAt)
        : m_bytes(std::move(bytes)), m_chunk(chunk), m_failAt(failAt)
    {
    }
    int64_t Read(void* data, uint64_t size) override
    {
        if (m_position >= m_failAt)
            return -1;
        const size_t count = std::min<size_t>({size, m_chunk, m_failAt - m_position, m_bytes.size() - m_position});
        std::memcpy(data, m_bytes.data() + m_position, count);
        m_position += count;
        return static_cast<int64_t>(count);
    }
    uint64_t GetSize() const override { return m_bytes.size(); }
    uint64_t GetPosition() const override { return m_position; }
    void Seek(int64_t offset, Core::SeekOrigin) override { m_position = static_cast<size_t>(offset); }
    bool IsEOF() const override { return m_position >= m_bytes.size(); }

private:
    ~StagedInput() override = default;
    RefCountImpl m_refCount;
    std::string m_bytes;
    size_t m_chunk;
    size_t m_failAt;
    size_t m_position = 0;
};

/// An output that takes at most `limit` bytes of each write after the first
/// `free` bytes.
class ShortOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    ShortOutput(size_t free, size_t limit) : m_free(free), m_limit(limit) {}
    int64_t Write(const void* data, uint64_t size) override
    {
        const size_t count = bytes.size() < m_free ? size : std::min<size_t>(size, m_limit);
        bytes.append(static_cast<const char*>(data), count);
        return static_cast<int64_t>(count);
    }
    uint64_t GetSize() const override { return bytes.size(); }
    uint64_t GetPosition() const override { return bytes.size(); }
    void Seek(int64_t, Core::SeekOrigin) override {}
    bool Close() override { return true; }
    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

    std::string bytes;

private:
    ~ShortOutput() override = default;
    RefCountImpl m_refCount;
    LockImpl m_lock;
    size_t m_free;
    size_t m_limit;
};

std::string Record(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    std::string bytes;
    SaveRawFrame(frame, Core::DataOutputString::Create(&bytes));
    return bytes;
}

/// An input over the bytes, which must outlive it.
boost::intrusive_ptr<Core::IDataInput> Input(const std::string& bytes)
{
    return Core::DataInputMemory::Create(bytes.data(), bytes.size());
}

std::string Header(int32_t format, uint32_t width, uint32_t height, uint32_t aspectX = 1, uint32_t aspectY = 1)
{
    const uint32_t fields[5] = {static_cast<uint32_t>(format), width, height, aspectX, aspectY};
    return std::string(reinterpret_cast<const char*>(fields), sizeof(fields));
}

/// The code and description of the failure of `action`.
template <typename Action>
std::pair<int, std::string> Failure(Action action)
{
    try {
        action();
    } catch (const PhotoCore::PhotoCoreException& e) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e);
        const std::string* description = boost::get_error_info<TagDescription>(e);
        return {code ? *code : 0, description ? *description : std::string()};
    }
    return {0, "no failure"};
}

const std::pair<int, std::string> READ_FAILED{PhotoCore::TEMP_STORAGE_ERROR, "Read from temporary storage failed"};

TEST(RawFrameRecord, StoresRowsWithoutTheirPaddingAndReadsThemBack)
{
    // 4 RGB24 pixels make rows of 12 bytes; the framework's rows are 32 apart.
    const auto frame = TestFrames::FromRows(
        PIX_FMT_RGB24, 4, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}});
    ASSERT_GT(frame->GetReadOnlyPlane(0).GetPitch(), 12);
    frame->SetTime(123456);
    frame->SetDuration(5);

    const std::string record = Record(frame);
    ASSERT_EQ(record.size(), 44u);
    EXPECT_EQ(record.substr(0, 20), Header(PIX_FMT_RGB24, 4, 2));
    EXPECT_EQ(static_cast<uint8_t>(record[20]), 1);
    EXPECT_EQ(static_cast<uint8_t>(record[32]), 21);

    CountingFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> loaded = TestFrames::Make(PIX_FMT_GRAY8, 1, 1);
    LoadRawFrame(&factories, loaded, Input(record));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(loaded->GetFrameInfo(), Conf::FrameInfo(4, 2));
    EXPECT_EQ(TestFrames::RowsOf(loaded), TestFrames::RowsOf(frame));
    // Time and duration are not kept: a restored frame is one still picture.
    EXPECT_EQ(loaded->GetTime(), 0);
    EXPECT_EQ(loaded->GetDuration(), 40000);
}

TEST(RawFrameRecord, AViewStoresOnlyItsWindowAndThePixelAspect)
{
    CountingFactories factories;
    const auto whole = TestFrames::Make(factories, PIX_FMT_BGRA, 9, 5, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> view = whole->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    view->Crop(3, 1, 4, 3);
    const auto source = Proc::DataVideoFF::GetFactory()->Create(PIX_FMT_BGRA, Conf::FrameInfo(4, 3, 3, 2));
    Proc::CopyDataVideo(view, source, 0, 0);

    const std::string record = Record(view);
    EXPECT_EQ(record.size(), 20u + 3 * 16);
    boost::intrusive_ptr<Proc::IDataVideo> loaded;
    LoadRawFrame(&factories, loaded, Input(record));
    EXPECT_TRUE(TestFrames::SamePicture(loaded, view));

    const std::string withAspect = Record(source);
    EXPECT_EQ(withAspect.substr(0, 20), Header(PIX_FMT_BGRA, 4, 3, 3, 2));
    LoadRawFrame(&factories, loaded, Input(withAspect));
    EXPECT_EQ(loaded->GetFrameInfo(), Conf::FrameInfo(4, 3, 3, 2));
}

class RawFrameFormats : public testing::TestWithParam<PixFmt>
{};

TEST_P(RawFrameFormats, EveryPlaneFollowsTheOtherAndReadsBackEqual)
{
    const PixFmt format = GetParam();
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(format);
    ASSERT_NE(description, nullptr);
    // An odd size, so that subsampled planes round up.
    const auto frame = Proc::DataVideoFF::GetFactory()->Create(format, Conf::FrameInfo(5, 3));
    std::vector<uint8_t> expected;
    uint8_t value = 1;
    for (uint32_t index = 0; index < frame->GetPlanesCount(); ++index) {
        const auto plane = frame->GetWritablePlane(index);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
                plane.GetOffsetPtr(x, y)[0] = value;
                expected.push_back(value);
                value = static_cast<uint8_t>(value * 7 + 3);
            }
        }
    }

    const std::string record = Record(frame);
    ASSERT_EQ(record.size(), 20 + expected.size());
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 20, record.end()), expected);

    CountingFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> loaded;
    LoadRawFrame(&factories, loaded, Input(record));
    ASSERT_EQ(loaded->GetPlanesCount(), frame->GetPlanesCount());
    for (uint32_t index = 0; index < frame->GetPlanesCount(); ++index)
        EXPECT_EQ(TestFrames::RowsOf(loaded, index), TestFrames::RowsOf(frame, index)) << "plane " << index;
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, RawFrameFormats,
                         testing::ValuesIn(Proc::DataVideoFF::GetFactory()->GetSupportedPixFmts()),
                         [](const testing::TestParamInfo<PixFmt>& info) {
                             return Proc::PixFmtDescription::Find(info.param)->GetName();
                         });

struct RefusedRow
{
    const char* name;
    std::string record;
};

class RawFrameRefused : public testing::TestWithParam<RefusedRow>
{};

TEST_P(RawFrameRefused, FailsAsAReadFailureWithoutAllocatingOrTouchingTheFrame)
{
    CountingFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> before = TestFrames::Make(PIX_FMT_GRAY8, 2, 2);
    boost::intrusive_ptr<Proc::IDataVideo> frame = before;
    EXPECT_EQ(Failure([&] { LoadRawFrame(&factories, frame, Input(GetParam().record)); }), READ_FAILED);
    EXPECT_EQ(factories.Created(), 0);
    EXPECT_EQ(frame, before);
}

std::string Padded(std::string header, size_t total)
{
    header.resize(total, '\x55');
    return header;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, RawFrameRefused,
    testing::Values(RefusedRow{"Empty", ""}, RefusedRow{"HeaderCutShort", Header(PIX_FMT_GRAY8, 2, 2).substr(0, 13)},
                    RefusedRow{"HugeSizeInOneKibibyte", Padded(Header(PIX_FMT_BGRA, 100000, 100000), 1024)},
                    RefusedRow{"SizeWhoseProductOverflows", Padded(Header(PIX_FMT_GRAY8, 0xFFFFFFFF, 0xFFFFFFFF), 64)},
                    RefusedRow{"OneByteShortOfThePixels", Padded(Header(PIX_FMT_RGB24, 4, 2), 43)},
                    RefusedRow{"ChromaPlanesMissing", Padded(Header(PIX_FMT_YUV420P, 4, 4), 20 + 16)},
                    RefusedRow{"UnknownFormat", Padded(Header(999, 2, 2), 64)},
                    RefusedRow{"NegativeFormat", Padded(Header(-1, 2, 2), 64)},
                    RefusedRow{"ZeroWidth", Padded(Header(PIX_FMT_GRAY8, 0, 2), 64)},
                    RefusedRow{"ZeroHeight", Padded(Header(PIX_FMT_GRAY8, 2, 0), 64)}),
    Testing::RowName());

TEST(RawFrameRecord, RowsThatEndEarlyFailWithTheNewFrameHeld)
{
    const auto frame = TestFrames::FromRows(PIX_FMT_GRAY8, 4, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    const std::string record = Record(frame);
    CountingFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> before = TestFrames::Make(PIX_FMT_GRAY8, 2, 2);
    boost::intrusive_ptr<Proc::IDataVideo> loaded = before;
    // The input says it holds the whole record but fails inside row 1.
    const boost::intrusive_ptr<Core::IDataInput> input(new StagedInput(record, record.size(), 20 + 6));
    EXPECT_EQ(Failure([&] { LoadRawFrame(&factories, loaded, input); }), READ_FAILED);
    ASSERT_NE(loaded, before);
    EXPECT_EQ(loaded->GetFrameInfo(), Conf::FrameInfo(4, 3));
    EXPECT_EQ(TestFrames::RowsOf(loaded)[0], (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(RawFrameRecord, ASplitReadIsNoFailure)
{
    CountingFactories factories;
    const auto frame = TestFrames::Make(factories, PIX_FMT_RGB24, 7, 3, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> loaded;
    const std::string record = Record(frame);
    LoadRawFrame(&factories, loaded, boost::intrusive_ptr<Core::IDataInput>(new StagedInput(record, 3, record.size())));
    EXPECT_TRUE(TestFrames::SamePicture(loaded, frame));
}

TEST(RawFrameRecord, AShortWriteFailsAndKeepsWhatWasWritten)
{
    const auto frame = TestFrames::FromRows(PIX_FMT_GRAY8, 4, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    const boost::intrusive_ptr<ShortOutput> rows(new ShortOutput(24, 2));
    EXPECT_EQ(Failure([&] { SaveRawFrame(frame, rows); }),
              std::make_pair(int(PhotoCore::TEMP_STORAGE_ERROR), std::string("Write to temporary storage failed")));
    EXPECT_EQ(rows->bytes.size(), 20u + 4 + 2);

    const boost::intrusive_ptr<ShortOutput> header(new ShortOutput(0, 7));
    EXPECT_EQ(Failure([&] { SaveRawFrame(frame, header); }).second, "Write to temporary storage failed");
}

} // namespace
