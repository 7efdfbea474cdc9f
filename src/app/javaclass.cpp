// Reads just enough of a class file to find its methods: the constant pool (for the method
// names and descriptors), then past the fields to the method table. A compiled class is the
// sound place to look: the source may hold "main" in a comment, a string or a nested class.
#include "app/javaclass.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorel {

namespace {

class TClassReader {
 public:
  explicit TClassReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<uint32_t> Read(size_t width) {
    if (bytes_.size() - at_ < width) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += width;
    return value;
  }
  std::optional<std::string_view> Take(size_t length) {
    if (bytes_.size() - at_ < length) return std::nullopt;
    std::string_view piece = bytes_.substr(at_, length);
    at_ += length;
    return piece;
  }
  bool Skip(size_t length) { return Take(length).has_value(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

constexpr uint32_t kMagic = 0xCAFEBABE;
constexpr uint32_t kPublic = 0x0001;
constexpr uint32_t kStatic = 0x0008;

// The constant pool's UTF-8 entries by index (other entries stay empty); nullopt when the pool
// is cut short or holds a tag this reader does not know.
std::optional<std::vector<std::string_view>> ReadConstantPool(TClassReader& in) {
  std::optional<uint32_t> count = in.Read(2);
  if (!count) return std::nullopt;
  std::vector<std::string_view> utf8(*count);
  for (uint32_t index = 1; index < *count; ++index) {
    std::optional<uint32_t> tag = in.Read(1);
    if (!tag) return std::nullopt;
    size_t size = 0;
    switch (*tag) {
      case 1: {  // Utf8
        std::optional<uint32_t> length = in.Read(2);
        std::optional<std::string_view> text = length ? in.Take(*length) : std::nullopt;
        if (!text) return std::nullopt;
        utf8[index] = *text;
        continue;
      }
      case 7:
      case 8:
      case 16:
      case 19:
      case 20:  // Class, String, MethodType, Module, Package
        size = 2;
        break;
      case 15:  // MethodHandle
        size = 3;
        break;
      case 3:
      case 4:
      case 9:
      case 10:
      case 11:
      case 12:
      case 17:
      case 18:
        size = 4;
        break;
      case 5:
      case 6:  // Long and Double take two entries
        size = 8;
        ++index;
        break;
      default:
        return std::nullopt;
    }
    if (!in.Skip(size)) return std::nullopt;
  }
  return utf8;
}

// Passes over a field or method's attributes.
bool SkipAttributes(TClassReader& in) {
  std::optional<uint32_t> count = in.Read(2);
  if (!count) return false;
  for (uint32_t i = 0; i < *count; ++i) {
    std::optional<uint32_t> length = in.Read(2) ? in.Read(4) : std::nullopt;
    if (!length || !in.Skip(*length)) return false;
  }
  return true;
}

}  // namespace

bool HasMainMethod(std::string_view classFile) {
  TClassReader in(classFile);
  if (in.Read(4) != kMagic || !in.Skip(4)) return false;  // the version does not matter
  std::optional<std::vector<std::string_view>> pool = ReadConstantPool(in);
  if (!pool) return false;
  auto text = [&](std::optional<uint32_t> index) {
    return index && *index < pool->size() ? (*pool)[*index] : std::string_view();
  };
  // Access flags, this class and its superclass, then the interfaces.
  std::optional<uint32_t> interfaces = in.Skip(6) ? in.Read(2) : std::nullopt;
  if (!interfaces || !in.Skip(2 * *interfaces)) return false;
  std::optional<uint32_t> fields = in.Read(2);
  if (!fields) return false;
  for (uint32_t i = 0; i < *fields; ++i)
    if (!in.Skip(6) || !SkipAttributes(in)) return false;
  std::optional<uint32_t> methods = in.Read(2);
  if (!methods) return false;
  for (uint32_t i = 0; i < *methods; ++i) {
    std::optional<uint32_t> flags = in.Read(2);
    std::string_view name = text(in.Read(2));
    std::string_view descriptor = text(in.Read(2));
    if (!flags) return false;
    if ((*flags & (kPublic | kStatic)) == (kPublic | kStatic) && name == "main" &&
        descriptor == "([Ljava/lang/String;)V")
      return true;
    if (!SkipAttributes(in)) return false;
  }
  return false;
}

}  // namespace quorel
