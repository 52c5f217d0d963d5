#pragma once
#include <string>

namespace platform {

class Object;

/// The unqualified class name of an object's dynamic type ("PanelWin" for Zenthar::PanelWin),
/// as state lines and button names show it.
std::string ClassName(const Object& object);

}  // namespace platform
