#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "ParamCore/SettingsEffectBlur.h"

#include <stdexcept>

namespace Orvane::Testing {

/// A painter fixture whose scripted blur paints the whole frame in the grey
/// of its kernel length, so that a test sees which effect reached a pixel.
class EffectPainterFixture : public PainterFixture
{
protected:
    /// The grey `failing` throws instead.
    void ScriptGreyBlur(int failing = -1)
    {
        Script([failing](Frames& frames, const Proc::Settings& settings) {
            const int length = dynamic_cast<const Proc::SettingsEffectBlur&>(settings).GetKernelLength();
            if (length == failing)
                throw std::runtime_error("no effect today");
            const auto grey = static_cast<uint8_t>(length);
            frames[0] = frames[0]->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            frames[0]->Fill(Proc::Color(grey, grey, grey, 255));
        });
    }

    /// The scripted blur that paints the grey.
    static boost::intrusive_ptr<PhotoCore::IEffectSettings> GreyEffect(int grey)
    {
        Proc::SettingsEffectBlur blur;
        blur.SetKernelLength(grey);
        return PhotoCore::BlurSettings::Create(blur);
    }

    size_t EffectRuns() const { return effects->GetJournal().runs.size(); }
    Frame Current() { return undo->GetStepFrame(PhotoCore::Const::NO_VALUE); }
};

} // namespace Orvane::Testing
