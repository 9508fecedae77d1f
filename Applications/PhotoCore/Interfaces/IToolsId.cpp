#include "Applications/PhotoCore/Interfaces/IToolsId.h"

#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"

namespace Orvane::PhotoCore {

namespace {

struct ToolName
{
    IToolsId::Value tool;
    const std::string* name;
};

// Addresses only: the table is ready before any constant has its text.
const ToolName kToolNames[] = {
    {IToolsId::NONE, &SerializeNames::ToolsName::NONE},
    {IToolsId::ADJUST, &SerializeNames::ToolsName::ADJUST},
    {IToolsId::AUTO_RESTORER, &SerializeNames::ToolsName::AUTO_RESTORER},
    {IToolsId::EFFECTS, &SerializeNames::ToolsName::EFFECTS},
    {IToolsId::COPYPASTE, &SerializeNames::ToolsName::COPYPASTE},
    {IToolsId::OBJECT_ERASE, &SerializeNames::ToolsName::OBJECT_ERASE},
    {IToolsId::BACKGROUND_ERASE, &SerializeNames::ToolsName::BACKGROUND_ERASE},
    {IToolsId::TEXT, &SerializeNames::ToolsName::TEXT},
    {IToolsId::SCIENCE, &SerializeNames::ToolsName::SCIENCE},
    {IToolsId::RETOUCH, &SerializeNames::ToolsName::RETOUCH},
    {IToolsId::TRANSFORM_CROP, &SerializeNames::ToolsName::TRANSFORM_CROP},
    {IToolsId::STUB, &SerializeNames::ToolsName::STUB},
};

} // namespace

IToolsId::~IToolsId() = default;

const std::string& IToolsId::GetToolName(Value tool)
{
    for (const ToolName& entry : kToolNames)
        if (entry.tool == tool)
            return *entry.name;
    return SerializeNames::ToolsName::NONE;
}

IToolsId::Value IToolsId::GetToolID(const std::string& name)
{
    if (name.empty())
        return NONE;
    for (const ToolName& entry : kToolNames)
        if (*entry.name == name)
            return entry.tool;
    return NONE;
}

} // namespace Orvane::PhotoCore
