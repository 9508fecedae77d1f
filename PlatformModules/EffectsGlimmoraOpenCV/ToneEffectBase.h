#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ParamCore/Settings.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc {

/// What the module's one-input effects share: the settings copy, empty
/// settings passing the frame untouched, and a round trip through a working
/// format for frames in any other format (through the framework's converter).
/// An effect supplies its working formats and ProcessWorking, which gets
/// the frame in one of them and hands back a new frame.
template <class S>
class ToneEffectBase : public IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ToneEffectBase(const ICoreFactories* factories)
        : m_toWorking(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                          ImplNames::DEFAULT)),
          m_back(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                     ImplNames::DEFAULT))
    {
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const S&>(settings); }
    void Flush() override {}
    void Reset() override { m_settings = S(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(S::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, S::CLASS_ID + "_" + ImplPhotoNames::OPENCV);
        return statistic;
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (m_settings.IsEmpty())
            return;
        const PixFmt own = frame->GetPixFmt();
        boost::intrusive_ptr<IDataVideo> working = frame;
        if (own != m_format) {
            m_format = own;
            m_toWorking->SetSettings(SettingsColorspaceConverter(WorkingFormats(), true));
            m_back->SetSettings(SettingsColorspaceConverter(own, true));
        }
        m_toWorking->Process(working);
        working = ProcessWorking(working);
        if (working->GetPixFmt() != own && IsConvertBack())
            m_back->Process(working);
        working->SetTime(frame->GetTime());
        working->SetDuration(frame->GetDuration());
        frame = working;
        ++m_processed;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~ToneEffectBase() override = default;

    virtual std::vector<PixFmt> WorkingFormats() const = 0;
    /// Whether the result goes back to the input's format; an effect whose
    /// result is of another kind (a grey picture) keeps its own.
    virtual bool IsConvertBack() const { return true; }
    /// A new frame with the effect applied; `frame` is only read.
    virtual boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) = 0;

    S m_settings;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_toWorking;
    boost::intrusive_ptr<IOneInputEffectVideo> m_back;
    PixFmt m_format = PIX_FMT_NONE;
    uint64_t m_processed = 0;
};

/// The packed formats of one to four bytes a pixel, grey first, which the
/// OpenCV routines take as they lie (one Mat of as many channels).
inline std::vector<PixFmt> PackedWorkingFormats()
{
    return {PIX_FMT_GRAY8, PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB,
            PIX_FMT_ABGR,  PIX_FMT_RGB0,  PIX_FMT_BGR0,  PIX_FMT_0RGB, PIX_FMT_0BGR};
}

} // namespace Orvane::Proc
