// The exporter: the formatting calls the export walk makes, turned into a document format by
// each subclass (HTML, RTF). The output is collected in a string the caller writes out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fonttypes.h"

namespace quorel {

class TVrelExporter {
 public:
  // Output goes to `out` (appended to).
  explicit TVrelExporter(std::string& out) : out_(out) {}
  virtual ~TVrelExporter() = default;
  TVrelExporter(const TVrelExporter&) = delete;
  TVrelExporter& operator=(const TVrelExporter&) = delete;

  // The text's bytes are UTF-8 (else Windows-1252); set before BeginDocument.
  bool Utf8 = false;

  // Takes the output made so far at a line's end once it passes a megabyte, and the output
  // string starts again: a document written to a file goes out in pieces instead of being held
  // whole. Unset, everything stays in the output string.
  std::function<void(std::string_view)> Drain;
  void LineDone() {
    if (Drain && out_.size() >= kDrainBytes) {
      Drain(out_);
      out_.clear();
    }
  }
  static constexpr size_t kDrainBytes = 1 << 20;
  // Hands everything written so far to Drain.
  void DrainAll() {
    Drain(out_);
    out_.clear();
  }

  virtual void WriteText(std::string_view s) = 0;
  // Appends `s` made safe for the format to `escaped`.
  virtual void EscapeText(std::string_view s, std::string& escaped) = 0;
  // Writes `s` made safe for the format: EscapeText then WriteText, which a format may do
  // without the copy in between.
  virtual void WriteEscaped(std::string_view s) {
    std::string escaped;
    EscapeText(s, escaped);
    WriteText(escaped);
  }
  virtual void NewLine() = 0;
  virtual void BeginFontName(const std::string& name, int charset) = 0;
  virtual void EndFontName() = 0;
  virtual void BeginFontSize(int points) = 0;
  virtual void EndFontSize() = 0;
  virtual void BeginItalic() = 0;
  virtual void EndItalic() = 0;
  virtual void BeginBold() = 0;
  virtual void EndBold() = 0;
  virtual void BeginUnderline() = 0;
  virtual void EndUnderline() = 0;
  virtual void BeginStrikeOut() = 0;
  virtual void EndStrikeOut() = 0;
  virtual void BeginColor(TColor color) = 0;
  virtual void EndColor() = 0;
  virtual void BeginBody(TColor color) = 0;
  virtual void EndBody() = 0;
  virtual void BeginBackColor(TColor color) = 0;
  virtual void EndBackColor() = 0;
  virtual void BeginDocument(const std::string& title) = 0;
  virtual void EndDocument() = 0;
  // Whether the export hands over the stored text (tabs kept) rather than the text as shown.
  virtual bool UsesRawText() const = 0;
  // A format whose document names every font and colour before the text (RTF's tables) says so;
  // the export walk then enters each font and colour the document will use, in the order it
  // will use them, and calls LooksEntered before BeginDocument. The document can then be
  // written out as it is made.
  virtual bool NeedsLooksFirst() const { return false; }
  // Whether, once the document's base font is open, the same tag calls always write the same
  // bytes to the output: the export walk then copies what a run's tags wrote the first time
  // instead of making the calls again for every run.
  virtual bool RepeatsTags() const { return false; }
  const std::string& Output() const { return out_; }
  // An exporter that goes on from where this one is, inside the document's base font, writing
  // to `out`: how a second thread formats lines of the same document. Null when the format
  // cannot.
  virtual std::unique_ptr<TVrelExporter> Fork(std::string& /*out*/) const { return nullptr; }
  // The same before LooksEntered, for lines whose every font and colour is entered already:
  // a fork never enters one of its own, so what it writes names them as the document will.
  virtual std::unique_ptr<TVrelExporter> ForkEntered(std::string& /*out*/) const { return nullptr; }
  virtual void EnterFont(const std::string& /*name*/, int /*charset*/) {}
  virtual void EnterColor(TColor /*color*/) {}
  virtual void LooksEntered() {}

 protected:
  std::string& out_;
};

}  // namespace quorel
