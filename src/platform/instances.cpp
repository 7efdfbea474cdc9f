// How instances name the files they compare.
#include "platform/instances.h"

#include <filesystem>
#include <system_error>

namespace quorel::platform {

// If the path cannot even be made absolute, it comes back exactly as given.
std::string CanonicalFilePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) return path;
  fs::path canonical = fs::weakly_canonical(absolute, error);
  // If canonicalising fails, only "." and ".." are removed lexically, and links stay unresolved.
  return error ? absolute.lexically_normal().string() : canonical.string();
}

}  // namespace quorel::platform
