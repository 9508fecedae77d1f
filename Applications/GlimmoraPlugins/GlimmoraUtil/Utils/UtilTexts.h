#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/TextGroup.h"

#include <array>

namespace Orvane::Glimmora {

/// Every text that the editor utility library shows, by translation context
/// of the file "Glimmora". Contexts without a namespace are those of forms;
/// the others those of texts written in the code of the class so named.
struct GLIMMORAUTIL_EXPORT UtilTexts
{
    static const TextGroup CHECK_LOAD_EVENT_FILTER;
    static const TextGroup CLICKABLE_TEXT_IMAGE_LABEL;
    static const TextGroup COLOR_PICKER_FORM;
    static const TextGroup COMPACT_PROGRESS_BAR_FORM;
    static const TextGroup CUSTOM_COLOR_SELECT_FORM;
    static const TextGroup DOWNLOADABLE_BUTTON_FORM;
    static const TextGroup DOWNLOADABLE_BUTTON;
    static const TextGroup DOWNLOADABLE_RESOURCE_BUTTON;
    /// Error texts (see ErrorTexts) and "Unknown error".
    static const TextGroup EXCEPTION;
    static const TextGroup FEEDBACK_SENDER_WRAPPER;
    static const TextGroup FILE_CHOOSER;
    static const TextGroup FILE_INFO_FORM;
    static const TextGroup HOTKEY_EDITOR_FORM;
    static const TextGroup HOTKEY_GROUP_EDITOR;
    static const TextGroup INFO_TIP;
    static const TextGroup KEY_SEQUENCE_EDIT;
    /// Button captions of StyleAlertBox.
    static const TextGroup ALERT_BOX;
    static const TextGroup PIPETTE_BUTTON;
    static const TextGroup PROGRESS_BAR_FORM;
    /// The file-info view's field names and values, unit words.
    static const TextGroup QOBJECT;
    static const TextGroup QT_UTILS;
    static const TextGroup REQUEST_ACCESSIBILITY;
    static const TextGroup SELECTION_TOOLS_FORM;
    static const TextGroup SHORTCUT_DIALOG_FORM;
    static const TextGroup SHORTCUT_DIALOG;
    static const TextGroup SIZE_SETTINGS_FORM;
    static const TextGroup START_PAGE;
    static const TextGroup UOM_ABBREVIATION;
    static const TextGroup UOM_FULL;
    static const TextGroup UNDO_FORM;
    static const TextGroup TOOL_BAR_BOTTOM;
    static const TextGroup TOOL_BAR_TOP;

    /// All groups above, in this order.
    static const std::array<const TextGroup*, 32> ALL;
};

} // namespace Orvane::Glimmora
