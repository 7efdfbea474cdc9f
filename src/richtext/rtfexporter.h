// The RTF exporter: groups for fonts, sizes, colours and styles, written through the writer
// list, whose font and colour tables come before them: known first when the export walk enters
// every font and colour before the document, else put in front of the collected text at the end.
#pragma once

#include "richtext/exporter.h"
#include "richtext/rtfwriterlist.h"

namespace quorel {

class TVrelRTFExporter : public TVrelExporter {
 public:
  explicit TVrelRTFExporter(std::string& out) : TVrelExporter(out), list_(out) {}

  void WriteText(std::string_view s) override { list_.Append(s); }
  void WriteEscaped(std::string_view s) override { EscapeText(s, list_.Text()); }
  // Tabs become \tab, backslashes and braces are escaped; in UTF-8 text every other character
  // beyond ASCII becomes \uN? (N a signed 16-bit number, two for a character beyond U+FFFF).
  void EscapeText(std::string_view s, std::string& escaped) override;
  void NewLine() override;
  void BeginFontName(const std::string& name, int charset) override;
  void EndFontName() override { list_.CloseGroup(); }
  void BeginFontSize(int points) override;
  void EndFontSize() override { list_.CloseGroup(); }
  void BeginItalic() override { list_.OpenGroup("i"); }
  void EndItalic() override { list_.CloseGroup(); }
  void BeginBold() override { list_.OpenGroup("b"); }
  void EndBold() override { list_.CloseGroup(); }
  void BeginUnderline() override { list_.OpenGroup("ul"); }
  void EndUnderline() override { list_.CloseGroup(); }
  void BeginStrikeOut() override { list_.OpenGroup("strike"); }
  void EndStrikeOut() override { list_.CloseGroup(); }
  void BeginColor(TColor color) override { list_.ColorGroup("cf", color); }
  void EndColor() override { list_.CloseGroup(); }
  void BeginBody(TColor) override {}
  void EndBody() override {}
  void BeginBackColor(TColor color) override { list_.ColorGroup("highlight", color); }
  void EndBackColor() override { list_.CloseGroup(); }
  void BeginDocument(const std::string& title) override;
  void EndDocument() override;
  bool UsesRawText() const override { return true; }
  bool NeedsLooksFirst() const override { return true; }
  void EnterFont(const std::string& name, int charset) override { list_.EnterFont(name, charset); }
  void EnterColor(TColor color) override { list_.EnterColor(color); }
  void LooksEntered() override { list_.TablesComplete(); }
  // A font or colour group always names the same entry once the tables are complete.
  bool RepeatsTags() const override { return list_.AreTablesComplete(); }
  // Only once the tables are complete: a fork cannot add to them.
  std::unique_ptr<TVrelExporter> Fork(std::string& out) const override;
  std::unique_ptr<TVrelExporter> ForkEntered(std::string& out) const override;

  const TRTFWriterList& WriterList() const { return list_; }

 private:
  TRTFWriterList list_;
};

}  // namespace quorel
