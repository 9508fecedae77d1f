#include "Proc/Codecs/CodecBase/DecoderCreatorsDefault.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "XylException/Exception.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(DecoderCreatorsDefaultTest, ACreatorWithoutFunctionIsUnavailableAndRefusesToCreate)
{
    const auto creator = Proc::Codec::CreateDecoderCreator<Proc::IStreamVideo>("codec", "IMPL", false, nullptr);
    EXPECT_EQ(creator->GetRefCount(), 1u);
    EXPECT_EQ(creator->GetId(), "codec");
    EXPECT_EQ(creator->GetImplName(), "IMPL");
    EXPECT_FALSE(creator->IsAutoSelectable());
    EXPECT_FALSE(creator->IsAvailable());
    try {
        creator->Create(new Testing::FakePacketStream, {});
        FAIL() << "creating must fail";
    } catch (const Proc::DecoderException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Trying to create nonexistent decoder");
        EXPECT_EQ(*boost::get_error_info<Proc::TagCodecID>(e), "codec");
        EXPECT_EQ(*boost::get_error_info<Proc::TagCodecImlp>(e), "IMPL");
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

TEST(DecoderCreatorsDefaultTest, CreateHandsTheStreamAndFactoryToTheFunctionUnchanged)
{
    boost::intrusive_ptr<Proc::IStreamRaw> seenStream;
    bool factoryWasEmpty = false;
    const auto creator = Proc::Codec::CreateDecoderCreator<Proc::IStreamVideo>(
        "codec", "IMPL", true,
        [&](const boost::intrusive_ptr<Proc::IStreamRaw>& stream,
            const boost::intrusive_ptr<const Proc::IEffectFactory>& effects) {
            seenStream = stream;
            factoryWasEmpty = !effects;
            return boost::intrusive_ptr<Proc::IStreamVideo>();
        });
    EXPECT_TRUE(creator->IsAvailable());
    EXPECT_TRUE(creator->IsAutoSelectable());
    const boost::intrusive_ptr<Proc::IStreamRaw> packets(new Testing::FakePacketStream);
    EXPECT_FALSE(creator->Create(packets, {}));
    EXPECT_EQ(seenStream, packets);
    EXPECT_TRUE(factoryWasEmpty);
}

} // namespace
