#pragma once

// Names of the product's system locks: build constants of the product.

namespace Orvane::App::Identifiers {

/// The application lock, held by every running application object.
inline constexpr const char* Application = "{5B0E8F4A-2C61-4D8B-9A3E-7F1C2D4B6E90}";
/// The lock the product's installer holds while it runs.
inline constexpr const char* Installer = "{C4A7D2E1-8B3F-4E6A-9D5C-1F2E3A4B5C6D}";

} // namespace Orvane::App::Identifiers
