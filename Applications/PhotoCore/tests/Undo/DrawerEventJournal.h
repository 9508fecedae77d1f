#pragma once

#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"

#include <string>
#include <vector>

namespace Orvane::Testing {

/// A drawer-event handler that writes what reaches it as short words:
/// "undo", "frame<status>", "save", "tool<id>", "shape<kind>", and keeps the
/// shape events for a closer look.
class DrawerEventJournal : public PhotoCore::DrawerEventHandler
{
public:
    std::vector<std::string> events;
    std::vector<DrawerEventShapeItem> shapes;
    std::vector<std::string> files;

    void Clear()
    {
        events.clear();
        shapes.clear();
        files.clear();
    }

    /// The events without the undo manager's "undo".
    std::vector<std::string> Changes() const
    {
        std::vector<std::string> changes;
        for (const std::string& event : events)
            if (event != "undo")
                changes.push_back(event);
        return changes;
    }

protected:
    void OnUndo(const DrawerEventUndo&) override { events.push_back("undo"); }
    void OnFrame(const DrawerEventFrame& e) override { Add("frame" + std::to_string(e.status), e); }
    void OnChangeToSave(const DrawerEventChangeToSave& e) override { Add("save", e); }
    void OnToolIdChange(const DrawerEventToolIdChange& e) override { Add("tool" + std::to_string(e.toolId), e); }
    void OnChangeShapeItem(const DrawerEventShapeItem& e) override
    {
        Add("shape" + std::to_string(e.changeKind), e);
        shapes.push_back(e);
    }

private:
    void Add(const std::string& event, const Source& source)
    {
        events.push_back(event);
        files.push_back(source.file);
    }
};

} // namespace Orvane::Testing
