#pragma once

#include <QVariant>

#include <map>
#include <string>

namespace Orvane::Glimmora {

/// The interface options as the library loads them (defined in Stub.cpp).
struct StyleProviderTable
{
    static const std::map<std::string, QVariant> s_options;
};

} // namespace Orvane::Glimmora
