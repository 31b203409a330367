/*
 * Decides whether the running version is out of date.
 */
#include "FirebaseServices/RemoteRecords.h"

#include <algorithm>

namespace Korvel::FirebaseService {

// Compares exact text, not order: with {"1.2"} listed, "1.2" gives false, while "1.1" and "1.3"
// give true.
bool IsNewerVersionListed(const StoreConfig& config, std::string_view runningVersion) {
  if (config.ListVersion.empty()) return false;
  return std::find(config.ListVersion.begin(), config.ListVersion.end(), runningVersion) == config.ListVersion.end();
}

}  // namespace Korvel::FirebaseService
