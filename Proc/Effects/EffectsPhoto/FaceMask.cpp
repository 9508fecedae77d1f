#include "Proc/Effects/EffectsPhoto/FaceMask.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Effects/EffectsPhoto/FaceDetectorMember.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

#include <cmath>

namespace Orvane::Proc {

namespace {

typedef SettingsEffectDrawContours::Contour Contour;

/// The hint's labels, as GrabCut numbers its mask values.
const Color kFaceLabel(1, 1, 1, 255);
const Color kOuterHeadLabel(2, 2, 2, 255);
const Color kInnerHeadLabel(3, 3, 3, 255);

class FaceMask : public EffectBaseOneInput<SettingsEffectFaceMask>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit FaceMask(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectFaceMask>(factories),
          m_blur(m_effectFactory->CreateOneInputEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT)),
          m_contourDrawer(
              m_effectFactory->CreateOneInputEffect(SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT)),
          m_shapeDrawer(m_effectFactory->CreateOneInputEffect(SettingsEffectDrawShape::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(2.0);
        blur.SetDevY(2.0);
        blur.SetKernelLength(2);
        m_blur->SetSettings(blur);
    }

    using EffectBaseOneInput<SettingsEffectFaceMask>::SetSettings;

    void SetSettings(const SettingsEffectFaceMask& settings) override
    {
        if (!(m_settings == settings)) {
            Reset();
            m_settings = settings;
        }
        if (m_settings.GetFace().IsEmpty())
            m_detector.Renew(*m_effectFactory);
    }

protected:
    ~FaceMask() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (m_settings.GetFace().IsEmpty()) {
            const std::vector<Face> faces = m_detector.Find(*m_effectFactory, frame);
            if (faces.empty())
                ORVANE_THROW_EFFECT_ERROR("Faces not found!");
            m_settings.SetFace(faces.front());
        }
        const Face& face = m_settings.GetFace();
        boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, frame->GetFrameInfo());
        mask->Fill(Color::Black(0));
        const int mode = static_cast<int>(m_settings.GetMode());

        if (mode & SettingsEffectFaceMask::MODE_FACE)
            SegmentFace(frame, mask, face);
        if (mode & SettingsEffectFaceMask::MODE_EYES)
            DrawEyes(mask, face, Color::White(0));
        if (mode & SettingsEffectFaceMask::MODE_LIPS) {
            Fill(mask, face.GetMouth().GetOuter().GetContour(), Color::White(0));
            Fill(mask, face.GetMouth().GetInner().GetContour(), Color::Black(0));
        }
        if (mode & SettingsEffectFaceMask::MODE_MOUTH_INNER)
            Fill(mask, face.GetMouth().GetInner().GetContour(), Color::White(0));
        if (m_settings.GetUseBlur())
            m_blur->Process(mask);
        frame = mask;
    }

private:
    void SegmentFace(const boost::intrusive_ptr<IDataVideo>& frame, const boost::intrusive_ptr<IDataVideo>& mask,
                     const Face& face)
    {
        DrawSegmentationHint(mask, face);
        CropInfo box;
        {
            const boost::intrusive_ptr<const IDataVideo> hint = mask;
            const Details::PlaneTemplate<1> plane = hint->GetReadOnlyPlane(0);
            for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
                const uint8_t* row = plane.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
                    if (row[x] != 0)
                        box.Apart(x, y);
                }
            }
        }
        // A face wholly outside the frame leaves no hint to segment around.
        if (box.IsEmpty())
            return;
        if (!m_segmentation) {
            m_segmentation =
                m_effectFactory->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT);
            SettingsEffectSegmentation segmentation;
            segmentation.SetAlgorithm(SettingsEffectSegmentation::OpenCvA);
            m_segmentation->SetSettings(segmentation);
        }
        boost::intrusive_ptr<IDataVideo> image = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        boost::intrusive_ptr<IDataVideo> labels = mask->Copy(IDataVideo::COPY_MODE_VIEW);
        image->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
        labels->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
        const boost::intrusive_ptr<IDataVideo> labelsView = labels;
        m_segmentation->Process(labels, image);
        // The segmentation writes through the view into the mask; a result
        // that comes back as a new frame is copied there.
        if (labels != labelsView)
            CopyDataVideo(labels, labelsView, 0, 0);
        const Details::PlaneTemplate<0> plane = labelsView->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = row[x] == 255 ? 255 : 0;
        }
    }

    void DrawSegmentationHint(const boost::intrusive_ptr<IDataVideo>& mask, const Face& face)
    {
        const Face::Points& outline = face.GetOutline().GetContour();
        Contour polygon = outline;
        const Face::Points& right = face.GetEyebrows().GetRight().GetContour();
        const Face::Points& left = face.GetEyebrows().GetLeft().GetContour();
        polygon.insert(polygon.end(), right.rbegin(), right.rend());
        polygon.insert(polygon.end(), left.rbegin(), left.rend());

        const Face::Point& first = outline.front();
        const Face::Point& last = outline.back();
        const int cx = (first.x + last.x) / 2;
        const int cy = (first.y + last.y) / 2;
        const Face::Points& leftEye = face.GetEyes().GetLeft().GetContour().GetContour();
        const Face::Points& rightEye = face.GetEyes().GetRight().GetContour().GetContour();
        // The head tilts with the line between the outer eye corners.
        const Face::Point& leftCorner = leftEye.front();
        const Face::Point& rightCorner = rightEye.size() > 3 ? rightEye[3] : rightEye.back();
        const double tilt =
            std::atan2(double(rightCorner.y - leftCorner.y), double(rightCorner.x - leftCorner.x)) * 180.0 / M_PI;
        const double r = std::sqrt(double(cx - first.x) * (cx - first.x) + double(cy - first.y) * (cy - first.y));

        SettingsEffectDrawShape shape;
        shape.SetCenterPoint({cx, cy});
        shape.SetAngle(tilt);
        shape.SetStartAngle(150.0);
        shape.SetEndAngle(390.0);
        shape.SetWidth(static_cast<int>(std::trunc(1.3 * r)));
        shape.SetHeight(static_cast<int>(std::trunc(1.2 * r)));
        shape.SetColor(kOuterHeadLabel);
        m_shapeDrawer->SetSettings(shape);
        Run(*m_shapeDrawer, mask);
        shape.SetWidth(static_cast<int>(std::trunc(0.9 * r)));
        shape.SetHeight(static_cast<int>(std::trunc(r)));
        shape.SetColor(kInnerHeadLabel);
        m_shapeDrawer->SetSettings(shape);
        Run(*m_shapeDrawer, mask);

        Fill(mask, polygon, kFaceLabel);
        DrawEyes(mask, face, Color::Black(0));
        Fill(mask, face.GetMouth().GetOuter().GetContour(), Color::Black(0));
        Fill(mask, face.GetMouth().GetInner().GetContour(), Color::Black(0));
    }

    void DrawEyes(const boost::intrusive_ptr<IDataVideo>& mask, const Face& face, const Color& color)
    {
        Fill(mask, face.GetEyes().GetLeft().GetContour().GetContour(), color);
        Fill(mask, face.GetEyes().GetRight().GetContour().GetContour(), color);
    }

    void Fill(const boost::intrusive_ptr<IDataVideo>& mask, const Contour& contour, const Color& color)
    {
        // Thickness -1 of the contour parameters: the outline is filled.
        m_contourDrawer->SetSettings(SettingsEffectDrawContours(contour, color));
        Run(*m_contourDrawer, mask);
    }

    // The drawers paint into the mask's pixels; one that answers with a new
    // frame has its result copied there.
    static void Run(IOneInputEffectVideo& drawer, const boost::intrusive_ptr<IDataVideo>& mask)
    {
        boost::intrusive_ptr<IDataVideo> target = mask;
        drawer.Process(target);
        if (target != mask)
            CopyDataVideo(target, mask, 0, 0);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_blur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_contourDrawer;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_segmentation;
    boost::intrusive_ptr<IOneInputEffectVideo> m_shapeDrawer;
    Details::FaceDetectorMember m_detector;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> FaceMaskCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FaceMask(factories));
}

} // namespace Orvane::Proc
