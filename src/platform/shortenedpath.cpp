// Shortening a file's name for a message.
#include "platform/shortenedpath.h"

namespace quorel {

namespace {

// A byte that continues a UTF-8 character: a cut must not fall just before it.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ShortenedPath(std::string_view path, size_t most) {
  constexpr std::string_view kEllipsis = "...";
  if (path.size() <= most) return std::string(path);
  const size_t room = most > kEllipsis.size() ? most - kEllipsis.size() : 0;
  // The end holds the file's name, so it gets the larger half.
  size_t head = room / 2;
  size_t tail = path.size() - (room - head);
  while (head > 0 && IsContinuation(path[head])) --head;
  while (tail < path.size() && IsContinuation(path[tail])) ++tail;
  return std::string(path.substr(0, head)) + std::string(kEllipsis) +
         std::string(path.substr(tail));
}

}  // namespace quorel
