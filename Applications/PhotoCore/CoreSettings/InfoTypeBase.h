#pragma once

#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <cstdint>
#include <string>

namespace Orvane::PhotoCore {

/// The fields every overlay shape has beside its placement and rendering. The
/// shape code and the tools read and write them directly. Stored flat in the
/// shape's node, most of them only when they differ from their defaults:
/// "Index", "Visible", "Saved", "InfoTypeBaseToolName" (the creating tool by
/// name), "ZValue", "ChangeType", and "PresetID" always.
struct GLIMMORAPHOTOCORE_EXPORT InfoTypeBase : public virtual PhotoUtil::ISerializable
{
    /// The shape's number in its undo history; -1 while it has none.
    int32_t index = -1;
    bool visible = true;
    /// The tool that created the shape.
    IToolsId::Value toolId = IToolsId::NONE;
    /// The preset the shape was made from (a balloon's kind, for one).
    std::string presetId;
    /// The stacking order on the canvas.
    double zValue = 0.0;
    /// What the last change of the shape was; the tools give the values
    /// their meaning, Reset keeps it.
    int32_t changeType = 0;
    bool saved = false;

    InfoTypeBase();
    InfoTypeBase(const InfoTypeBase& other);
    InfoTypeBase(InfoTypeBase&& other) noexcept;
    InfoTypeBase& operator=(const InfoTypeBase& other);
    InfoTypeBase& operator=(InfoTypeBase&& other) noexcept;
    ~InfoTypeBase() override;

    /// Back to the defaults, all but the change type.
    virtual void Reset();
    virtual void SetSaved(bool isSaved);

    /// Equal visibility and preset id, z values within 0.00001; the index, the
    /// tool, the change type and the saved flag take no part.
    bool operator==(const InfoTypeBase& other) const;
    bool operator!=(const InfoTypeBase& other) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Every key defaults to the current value; a tool name that names no tool
    /// reads as NONE.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
