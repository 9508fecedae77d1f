#pragma once

#include "ProcBridge/IStreamVisitor.h"
#include "ProcFrameworkExport.h"

#include <string>
#include <vector>

namespace Orvane::Proc::Visitors {

/// Collects one text line per stream of a chain, such as
/// "StreamDecoderImpl: LIBRAW_IMPL".
class PROCFRAMEWORK_EXPORT InfoCollector : public IStreamVisitor
{
public:
    InfoCollector();
    ~InfoCollector() override;
    int GetType() const override;

    std::vector<std::string> lines;
};

} // namespace Orvane::Proc::Visitors
