// Fuzz target for reading the main window's settings: the input is a stored settings file, one
// "Name=value" a line with each value in its typed text form ("dword:350", "sz:Courier New",
// or anything a hand edit left). Every value read ends up inside its documented range, and
// writing the values back and reading them again gives the same values.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "prefs/mainsettings.h"

namespace {

using namespace quorel;

// A settings file as text: the raw value of each name, decoded as the desktop store does.
class TTextSettings : public platform::ISettings {
 public:
  explicit TTextSettings(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = std::min(text.find('\n', start), text.size());
      std::string_view line = text.substr(start, end - start);
      size_t equals = line.find('=');
      if (equals != std::string_view::npos)
        raw_[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
      start = end + 1;
    }
  }
  TTextSettings() = default;

  std::optional<int32_t> ReadInteger(const std::string& name) override {
    auto it = raw_.find(name);
    return it == raw_.end() ? std::nullopt : platform::DecodeIntegerSetting(it->second);
  }
  std::optional<std::string> ReadString(const std::string& name) override {
    auto it = raw_.find(name);
    return it == raw_.end() ? std::nullopt : platform::DecodeStringSetting(it->second);
  }
  void WriteInteger(const std::string& name, int32_t value) override {
    raw_[name] = platform::EncodeSetting(value);
  }
  void WriteString(const std::string& name, const std::string& value) override {
    raw_[name] = platform::EncodeSetting(value);
  }

 private:
  std::map<std::string, std::string> raw_;
};

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The ranges the settings document; the window and the menus rely on them.
void CheckRanges(const TMainSettings& s) {
  if (s.FontSize < 1) __builtin_trap();
  if (!Within(s.HistoryListNo, 0, kMaxHistoryListNo)) __builtin_trap();
  if (!Within(s.SmartMenuItems, 0, kMaxSmartMenuItems)) __builtin_trap();
  if (!Within(s.PrimaryBrowser, 1, 4)) __builtin_trap();
  if (!Within(s.TaskbarCaptionType, 1, 3) || !Within(s.ProgramCaptionType, 1, 3)) __builtin_trap();
  if (s.LineNumbers && !s.Gutter) __builtin_trap();
  if (s.CurrentSyntaxScheme == "RTF") __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTextSettings stored(std::string_view(reinterpret_cast<const char*>(data), size));
  TMainSettings read;
  ReadMainSettings(stored, read);
  CheckRanges(read);
  TTextSettings written;
  WriteMainSettings(written, read);
  TMainSettings again;
  ReadMainSettings(written, again);
  if (again != read) __builtin_trap();
  return 0;
}
