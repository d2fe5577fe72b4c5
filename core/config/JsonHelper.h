#pragma once

#include "engine/assets/Json.h"

// Arrays of records as JSON: an object whose one field, "Items", holds them.
namespace fennow::JsonHelper {

/// Nothing when there is no such array. Throws when the text is not JSON.
template <class Record>
std::optional<std::vector<Record>> FromJson(std::string_view text, std::string_view name = "JSON list") {
    const engine::Json items = engine::ParseJson(text, name)["Items"];
    if (!items.IsArray()) return std::nullopt;
    std::vector<Record> records;
    for (const engine::Json& item : items.Items()) records.push_back(Record::FromJson(item));
    return records;
}

template <class Record>
std::string ToJson(const std::vector<Record>& records, bool prettyPrint = false) {
    std::vector<engine::Json> items;
    items.reserve(records.size());
    for (const Record& record : records) items.push_back(record.ToJson());
    return engine::Json::Object({{"Items", engine::Json::Array(items)}}).Dump(prettyPrint);
}

} // namespace fennow::JsonHelper
