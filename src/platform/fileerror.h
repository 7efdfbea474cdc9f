// The exception the file services raise when a file cannot be read or written.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace quorel::platform {

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // `reason` is the system's own words alone ("Permission denied"), so that a message can name
  // the file the user knows rather than the one that failed underneath.
  EFileError(const std::string& message, std::string reason)
      : std::runtime_error(message), reason_(std::move(reason)) {}
  // The system's reason, or empty when the error did not give one apart.
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace quorel::platform
