#include "Proc/Settings/Face/Face.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <system_error>

namespace Orvane::Proc {

// ---- parts --------------------------------------------------------------

Face::FaceItemBase::FaceItemBase(const Points& contour) : m_contour(contour)
{
}
Face::FaceItemBase::FaceItemBase(const FaceItemBase&) = default;
Face::FaceItemBase& Face::FaceItemBase::operator=(const FaceItemBase&) = default;
Face::FaceItemBase::~FaceItemBase() = default;

void Face::FaceItemBase::SetContour(const Points& contour)
{
    m_contour = contour;
}

Face::Outline::Outline(const FaceItemBase& contour) : FaceItemBase(contour)
{
}
Face::Outline::Outline(const Outline&) = default;
Face::Outline& Face::Outline::operator=(const Outline&) = default;
Face::Outline::~Outline() = default;

Face::Eyebrows::Eyebrows(const FaceItemBase& left, const FaceItemBase& right) : m_left(left), m_right(right)
{
}
Face::Eyebrows::Eyebrows(const Eyebrows&) = default;
Face::Eyebrows& Face::Eyebrows::operator=(const Eyebrows&) = default;
Face::Eyebrows::~Eyebrows() = default;

Face::Nose::Nose(const FaceItemBase& vertical, const FaceItemBase& horizontal)
    : m_vertical(vertical), m_horizontal(horizontal)
{
}
Face::Nose::Nose(const Nose&) = default;
Face::Nose& Face::Nose::operator=(const Nose&) = default;
Face::Nose::~Nose() = default;

Face::Pupil::Pupil() : m_point(-1, -1)
{
}
Face::Pupil::Pupil(int x, int y) : m_point(x, y)
{
}
Face::Pupil::Pupil(const Point& point) : m_point(point)
{
}
Face::Pupil::Pupil(const Pupil&) = default;
Face::Pupil& Face::Pupil::operator=(const Pupil&) = default;
Face::Pupil::~Pupil() = default;

Face::Eye::Eye(const FaceItemBase& contour, const Pupil& pupil) : FaceItemBase(contour), m_pupil(pupil)
{
}
Face::Eye::Eye(const Eye&) = default;
Face::Eye& Face::Eye::operator=(const Eye&) = default;
Face::Eye::~Eye() = default;

Face::Eyes::Eyes(const Eye& left, const Eye& right) : m_left(left), m_right(right)
{
}
Face::Eyes::Eyes(const Eyes&) = default;
Face::Eyes& Face::Eyes::operator=(const Eyes&) = default;
Face::Eyes::~Eyes() = default;

Face::Mouth::Mouth(const FaceItemBase& outer, const FaceItemBase& inner) : m_outer(outer), m_inner(inner)
{
}
Face::Mouth::Mouth(const Mouth&) = default;
Face::Mouth& Face::Mouth::operator=(const Mouth&) = default;
Face::Mouth::~Mouth() = default;

// ---- face ---------------------------------------------------------------

Face::Face() = default;

Face::Face(const Outline& outline, const Eyebrows& eyebrows, const Nose& nose, const Eyes& eyes, const Mouth& mouth,
           const FramePoints& framePoints)
    : m_outline(outline), m_eyebrows(eyebrows), m_nose(nose), m_eyes(eyes), m_mouth(mouth), m_framePoints(framePoints)
{
}

Face::Face(const Face&) = default;
Face& Face::operator=(const Face&) = default;
Face::~Face() = default;

namespace {

// Saturates at the 32-bit range: only faces with coordinates near the limits of
// int (read from a crafted file) get there.
int ToCoordinate(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 5 % of an extent, truncated toward zero.
int64_t Margin(int64_t minValue, int64_t maxValue)
{
    return static_cast<int64_t>(static_cast<double>(maxValue - minValue) * 0.1 * 0.5);
}

} // namespace

const Face::FramePoints& Face::GetFullFramePoints() const
{
    if (m_fullFrame.first != m_fullFrame.second)
        return m_fullFrame;

    const Points& outline = m_outline.GetContour();
    if (outline.empty())
        return m_fullFrame;

    int64_t minX = outline.front().x;
    int64_t minY = outline.front().y;
    int64_t maxX = minX;
    int64_t maxY = minY;
    for (const Point& p : outline) {
        minX = std::min<int64_t>(minX, p.x);
        minY = std::min<int64_t>(minY, p.y);
        maxX = std::max<int64_t>(maxX, p.x);
        maxY = std::max<int64_t>(maxY, p.y);
    }
    const int64_t dx = Margin(minX, maxX);
    const int64_t dy = Margin(minY, maxY);

    // The top edge is that of the detected frame, not the outline's own top.
    m_fullFrame.first = Point(ToCoordinate(minX - dx), m_framePoints.first.y);
    m_fullFrame.second = Point(ToCoordinate(maxX + dx), ToCoordinate(maxY + dy));
    return m_fullFrame;
}

Face::Points Face::GetAllPoints() const
{
    const bool withPupils = m_eyes.HasPupils();
    Points all;
    all.reserve(withPupils ? 70 : 68);
    for (const FaceItemBase* item :
         {static_cast<const FaceItemBase*>(&m_outline), &m_eyebrows.GetLeft(), &m_eyebrows.GetRight(),
          &m_nose.GetVertical(), &m_nose.GetHorizontal(), &m_eyes.GetLeft().GetContour(),
          &m_eyes.GetRight().GetContour(), &m_mouth.GetOuter(), &m_mouth.GetInner()}) {
        const Points& points = item->GetContour();
        all.insert(all.end(), points.begin(), points.end());
    }
    if (withPupils) {
        all.push_back(m_eyes.GetLeft().GetPupil().GetPoint());
        all.push_back(m_eyes.GetRight().GetPupil().GetPoint());
    }
    return all;
}

bool Face::IsEmpty() const
{
    return m_outline.IsEmpty() || m_eyebrows.IsEmpty() || m_nose.IsEmpty() || m_eyes.IsEmpty() || m_mouth.IsEmpty();
}

bool Face::operator==(const Face& other) const
{
    return m_outline == other.m_outline && m_eyebrows == other.m_eyebrows && m_nose == other.m_nose
           && m_eyes == other.m_eyes && m_mouth == other.m_mouth;
}

// ---- text form ----------------------------------------------------------

namespace {

// Numbers go through to_chars/from_chars so that the text form never depends
// on the locale imbued in the stream or the process.
template <class T>
void WriteNumber(std::ostream& out, T value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.write(buffer, result.ptr - buffer);
}

void WritePoint(std::ostream& out, const Face::Point& point)
{
    WriteNumber(out, point.x);
    out.put(' ');
    WriteNumber(out, point.y);
    out << std::endl;
}

void WriteList(std::ostream& out, const Face::Points& points)
{
    WriteNumber(out, static_cast<uint64_t>(points.size()));
    out << std::endl;
    for (const Face::Point& point : points)
        WritePoint(out, point);
    out << std::endl;
}

bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one number after any white space, as formatted extraction does, and
// fails the stream when none is there or it does not fit T.
template <class T>
bool ReadNumber(std::istream& in, T& value)
{
    if (!in)
        return false;
    std::istream::sentry sentry(in, true);
    if (!sentry)
        return false;
    std::streambuf* buffer = in.rdbuf();
    int c = buffer->sgetc();
    while (c != std::char_traits<char>::eof() && IsSpace(c))
        c = buffer->snextc();

    char text[32];
    std::size_t length = 0;
    if (c == '+' || c == '-') {
        text[length++] = static_cast<char>(c);
        c = buffer->snextc();
    }
    while (c != std::char_traits<char>::eof() && c >= '0' && c <= '9') {
        if (length == sizeof(text)) {
            in.setstate(std::ios_base::failbit);
            return false;
        }
        text[length++] = static_cast<char>(c);
        c = buffer->snextc();
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (c == std::char_traits<char>::eof())
        state |= std::ios_base::eofbit;

    const char* begin = text;
    if (length > 0 && text[0] == '+')
        ++begin;
    const auto result = std::from_chars(begin, text + length, value);
    if (result.ec != std::errc() || result.ptr != text + length)
        state |= std::ios_base::failbit;
    in.setstate(state);
    return !(state & std::ios_base::failbit);
}

bool ReadPoint(std::istream& in, Face::Point& point)
{
    return ReadNumber(in, point.x) && ReadNumber(in, point.y);
}

// The announced count is only a loop bound: points are appended as they are
// read, so a crafted count cannot make the reader allocate more than the input
// holds.
bool ReadList(std::istream& in, Face::Points& points)
{
    uint64_t count = 0;
    if (!ReadNumber(in, count))
        return false;
    points.clear();
    for (uint64_t i = 0; i < count; ++i) {
        Face::Point point;
        if (!ReadPoint(in, point))
            return false;
        points.push_back(point);
    }
    return true;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Face& face)
{
    WritePoint(out, face.GetFramePoints().first);
    WritePoint(out, face.GetFramePoints().second);
    out << std::endl;
    WriteList(out, face.GetOutline().GetContour());
    WriteList(out, face.GetEyebrows().GetLeft().GetContour());
    WriteList(out, face.GetEyebrows().GetRight().GetContour());
    WriteList(out, face.GetNose().GetVertical().GetContour());
    WriteList(out, face.GetNose().GetHorizontal().GetContour());
    WriteList(out, face.GetEyes().GetLeft().GetContour().GetContour());
    WritePoint(out, face.GetEyes().GetLeft().GetPupil().GetPoint());
    WriteList(out, face.GetEyes().GetRight().GetContour().GetContour());
    WritePoint(out, face.GetEyes().GetRight().GetPupil().GetPoint());
    WriteList(out, face.GetMouth().GetOuter().GetContour());
    WriteList(out, face.GetMouth().GetInner().GetContour());
    return out;
}

std::istream& operator>>(std::istream& in, Face& face)
{
    Face::Point first;
    Face::Point second;
    if (!ReadPoint(in, first) || !ReadPoint(in, second))
        return in;
    face.m_framePoints = {first, second};

    Face::Points points;
    if (!ReadList(in, points))
        return in;
    face.m_outline = Face::Outline(Face::FaceItemBase(points));

    if (!ReadList(in, points))
        return in;
    face.m_eyebrows = Face::Eyebrows(Face::FaceItemBase(points), face.m_eyebrows.GetRight());
    if (!ReadList(in, points))
        return in;
    face.m_eyebrows = Face::Eyebrows(face.m_eyebrows.GetLeft(), Face::FaceItemBase(points));

    if (!ReadList(in, points))
        return in;
    face.m_nose = Face::Nose(Face::FaceItemBase(points), face.m_nose.GetHorizontal());
    if (!ReadList(in, points))
        return in;
    face.m_nose = Face::Nose(face.m_nose.GetVertical(), Face::FaceItemBase(points));

    Face::Point pupil;
    if (!ReadList(in, points) || !ReadPoint(in, pupil))
        return in;
    face.m_eyes = Face::Eyes(Face::Eye(Face::FaceItemBase(points), Face::Pupil(pupil)), face.m_eyes.GetRight());
    if (!ReadList(in, points) || !ReadPoint(in, pupil))
        return in;
    face.m_eyes = Face::Eyes(face.m_eyes.GetLeft(), Face::Eye(Face::FaceItemBase(points), Face::Pupil(pupil)));

    if (!ReadList(in, points))
        return in;
    face.m_mouth = Face::Mouth(Face::FaceItemBase(points), face.m_mouth.GetInner());
    if (!ReadList(in, points))
        return in;
    face.m_mouth = Face::Mouth(face.m_mouth.GetOuter(), Face::FaceItemBase(points));
    return in;
}

} // namespace Orvane::Proc
