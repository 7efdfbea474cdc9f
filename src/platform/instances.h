// The program's other running instances: whether one of them already shows a file, and where
// their windows stand, so that a file is not opened twice and new windows do not pile up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorel::platform {

// A window's frame on the screen, in pixels.
struct TWindowPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TWindowPlace&) const = default;
};

class IInstances {
 public:
  // What this instance answers the others.
  struct TAnswers {
    // `path` (canonical) is this window's document: bring the window forward and say true.
    std::function<bool(const std::string& path)> ShowFile;
    // Where this instance's window stands (none while it has no place).
    std::function<std::optional<TWindowPlace>()> Place;
  };

  virtual ~IInstances() = default;
  // Held while a new window picks its place among the others and starts answering, so that
  // windows started together take different places. Null when waiting for it took too long.
  virtual std::shared_ptr<void> PlacingTurn() = 0;
  // Starts answering the other instances.
  virtual void Listen(TAnswers answers) = 0;
  // Asks the others whether one of them shows `path` (canonical); true when one brought its
  // window forward. An instance that does not answer in time counts as no.
  virtual bool AskToShow(const std::string& path) = 0;
  // The windows of the others that answered.
  virtual std::vector<TWindowPlace> OtherPlaces() = 0;
};

// No other instances can be reached: nothing is shown elsewhere and no window stands anywhere.
class TNoInstances : public IInstances {
 public:
  std::shared_ptr<void> PlacingTurn() override { return std::make_shared<int>(0); }
  void Listen(TAnswers) override {}
  bool AskToShow(const std::string&) override { return false; }
  std::vector<TWindowPlace> OtherPlaces() override { return {}; }
};

// The path with "." and "..", symbolic links and a relative start resolved, as instances
// compare it; a path whose end does not exist yet keeps that end as given.
std::string CanonicalFilePath(const std::string& path);

}  // namespace quorel::platform
