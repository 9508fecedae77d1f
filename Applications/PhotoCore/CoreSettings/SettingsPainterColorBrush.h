#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the colour brush: a smooth selection painted in its colour.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterColorBrush : public SettingsPainterSelSmooth
{
public:
    /// "typePaintColorBrush"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterColorBrush> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterColorBrush(const SettingsPainterColorBrush& other);
    SettingsPainterColorBrush& operator=(const SettingsPainterColorBrush& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterColorBrush();
    ~SettingsPainterColorBrush() override;
};

} // namespace Orvane::PhotoCore
