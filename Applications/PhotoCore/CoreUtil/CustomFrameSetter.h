#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::PhotoCore {
class CustomFrameSettings;
class IPhotoCoreUndo;
class ResetSettings;
} // namespace Orvane::PhotoCore

namespace Orvane::PhotoCore::CoreUtil {

/// Puts a blank frame of one colour and size in place of the image (the
/// collage's canvas) as one undoable step, hiding the shapes that were on the
/// image meanwhile, and takes it back, showing them again. The hidden shapes
/// are saved and restored with the session. The undo engine is read through
/// the core's own handle at each call, since the core makes the engine after
/// this object.
/// @code
/// CoreUtil::CustomFrameSetter setter(&m_undo);
/// setter.Apply(collageFrame, {});
/// setter.Revert(PhotoCore::ResetSettings(stepBefore));
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT CustomFrameSetter : public virtual PhotoUtil::ISerializable
{
public:
    explicit CustomFrameSetter(const boost::intrusive_ptr<IPhotoCoreUndo>* undo);
    CustomFrameSetter(const CustomFrameSetter&) = delete;
    CustomFrameSetter& operator=(const CustomFrameSetter&) = delete;
    ~CustomFrameSetter() override;

    /// Adds the step of the blank frame (with `shapes`, when there are any,
    /// handed to the undo engine with it) and hides the image's shapes.
    void Apply(const boost::intrusive_ptr<CustomFrameSettings>& settings, const std::vector<ShapeInfo>& shapes);
    /// Returns to the step `reset` names and shows the hidden shapes again.
    void Revert(const ResetSettings& reset);

    const std::vector<ShapeInfo>& GetHiddenShapes() const { return m_hiddenShapes; }

    /// "Items", one "Item" per hidden shape.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored shapes to those held.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    void SetShapesVisible(bool visible);

    const boost::intrusive_ptr<IPhotoCoreUndo>* m_undo;
    std::vector<ShapeInfo> m_hiddenShapes;
};

} // namespace Orvane::PhotoCore::CoreUtil
