#pragma once

#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

namespace Orvane::PhotoCore {

/// The tool id of an object, with whether undoing a step keeps the tool. It is
/// stored by the tool's name: "ToolName", and "PreserveToolId" only when the
/// flag is false. Classes that carry a tool id derive from it and call its
/// Serialize and Deserialize from their own.
class GLIMMORAPHOTOCORE_EXPORT ToolsId : public virtual IToolsId, public virtual PhotoUtil::ISerializable
{
public:
    /// The tool and its default flag.
    explicit ToolsId(Value tool = NONE);
    ToolsId(const ToolsId& other);
    ToolsId& operator=(const ToolsId& other);
    ~ToolsId() override;

    Value GetCurrentToolID() const override;
    /// Resets the flag to the tool's default.
    void SetCurrentTool(Value tool) override;
    void SetCurrentTool(const IToolsId& other) override;
    bool GetPreserveToolIdOnUndo() const override;
    void SetPreserveToolIdOnUndo(bool preserve) override;

protected:
    const IToolsId& GetCurrentTool() const override;

    /// A tool number outside the table is stored as "NONE".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing, empty or unknown name (names match by case) reads as NONE;
    /// a missing flag keeps the flag.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    static bool DefaultPreserveToolIdOnUndo(Value tool);

    Value m_tool;
    bool m_preserveOnUndo;
};

} // namespace Orvane::PhotoCore
