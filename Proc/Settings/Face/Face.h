#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Point.h"

#include <iosfwd>
#include <utility>
#include <vector>

namespace Orvane::Proc {

/// The landmarks of one face in an image: outline, eyebrows, nose, eyes with
/// pupils and mouth, with the rectangle in which the face was found. All
/// coordinates are pixel positions in that image. A plain value class.
class SETTINGSGLIMMORA_EXPORT Face
{
public:
    using Point = Geometry::Point<int>;
    using Points = std::vector<Point>;
    using FramePoints = std::pair<Point, Point>;

    /// One point list, the contour of a part of the face.
    class SETTINGSGLIMMORA_EXPORT FaceItemBase
    {
    public:
        FaceItemBase(const Points& contour = Points());
        FaceItemBase(const FaceItemBase&);
        FaceItemBase& operator=(const FaceItemBase&);
        ~FaceItemBase();

        const Points& GetContour() const { return m_contour; }
        void SetContour(const Points& contour);
        bool IsEmpty() const { return m_contour.empty(); }

        bool operator==(const FaceItemBase& other) const { return m_contour == other.m_contour; }
        bool operator!=(const FaceItemBase& other) const { return !(*this == other); }

    private:
        Points m_contour;
    };

    class SETTINGSGLIMMORA_EXPORT Outline : public FaceItemBase
    {
    public:
        Outline(const FaceItemBase& contour = FaceItemBase());
        Outline(const Outline&);
        Outline& operator=(const Outline&);
        ~Outline();

        bool operator==(const Outline& other) const { return FaceItemBase::operator==(other); }
        bool operator!=(const Outline& other) const { return !(*this == other); }
    };

    class SETTINGSGLIMMORA_EXPORT Eyebrows
    {
    public:
        Eyebrows(const FaceItemBase& left = FaceItemBase(), const FaceItemBase& right = FaceItemBase());
        Eyebrows(const Eyebrows&);
        Eyebrows& operator=(const Eyebrows&);
        ~Eyebrows();

        const FaceItemBase& GetLeft() const { return m_left; }
        const FaceItemBase& GetRight() const { return m_right; }
        /// True when either eyebrow is empty.
        bool IsEmpty() const { return m_left.IsEmpty() || m_right.IsEmpty(); }

        bool operator==(const Eyebrows& other) const { return m_left == other.m_left && m_right == other.m_right; }
        bool operator!=(const Eyebrows& other) const { return !(*this == other); }

    private:
        FaceItemBase m_left;
        FaceItemBase m_right;
    };

    class SETTINGSGLIMMORA_EXPORT Nose
    {
    public:
        Nose(const FaceItemBase& vertical = FaceItemBase(), const FaceItemBase& horizontal = FaceItemBase());
        Nose(const Nose&);
        Nose& operator=(const Nose&);
        ~Nose();

        /// The bridge.
        const FaceItemBase& GetVertical() const { return m_vertical; }
        const FaceItemBase& GetHorizontal() const { return m_horizontal; }
        bool IsEmpty() const { return m_vertical.IsEmpty() || m_horizontal.IsEmpty(); }

        bool operator==(const Nose& other) const
        {
            return m_vertical == other.m_vertical && m_horizontal == other.m_horizontal;
        }
        bool operator!=(const Nose& other) const { return !(*this == other); }

    private:
        FaceItemBase m_vertical;
        FaceItemBase m_horizontal;
    };

    /// One point; (-1, -1) by default. Present when both coordinates are 0 or
    /// greater.
    class SETTINGSGLIMMORA_EXPORT Pupil
    {
    public:
        Pupil();
        Pupil(int x, int y);
        Pupil(const Point& point);
        Pupil(const Pupil&);
        Pupil& operator=(const Pupil&);
        ~Pupil();

        const Point& GetPoint() const { return m_point; }
        int x() const { return m_point.x; }
        int y() const { return m_point.y; }

        bool operator==(const Pupil& other) const { return m_point == other.m_point; }
        bool operator!=(const Pupil& other) const { return !(*this == other); }

    private:
        Point m_point;
    };

    /// The eye contour followed by its pupil.
    class SETTINGSGLIMMORA_EXPORT Eye : public FaceItemBase
    {
    public:
        Eye(const FaceItemBase& contour = FaceItemBase(), const Pupil& pupil = Pupil());
        Eye(const Eye&);
        Eye& operator=(const Eye&);
        ~Eye();

        /// The eye contour, as the eye's own point list.
        const FaceItemBase& GetContour() const { return *this; }
        const Pupil& GetPupil() const { return m_pupil; }
        bool HasPupil() const { return m_pupil.x() >= 0 && m_pupil.y() >= 0; }
        /// The contour is empty; the pupil does not count.
        bool IsEmpty() const { return FaceItemBase::IsEmpty(); }

        bool operator==(const Eye& other) const { return FaceItemBase::operator==(other) && m_pupil == other.m_pupil; }
        bool operator!=(const Eye& other) const { return !(*this == other); }

    private:
        Pupil m_pupil;
    };

    class SETTINGSGLIMMORA_EXPORT Eyes
    {
    public:
        Eyes(const Eye& left = Eye(), const Eye& right = Eye());
        Eyes(const Eyes&);
        Eyes& operator=(const Eyes&);
        ~Eyes();

        const Eye& GetLeft() const { return m_left; }
        const Eye& GetRight() const { return m_right; }
        bool HasPupils() const { return m_left.HasPupil() && m_right.HasPupil(); }
        /// True when either eye contour is empty.
        bool IsEmpty() const { return m_left.IsEmpty() || m_right.IsEmpty(); }

        bool operator==(const Eyes& other) const { return m_left == other.m_left && m_right == other.m_right; }
        bool operator!=(const Eyes& other) const { return !(*this == other); }

    private:
        Eye m_left;
        Eye m_right;
    };

    class SETTINGSGLIMMORA_EXPORT Mouth
    {
    public:
        Mouth(const FaceItemBase& outer = FaceItemBase(), const FaceItemBase& inner = FaceItemBase());
        Mouth(const Mouth&);
        Mouth& operator=(const Mouth&);
        ~Mouth();

        const FaceItemBase& GetOuter() const { return m_outer; }
        const FaceItemBase& GetInner() const { return m_inner; }
        bool IsEmpty() const { return m_outer.IsEmpty() || m_inner.IsEmpty(); }

        bool operator==(const Mouth& other) const { return m_outer == other.m_outer && m_inner == other.m_inner; }
        bool operator!=(const Mouth& other) const { return !(*this == other); }

    private:
        FaceItemBase m_outer;
        FaceItemBase m_inner;
    };

    /// Every list empty, both pupils (-1, -1), frame points and full frame zero.
    Face();
    /// Copies the parts; the full frame is not computed yet.
    Face(const Outline& outline, const Eyebrows& eyebrows, const Nose& nose, const Eyes& eyes, const Mouth& mouth,
         const FramePoints& framePoints);
    Face(const Face&);
    Face& operator=(const Face&);
    ~Face();

    const Outline& GetOutline() const { return m_outline; }
    const Eyebrows& GetEyebrows() const { return m_eyebrows; }
    const Nose& GetNose() const { return m_nose; }
    const Eyes& GetEyes() const { return m_eyes; }
    const Mouth& GetMouth() const { return m_mouth; }
    /// Top-left and bottom-right corner of the rectangle the face was found in.
    const FramePoints& GetFramePoints() const { return m_framePoints; }
    /// The outline's extent widened by 5 % of its width on each side and
    /// lengthened downward by 5 % of its height, from the top of the detected
    /// frame. Computed once and cached (the cache is the one write of a const
    /// face: compute it before sharing a face between threads). With an empty
    /// outline there is nothing to measure and the cache is returned unchanged.
    const FramePoints& GetFullFramePoints() const;
    /// Outline, eyebrows (left, right), nose (vertical, horizontal), eye contours
    /// (left, right), mouth (outer, inner); then both pupils when both are present.
    Points GetAllPoints() const;
    /// True when any of the nine point lists is empty.
    bool IsEmpty() const;

    /// Compares the landmarks, pupils included; the frame points and the full
    /// frame take no part.
    bool operator==(const Face& other) const;
    bool operator!=(const Face& other) const { return !(*this == other); }

private:
    friend SETTINGSGLIMMORA_EXPORT std::istream& operator>>(std::istream& in, Face& face);

    Outline m_outline;
    Eyebrows m_eyebrows;
    Nose m_nose;
    Eyes m_eyes;
    Mouth m_mouth;
    FramePoints m_framePoints;
    /// Two equal corners mean "not computed".
    mutable FramePoints m_fullFrame;
};

/// Writes the text form of a face: the two frame points, an empty line, then
/// the nine point lists (each a count line, one "x y" line per point and an
/// empty line) with each eye's pupil as an "x y" line after its contour.
/// Numbers are written in the C locale whatever the stream's locale.
SETTINGSGLIMMORA_EXPORT std::ostream& operator<<(std::ostream& out, const Face& face);

/// Reads the text form into an existing face. Any white space separates the
/// numbers. A failed or truncated read leaves the stream failed; the face then
/// holds the lists read so far. The cached full frame is left as it was.
SETTINGSGLIMMORA_EXPORT std::istream& operator>>(std::istream& in, Face& face);

} // namespace Orvane::Proc
