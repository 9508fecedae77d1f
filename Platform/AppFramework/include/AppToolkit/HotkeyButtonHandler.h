#pragma once

#include "AppFrameworkExport.h"
#include "AppToolkit/AbstractHandler.h"
#include "AppToolkit/HotkeyHandler.h"

#include <QAbstractButton>

namespace Orvane::App {

/// Gives tagged buttons the first key of their hotkey and watches their
/// events, so that a key press on them is told from a click.
/// @code
/// auto* buttons = new HotkeyButtonHandler(window);
/// parser.addHandler(buttons);
/// parser.parse(window);
/// buttons->setHotkeyMap(table);
/// @endcode
class APPFRAMEWORK_EXPORT HotkeyButtonHandler : public AbstractHandler, public HotkeyHandler<QAbstractButton>
{
    Q_OBJECT

public:
    explicit HotkeyButtonHandler(QObject* parent = nullptr);
    ~HotkeyButtonHandler() override;

    void handle(QObject* object) override;
    void update() override;
    /// A button takes one key only; a hotkey the table lacks leaves it as it is.
    void updateHotkey(QAbstractButton* button) override;

protected:
    /// Announces the button's hotkey when its shortcut fires; never consumes.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Orvane::App
