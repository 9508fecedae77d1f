// The converters of the model set-up, run through the neural effects: small
// packages in the published formats, with weights whose result is known, are
// converted at build time as the real ones are (make_converted_models.py).
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Neural/DeepNeuralFactory.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using Testing::TestFrames;

namespace {

struct ConvertedModelFactories : Testing::ModuleCoreFactories
{
    ConvertedModelFactories() : models(ioPath(ORVANE_CONVERTED_MODELS))
    {
        SetNeuralFactory(&models, ioPath(ORVANE_CONVERTED_MODELS));
    }

    boost::intrusive_ptr<Proc::IDataVideo> Run(const Proc::Settings& settings,
                                               boost::intrusive_ptr<Proc::IDataVideo> frame) const
    {
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        effect->Process(frame);
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter = GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
        converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true));
        converter->Process(frame);
        return frame;
    }

    Proc::DeepNeuralFactory models;
};

TEST(ConvertedModelsTest, TheTorchNetworkKeepsTheSizeBehindItsEdgePad)
{
    ConvertedModelFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(factories, PIX_FMT_RGB24, 37, 21, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = factories.Run(Proc::SettingsEffectDeepDenoiser(), photo);
    ASSERT_EQ(frame->GetFrameInfo().width, 37u);
    ASSERT_EQ(frame->GetFrameInfo().height, 21u);
    // Every pixel takes its left neighbour's colour; the first column, its own.
    for (uint32_t y = 0; y < 21; ++y)
        for (uint32_t x = 0; x < 37; ++x)
            for (uint32_t c = 0; c < 3; ++c)
                ASSERT_NEAR(TestFrames::At(frame, x, y, c), TestFrames::At(photo, x == 0 ? 0 : x - 1, y, c), 1)
                    << x << ", " << y << ", " << c;
}

TEST(ConvertedModelsTest, TheKerasNetworkTurnsChannelsFirstAndKeepsTheSize)
{
    ConvertedModelFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(factories, PIX_FMT_RGB24, 40, 24, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = factories.Run(Proc::SettingsEffectDeepSuperResolutor(), photo);
    ASSERT_EQ(frame->GetFrameInfo().width, 40u);
    ASSERT_EQ(frame->GetFrameInfo().height, 24u);
    // Each channel takes the next one's values; nothing moves.
    for (uint32_t y = 0; y < 24; ++y)
        for (uint32_t x = 0; x < 40; ++x)
            for (uint32_t c = 0; c < 3; ++c)
                ASSERT_NEAR(TestFrames::At(frame, x, y, c), TestFrames::At(photo, x, y, (c + 1) % 3), 1)
                    << x << ", " << y << ", " << c;
}

} // namespace
