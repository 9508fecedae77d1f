#pragma once

#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {

namespace Blender {
class IBlenderSettingsSetter;
}

class StatisticSettings;

/// The settings that tell an interactive painter how to work. A tool makes
/// them, fills them and hands them to the core, which keeps them with masks and
/// undo steps and stores them as child objects under their class id. Reading
/// one back creates the object by that id first:
/// @code
/// boost::intrusive_ptr<const PhotoUtil::ISerializer> child = node->GetChild("Painter");
/// boost::intrusive_ptr<PhotoCore::ISettingsPainter> painter =
///     PhotoCore::ISettingsPainter::CreatePainterSettings(child->GetName());
/// node->Get("Painter", *painter);
/// @endcode
/// Objects live on the heap only, held by boost::intrusive_ptr.
class GLIMMORAPHOTOCORE_EXPORT ISettingsPainter : public virtual IRefCountable,
                                                  public virtual PhotoUtil::ISerializableBase,
                                                  public virtual IToolsId
{
public:
    ISettingsPainter();
    ISettingsPainter(const ISettingsPainter& other);
    ISettingsPainter& operator=(const ISettingsPainter& other);

    /// A new object of the same class with the same values and a count of
    /// its own.
    virtual boost::intrusive_ptr<ISettingsPainter> Clone() const = 0;
    /// Clears what a painter collects while it works (points, values).
    virtual void Reset() = 0;
    virtual const std::string& GetDrawingToolName() const = 0;
    virtual const StatisticSettings& GetStatisticSettings() const = 0;
    /// The settings' blender record when they carry one, else null.
    virtual Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() = 0;
    virtual const Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() const = 0;
    virtual void SetDrawingToolName(const std::string& name) = 0;
    virtual void SetStatisticSettings(const StatisticSettings& statistic) = 0;

    /// A new default object of the class registered under the class id.
    /// Throws PhotoCore::PhotoCoreException (no error code) described as
    /// "Unknown Painter Setting type (<id>)!" for an id that no class bears.
    static boost::intrusive_ptr<ISettingsPainter> CreatePainterSettings(const std::string& classId);

protected:
    ~ISettingsPainter() override;
};

} // namespace Orvane::PhotoCore
