#pragma once

#include "Applications/PhotoCore/Interfaces/IToolsId.h"

#include <QString>

#include <functional>

class QWidget;

namespace Orvane::Glimmora {

/// One tool as the editor's tools panel shows it. The titles are functions so
/// that they translate at the time they are shown, after a language change too.
struct PhotoPluginItem
{
    /// The tools panel's page index and button id; equals the tool id of the
    /// paint modes the plug-in registers.
    PhotoCore::IToolsId::Value toolsId = PhotoCore::IToolsId::NONE;
    /// Short key ("text", "adjust", ...); the panel names its buttons after it.
    QString key;
    /// A new panel without parent whose class implements IToolWidget.
    std::function<QWidget*()> toolWidgetCreator;
    std::function<QString()> selectorTitle;
    /// A line feed in it shows as a line break.
    std::function<QString()> indexTitle;
};

} // namespace Orvane::Glimmora
