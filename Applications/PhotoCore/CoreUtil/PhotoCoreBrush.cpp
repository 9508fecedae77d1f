#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"

#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <algorithm>
#include <cmath>

namespace Orvane::PhotoCore::CoreUtil {

PhotoCoreBrush::PhotoCoreBrush(const SettingsBrush& settings, const boost::intrusive_ptr<Proc::IDataVideo>& stamp)
    : m_settings(settings), m_kernel(MakeKernel(settings.GetSize(), settings.GetSmooth())), m_stamp(stamp)
{
}

PhotoCoreBrush::~PhotoCoreBrush() = default;

boost::intrusive_ptr<IPhotoCoreBrush> PhotoCoreBrush::Create(const Proc::ICoreFactories* factories,
                                                             const SettingsBrush& settings)
{
    boost::intrusive_ptr<Proc::IDataVideo> stamp;
    const unsigned int size = settings.GetSize();
    if (size > 0)
        stamp = factories->GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, Conf::FrameInfo(size, size, 1, 1));
    return boost::intrusive_ptr<IPhotoCoreBrush>(new PhotoCoreBrush(settings, stamp));
}

boost::intrusive_ptr<IPhotoCoreBrush> PhotoCoreBrush::CreateDefault(const Proc::ICoreFactories* /*factories*/,
                                                                    const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return boost::intrusive_ptr<IPhotoCoreBrush>(new PhotoCoreBrush(SettingsBrush(), frame));
}

std::vector<float> PhotoCoreBrush::MakeKernel(unsigned int size, unsigned int smoothness)
{
    std::vector<float> kernel;
    kernel.reserve(static_cast<size_t>(size) * size);
    const double outer = size * 0.5;
    const double inner = (1.0 - smoothness / 100.0) * outer;
    const double fade = outer - inner;
    // The end tangents of the fall-off curve, in units of the fade width.
    const double tangent = -0.25;
    for (unsigned int i = 0; i < size; ++i) {
        for (unsigned int j = 0; j < size; ++j) {
            const double dx = j + 0.5 - outer;
            const double dy = i + 0.5 - outer;
            const double distance = std::sqrt(dx * dx + dy * dy);
            double value = 0.0;
            if (distance > outer)
                value = 0.0;
            else if (distance < inner || fade <= 0.0)
                // Without a fade the disc is hard; dividing by its zero width
                // would give no number.
                value = 1.0;
            else {
                const double u = (distance - inner) / fade;
                const double u2 = u * u;
                const double u3 = u2 * u;
                value = (2 * u3 - 3 * u2 + 1) + tangent * (u3 - 2 * u2 + u) + tangent * (u3 - u2);
            }
            kernel.push_back(static_cast<float>(value));
        }
    }
    return kernel;
}

const boost::intrusive_ptr<Proc::IDataVideo>& PhotoCoreBrush::GetStamp()
{
    if (m_stampValid)
        return m_stamp;
    const unsigned int size = m_settings.GetSize();
    // The kernel and the stamp frame hold size x size values; a larger scale
    // must not write past them, and a scale that is no number writes nothing.
    const double scaled = m_scale > 0.0 ? std::min(double(size) * m_scale, double(size)) : 0.0;
    const unsigned int count = static_cast<unsigned int>(scaled);
    if (count > 0 && m_stamp) {
        const Proc::Details::PlaneTemplate<0> plane = m_stamp->GetWritablePlane(0);
        const float index = static_cast<float>(m_settings.GetIndex());
        const float* weights = m_kernel.data();
        for (unsigned int y = 0; y < count && y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (unsigned int x = 0; x < count; ++x, ++weights)
                if (x < plane.GetWidth())
                    row[x] = static_cast<uint8_t>(std::lroundf(index * *weights));
        }
    }
    m_stampValid = true;
    return m_stamp;
}

unsigned int PhotoCoreBrush::GetIndex() const
{
    return static_cast<unsigned int>(m_settings.GetIndex());
}

void PhotoCoreBrush::SetIndex(int index)
{
    if (index == m_settings.GetIndex())
        return;
    m_settings.SetIndex(index);
    m_stampValid = false;
}

Proc::Color PhotoCoreBrush::GetColor() const
{
    const auto& palette = GetPalette();
    const auto found = palette.find(static_cast<unsigned char>(m_settings.GetIndex() & 0xFF));
    return found != palette.end() ? found->second : palette.at(INDEX_DEFAULT);
}

const SettingsBrush& PhotoCoreBrush::GetSettings() const
{
    return m_settings;
}

double PhotoCoreBrush::GetScale() const
{
    return m_scale;
}

void PhotoCoreBrush::SetScale(double scale)
{
    m_scale = scale;
}

} // namespace Orvane::PhotoCore::CoreUtil
