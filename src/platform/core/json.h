#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A record lists its JSON fields once, and both reading and writing come from that list:
//
//     struct KV {
//         std::string k;
//         int v = 0;
//
//         static void Fields(auto& self, auto& field) {
//             field("k", self.k);
//             field("v", self.v);
//         }
//     };
//
// A field is a bool, an int, a 64-bit int, a float, a double, a string, a record, or a vector or
// an optional of these.

/// Writes one document, front to back, without white space.
class JsonWriter {
public:
    void operator()(std::string_view key, const auto& value) {
        Write(key);
        text += ':';
        Write(value);
    }

    void Write(bool value);
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    /// JSON has no word for a number that is not finite: it is written as 0.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(const char* value) { Write(std::string_view(value)); }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : Put("null");
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Put("[");
        for (const T& entry : list) Write(entry);
        text += ']';
    }

    template <class Record>
    requires requires(const Record& record, JsonWriter& writer) { Record::Fields(record, writer); }
    void Write(const Record& record) {
        Put("{");
        Record::Fields(record, *this);
        text += '}';
    }

    std::string text;

private:
    void Put(std::string_view token);
};

/// One value of a parsed document, which it keeps alive. Null by default.
class Json {
public:
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    /// The member under that key; null when there is none.
    Json operator[](std::string_view key) const;
    /// The entries of an array; nothing for any other value.
    std::optional<std::vector<Json>> Entries() const;

    /// Each is false when the value is of another kind. A number beyond its type is clamped to it.
    bool Read(bool& out) const;
    bool Read(int& out) const;
    bool Read(std::int64_t& out) const;
    bool Read(float& out) const;
    bool Read(double& out) const;
    bool Read(std::string& out) const;

    template <class T>
    bool Read(std::optional<T>& out) const {
        return Read(out.emplace());
    }

    template <class T>
    bool Read(std::vector<T>& out) const {
        const auto entries = Entries();
        if (!entries) return false;

        out.clear();
        for (const Json& entry : *entries) {
            if (!entry.IsNull() && !entry.Read(out.emplace_back())) return false;
        }
        return true;
    }

    /// Keys that are absent or null leave their fields alone; unknown keys are ignored.
    template <class Record>
    requires requires(Record& record, JsonWriter& writer) { Record::Fields(record, writer); }
    bool Read(Record& out) const {
        bool ok = IsObject();
        auto field = [&](std::string_view key, auto& value) {
            const Json member = (*this)[key];
            ok = ok && (member.IsNull() || member.Read(value));
        };
        Record::Fields(out, field);
        return ok;
    }

private:
    std::shared_ptr<const void> node;
};

std::string ToJson(const auto& record) {
    JsonWriter writer;
    writer.Write(record);
    return std::move(writer.text);
}

/// Lays a document over a record, whole or not at all. False, with the record as it was, when the
/// text is not a JSON object or a value is of the wrong kind for its field.
template <class Record>
[[nodiscard]] bool OverlayJson(std::string_view text, Record& record) {
    const std::optional<Json> document = Json::Parse(text);
    Record result = record;
    if (!document || !document->Read(result)) return false;

    record = std::move(result);
    return true;
}

/// Why the text is no JSON, in the parser's words; empty when it is JSON.
std::string JsonSyntaxError(std::string_view text);

/// A document laid over a new record; nothing where `OverlayJson` would refuse.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    Record record{};
    if (!OverlayJson(text, record)) return std::nullopt;
    return record;
}
