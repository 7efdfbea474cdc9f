// The RTF writer list: groups, the font and colour tables, and the final write.
#include "richtext/rtfwriterlist.h"

#include <strings.h>

#include <cassert>
#include <charconv>

namespace quorel {

namespace {

// Sizes are compared first, so a name is never matched by a longer name that merely starts with
// it.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

// Entry 0 exists from the start, so `last_`'s initial value of 0 already indexes a valid entry
// when `IndexOf` checks it first.
TWriterFontObject::TWriterFontObject() { fonts_.push_back({"\\fnil Times New Roman", 1}); }

// The last index returned is tried before the scan. Matching looks only at the name: a known name
// asked for with another charset returns its existing index and keeps the first charset.
int TWriterFontObject::IndexOf(const std::string& name, int charset) {
  if (SameName(fonts_[static_cast<size_t>(last_)].Name, name)) return last_;
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (SameName(fonts_[i].Name, name)) return last_ = static_cast<int>(i);
  // A new name takes the next index; for example, the first font entered after the default gets 1.
  fonts_.push_back({name, charset});
  return last_ = static_cast<int>(fonts_.size()) - 1;
}

void TWriterFontObject::Write(std::string& out) const {
  out.append("{\\fonttbl\r\n");
  for (size_t i = 0; i < fonts_.size(); ++i) {
    // Each entry is written as {\fN\fcharsetC Name;} with N its position, so the numbers match
    // those `IndexOf` handed out.
    out.append("{\\f").append(std::to_string(i)).append("\\fcharset");
    out.append(std::to_string(fonts_[i].Charset)).append(" ").append(fonts_[i].Name);
    out.append(";}\r\n");
  }
  out.append("}\r\n");
}

int TWriterColorObject::IndexOf(TColor color) {
  // Colours are compared by the result of `ColorToRgb`, so two `TColor` values with the same RGB
  // share one index.
  TColor rgb = ColorToRgb(color);
  // `last_` is -1 until the first colour is added, which guards the index.
  if (last_ >= 0 && colors_[static_cast<size_t>(last_)] == rgb) return last_;
  for (size_t i = 0; i < colors_.size(); ++i)
    if (colors_[i] == rgb) return last_ = static_cast<int>(i);
  colors_.push_back(rgb);
  return last_ = static_cast<int>(colors_.size()) - 1;
}

void TWriterColorObject::Write(std::string& out) const {
  // With no colour entered, no colour table is written at all.
  if (colors_.empty()) return;
  out.append("{\\colortbl\r\n");
  for (TColor rgb : colors_) {
    out.append("\\red").append(std::to_string(RedOf(rgb)));
    out.append("\\green").append(std::to_string(GreenOf(rgb)));
    out.append("\\blue").append(std::to_string(BlueOf(rgb))).append(";\r\n");
  }
  out.append("}\r\n");
}

void TRTFWriterList::OpenGroup(std::string_view keyword) {
  text_.append("{\\").append(keyword).append(" \r\n");
  // Only the first group whose keyword holds "rtf1\ansi" sets `tablesAt_`, just after that group's
  // header. When the tables are already complete, they are written there at once.
  if (tablesAt_ == std::string::npos && keyword.find("rtf1\\ansi") != std::string_view::npos) {
    tablesAt_ = text_.size();
    if (tablesComplete_) WriteTables();
  }
}

void TRTFWriterList::FontGroup(const std::string& name, int charset) {
  [[maybe_unused]] const int known = fonts_.Count();
  const int n = fonts_.IndexOf(name, charset);
  // n < known means the entry existed before the call; a continuing list may not add new entries.
  assert(!continues_ || n < known);
  NumberGroup("f", n);
}

void TRTFWriterList::ColorGroup(std::string_view keyword, TColor color) {
  [[maybe_unused]] const int known = colors_.Count();
  const int n = colors_.IndexOf(color);
  assert(!continues_ || n < known);
  NumberGroup(keyword, n);
}

void TRTFWriterList::NumberGroup(std::string_view keyword, int n) {
  text_.append("{\\").append(keyword);
  char digits[16];
  // `to_chars` writes the decimal digits without a terminator, and `ptr` marks their end; 16 bytes
  // hold any int.
  text_.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  text_ += ' ';
}

void TRTFWriterList::WriteTables() {
  fonts_.Write(text_);
  colors_.Write(text_);
  tablesWritten_ = true;
}

void TRTFWriterList::Finish() {
  // Nothing is done if the tables were already written, in `OpenGroup` or through `ContinueFrom`,
  // or if no opening group was seen.
  if (tablesWritten_ || tablesAt_ == std::string::npos) return;
  std::string tables;
  fonts_.Write(tables);
  colors_.Write(tables);
  // Inserting at `tablesAt_` places the tables before all text collected after the opening group's
  // header.
  text_.insert(tablesAt_, tables);
  tablesWritten_ = true;
}

}  // namespace quorel
