#pragma once

#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsImpl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// Converts frames to one of a list of target pixel formats. The editor's
/// wrapper reads and writes the members directly, so they are public.
class PROCFRAMEWORK_EXPORT SettingsColorspaceConverter : public SettingsImpl<SettingsColorspaceConverter>
{
public:
    inline static const std::string CLASS_ID{"COLORSPACE_CONVERTER"};

    /// An empty target list: frames keep their format.
    SettingsColorspaceConverter();
    SettingsColorspaceConverter(PixFmt target, bool hasAlpha);
    /// Targets in order of preference.
    SettingsColorspaceConverter(const std::vector<PixFmt>& targets, bool hasAlpha);
    SettingsColorspaceConverter(const SettingsColorspaceConverter&);
    SettingsColorspaceConverter& operator=(const SettingsColorspaceConverter&);
    ~SettingsColorspaceConverter() override;

    /// No target format: nothing is converted.
    bool IsEmpty() const override;

    bool operator==(const SettingsColorspaceConverter& other) const;

    /// Appends a target format, repeated ones included, in call order.
    void AddPixFmt(PixFmt format);
    void SetPadColor(unsigned char red, unsigned char green, unsigned char blue);

    /// Target formats, in order of preference.
    std::vector<PixFmt> pixFmts;
    /// Red, green, blue of the colour that fills the alpha of a format without one.
    std::array<uint8_t, 3> padColor{{0, 0, 0}};
    /// Keep the alpha channel when the target has one.
    bool hasAlpha = false;
};

} // namespace Orvane::Proc
