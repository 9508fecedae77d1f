#include "AppToolkit/IHotkeyEditor.h"

namespace Orvane::App {

IHotkeyEditor::~IHotkeyEditor() = default;

} // namespace Orvane::App
