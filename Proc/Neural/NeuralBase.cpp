#include "Proc/Neural/NeuralBase.h"

#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"

#include "ConfBridge/ImplNames.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

const ICoreFactories& Require(const ICoreFactories* factories)
{
    if (factories == nullptr)
        throw std::invalid_argument("A neural task needs the core factories");
    return *factories;
}

[[noreturn]] void ThrowNeural(const std::string& description)
{
    BOOST_THROW_EXCEPTION(NeuralException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

} // namespace

NeuralBase::NeuralBase(const NeuralBaseInitializer& initializer)
    : m_coreFactories(&Require(initializer.coreFactories)),
      m_factory(m_coreFactories->GetNeuralFactory()),
      m_preset(std::make_unique<ModelPreset>())
{
    const boost::intrusive_ptr<IEffectFactory>& effects = m_coreFactories->GetEffectFactory();
    if (!effects)
        throw std::invalid_argument("A neural task needs an effect factory");
    m_inputResizer = effects->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    m_colorConverter = effects->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
    SettingsResizer resizer;
    resizer.SetSizeMode(static_cast<SettingsResizer::SizeModes>(0));
    m_inputResizer->SetSettings(resizer);
}

NeuralBase::NeuralBase(const NeuralBaseInitializer& initializer, ModelFileId modelId) : NeuralBase(initializer)
{
    m_model = CreateNeuralModel(modelId);
}

NeuralBase::~NeuralBase() = default;

std::shared_ptr<NeuralResult> NeuralBase::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    return ProcessInternal(frame);
}

std::shared_ptr<NeuralResult> NeuralBase::ProcessAll(const std::vector<SpanFloatConst>&) const
{
    return nullptr;
}

std::shared_ptr<NeuralResult> NeuralBase::ProcessSingle(const SpanFloatConst&) const
{
    BOOST_THROW_EXCEPTION(std::runtime_error("Not implemented!"));
}

std::shared_ptr<NeuralResult> NeuralBase::ProcessSingle(const SpanFloatConst&, const Conf::FrameInfo&) const
{
    return nullptr;
}

std::shared_ptr<NeuralResult> NeuralBase::ProcessInternal(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!frame)
        throw std::invalid_argument("A neural task was given no frame");
    if (!m_model)
        throw std::logic_error("The neural task has no model");
    const Conf::FrameInfo frameInfo = frame->GetFrameInfo();

    // The caller's frame stays as it is: the effects replace only this
    // reference.
    boost::intrusive_ptr<IDataVideo> input = frame;
    m_inputResizer->Process(input);
    m_colorConverter->Process(input);
    const IDataVideo& converted = *input;
    const Details::PlaneTemplate<1> plane = converted.GetPlane(0);
    const Conf::FrameInfo inputInfo = converted.GetFrameInfo();

    IDeepNeuralModel::Bindings bindings;
    PresetProcessor processor(m_preset.get(), bindings);
    processor.AllocateInputs([&](size_t, PresetProcessor::IBindingDataInput& binding) {
        binding.SetImage(plane.GetData(), static_cast<int32_t>(plane.GetPitch()), static_cast<int32_t>(inputInfo.width),
                         static_cast<int32_t>(inputInfo.height));
    });
    processor.AllocateOutputs();
    m_model->Run(bindings);
    std::vector<SpanFloatConst> outputs;
    processor.ProcessOutputs(
        [&](size_t, const PresetProcessor::IBindingDataOutput& output) { outputs.push_back(output.GetSpan()); });
    if (outputs.empty())
        ThrowNeural("The model gave no output");

    if (std::shared_ptr<NeuralResult> result = ProcessAll(outputs))
        return result;
    if (std::shared_ptr<NeuralResult> result = ProcessSingle(outputs.front(), frameInfo))
        return result;
    return ProcessSingle(outputs.front());
}

void NeuralBase::SetInputResizer(const Conf::FrameInfo& frameInfo)
{
    SettingsResizer resizer;
    resizer.resizeMethod = static_cast<SettingsResizer::ResizeMethods>(2);
    resizer.SetCustomMode(static_cast<SettingsResizer::CustomModes>(1), frameInfo);
    m_inputResizer->SetSettings(resizer);
}

void NeuralBase::SetInputResizer(uint32_t width, uint32_t height)
{
    SetInputResizer(Conf::FrameInfo(width, height, 1, 1));
}

void NeuralBase::SetPreset(const ModelPreset& preset)
{
    *m_preset = preset;
    PixFmt format = PIX_FMT_GRAY8;
    if (!preset.inputs.empty() && preset.inputs.front().valueCount == 3)
        format = preset.inputs.front().channelOrder == ChannelOrder::Rgb ? PIX_FMT_RGB24 : PIX_FMT_BGR24;
    m_colorConverter->SetSettings(SettingsColorspaceConverter(format, true));
}

std::shared_ptr<NeuralResult> NeuralBase::CopySpanData(const SpanFloatConst& output) const
{
    return std::make_shared<NeuralResult>(std::vector<float>(output.begin(), output.end()));
}

std::shared_ptr<const IDeepNeuralModel> NeuralBase::CreateNeuralModel(ModelFileId modelId)
{
    if (m_factory == nullptr)
        BOOST_THROW_EXCEPTION(NeuralException(NeuralError::ModelLoadFailed)
                              << TagDescription("No neural model factory") << TagCallStack(GetCallStack()));
    return m_factory->Create(modelId);
}

const SpanFloatConst& NeuralBase::RequireValues(const std::vector<SpanFloatConst>& outputs, size_t position,
                                                uint32_t count)
{
    if (position >= outputs.size())
        ThrowNeural("The model gave " + std::to_string(outputs.size()) + " outputs, output " + std::to_string(position)
                    + " is needed");
    return RequireValues(outputs[position], count);
}

const SpanFloatConst& NeuralBase::RequireValues(const SpanFloatConst& output, uint32_t count)
{
    if (output.count < count || (count > 0 && output.data == nullptr))
        ThrowNeural("A model output holds " + std::to_string(output.count) + " values, " + std::to_string(count)
                    + " are needed");
    return output;
}

} // namespace Orvane::Proc::Neural
