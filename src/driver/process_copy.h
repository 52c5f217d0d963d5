#pragma once
#include <cstddef>
#include <functional>
#include <span>

namespace Zenthar {

/// Runs `work` in a copy of this process made by fork: the whole game as it stands (objects,
/// components, coroutines, tweens, physics bodies, the random draws), copied on write, so work
/// done there leaves this process as it was. The copy hands back only `result`: the bytes it
/// holds there when `work` returns are written over the same bytes here.
///
/// False, with nothing done here, when no copy can be made safely (another thread runs, whose
/// work a copy would lose, or fork fails) or when the copy does not finish normally (an
/// exception, a crash); the caller then does the work in this process, where a failure shows as
/// it always would.
bool RunInProcessCopy(const std::function<void()>& work, std::span<std::byte> result);

}  // namespace Zenthar
