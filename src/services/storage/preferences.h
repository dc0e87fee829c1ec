#pragma once

#include <string>
#include <string_view>

#include "services/storage/store.h"

namespace scrimo {

/// The device's strings, integers and floats by key. What a frame changes is saved when that frame ends.
/// A getter answers with its fallback when the key is missing or holds another kind of value.
class Preferences {
public:
    explicit Preferences(StoreTable& table) : table_(table) {}

    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return table_.Get(key, std::move(fallback));
    }
    int GetInt(std::string_view key, int fallback = 0) const { return table_.Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return table_.Get(key, fallback); }

    void SetString(std::string_view key, std::string value) { table_.Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { table_.Set(key, value); }
    void SetFloat(std::string_view key, float value) { table_.Set(key, value); }

    bool Has(std::string_view key) const { return table_.Values().contains(key); }
    void Remove(std::string_view key) { table_.Erase(key); }
    const StoredValues& All() const { return table_.Values(); }

private:
    StoreTable& table_;
};

} // namespace scrimo
