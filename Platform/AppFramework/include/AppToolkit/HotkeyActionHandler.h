#pragma once

#include "AppFrameworkExport.h"
#include "AppToolkit/AbstractHandler.h"
#include "AppToolkit/HotkeyHandler.h"

#include <QAction>

class QAbstractButton;
class QMenu;
class QMenuBar;

namespace Orvane::App {

/// Gives tagged actions all the keys of their hotkey, in the context their
/// "hotkeyContextTag" names. Menus and menu bars are walked down to their
/// actions; a button's own actions are handled like any other.
/// @code
/// auto* actions = new HotkeyActionHandler(window);
/// actions->handle(ui->menuBar);
/// actions->setHotkeyMap(table);
/// @endcode
class APPFRAMEWORK_EXPORT HotkeyActionHandler : public AbstractHandler, public HotkeyHandler<QAction>
{
    Q_OBJECT

public:
    explicit HotkeyActionHandler(QObject* parent = nullptr);
    ~HotkeyActionHandler() override;

    void handle(QObject* object) override;
    void update() override;
    /// A hotkey the table lacks leaves the action's keys as they are.
    void updateHotkey(QAction* action) override;

    void handleMenuBar(QMenuBar* menuBar);
    void handleMenu(QMenu* menu);
    void handleAction(QAction* action);
    void handleButton(QAbstractButton* button);

protected:
    /// Announces the action's hotkey when its shortcut fires; never consumes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleTaggedAction(QAction* action);
};

} // namespace Orvane::App
