#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

/// A JSON object written member by member, for a reply that no record needs to hold.
class JsonObject {
public:
    JsonObject() { writer.text = "{"; }

    JsonObject& Add(std::string_view key, const auto& value) {
        writer(key, value);
        return *this;
    }

    /// Adds every field of a record.
    template <class Record>
    JsonObject& AddFields(const Record& record) {
        Record::Fields(record, writer);
        return *this;
    }

    std::string Text() const { return writer.text + '}'; }

private:
    JsonWriter writer;
};
