#include "Applications/GlimmoraPlugins/Interfaces/Position.h"

#include <QString>

#include <map>

namespace Orvane::Glimmora {

Position PositionFromString(const QString& text)
{
    static const std::map<QString, Position> s_positions = {
        {QStringLiteral("Position::None"), None},   {QStringLiteral("Position::Bottom"), Bottom},
        {QStringLiteral("Position::Top"), Top},     {QStringLiteral("Position::Left"), Left},
        {QStringLiteral("Position::Right"), Right},
    };
    const auto found = s_positions.find(text);
    return found == s_positions.end() ? None : found->second;
}

} // namespace Orvane::Glimmora
