#include "Applications/PhotoCore/CoreUtil/ToolsId.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

#include <set>

namespace Orvane::PhotoCore {

ToolsId::ToolsId(Value tool) : m_tool(tool), m_preserveOnUndo(DefaultPreserveToolIdOnUndo(tool))
{
}

ToolsId::ToolsId(const ToolsId& other) = default;
ToolsId& ToolsId::operator=(const ToolsId& other) = default;
ToolsId::~ToolsId() = default;

const IToolsId& ToolsId::GetCurrentTool() const
{
    return *this;
}

IToolsId::Value ToolsId::GetCurrentToolID() const
{
    return m_tool;
}

void ToolsId::SetCurrentTool(Value tool)
{
    // Through the virtual form, so that an override of it sees every change.
    SetCurrentTool(static_cast<const IToolsId&>(ToolsId(tool)));
}

void ToolsId::SetCurrentTool(const IToolsId& other)
{
    const Value tool = other.GetCurrentToolID();
    const bool preserve = other.GetPreserveToolIdOnUndo();
    m_tool = tool;
    m_preserveOnUndo = preserve;
}

bool ToolsId::GetPreserveToolIdOnUndo() const
{
    return m_preserveOnUndo;
}

void ToolsId::SetPreserveToolIdOnUndo(bool preserve)
{
    m_preserveOnUndo = preserve;
}

void ToolsId::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SerializeNames::Keys::TOOL_NAME, GetToolName(m_tool));
    if (!m_preserveOnUndo)
        serializer->Set(SerializeNames::Keys::PRESERVE_TOOL_ID, false);
}

void ToolsId::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_tool = GetToolID(serializer->Get(SerializeNames::Keys::TOOL_NAME, std::string()));
    m_preserveOnUndo = serializer->Get(SerializeNames::Keys::PRESERVE_TOOL_ID, m_preserveOnUndo);
}

bool ToolsId::DefaultPreserveToolIdOnUndo(Value tool)
{
    // No tool gives up its id on undo today; a tool that must is listed here.
    static const std::set<Value> toolsWithoutPreserve;
    return toolsWithoutPreserve.count(tool) == 0;
}

} // namespace Orvane::PhotoCore
