#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/PixFmt.h"
#include "ParamCore/Settings.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/core/demangle.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

/// Throws an effect failure: Proc::EffectException carrying the description
/// and the call stack as error information, with the throw location.
#define ORVANE_THROW_EFFECT_ERROR(description)                                                                         \
    BOOST_THROW_EXCEPTION(::Orvane::Proc::EffectException() << ::Orvane::TagDescription(description)                   \
                                                            << ::Orvane::TagCallStack(::Orvane::GetCallStack()))

/// Throws std::logic_error with the text, a line feed and the call stack.
#define ORVANE_THROW_LOGIC_ERROR(text)                                                                                 \
    BOOST_THROW_EXCEPTION(std::logic_error(std::string(text) + "\n" + ::Orvane::GetCallStack()))

/// The base's trace lines: glog verbose level 30, under the base's own file
/// name and fixed line numbers, so that log readers can key on them.
#define ORVANE_EFFECT_TRACE(line, text)                                                                                \
    if (!VLOG_IS_ON(30)) {                                                                                             \
    } else                                                                                                             \
        google::LogMessage("EffectBase", line).stream() << text

namespace Orvane::Proc {

/// The state and the framework side that every effect of this module shares:
/// the editor's factories, the effect's settings (a copy of S), the processed
/// frame count and the statistics. The input kinds below add the processing
/// entry; a concrete effect adds its ProcessInternalImpl and holds the
/// reference counter.
///
/// I is the framework interface of the kind, S the effect's settings class.
template <class I, class S>
class EffectBase : public I
{
public:
    explicit EffectBase(const ICoreFactories* factories)
        : m_factories(factories),
          m_effectFactory(factories->GetEffectFactory()),
          m_frameFactory(factories->GetDataVideoFFFactory())
    {
    }

    /// The settings of another class fail with std::bad_cast.
    void SetSettings(const Settings& settings) override { SetSettings(dynamic_cast<const S&>(settings)); }

    /// Equal settings keep every cache; different ones reset the effect first.
    virtual void SetSettings(const S& settings)
    {
        if (settings == m_settings)
            return;
        Reset();
        m_settings = settings;
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void Flush() override {}
    void Reset() override { m_settings = S(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(StatisticName(), m_statisticValue, m_processedCount);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, GetEffectName());
        AddStatistic(statistic);
        return statistic;
    }

protected:
    ~EffectBase() override = default;

    /// Lets an effect add its own children to the statistics.
    virtual void AddStatistic(Core::Property& /*statistic*/) const {}

    /// The name in the log lines and the statistics: class id, "_" and the
    /// module's implementation name.
    static std::string GetEffectName() { return S::CLASS_ID + "_" + ImplNames::ORVANE; }

    const ICoreFactories* m_factories;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
    S m_settings;
    int64_t m_statisticValue = 0;
    uint64_t m_processedCount = 0;

private:
    /// The qualified name of GetStatistic with its template arguments spelled
    /// out, the way the statistics have always named this entry.
    static std::string StatisticName()
    {
        return "Orvane::Proc::EffectBase<class " + boost::core::demangle(typeid(I).name()) + ",class "
               + boost::core::demangle(typeid(S).name()) + ">::GetStatistic";
    }
};

/// Effects of one frame, changed in place or replaced by a new frame.
template <class S>
class EffectBaseOneInput : public EffectBase<IOneInputEffectVideo, S>
{
    typedef EffectBase<IOneInputEffectVideo, S> Base;

public:
    explicit EffectBaseOneInput(const ICoreFactories* factories) : Base(factories) {}

    /// Empty settings leave the frame (pointer and pixels) alone and count
    /// nothing. The frame that comes out carries the time and duration of
    /// the one that went in, whatever the effect made of it.
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        ORVANE_EFFECT_TRACE(114, Base::GetEffectName() << " starts");
        if (Base::m_settings.IsEmpty()) {
            ORVANE_EFFECT_TRACE(117, Base::GetEffectName() << " is empty");
            return;
        }
        const int64_t time = frame->GetTime();
        const int64_t duration = frame->GetDuration();
        ProcessInternalImpl(frame);
        frame->SetTime(time);
        frame->SetDuration(duration);
        ++Base::m_processedCount;
        ORVANE_EFFECT_TRACE(128, Base::GetEffectName() << " done");
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~EffectBaseOneInput() override = default;

    virtual void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) = 0;
};

/// Effects of a frame and a second, read-only frame.
template <class S>
class EffectBaseTwoInput : public EffectBase<ITwoInputEffectVideo, S>
{
    typedef EffectBase<ITwoInputEffectVideo, S> Base;

public:
    explicit EffectBaseTwoInput(const ICoreFactories* factories) : Base(factories) {}

    void Process(boost::intrusive_ptr<IDataVideo>& frame, const boost::intrusive_ptr<const IDataVideo>& second) override
    {
        ORVANE_EFFECT_TRACE(146, Base::GetEffectName() << " starts");
        if (Base::m_settings.IsEmpty()) {
            ORVANE_EFFECT_TRACE(149, Base::GetEffectName() << " is empty");
            return;
        }
        ProcessInternalImpl(frame, second);
        ++Base::m_processedCount;
        ORVANE_EFFECT_TRACE(156, Base::GetEffectName() << " done");
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~EffectBaseTwoInput() override = default;

    virtual void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                                     const boost::intrusive_ptr<const IDataVideo>& second) = 0;
};

/// Effects of a list of frames with one result (a stitcher), or that leave
/// their result in the list (a cutter).
template <class S>
class EffectBaseVarInput : public EffectBase<IVarInputEffectVideo, S>
{
    typedef EffectBase<IVarInputEffectVideo, S> Base;

public:
    explicit EffectBaseVarInput(const ICoreFactories* factories) : Base(factories) {}

    /// Empty settings give an empty result and leave the list alone.
    boost::intrusive_ptr<IDataVideo> Process(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) override
    {
        ORVANE_EFFECT_TRACE(174, Base::GetEffectName() << " starts");
        if (Base::m_settings.IsEmpty()) {
            ORVANE_EFFECT_TRACE(177, Base::GetEffectName() << " is empty");
            return boost::intrusive_ptr<IDataVideo>();
        }
        boost::intrusive_ptr<IDataVideo> result = ProcessInternalImpl(frames);
        ++Base::m_processedCount;
        ORVANE_EFFECT_TRACE(184, Base::GetEffectName() << " done");
        return result;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~EffectBaseVarInput() override = default;

    virtual boost::intrusive_ptr<IDataVideo>
    ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) = 0;
};

/// The colour-space state of the one-input effects that work in a few pixel
/// formats of their own: the converter into one of them (made on the first
/// frame that needs it) and the one back to the input's format (made now).
/// B is EffectBaseOneInput<S>.
template <class B>
class EffectBaseCSC : public B
{
public:
    explicit EffectBaseCSC(const ICoreFactories* factories)
        : B(factories),
          m_outputConverter(
              B::m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    /// Tells the converters what the effect will be given, so that they
    /// describe their own results.
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        if (m_inputConversion && m_inputConverter)
            m_inputConverter->ProcessFormat(format);
        if (IsConvertBack())
            m_outputConverter->ProcessFormat(format);
    }

protected:
    ~EffectBaseCSC() override = default;

    /// Whether the result goes back to the input's pixel format.
    virtual bool IsConvertBack() const { return true; }

    /// The formats the effect works in, in order of preference; an empty list
    /// hands it every input in its own format.
    virtual const std::vector<PixFmt>& GetPixFmts() const
    {
        static const std::vector<PixFmt> packedRgb{PIX_FMT_RGB24};
        return packedRgb;
    }

    bool m_inputConversion = true;
    boost::intrusive_ptr<IOneInputEffectVideo> m_inputConverter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_outputConverter;
    PixFmt m_sourceFormat = PIX_FMT_NONE;
    PixFmt m_outputConverterFormat = PIX_FMT_NONE;
};

/// One-input effects that receive the frame in one of their working formats
/// (ProcessInternalCSC) and whose result goes back to the input's format.
/// Converter settings change only when the input's pixel format does.
template <class S>
class EffectBaseCSCOneInput : public EffectBaseCSC<EffectBaseOneInput<S>>
{
    typedef EffectBaseCSC<EffectBaseOneInput<S>> Base;

public:
    explicit EffectBaseCSCOneInput(const ICoreFactories* factories) : Base(factories) {}

protected:
    ~EffectBaseCSCOneInput() override = default;

    /// frame: in a working format, to be changed or replaced; source: the
    /// input as it came, only to be read.
    virtual void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                                    const boost::intrusive_ptr<const IDataVideo>& source) = 0;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const boost::intrusive_ptr<const IDataVideo> source = frame;
        if (frame->GetPixFmt() != Base::m_sourceFormat) {
            Base::m_outputConverterFormat = PIX_FMT_NONE;
            Base::m_sourceFormat = frame->GetPixFmt();
            const std::vector<PixFmt>& formats = this->GetPixFmts();
            Base::m_inputConversion = !formats.empty();
            if (Base::m_inputConversion) {
                if (!Base::m_inputConverter)
                    Base::m_inputConverter = Base::m_effectFactory->CreateOneInputEffect(
                        SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
                Base::m_inputConverter->SetSettings(SettingsColorspaceConverter(formats, true));
            }
        }
        if (Base::m_inputConversion)
            Base::m_inputConverter->Process(frame);

        ProcessInternalCSC(frame, source);

        if (frame->GetPixFmt() != Base::m_sourceFormat && this->IsConvertBack()) {
            if (frame->GetPixFmt() != Base::m_outputConverterFormat) {
                Base::m_outputConverterFormat = frame->GetPixFmt();
                Base::m_outputConverter->SetSettings(SettingsColorspaceConverter(Base::m_sourceFormat, true));
            }
            Base::m_outputConverter->Process(frame);
        }
    }
};

/// Colour effects that keep the input's brightness: the effect changes the
/// frame in its working format (ProcessInternalLuma), and the result takes
/// the luma plane of the input, both seen in planar YUV 4:4:4 (with or
/// without alpha).
template <class S>
class EffectBaseCSCLuma : public EffectBaseCSCOneInput<S>
{
    typedef EffectBaseCSCOneInput<S> Base;

public:
    explicit EffectBaseCSCLuma(const ICoreFactories* factories)
        : Base(factories),
          m_lumaConverter(
              Base::m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsColorspaceConverter luma;
        luma.AddPixFmt(PIX_FMT_YUV444P);
        luma.AddPixFmt(PIX_FMT_YUVA444P);
        // The result's alpha rides along to the conversion back.
        luma.hasAlpha = true;
        m_lumaConverter->SetSettings(luma);
    }

protected:
    ~EffectBaseCSCLuma() override = default;

    /// The effect's colour work on the frame in its working format; it may
    /// replace the frame.
    virtual void ProcessInternalLuma(boost::intrusive_ptr<IDataVideo>& frame) = 0;

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        boost::intrusive_ptr<IDataVideo> input = frame;
        m_lumaConverter->Process(input);
        ProcessInternalLuma(frame);
        boost::intrusive_ptr<IDataVideo> result = frame;
        m_lumaConverter->Process(result);
        // A converter that had nothing to convert hands back the frame itself,
        // which may be shared with the caller's input: write into a copy.
        if (result == frame)
            result = result->Copy(IDataVideo::COPY_MODE_DEEP);
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(input)->GetReadOnlyPlane(0), result->GetWritablePlane(0));
        frame = result;
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_lumaConverter;
};

} // namespace Orvane::Proc
