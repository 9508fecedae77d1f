#include "Proc/Effects/EffectsPhoto/DrawFace.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Effects/EffectsPhoto/FaceDetectorMember.h"
#include "Proc/Settings/Face/SettingsEffectDrawFace.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"

#include <utility>

namespace Orvane::Proc {

namespace {

typedef SettingsEffectDrawContours::Contour Contour;
typedef SettingsEffectDrawContours::Contours Contours;

class DrawFace : public EffectBaseOneInput<SettingsEffectDrawFace>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit DrawFace(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectDrawFace>(factories),
          m_drawer(m_effectFactory->CreateOneInputEffect(SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    using EffectBaseOneInput<SettingsEffectDrawFace>::SetSettings;

    void SetSettings(const SettingsEffectDrawFace& settings) override
    {
        if (!(m_settings == settings)) {
            Reset();
            m_settings = settings;
        }
        // A fresh detector for every configuration that leaves the faces to
        // be found, so that a failed search starts over.
        if (m_settings.GetFaces().empty())
            m_detector.Renew(*m_effectFactory);
    }

protected:
    ~DrawFace() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (m_settings.GetFaces().empty())
            m_settings.SetFaces(m_detector.Find(*m_effectFactory, frame));
        if (m_settings.GetFaces().empty())
            ORVANE_THROW_EFFECT_ERROR("Faces not found!");

        SettingsEffectDrawContours drawing;
        drawing.SetLineType(SettingsEffectDrawContours::Line1);
        drawing.SetThickness(m_settings.GetThickness());
        for (const Face& face : m_settings.GetFaces()) {
            const Face::Eyes& eyes = face.GetEyes();
            Draw(frame, drawing, m_settings.GetColorOutline(), {face.GetOutline().GetContour()});
            Draw(frame, drawing, m_settings.GetColorEyebrows(),
                 {face.GetEyebrows().GetLeft().GetContour(), face.GetEyebrows().GetRight().GetContour()});
            Draw(frame, drawing, m_settings.GetColorNose(),
                 {face.GetNose().GetVertical().GetContour(), face.GetNose().GetHorizontal().GetContour()});
            Draw(frame, drawing, m_settings.GetColorEyes(),
                 {eyes.GetLeft().GetContour().GetContour(), eyes.GetRight().GetContour().GetContour()});
            if (eyes.HasPupils())
                Draw(frame, drawing, m_settings.GetColorEyes(),
                     {Contour{eyes.GetLeft().GetPupil().GetPoint()}, Contour{eyes.GetRight().GetPupil().GetPoint()}});
            Draw(frame, drawing, m_settings.GetColorMouthOuter(), {face.GetMouth().GetOuter().GetContour()});
            Draw(frame, drawing, m_settings.GetColorMouthInner(), {face.GetMouth().GetInner().GetContour()});
            const Face::FramePoints& box = face.GetFullFramePoints();
            Draw(frame, drawing, m_settings.GetColorRect(),
                 {Contour{box.first, {box.second.x, box.first.y}, box.second, {box.first.x, box.second.y}}});
        }
    }

private:
    // Each group is one drawer run on the caller's frame, over the previous
    // groups.
    void Draw(boost::intrusive_ptr<IDataVideo>& frame, SettingsEffectDrawContours& drawing, const Color& color,
              Contours contours)
    {
        drawing.SetColor(color);
        drawing.SetContours(contours);
        m_drawer->SetSettings(drawing);
        m_drawer->Process(frame);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_drawer;
    Details::FaceDetectorMember m_detector;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DrawFaceCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DrawFace(factories));
}

} // namespace Orvane::Proc
