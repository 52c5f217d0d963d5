#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/vector.h"

namespace platform {

/// The document of a data file. Bad JSON, a number out of range or nesting deeper than 64
/// levels throws BadInput "<fileName>: <reason>".
nlohmann::ordered_json ParseJson(const std::string& text, const std::string& fileName);

class JsonFields;

/// One value at a known place of a data file. Every conversion checks the value's type and throws
/// BadInput "<file>: <path>: <reason>" when it does not fit.
class JsonValue {
public:
    JsonValue(const nlohmann::ordered_json& value, std::string fileName, std::string path);

    /// A whole number that fits in 32 bits.
    int Int() const;
    /// Any number.
    float Float() const;
    bool Bool() const;
    std::string String() const;
    /// A member of E by its exact name (see EnumNames).
    template <class E>
    E Enum() const;
    /// `[x, y]`.
    platform::Vector2 Vector2() const;
    /// `[x, y, z]`.
    platform::Vector3 Vector3() const;
    /// An object, to read field by field.
    JsonFields Object() const;
    /// An array, element by element; each element's path is this path plus "[i]".
    std::vector<JsonValue> Array() const;

    /// The value itself, for a reader that keeps it whole.
    const nlohmann::ordered_json& Json() const { return value_; }
    /// Where the value sits, such as "nodes[2].pos".
    const std::string& Path() const { return path_; }
    /// Throws BadInput naming the file, this value's path and the reason.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    const nlohmann::ordered_json& value_;
    std::string fileName_;
    std::string path_;
};

/// Reads the fields of one JSON object by key. A required field that is absent is "missing";
/// an optional one is empty. `RejectUnknown` then refuses every field nobody asked for, so a
/// misspelt key is an error instead of a silent default.
class JsonFields {
public:
    /// `path` is the object's place in the file: "" for the whole document, "configs[3]".
    /// The object must outlive the reader, which keeps a reference to it.
    JsonFields(const nlohmann::ordered_json& object, std::string fileName, std::string path);

    /// The field's value; throws "missing" when absent.
    JsonValue Get(const std::string& key);
    /// The field's value, or empty when absent.
    std::optional<JsonValue> Find(const std::string& key);

    int Int(const std::string& key) { return Get(key).Int(); }
    float Float(const std::string& key) { return Get(key).Float(); }
    bool Bool(const std::string& key) { return Get(key).Bool(); }
    std::string String(const std::string& key) { return Get(key).String(); }
    template <class E>
    E Enum(const std::string& key) {
        return Get(key).Enum<E>();
    }
    platform::Vector2 Vector2(const std::string& key) { return Get(key).Vector2(); }
    platform::Vector3 Vector3(const std::string& key) { return Get(key).Vector3(); }
    JsonFields Object(const std::string& key);
    std::vector<JsonValue> Array(const std::string& key) { return Get(key).Array(); }

    std::optional<int> OptionalInt(const std::string& key) {
        return Optional(key, &JsonValue::Int);
    }
    std::optional<float> OptionalFloat(const std::string& key) {
        return Optional(key, &JsonValue::Float);
    }
    std::optional<bool> OptionalBool(const std::string& key) {
        return Optional(key, &JsonValue::Bool);
    }
    std::optional<std::string> OptionalString(const std::string& key) {
        return Optional(key, &JsonValue::String);
    }
    template <class E>
    std::optional<E> OptionalEnum(const std::string& key) {
        return Optional(key, &JsonValue::Enum<E>);
    }
    std::optional<platform::Vector2> OptionalVector2(const std::string& key) {
        return Optional(key, &JsonValue::Vector2);
    }
    std::optional<platform::Vector3> OptionalVector3(const std::string& key) {
        return Optional(key, &JsonValue::Vector3);
    }
    /// The array's elements, or none when the field is absent.
    std::vector<JsonValue> OptionalArray(const std::string& key) {
        return Optional(key, &JsonValue::Array).value_or(std::vector<JsonValue>{});
    }

    /// Throws "unknown field" for the first field that was never asked for.
    void RejectUnknown() const;
    /// The path of one of this object's fields, such as "configs[3].MissionType".
    std::string PathOf(const std::string& key) const;
    /// Throws BadInput naming the file, the field's path and the reason.
    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const;

private:
    template <class T>
    std::optional<T> Optional(const std::string& key, T (JsonValue::*read)() const) {
        const auto value = Find(key);
        if (!value) return std::nullopt;
        return ((*value).*read)();
    }

    const nlohmann::ordered_json& object_;
    std::string fileName_;
    std::string path_;
    std::set<std::string> asked_;
};

/// The name an enumeration goes by in messages: `EnumNames<E>::typeName` when the
/// specialisation gives one.
template <class E>
std::string EnumTypeName() {
    if constexpr (requires { EnumNames<E>::typeName; }) return EnumNames<E>::typeName;
    return "name";
}

template <class E>
E JsonValue::Enum() const {
    const std::string name = String();
    if (const auto value = EnumFromName<E>(name)) return *value;
    std::string members;
    for (const auto* member : EnumNames<E>::names)
        members += (members.empty() ? "" : ", ") + std::string(member);
    Fail('"' + name + "\" is not a " + EnumTypeName<E>() + " (" + members + ")");
}

}  // namespace platform
