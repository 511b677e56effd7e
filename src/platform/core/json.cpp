/*
 * Writes JSON text token by token and reads it through views into a parsed nlohmann document. The
 * parser's type stays out of the header: a Json holds an untyped shared pointer, which NodeOf
 * turns back into a node. Member and entry views share ownership of the whole document, so they
 * may outlive the Json they came from. A failed scalar read leaves its output untouched.
 */
#include "platform/core/json.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <tuple>

#include "platform/core/text.h"

namespace {

using Node = nlohmann::json;

// An empty Json reads as JSON null, so lookups can be chained through missing keys without checks.
const Node& NodeOf(const std::shared_ptr<const void>& node) {
    static const Node null;
    return node ? *static_cast<const Node*>(node.get()) : null;
}

std::string NumberText(auto value) {
    return std::isfinite(value) ? Format("{}", value) : "0";
}

}  // namespace

void JsonWriter::Put(std::string_view token) {
    // A comma is due unless the token opens the document or follows an opening bracket or a colon.
    // After {"k":1 the key "v" therefore arrives as ,"v".
    const bool follows = !text.empty() && !Contains("{[:", {&text.back(), 1});
    if (follows) text += ',';
    text += token;
}

void JsonWriter::Write(bool value) {
    Put(value ? "true" : "false");
}

void JsonWriter::Write(std::int64_t value) {
    Put(std::to_string(value));
}

void JsonWriter::Write(float value) {
    Put(NumberText(value));
}

void JsonWriter::Write(double value) {
    Put(NumberText(value));
}

void JsonWriter::Write(std::string_view value) {
    // The dump adds quotes and escapes. Invalid UTF-8 becomes the replacement character, where the
    // default handler would throw.
    Put(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
}

std::optional<Json> Json::Parse(std::string_view text) {
    // The last argument turns exceptions off, so bad text yields a discarded value instead.
    auto document = std::make_shared<const Node>(Node::parse(text, nullptr, false));
    if (document->is_discarded()) return std::nullopt;

    Json root;
    root.node = std::move(document);
    return root;
}

std::string JsonSyntaxError(std::string_view text) {
    try {
        std::ignore = Node::parse(text);
        return "";
    } catch (const Node::exception& error) {
        return error.what();
    }
}

bool Json::IsNull() const {
    return NodeOf(node).is_null();
}

bool Json::IsObject() const {
    return NodeOf(node).is_object();
}

Json Json::operator[](std::string_view key) const {
    const Node& object = NodeOf(node);
    Json member;
    // This shared pointer points at the member but owns the document, so nothing is copied. On a
    // value that is not an object, find returns end.
    if (const auto found = object.find(key); found != object.end()) member.node = {node, &*found};
    return member;
}

std::optional<std::vector<Json>> Json::Entries() const {
    if (!NodeOf(node).is_array()) return std::nullopt;

    std::vector<Json> entries;
    for (const Node& entry : NodeOf(node)) entries.emplace_back().node = {node, &entry};
    return entries;
}

bool Json::Read(bool& out) const {
    if (!NodeOf(node).is_boolean()) return false;
    out = NodeOf(node).get<bool>();
    return true;
}

bool Json::Read(int& out) const {
    std::int64_t wide = 0;
    if (!Read(wide)) return false;
    // Goes through 64 bits to clamp rather than wrap: 3000000000 reads as 2147483647, and 2.9
    // reads as 2.
    out = static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX));
    return true;
}

bool Json::Read(std::int64_t& out) const {
    // Just below 2^63. INT64_MAX itself rounds up to 2^63 as a double, which the cast could not
    // represent.
    constexpr double Largest = 9.2e18;
    const Node& value = NodeOf(node);
    // Must be tested first: unsigned values also count as integers, and those above INT64_MAX need
    // the clamp.
    if (value.is_number_unsigned()) {
        out = static_cast<std::int64_t>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        out = static_cast<std::int64_t>(std::clamp(value.get<double>(), -Largest, Largest));
    }
    return value.is_number();
}

bool Json::Read(float& out) const {
    double wide = 0;
    if (!Read(wide)) return false;
    out = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
    return true;
}

bool Json::Read(double& out) const {
    if (!NodeOf(node).is_number()) return false;
    out = NodeOf(node).get<double>();
    return true;
}

bool Json::Read(std::string& out) const {
    if (!NodeOf(node).is_string()) return false;
    out = NodeOf(node).get<std::string>();
    return true;
}
