#pragma once

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/OpenCVEffectBase.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc {

/// What the module's tone effects share: empty settings passing the frame
/// untouched, and a round trip through a working format for frames in any
/// other format (through the framework's converter).
/// An effect supplies its working formats and ProcessWorking, which gets
/// the frame in one of them and hands back a new frame.
template <class S>
class ToneEffectBase : public OpenCVEffectBase<S>
{
public:
    explicit ToneEffectBase(const ICoreFactories* factories)
        : m_toWorking(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                          ImplNames::DEFAULT)),
          m_back(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                     ImplNames::DEFAULT))
    {
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (this->m_settings.IsEmpty())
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
        this->CountFrame();
    }

protected:
    ~ToneEffectBase() override = default;

    virtual std::vector<PixFmt> WorkingFormats() const = 0;
    /// Whether the result goes back to the input's format; an effect whose
    /// result is of another kind (a grey picture) keeps its own.
    virtual bool IsConvertBack() const { return true; }
    /// A new frame with the effect applied; `frame` is only read.
    virtual boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) = 0;

private:
    boost::intrusive_ptr<IOneInputEffectVideo> m_toWorking;
    boost::intrusive_ptr<IOneInputEffectVideo> m_back;
    PixFmt m_format = PIX_FMT_NONE;
};

/// The packed formats of one to four bytes a pixel, grey first, which the
/// OpenCV routines take as they lie (one Mat of as many channels).
inline std::vector<PixFmt> PackedWorkingFormats()
{
    return {PIX_FMT_GRAY8, PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB,
            PIX_FMT_ABGR,  PIX_FMT_RGB0,  PIX_FMT_BGR0,  PIX_FMT_0RGB, PIX_FMT_0BGR};
}

} // namespace Orvane::Proc
