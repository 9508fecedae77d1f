#pragma once

#include "ConfBridge/ImplNames.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"
#include "ParamCore/PixFmt.h"
#include "ParamCore/Settings.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/core/demangle.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/throw_exception.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvane::Proc::NN {

/// Throws the effect exception with a description and the call stack.
[[noreturn]] inline void ThrowEffectError(const std::string& text)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

/// What the module's neural effects share: their copy of the parameters, the
/// factories they create frames and helper effects with, the colourspace
/// converter that brings frames to the model's format, the loaded model and
/// the statistics.
///
/// TEffect is the framework interface (IOneInputEffectVideo), TSettings the
/// effect's parameter class. A concrete effect supplies TakeSettings and
/// ProcessFrame; Process checks the parameters and counts the frames.
template <class TEffect, class TSettings>
class DeepNeuralBase : public TEffect
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    /// Parameters of another class fail with std::bad_cast and change nothing.
    void SetSettings(const Settings& settings) override { TakeSettings(dynamic_cast<const TSettings&>(settings)); }
    void Flush() override {}
    void Reset() override { m_settings = TSettings(); }
    const Settings& GetSettingsBase() const override { return m_settings; }
    bool IsGpuEffect() const override { return false; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(StatisticName(), m_statisticValue, m_processedFrames);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, TSettings::CLASS_ID + "_" + ImplPhotoNames::NN);
        AddStatistic(statistic);
        return statistic;
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (!m_settings.IsValid())
            BOOST_THROW_EXCEPTION(EffectException()
                                  << TagDescription("Settings required") << TagCallStack(GetCallStack()));
        ProcessFrame(frame);
        ++m_processedFrames;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    explicit DeepNeuralBase(const ICoreFactories* factories)
        : m_factories(factories),
          m_effectFactory(factories->GetEffectFactory()),
          m_frameFactory(factories->GetDataVideoFFFactory()),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
    }

    ~DeepNeuralBase() override = default;

    virtual void TakeSettings(const TSettings& settings) = 0;
    /// Lets an effect add its own children to the statistics.
    virtual void AddStatistic(Core::Property& /*statistic*/) const {}
    virtual void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) = 0;

    /// The model of a model id, shared through the process's model factory.
    std::shared_ptr<const Neural::IDeepNeuralModel> LoadModel(Neural::ModelFileId id) const
    {
        IDeepNeuralFactory* models = m_factories->GetNeuralFactory();
        if (models == nullptr)
            ThrowEffectError("No neural model factory");
        return models->Create(id);
    }

    /// One run of the model: the source frame's plane 0 in, the model's output
    /// written into plane 0 of the frame that `makeDestination` makes once the
    /// model has run. `adjust` may change the copy of the preset first.
    boost::intrusive_ptr<IDataVideo> RunModel(const boost::intrusive_ptr<const IDataVideo>& source,
                                              Neural::ModelPreset::PresetId presetId,
                                              const std::function<boost::intrusive_ptr<IDataVideo>()>& makeDestination,
                                              const std::function<void(Neural::ModelPreset&)>& adjust = {}) const
    {
        if (!m_model)
            ThrowEffectError("No neural model loaded");
        Neural::IDeepNeuralModel::Bindings bindings;
        Neural::ModelPreset preset = Neural::GetPreset(presetId);
        if (adjust)
            adjust(preset);
        Neural::PresetProcessor processor(&preset, bindings);
        const Conf::FrameInfo sourceInfo = source->GetFrameInfo();
        const Details::PlaneTemplate<1> sourcePlane = source->GetReadOnlyPlane(0);
        processor.AllocateInputs([&](size_t, Neural::PresetProcessor::IBindingDataInput& input) {
            input.SetImage(sourcePlane.GetData(), static_cast<int32_t>(sourcePlane.GetPitch()),
                           static_cast<int32_t>(sourceInfo.width), static_cast<int32_t>(sourceInfo.height));
        });
        processor.AllocateOutputs();
        m_model->Run(bindings);
        boost::intrusive_ptr<IDataVideo> destination = makeDestination();
        const Conf::FrameInfo destinationInfo = destination->GetFrameInfo();
        const Details::PlaneTemplate<0> destinationPlane = destination->GetWritablePlane(0);
        processor.ProcessOutputs([&](size_t index, const Neural::PresetProcessor::IBindingDataOutput& output) {
            if (index == 0)
                output.WriteImage(destinationPlane.GetData(), static_cast<int32_t>(destinationPlane.GetPitch()),
                                  static_cast<int32_t>(destinationInfo.width),
                                  static_cast<int32_t>(destinationInfo.height));
        });
        return destination;
    }

    TSettings m_settings;
    const ICoreFactories* m_factories;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    std::shared_ptr<const Neural::IDeepNeuralModel> m_model;
    int64_t m_statisticValue = 0;
    uint64_t m_processedFrames = 0;

private:
    /// The qualified name of GetStatistic with its template arguments spelled
    /// out, the way the statistics have always named this entry.
    static std::string StatisticName()
    {
        return "Orvane::Proc::NN::DeepNeuralBase<class " + boost::core::demangle(typeid(TEffect).name()) + ",class "
               + boost::core::demangle(typeid(TSettings).name()) + ">::GetStatistic";
    }

    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc::NN
