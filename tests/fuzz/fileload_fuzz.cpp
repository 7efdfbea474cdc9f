// Fuzz target for reading a file into the store: any bytes load, in any character set the
// loader tells, and saving them unedited writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/memosource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorel;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TMemoSource store;
  store.LoadFromBuffer(bytes);
  if (store.SaveToString() != bytes) __builtin_trap();
  return 0;
}
