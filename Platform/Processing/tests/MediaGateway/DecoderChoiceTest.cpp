#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaGateway/MediaRegistry.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/IData.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamReaderFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;

namespace {

/// A decoder creator that counts its Create calls and builds nothing.
class CountingDecoderCreator final : public Proc::IDecoderCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    CountingDecoderCreator(const std::string& codec, const std::string& impl, bool autoSelectable, bool available)
        : IDecoderCreator(codec, impl, autoSelectable), m_available(available)
    {
    }
    bool IsAvailable() const override { return m_available; }
    boost::intrusive_ptr<Proc::IStream> Create(const boost::intrusive_ptr<Proc::IStreamRaw>&,
                                               const boost::intrusive_ptr<const Proc::IEffectFactory>&) const override
    {
        ++calls;
        return nullptr;
    }
    mutable int calls = 0;

private:
    ~CountingDecoderCreator() override = default;
    RefCountImpl m_refCount;
    bool m_available;
};

class OtherImplInfo final : public Proc::IImplInfo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    OtherImplInfo() : IImplInfo("x", "y") {}

private:
    ~OtherImplInfo() override = default;
    RefCountImpl m_refCount;
};

/// A packet stream that only describes its codec.
class DescribedStream final : public Proc::IStreamRaw
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit DescribedStream(const std::string& codec) : m_format(Conf::IFormatCodecVideo::Create())
    {
        m_format->SetCodecID(codec);
    }
    void Prepare() override {}
    Core::Property GetProperties() const override { return Core::Property(); }
    int64_t GetDuration() const override { return 1000000; }
    int64_t GetPosition() override { return 0; }
    boost::intrusive_ptr<Proc::IData> Read() override { return nullptr; }
    void Seek(int64_t, boost::intrusive_ptr<Proc::IStream>) override {}
    int64_t GetSeekPosition() const override { return 0; }
    bool CheckSeek() override { return true; }
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override { return m_format; }
    Core::Property GetStatistic() const override { return Core::Property(); }
    void Stop() override {}
    bool IsStopped() const override { return false; }
    void Reset() override {}
    void Accept(Proc::IStreamVisitor&) override {}
    boost::intrusive_ptr<Proc::IDataPacket> ReadPacket() override { return nullptr; }
    MediaType GetMediaType() const override { return MEDIA_TYPE_VIDEO; }

private:
    ~DescribedStream() override = default;
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> m_format;
};

class DecoderChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& creator : {a, b, c, d})
            registry.RegisterCreator(creator);
    }

    Proc::MediaRegistry registry;
    boost::intrusive_ptr<CountingDecoderCreator> a{new CountingDecoderCreator("c1", "A", true, true)};
    boost::intrusive_ptr<CountingDecoderCreator> b{new CountingDecoderCreator("c1", "B", true, true)};
    boost::intrusive_ptr<CountingDecoderCreator> c{new CountingDecoderCreator("c1", "C", false, true)};
    boost::intrusive_ptr<CountingDecoderCreator> d{new CountingDecoderCreator("c1", "D", true, false)};
};

TEST_F(DecoderChoiceTest, WithoutPreferencesTheFirstRegisteredWins)
{
    EXPECT_EQ(registry.FindDecoderCreator("c1", ""), a);
    EXPECT_EQ(registry.GetDecoderImplementations("c1"), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(DecoderChoiceTest, TheLowestRankWinsAndNamesPickExactly)
{
    registry.SetPreference("B", 1, "c1");
    registry.SetPreference("C", 0, "c1"); // ranked first, but only picked by name
    registry.SetPreference("A", 0, "other_codec");
    EXPECT_EQ(registry.FindDecoderCreator("c1", ""), b);
    EXPECT_EQ(registry.GetDecoderImplementations("c1"), (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(registry.FindDecoderCreator("c1", "C"), c);
    EXPECT_EQ(registry.FindDecoderCreator("c1", "A"), a);
    EXPECT_FALSE(registry.FindDecoderCreator("c1", "D")); // not available
    EXPECT_FALSE(registry.FindDecoderCreator("c1", "Z"));
    EXPECT_FALSE(registry.FindDecoderCreator("c2", ""));
}

TEST_F(DecoderChoiceTest, ReRegisteringAnImplementationReplacesIt)
{
    const boost::intrusive_ptr<CountingDecoderCreator> newer(new CountingDecoderCreator("c1", "A", true, true));
    registry.RegisterCreator(newer);
    EXPECT_EQ(registry.FindDecoderCreator("c1", ""), newer);
    EXPECT_EQ(registry.GetDecoderImplementations("c1").size(), 4u);
    EXPECT_TRUE(registry.IsRegistered("c1", "C"));
    EXPECT_FALSE(registry.IsRegistered("c1", "Z"));
    EXPECT_THROW(registry.RegisterCreator(boost::intrusive_ptr<Proc::IImplInfo>(new OtherImplInfo())),
                 std::invalid_argument);
    EXPECT_THROW(registry.RegisterCreator(nullptr), std::invalid_argument);
}

TEST_F(DecoderChoiceTest, TheReaderFactoryAsksTheChosenCreator)
{
    registry.SetPreference("B", 1, "c1");
    const boost::intrusive_ptr<Proc::IStreamReaderFactory> readers = registry.CreateStreamReaderFactory();
    // The counting creators build no stream: the factory reports that.
    EXPECT_THROW(readers->CreateVideoReader(new DescribedStream("c1"), ""), Proc::DecoderException);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(a->calls, 0);
    EXPECT_THROW(readers->CreateVideoReader(new DescribedStream("c1"), "C"), Proc::DecoderException);
    EXPECT_EQ(c->calls, 1);
    try {
        readers->CreateVideoReader(new DescribedStream("unknown_codec"), "");
        ADD_FAILURE();
    } catch (const Proc::DecoderException& e) {
        ASSERT_NE(boost::get_error_info<TagDescription>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Decoder not found");
        ASSERT_NE(boost::get_error_info<Proc::TagCodecID>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Proc::TagCodecID>(e), "unknown_codec");
    }
}

} // namespace
