// A module whose registration fails half-way.

#include "ProcFrameworkTestThrowingPluginExport.h"

#include "ProcBridge/IMediaPluginRegistrator.h"

#include <stdexcept>

extern "C" PROCFRAMEWORKTESTTHROWINGPLUGIN_EXPORT void Registrator(Orvane::Proc::IMediaPluginRegistrator* registrator)
{
    registrator->SetPreference("THROWING_IMPL", 3, "throwing_codec");
    throw std::runtime_error("registration failed");
}
