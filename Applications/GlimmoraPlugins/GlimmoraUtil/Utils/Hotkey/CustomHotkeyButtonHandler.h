#pragma once

#include "GlimmoraUtilExport.h"

#include "AppToolkit/HotkeyButtonHandler.h"

namespace Orvane::Glimmora {

/// The button handler of the editor's windows: besides the keys, a tagged
/// button's tool tip names its hotkey ("Undo (Ctrl+Z)").
class GLIMMORAUTIL_EXPORT CustomHotkeyButtonHandler : public App::HotkeyButtonHandler
{
    Q_OBJECT

public:
    explicit CustomHotkeyButtonHandler(QObject* parent);
    ~CustomHotkeyButtonHandler() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Orvane::Glimmora
