#pragma once

#include "Tracking/IDataFiller.h"

namespace Orvane::Tracking::Fillers {

/// The workstation: "OS_NAME" (the system's name and version), "CPU_CORES"
/// (logical processors), "MEMORY_MB" (physical memory in MiB, "0" when
/// unknown), "SCREENS" (how many) and "SCREEN_RESOLUTION" (the primary
/// screen's width x height in pixels, empty without a screen). Screens are
/// read only when a GUI application exists.
class APPFRAMEWORK_EXPORT WorkStationFeaturesFiller : public IDataFiller
{
public:
    static const char* const KEY_OS_NAME;
    static const char* const KEY_CPU_CORES;
    static const char* const KEY_MEMORY_MB;
    static const char* const KEY_SCREENS;
    static const char* const KEY_SCREEN_RESOLUTION;

    WorkStationFeaturesFiller();
    ~WorkStationFeaturesFiller() override;

    void appendParams(std::map<std::string, std::string>& parameters) override;
};

} // namespace Orvane::Tracking::Fillers
