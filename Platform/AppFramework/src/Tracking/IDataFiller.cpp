#include "Tracking/IDataFiller.h"

namespace Orvane::Tracking {

IDataFiller::IDataFiller() = default;

IDataFiller::~IDataFiller() = default;

} // namespace Orvane::Tracking
