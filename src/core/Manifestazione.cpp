#include "core/Manifestazione.h"
namespace talmor {
std::optional<QStringList> membriManifestazione(const Installazione &) { return std::nullopt; }
}  // namespace talmor
