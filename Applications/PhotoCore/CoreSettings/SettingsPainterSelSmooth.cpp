#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterSelSmooth::SettingsPainterSelSmooth()
    : m_blenderInitializer(Blender::IBlender::Initializer::InsertAlpha, Proc::Color(31, 132, 204, 120), false)
{
}

SettingsPainterSelSmooth::SettingsPainterSelSmooth(const SettingsPainterSelSmooth& other) = default;
SettingsPainterSelSmooth& SettingsPainterSelSmooth::operator=(const SettingsPainterSelSmooth& other) = default;
SettingsPainterSelSmooth::~SettingsPainterSelSmooth() = default;

const Proc::Color& SettingsPainterSelSmooth::GetColor() const
{
    return m_color;
}

void SettingsPainterSelSmooth::SetColor(const Proc::Color& color)
{
    m_color = color;
}

bool SettingsPainterSelSmooth::GetIsEraser() const
{
    return m_isEraser;
}

void SettingsPainterSelSmooth::SetIsEraser(bool eraser)
{
    m_isEraser = eraser;
}

const Blender::IBlender::Initializer& SettingsPainterSelSmooth::GetBlenderInitializer() const
{
    return m_blenderInitializer;
}

void SettingsPainterSelSmooth::SetBlenderInitializer(const Blender::IBlender::Initializer& initializer)
{
    m_blenderInitializer = initializer;
}

Blender::IBlenderSettingsSetter* SettingsPainterSelSmooth::GetBlenderSettingsSetter()
{
    return this;
}

const Blender::IBlenderSettingsSetter* SettingsPainterSelSmooth::GetBlenderSettingsSetter() const
{
    return this;
}

void SettingsPainterSelSmooth::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterSelBrushNonIndexed::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::SMOOTH_COLOR, static_cast<unsigned int>(m_color.bgra()));
    serializer->Set(SettingsKeys::Painter::SMOOTH_IS_ERASER, m_isEraser);
}

void SettingsPainterSelSmooth::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterSelBrushNonIndexed::Deserialize(serializer);
    m_color = Proc::Color::FromBGRA(
        serializer->Get(SettingsKeys::Painter::SMOOTH_COLOR, static_cast<unsigned int>(m_color.bgra())));
    m_isEraser = serializer->Get(SettingsKeys::Painter::SMOOTH_IS_ERASER, m_isEraser);
}

} // namespace Orvane::PhotoCore
