#pragma once
// The save and load steps the three record managers share.
#include <memory>
#include <optional>
#include <string>

#include "plat/Services.h"
#include "save/FileIO.h"
#include "save/SerializationManager.h"

namespace kelto::record_store {

/// Damaged copies kept of one store at most; past that a damaged text is not copied.
constexpr int kMaxDamagedCopies = 100;

/// Keeps a stored text that gives no record beside its store: the first under "<store>_DAMAGED", later
/// ones numbered from 2 ("<store>_DAMAGED_2", ...), never over a copy already there. The copy's store
/// name; "" when none could be made (all taken, or the write failed).
std::string keepDamagedCopy(const std::string& store, const std::string& text);

/// False with no record, when the record writes nothing, or when the store cannot be written.
template <class R>
bool save(const std::shared_ptr<R>& record, const std::string& store) {
    if (!record) return false;
    const std::string text = SerializationManager::getInstance().serializeObject(*record);
    if (text.empty()) return false;
    return FileIO::getInstance().writeToSharedObject(store, text);
}

/// No text: false and the record stays. A text that gives no record of class R: false and no record.
/// `unreadText` receives a text that was there but gave no record.
template <class R>
bool load(std::shared_ptr<R>& record, const std::string& store, std::optional<std::string>* unreadText = nullptr) {
    auto text = FileIO::getInstance().loadSharedObject(store);
    if (!text) return false;
    record = std::dynamic_pointer_cast<R>(SerializationManager::getInstance().unserializeObject(*text));
    if (record) return true;
    PLAT_TRACE("record_store", "load", "store \"" + store + "\" holds no readable record");
    if (unreadText) *unreadText = std::move(text);
    return false;
}

} // namespace kelto::record_store
