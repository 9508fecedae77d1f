#include "Proc/Effects/EffectsPhoto/tests/SyntheticFace.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Testing {

namespace {

typedef Face::Points Points;

Face::Point At(int cx, int cy, int r, double x, double y)
{
    return Face::Point(cx + int(std::lround(x * r)), cy + int(std::lround(y * r)));
}

/// Points on an ellipse from the left corner over the top to the right
/// corner and back underneath: `upper` points between the corners above and
/// `lower` below.
Points Ring(int cx, int cy, int r, double x, double y, double a, double b, int upper, int lower)
{
    Points points{At(cx, cy, r, x - a, y)};
    for (int i = 1; i <= upper; ++i) {
        const double t = M_PI - M_PI * i / (upper + 1);
        points.push_back(At(cx, cy, r, x + a * std::cos(t), y - b * std::sin(t)));
    }
    points.push_back(At(cx, cy, r, x + a, y));
    for (int i = 1; i <= lower; ++i) {
        const double t = M_PI * i / (lower + 1);
        points.push_back(At(cx, cy, r, x + a * std::cos(t), y + b * std::sin(t)));
    }
    return points;
}

Points Line(int cx, int cy, int r, double x0, double y0, double x1, double y1, int count)
{
    Points points;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        points.push_back(At(cx, cy, r, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
    }
    return points;
}

} // namespace

Face SyntheticFace(int cx, int cy, int r, bool pupils)
{
    Points outline;
    for (int i = 0; i < 17; ++i) {
        const double t = M_PI - M_PI * i / 16.0;
        outline.push_back(At(cx, cy, r, std::cos(t), 1.2 * std::sin(t)));
    }
    const Points leftEye = Ring(cx, cy, r, -0.4, -0.2, 0.2, 0.08, 2, 2);
    const Points rightEye = Ring(cx, cy, r, 0.4, -0.2, 0.2, 0.08, 2, 2);
    const Face::Pupil none;
    const Face::Pupil leftPupil = pupils ? Face::Pupil(At(cx, cy, r, -0.4, -0.2)) : none;
    const Face::Pupil rightPupil = pupils ? Face::Pupil(At(cx, cy, r, 0.4, -0.2)) : none;
    int left = outline[0].x, right = outline[0].x, top = outline[0].y, bottom = outline[0].y;
    for (const Face::Point& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Face(Face::Outline(Face::FaceItemBase(outline)),
                Face::Eyebrows(Face::FaceItemBase(Line(cx, cy, r, -0.75, -0.45, -0.15, -0.5, 5)),
                               Face::FaceItemBase(Line(cx, cy, r, 0.15, -0.5, 0.75, -0.45, 5))),
                Face::Nose(Face::FaceItemBase(Line(cx, cy, r, 0.0, -0.35, 0.0, 0.2, 4)),
                           Face::FaceItemBase(Line(cx, cy, r, -0.2, 0.3, 0.2, 0.3, 5))),
                Face::Eyes(Face::Eye(Face::FaceItemBase(leftEye), leftPupil),
                           Face::Eye(Face::FaceItemBase(rightEye), rightPupil)),
                Face::Mouth(Face::FaceItemBase(Ring(cx, cy, r, 0.0, 0.65, 0.35, 0.15, 5, 5)),
                            Face::FaceItemBase(Ring(cx, cy, r, 0.0, 0.65, 0.25, 0.05, 3, 3))),
                Face::FramePoints(Face::Point(left, top), Face::Point(right, bottom)));
}

} // namespace Orvane::Proc::Testing
