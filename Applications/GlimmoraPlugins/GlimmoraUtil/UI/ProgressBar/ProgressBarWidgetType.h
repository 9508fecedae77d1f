#pragma once

namespace Orvane::Glimmora {

/// Which window shows the editor's long operations; tools switch it over the
/// objects connector by value.
enum class ProgressBarWidgetType
{
    None = 0, ///< no window; the operations cannot be cancelled
    Full = 1, ///< ProgressBar
    Compact = 2, ///< CompactProgressBar
};

} // namespace Orvane::Glimmora
