#pragma once
#include <stdexcept>
#include <string>

namespace platform {

/// Exit statuses of the game process.
enum class ExitStatus : int {
    Success = 0,      ///< everything ran
    CheckFailed = 1,  ///< a validation or check failed
    BadInput = 2,     ///< a malformed script, board, catalogue or table; a failing script command
    Environment =
        3,  ///< the machine stops the game: store locked or full, font missing, no display
};

/// An error that ends the run with a given exit status. The message is the one line printed on
/// stderr, and starts with the file (or "script:<index>") it is about.
class ExitError : public std::runtime_error {
public:
    ExitError(ExitStatus status, const std::string& line)
        : std::runtime_error(line), status_(status) {}
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_;
};

/// Bad input: "<file>: <field>: <reason>" style lines, exit status 2.
inline ExitError BadInput(const std::string& line) {
    return ExitError(ExitStatus::BadInput, line);
}

/// The environment stops the game, exit status 3.
inline ExitError EnvironmentFailure(const std::string& line) {
    return ExitError(ExitStatus::Environment, line);
}

}  // namespace platform
