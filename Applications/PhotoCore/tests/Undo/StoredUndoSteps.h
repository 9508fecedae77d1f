#pragma once

#include "Applications/PhotoCore/Interfaces/IUndoManager.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <string>
#include <vector>

namespace Orvane::Testing {

/// The participant names of every step of an undo manager, oldest step
/// first, as its stored form holds them.
inline std::vector<std::vector<std::string>> StoredUndoSteps(const PhotoCore::IUndoManager& manager)
{
    Core::Property node("UndoManager");
    manager.Serialize(PhotoUtil::SerializerProperty::Create(node));
    const auto storage = PhotoUtil::SerializerProperty::Create(node)->GetCollection("Storage");
    std::vector<std::vector<std::string>> steps;
    for (uint64_t i = 0; storage && i < storage->Count(); ++i) {
        steps.emplace_back();
        const auto names = storage->GetItem(i)->GetCollection("ItemList");
        for (uint64_t n = 0; names && n < names->Count(); ++n)
            steps.back().push_back(names->GetItem(n)->Get("Item", std::string()));
    }
    return steps;
}

} // namespace Orvane::Testing
