#include "Proc/Effects/Interfaces/IEffectVideoIO.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImageMetadata.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

// A reader that hands out what it was given, to show the interface's shape.
class EchoVideoIO final : public Proc::IEffectVideoIO
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    Core::Property GetInfo() const override { return Core::Property(); }
    void SetSettings(const Proc::Settings&) override {}
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override { return Core::Property(); }
    const Proc::Settings& GetSettingsBase() const override { return m_settings; }
    bool IsGpuEffect() const override { return false; }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override {}
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) override {}
    void ProcessBlob(boost::intrusive_ptr<IBlob>&) override {}
    void SetMetadata(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) override { m_metadata = metadata; }
    boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata() const override { return m_metadata; }

private:
    ~EchoVideoIO() override = default;
    RefCountImpl m_refCount;
    Proc::SettingsEffectFlip m_settings;
    boost::intrusive_ptr<Proc::IImageMetadata> m_metadata;
};

TEST(EffectVideoIO, ReachedByDynamicCastFromTheOneInputEffect)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect(new EchoVideoIO());
    auto* io = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
    ASSERT_NE(io, nullptr);
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = Proc::IImageMetadata::Create();
    io->SetMetadata(metadata);
    EXPECT_EQ(io->GetMetadata(), metadata);
}

TEST(EffectVideoIO, AnotherOneInputEffectCastsToNull)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID,
                                                                                Proc::ImplNames::DEFAULT);
    ASSERT_TRUE(flip);
    EXPECT_EQ(dynamic_cast<Proc::IEffectVideoIO*>(flip.get()), nullptr);
}

} // namespace
