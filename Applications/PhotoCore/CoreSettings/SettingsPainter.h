#pragma once

#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// The base of every painter-settings class, and the empty painter settings
/// of class "typePaintEmpty": the drawing tool the settings were made for, the
/// statistics event the painter reports, the name of the tool mode, and the
/// tool id (none at first).
///
/// The family's rules: a member derives (virtually) from this class or from
/// another member, writes its base's keys before its own, and reads every key
/// with the field's current value as the default. A concrete member has its
/// CLASS_ID "typePaint...", a protected default constructor, Clone, and the
/// static Create (its own class) and CreateBase (ISettingsPainter) that the
/// class-id registry uses. Stored: "keySettingsPainterDrawingTool",
/// "keySettingsCoreMode" and the tool id; the statistics are never stored.
/// @code
/// boost::intrusive_ptr<PhotoCore::ISettingsPainter> settings = PhotoCore::SettingsPainter::Create();
/// settings->SetDrawingToolName("Brush");
/// settings->SetCurrentTool(PhotoCore::IToolsId::ADJUST);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SettingsPainter : public virtual ISettingsPainter, public virtual ToolsId
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// "typePaintEmpty"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<ISettingsPainter> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    /// Copies the values and the tool id; the copy counts its own references.
    SettingsPainter(const SettingsPainter& other);
    /// Copies the values and the tool id; both counts stay.
    SettingsPainter& operator=(const SettingsPainter& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    /// Nothing to clear here.
    void Reset() override;
    const std::string& GetDrawingToolName() const override;
    void SetDrawingToolName(const std::string& name) override;
    const StatisticSettings& GetStatisticSettings() const override;
    void SetStatisticSettings(const StatisticSettings& statistic) override;
    /// Null: these settings carry no blender record.
    Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() override;
    const Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() const override;

    const std::string& GetModeName() const;
    void SetModeName(const std::string& name);

    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing drawing tool keeps its name; a missing mode empties the mode
    /// name.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainter();
    ~SettingsPainter() override;

private:
    RefCountImpl m_refCount;
    std::string m_drawingToolName;
    StatisticSettings m_statistic;
    std::string m_modeName;
};

} // namespace Orvane::PhotoCore
