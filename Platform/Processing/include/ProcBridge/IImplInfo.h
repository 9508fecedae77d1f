#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <string>

namespace Orvane::Proc {

/// What a registered creator is: its id (a container format for a parser
/// creator, a codec id for a decoder creator) and its implementation name.
class PROCFRAMEWORK_EXPORT IImplInfo : public virtual IRefCountable
{
public:
    const std::string& GetId() const { return m_id; }
    const std::string& GetImplName() const { return m_implName; }

protected:
    IImplInfo(const std::string& id, const std::string& implName);
    ~IImplInfo() override;

private:
    std::string m_id;
    std::string m_implName;
};

} // namespace Orvane::Proc
