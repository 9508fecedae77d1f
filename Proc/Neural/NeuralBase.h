#pragma once

#include "GlimmoraNeuralExport.h"

#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Neural/NeuralBaseInitializer.h"

#include "ConfBridge/FrameInfo.h"
#include "GlimmoraDeepNeuralModel/Span.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::Proc {

class IDataVideo;
class IDeepNeuralFactory;
class IOneInputEffectVideo;

namespace Neural {

class IDeepNeuralModel;
class NeuralResult;
struct ModelPreset;

/// The base of the neural tasks: brings a frame to the model's input size and
/// pixel format, binds it to the model, runs the model and lets the task turn
/// the outputs into a result through ProcessAll, then the two-argument
/// ProcessSingle, then the one-argument ProcessSingle (the first non-empty
/// answer wins).
///
/// A task serves one thread at a time and takes no lock; tasks on different
/// threads may share one model. Create tasks with CreateNeural:
/// @code
/// std::shared_ptr<NeuralBase> tagger = CreateNeural(NeuralType::AutoTagger, ImplName::Default, factories);
/// auto tags = tagger->Process(frame)->GetAutoTaggerResult();
/// @endcode
class GLIMMORANEURAL_EXPORT NeuralBase : public virtual IRefCountable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Everything but the model: the deep neural factory of the core
    /// factories, the input resizer and the colour converter.
    explicit NeuralBase(const NeuralBaseInitializer& initializer);
    /// The same, with the model of the id from the deep neural factory.
    NeuralBase(const NeuralBaseInitializer& initializer, ModelFileId modelId);
    ~NeuralBase() override;

    NeuralBase(const NeuralBase&) = delete;
    NeuralBase& operator=(const NeuralBase&) = delete;

    /// The task's answer for the frame; the caller's pointer is not changed.
    std::shared_ptr<NeuralResult> Process(boost::intrusive_ptr<IDataVideo>& frame);

    /// All outputs of the run. The base answers nothing.
    virtual std::shared_ptr<NeuralResult> ProcessAll(const std::vector<SpanFloatConst>& outputs) const;
    /// The first output. The base throws std::runtime_error "Not implemented!".
    virtual std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const;
    /// The first output and the size of the frame given to Process. The base
    /// answers nothing.
    virtual std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output,
                                                        const Conf::FrameInfo& frameInfo) const;

protected:
    /// The pipeline: resize, convert, bind, run, collect and answer.
    virtual std::shared_ptr<NeuralResult> ProcessInternal(boost::intrusive_ptr<IDataVideo>& frame);

    /// Every input frame is brought to this size.
    void SetInputResizer(const Conf::FrameInfo& frameInfo);
    void SetInputResizer(uint32_t width, uint32_t height);
    /// Replaces the preset; the converter's pixel format follows its first
    /// input (three channels: RGB24 when it asks for RGB, else BGR24; one
    /// channel: GRAY8).
    void SetPreset(const ModelPreset& preset);
    /// A float-vector result holding a copy of the output's values.
    std::shared_ptr<NeuralResult> CopySpanData(const SpanFloatConst& output) const;
    /// The factory's model of the id, for tasks with several models.
    std::shared_ptr<const IDeepNeuralModel> CreateNeuralModel(ModelFileId modelId);

    /// The first output of `outputs`, checked to hold at least `count`
    /// values; NeuralException (with a description) otherwise.
    static const SpanFloatConst& RequireValues(const std::vector<SpanFloatConst>& outputs, size_t position,
                                               uint32_t count);
    static const SpanFloatConst& RequireValues(const SpanFloatConst& output, uint32_t count);

    const ModelPreset& GetModelPreset() const { return *m_preset; }
    const ICoreFactories* GetCoreFactories() const { return m_coreFactories; }

private:
    RefCountImpl m_refCount;
    const ICoreFactories* m_coreFactories;
    const IDeepNeuralFactory* m_factory;
    boost::intrusive_ptr<IOneInputEffectVideo> m_inputResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorConverter;
    std::shared_ptr<const IDeepNeuralModel> m_model;
    std::unique_ptr<ModelPreset> m_preset;
};

} // namespace Neural
} // namespace Orvane::Proc
