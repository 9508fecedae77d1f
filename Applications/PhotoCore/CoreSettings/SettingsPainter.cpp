#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainter::SettingsPainter() = default;
SettingsPainter::SettingsPainter(const SettingsPainter& other) = default;
SettingsPainter& SettingsPainter::operator=(const SettingsPainter& other) = default;
SettingsPainter::~SettingsPainter() = default;

boost::intrusive_ptr<ISettingsPainter> SettingsPainter::Create()
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainter());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainter::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainter::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainter(*this));
}

void SettingsPainter::Reset()
{
}

const std::string& SettingsPainter::GetDrawingToolName() const
{
    return m_drawingToolName;
}

void SettingsPainter::SetDrawingToolName(const std::string& name)
{
    m_drawingToolName = name;
}

const StatisticSettings& SettingsPainter::GetStatisticSettings() const
{
    return m_statistic;
}

void SettingsPainter::SetStatisticSettings(const StatisticSettings& statistic)
{
    m_statistic = statistic;
}

Blender::IBlenderSettingsSetter* SettingsPainter::GetBlenderSettingsSetter()
{
    return nullptr;
}

const Blender::IBlenderSettingsSetter* SettingsPainter::GetBlenderSettingsSetter() const
{
    return nullptr;
}

const std::string& SettingsPainter::GetModeName() const
{
    return m_modeName;
}

void SettingsPainter::SetModeName(const std::string& name)
{
    m_modeName = name;
}

const std::string& SettingsPainter::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainter::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Painter::DRAWING_TOOL, m_drawingToolName);
    serializer->Set(SettingsKeys::Painter::CORE_MODE, m_modeName);
    ToolsId::Serialize(serializer);
}

void SettingsPainter::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_drawingToolName = serializer->Get(SettingsKeys::Painter::DRAWING_TOOL, m_drawingToolName);
    m_modeName = serializer->Get(SettingsKeys::Painter::CORE_MODE, std::string());
    ToolsId::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
