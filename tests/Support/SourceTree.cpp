/*
 * Turns the build's THRUMBO_SOURCE_ROOT definition into a path.
 */
#include "Support/SourceTree.h"

namespace TestSupport {

std::filesystem::path SourceRoot() { return THRUMBO_SOURCE_ROOT; }

}  // namespace TestSupport
