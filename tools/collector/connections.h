#pragma once

namespace collector {

/// Shuts down, in both directions, every connection this process has accepted on `localPort`,
/// so that nothing more is read from or written to them: a stopping collector neither waits
/// for idle kept-alive clients nor sends an answer to a held request.
void ShutDownConnections(int localPort);

}  // namespace collector
