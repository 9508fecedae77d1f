#pragma once

#include <string>

namespace Orvane::PhotoCore::StorageKeys {

// The keys with which the undo engine and its storages write themselves,
// grouped by the component that reads and writes each group. "Items" and
// "Index" repeat words of the shape keys: every component keeps its own.

struct BackgroundStorage
{
    static const std::string ITEMS;
    static const std::string PATH;
    static const std::string INDEX;
};

struct FrameStorage
{
    static const std::string STORAGE_ITEMS;
    static const std::string STORAGE_ITEM;
};

struct PixelCount
{
    static const std::string PIXEL_COUNT;
    static const std::string PIXEL_COUNT_DETAIL;
    static const std::string PIXEL_COUNT_DETAIL_ID;
    static const std::string PIXEL_COUNT_DETAIL_VAL;
};

struct MaskUndo
{
    static const std::string IS_SAVED;
    static const std::string MASK_COUNTER;
    static const std::string MASK_INFO;
};

struct UndoEngine
{
    static const std::string FRAMES;
    static const std::string BACKGROUND;
    static const std::string SHAPE;
    static const std::string UNDO_MANAGER;
    static const std::string MASK;
    /// The class id of the undo engine's node.
    static const std::string CLASS_ID;
};

struct ShapeUndo
{
    static const std::string ITEMS;
    static const std::string NAME;
    static const std::string DATA;
};

struct UndoStack
{
    /// A copy of SerializeNames::Common::INFO.
    static const std::string INFO;
    static const std::string FRAME_INDEX;
    static const std::string INDEX;
    static const std::string ITEMS;
};

struct UndoManager
{
    static const std::string STORAGE;
    static const std::string ITEM_LIST;
    static const std::string ITEM;
    static const std::string INDEX;
};

} // namespace Orvane::PhotoCore::StorageKeys
