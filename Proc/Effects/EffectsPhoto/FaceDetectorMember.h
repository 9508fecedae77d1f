#pragma once

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc::Details {

/// The face detector of the face effects whose settings may come without
/// faces. It is made afresh for every such configuration, so that a failed
/// search starts over, and only then: settings with faces never start it.
class FaceDetectorMember
{
public:
    /// A new detector with default detection settings in place of the last.
    void Renew(IEffectFactory& effects)
    {
        m_detector = effects.CreateOneInputEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
        m_detector->SetSettings(SettingsEffectFaceDetection());
    }

    /// The faces the detector finds in the frame, first found first; a
    /// detector is made if there is none yet.
    std::vector<Face> Find(IEffectFactory& effects, boost::intrusive_ptr<IDataVideo>& frame)
    {
        if (!m_detector)
            Renew(effects);
        m_detector->Process(frame);
        return dynamic_cast<const SettingsEffectFaceDetection&>(m_detector->GetSettingsBase()).GetFaces();
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> m_detector;
};

} // namespace Orvane::Proc::Details
