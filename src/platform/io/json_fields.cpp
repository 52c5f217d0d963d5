/*
 * Parses a data file and reads it through checked views. JsonValue converts one value and
 * JsonFields looks up an object's keys, each handing its children a longer path so that an error
 * can name the exact place. Both views refer into the parsed document, which must outlive them.
 * Unknown keys are found by comparing the object with the keys asked for so far.
 */
#include "platform/io/json_fields.h"

#include <cstdint>
#include <limits>

#include "platform/base/exit_error.h"

namespace platform {
namespace {

/// Far deeper than any data file needs. Copying a document recurses once per level, so an
/// absurdly nested file would otherwise overflow the stack.
constexpr int kMaxDepth = 64;

/// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string WithoutTag(const std::string& message) {
    const auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

bool FitsInInt(const nlohmann::ordered_json& value) {
    // Unsigned values are tested first because reading a huge one as int64 could wrap:
    // 18446744073709551615 would turn into -1 and pass.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    // A number written with a fraction is stored as floating point, so 3.0 is refused too.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

/// The numbers of an array of exactly `count` numbers, or empty when it is anything else.
std::optional<std::vector<float>> Numbers(const nlohmann::ordered_json& value, std::size_t count) {
    if (!value.is_array() || value.size() != count) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& element : value) {
        if (!element.is_number()) return std::nullopt;
        numbers.push_back(element.get<float>());
    }
    return numbers;
}

}  // namespace

nlohmann::ordered_json ParseJson(const std::string& text, const std::string& fileName) {
    // Runs while the text is being parsed, so excessive nesting stops the parse instead of
    // yielding a document. Returning true keeps the element.
    const auto limitDepth = [&fileName](int depth, nlohmann::ordered_json::parse_event_t,
                                        const nlohmann::ordered_json&) {
        if (depth > kMaxDepth)
            throw BadInput(fileName + ": nested deeper than " + std::to_string(kMaxDepth) +
                           " levels");
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text, limitDepth);
    } catch (const nlohmann::ordered_json::exception& error) {
        // Not only syntax errors: a number beyond the range of a double is out_of_range.
        throw BadInput(fileName + ": " + WithoutTag(error.what()));
    }
}

// The value is held by reference, while file name and path are owned copies.
JsonValue::JsonValue(const nlohmann::ordered_json& value, std::string fileName, std::string path)
    : value_(value), fileName_(std::move(fileName)), path_(std::move(path)) {}

int JsonValue::Int() const {
    // Fail() never returns, so the conversion below sees only values in range; 2147483648 stops
    // here.
    if (!FitsInInt(value_)) Fail("expected an integer");
    return value_.get<int>();
}

float JsonValue::Float() const {
    if (!value_.is_number()) Fail("expected a number");
    return value_.get<float>();
}

bool JsonValue::Bool() const {
    if (!value_.is_boolean()) Fail("expected true or false");
    return value_.get<bool>();
}

std::string JsonValue::String() const {
    if (!value_.is_string()) Fail("expected a string");
    return value_.get<std::string>();
}

platform::Vector2 JsonValue::Vector2() const {
    const auto numbers = Numbers(value_, 2);
    if (!numbers) Fail("expected [x, y]");
    return {(*numbers)[0], (*numbers)[1]};
}

platform::Vector3 JsonValue::Vector3() const {
    const auto numbers = Numbers(value_, 3);
    if (!numbers) Fail("expected [x, y, z]");
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

JsonFields JsonValue::Object() const {
    // The JsonFields constructor makes the type check.
    return JsonFields(value_, fileName_, path_);
}

std::vector<JsonValue> JsonValue::Array() const {
    if (!value_.is_array()) Fail("expected an array");
    std::vector<JsonValue> elements;
    for (std::size_t i = 0; i < value_.size(); ++i)
        elements.emplace_back(value_[i], fileName_, path_ + "[" + std::to_string(i) + "]");
    return elements;
}

void JsonValue::Fail(const std::string& reason) const {
    // The whole document has an empty path, which drops the middle part: "a.json: expected an
    // object" against "a.json: pos: expected a number".
    throw BadInput(fileName_ + ": " + (path_.empty() ? "" : path_ + ": ") + reason);
}

JsonFields::JsonFields(const nlohmann::ordered_json& object, std::string fileName, std::string path)
    : object_(object), fileName_(std::move(fileName)), path_(std::move(path)) {
    // Borrows JsonValue's Fail() so that the message has the same form.
    if (!object_.is_object()) JsonValue(object_, fileName_, path_).Fail("expected an object");
}

JsonValue JsonFields::Get(const std::string& key) {
    // Going through Find() also marks the key as asked for.
    auto value = Find(key);
    if (!value) Fail(key, "missing");
    return *value;
}

std::optional<JsonValue> JsonFields::Find(const std::string& key) {
    // Recorded before the lookup, so absent optional keys count as well.
    asked_.insert(key);
    const auto field = object_.find(key);
    if (field == object_.end()) return std::nullopt;
    return JsonValue(*field, fileName_, PathOf(key));
}

JsonFields JsonFields::Object(const std::string& key) {
    // The result outlives the temporary JsonValue because it refers to the document itself. It
    // starts with its own empty set of asked keys, so the parent's RejectUnknown() does not cover
    // it.
    return Get(key).Object();
}

// Call it after the last read, since a key not yet asked for counts as unknown.
void JsonFields::RejectUnknown() const {
    for (const auto& field : object_.items())
        if (!asked_.contains(field.key())) Fail(field.key(), "unknown field");
}

std::string JsonFields::PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

void JsonFields::Fail(const std::string& key, const std::string& reason) const {
    // The enclosing object merely fills the value argument; the message uses just the file name,
    // path and reason.
    JsonValue(object_, fileName_, PathOf(key)).Fail(reason);
}

}  // namespace platform
