#pragma once

#include "ProcBridge/IStreamVisitor.h"
#include "ProcFrameworkExport.h"

#include <vector>

namespace Orvane::Proc::Visitors {

/// Collects the frame types the streams of a chain produce.
class PROCFRAMEWORK_EXPORT FrameTypeCollector : public IStreamVisitor
{
public:
    FrameTypeCollector();
    ~FrameTypeCollector() override;
    int GetType() const override;

    std::vector<int> frameTypes;
};

} // namespace Orvane::Proc::Visitors
