// The single instances of encounter classes that are declared for their callers and that no
// board places yet.
#include "encounters/teleport.h"

namespace Zenthar {

platform::Ref<Teleport> Teleport::instance;

}  // namespace Zenthar
