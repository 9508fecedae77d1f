#pragma once

#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// A request to reset the image to an undo step: the step's index, whether
/// the source mask and the current mask are kept, and the tool that asks.
class GLIMMORAPHOTOCORE_EXPORT ResetSettings
{
public:
    /// No tool, nothing kept; 0xFFFFFFFF names no step.
    explicit ResetSettings(unsigned int index = 0xFFFFFFFF);
    ResetSettings(const ResetSettings& other);
    ResetSettings(ResetSettings&& other);
    ResetSettings& operator=(const ResetSettings& other);
    ResetSettings& operator=(ResetSettings&& other);
    ~ResetSettings();

    unsigned int GetIndex() const { return m_index; }
    void SetIndex(unsigned int index) { m_index = index; }
    bool GetKeepSrcMask() const { return m_keepSrcMask; }
    void SetKeepSrcMask(bool keep) { m_keepSrcMask = keep; }
    bool GetKeepCurrentMask() const { return m_keepCurrentMask; }
    void SetKeepCurrentMask(bool keep) { m_keepCurrentMask = keep; }
    const IToolsId& GetToolId() const { return m_toolId; }
    /// Takes the other's tool and flag.
    void SetToolId(const IToolsId& toolId);

private:
    unsigned int m_index;
    bool m_keepSrcMask = false;
    bool m_keepCurrentMask = false;
    ToolsId m_toolId;
};

} // namespace Orvane::PhotoCore
