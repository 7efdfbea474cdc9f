// The RTF document as it is built: its text, and the font and colour tables written before it.
// The tables are complete either at the end (they are then put in front of the text collected
// so far) or, when every font and colour was entered before the document began, at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fonttypes.h"

namespace quorel {

// The fonts named so far; entry 0 is always "\fnil Times New Roman".
class TWriterFontObject {
 public:
  TWriterFontObject();
  // The index of `name` (compared without regard to case), added with `charset` when new.
  int IndexOf(const std::string& name, int charset);
  void Write(std::string& out) const;
  int Count() const { return static_cast<int>(fonts_.size()); }

 private:
  struct TEntry {
    std::string Name;
    int Charset;
  };
  std::vector<TEntry> fonts_;
  int last_ = 0;  // runs mostly repeat the font before them
};

// The colours named so far, in the order first used.
class TWriterColorObject {
 public:
  // The index of the colour's RGB value, added when new.
  int IndexOf(TColor color);
  void Write(std::string& out) const;
  int Count() const { return static_cast<int>(colors_.size()); }

 private:
  std::vector<TColor> colors_;
  int last_ = -1;
};

class TRTFWriterList {
 public:
  // The document's text is appended to `out`.
  explicit TRTFWriterList(std::string& out) : text_(out) {}
  TRTFWriterList(const TRTFWriterList&) = delete;
  TRTFWriterList& operator=(const TRTFWriterList&) = delete;

  // {\k followed by a blank and CR LF.
  void OpenGroup(std::string_view keyword);
  void CloseGroup() { text_ += '}'; }
  // {\fN for the font, entered in the font table.
  void FontGroup(const std::string& name, int charset);
  // {\cfN or {\highlightN for the colour, entered in the colour table.
  void ColorGroup(std::string_view keyword, TColor color);
  void Append(std::string_view s) { text_.append(s); }
  // The text so far, for appending to in place.
  std::string& Text() { return text_; }
  // Every font and colour of the document has been entered: the tables are written as soon as
  // the group that opens the document is, and the text after them can leave the output string
  // as it is made.
  void TablesComplete() { tablesComplete_ = true; }
  bool AreTablesComplete() const { return tablesComplete_; }
  // Ends the document: the tables, unless already written, go right after the group that
  // opens it.
  void Finish();
  // Takes the tables of `other`, whose text this list goes on with (written elsewhere). The
  // tables are complete for this list: it may name only what `other` holds already, since an
  // entry it added would be numbered differently in the document's tables (a debug build stops
  // there).
  void ContinueFrom(const TRTFWriterList& other) {
    fonts_ = other.fonts_;
    colors_ = other.colors_;
    tablesComplete_ = true;
    tablesWritten_ = true;
    continues_ = true;
  }
  // Entered without writing anything: what TablesComplete relies on.
  void EnterFont(const std::string& name, int charset) { fonts_.IndexOf(name, charset); }
  void EnterColor(TColor color) { colors_.IndexOf(color); }

  const TWriterFontObject& Fonts() const { return fonts_; }
  const TWriterColorObject& Colors() const { return colors_; }

 private:
  // {\kN followed by a blank, as {\f1 or {\cf2 : written at nearly every run.
  void NumberGroup(std::string_view keyword, int n);

  // Writes the tables at the end of the text.
  void WriteTables();

  std::string& text_;
  size_t tablesAt_ = std::string::npos;  // just after the fragment holding "rtf1\ansi"
  bool tablesComplete_ = false;
  bool tablesWritten_ = false;
  bool continues_ = false;  // made by ContinueFrom: its tables are not to grow
  TWriterFontObject fonts_;
  TWriterColorObject colors_;
};

}  // namespace quorel
