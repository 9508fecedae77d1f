#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <string>

namespace Orvane::PhotoCore {

/// An object that names the tool it belongs to (the core and its drawer,
/// painter settings, effect packages, shapes). Saved files hold the tool's
/// name, never its number:
/// @code
/// const std::string& name = PhotoCore::IToolsId::GetToolName(PhotoCore::IToolsId::TRANSFORM_CROP); // "TRANSFORMCROP"
/// PhotoCore::IToolsId::Value tool = PhotoCore::IToolsId::GetToolID(name);                            // TRANSFORM_CROP
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT IToolsId
{
public:
    /// The editor's tools; NONE is no tool.
    enum Value : int32_t
    {
        NONE = -1,
        ADJUST = 0,
        AUTO_RESTORER = 1,
        EFFECTS = 2,
        COPYPASTE = 3,
        OBJECT_ERASE = 4,
        BACKGROUND_ERASE = 5,
        TEXT = 6,
        SCIENCE = 7,
        RETOUCH = 8,
        TRANSFORM_CROP = 9,
        STUB = 10,
    };

    IToolsId() = default;
    IToolsId(const IToolsId&) = default;
    IToolsId& operator=(const IToolsId&) = default;
    virtual ~IToolsId();

    virtual const IToolsId& GetCurrentTool() const = 0;
    virtual Value GetCurrentToolID() const = 0;
    /// Sets the tool and its default preserve-on-undo flag.
    virtual void SetCurrentTool(Value tool) = 0;
    /// Takes the other's tool and flag.
    virtual void SetCurrentTool(const IToolsId& other) = 0;
    /// Whether undoing a step keeps this tool as the current one.
    virtual bool GetPreserveToolIdOnUndo() const = 0;
    virtual void SetPreserveToolIdOnUndo(bool preserve) = 0;

    /// The tool's name constant of SerializeNames::ToolsName; a number that
    /// names no tool answers ToolsName::NONE.
    static const std::string& GetToolName(Value tool);
    /// The tool of that exact (case-sensitive) name; NONE for an empty or
    /// unknown name.
    static Value GetToolID(const std::string& name);
};

} // namespace Orvane::PhotoCore
