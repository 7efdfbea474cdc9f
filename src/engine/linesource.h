// Lines handed to the store in one insertion (a paste, an import), each with its style bytes
// when the lines come with styles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

class TLineSource {
 public:
  virtual ~TLineSource() = default;
  virtual size_t Count() const = 0;
  virtual std::string_view Text(size_t i) const = 0;
  // Whether the lines come with style bytes; without them the text takes the typing style.
  virtual bool HasColors() const = 0;
  // The style bytes of line i (HasColors only): one per byte of its text, or fewer, the last
  // then standing for the rest.
  virtual std::string_view Colors(size_t i) const = 0;
};

// A list of strings, with a parallel list of style bytes or none.
class TStringListSource : public TLineSource {
 public:
  TStringListSource(const std::vector<std::string>& lines, const std::vector<std::string>* colors)
      : lines_(lines), colors_(colors && colors->size() >= lines.size() ? colors : nullptr) {}
  size_t Count() const override { return lines_.size(); }
  std::string_view Text(size_t i) const override { return lines_[i]; }
  bool HasColors() const override { return colors_ != nullptr; }
  std::string_view Colors(size_t i) const override { return (*colors_)[i]; }

 private:
  const std::vector<std::string>& lines_;
  const std::vector<std::string>* colors_;
};

// Lines built piece by piece and kept side by side in one buffer, their style bytes in a
// parallel one: a million short lines cost their bytes and an offset each, not two strings.
class TLineBatch : public TLineSource {
 public:
  explicit TLineBatch(bool withColors) : withColors_(withColors) {}

  size_t Count() const override { return ends_.size() + 1; }
  std::string_view Text(size_t i) const override {
    return std::string_view(text_).substr(Start(i), End(i) - Start(i));
  }
  bool HasColors() const override { return withColors_; }
  std::string_view Colors(size_t i) const override {
    return std::string_view(colors_).substr(Start(i), End(i) - Start(i));
  }

  // Appends `text` to the last line, its bytes all in `style`.
  void Append(std::string_view text, char style) {
    text_.append(text);
    if (withColors_) colors_.append(text.size(), style);
  }
  // Starts a new, empty last line.
  void NewLine() { ends_.push_back(text_.size()); }
  // One empty line again.
  void Clear() {
    text_.clear();
    colors_.clear();
    ends_.clear();
  }
  // Room for `bytes` bytes of text (and of colours), so that a large import does not copy its
  // text as it grows.
  void Reserve(size_t bytes) {
    text_.reserve(bytes);
    if (withColors_) colors_.reserve(bytes);
  }
  // Nothing but one empty line.
  bool Empty() const { return ends_.empty() && text_.empty(); }

 private:
  size_t Start(size_t i) const { return i == 0 ? 0 : ends_[i - 1]; }
  size_t End(size_t i) const { return i < ends_.size() ? ends_[i] : text_.size(); }

  bool withColors_;
  std::string text_;
  std::string colors_;
  std::vector<size_t> ends_;  // where each line but the last ends in text_
};

}  // namespace quorel
