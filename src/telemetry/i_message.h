#pragma once
#include <string>

namespace VeloNetWork {

/// A message of the network library.
class IMessage {
public:
    virtual ~IMessage() = default;
    /// The message kind's event name (one of CoreEvents); never part of a record's body.
    virtual std::string GetEvent() const = 0;
};

}  // namespace VeloNetWork
