#pragma once
#include <map>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/script.h"

namespace Zenthar {

class ScriptDriver;

/// What a field of a command holds. Seconds run from 0 to 1000000, counts from 0 to the largest
/// int and integers over the int range: a number beyond them is refused, never wrapped.
enum class FieldKind { Seconds, Count, Integer, Number, Text, TextList, Point };

/// A field a command takes.
struct FieldShape {
    FieldKind kind;
    bool required;
};

/// A command a script may give: the parser checks its fields by this row and the driver runs
/// it by the same row, so that a new command is one new row.
struct ScriptCommandKind {
    /// Why the fields taken together do not fit, or "" when they do. Runs once every field has
    /// passed its own check.
    using Check = std::string (*)(const nlohmann::json& entry);
    /// Carries out a command of the kind.
    using Handler = void (ScriptDriver::*)(const ScriptCommand& command);

    /// Its `cmd`, such as "wait".
    std::string name;
    /// The fields it takes, by name (ordered, so that errors come in a fixed order).
    std::map<std::string, FieldShape> fields;
    /// The check across fields, or nullptr when each field alone decides.
    Check check;
    Handler run;
};

/// Every command, one row each.
std::span<const ScriptCommandKind> ScriptCommands();

/// The command named `name`, or nullptr.
const ScriptCommandKind* FindScriptCommand(const std::string& name);

}  // namespace Zenthar
