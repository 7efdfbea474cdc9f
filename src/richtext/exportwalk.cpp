// The export walk over the store's lines and their colours.
#include "richtext/exportwalk.h"

#include <algorithm>
#include <array>
#include <exception>
#include <thread>

#include "engine/memosource.h"
#include "engine/simpleparser.h"
#include "engine/stylenumbers.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "platform/scratchfile.h"
#include "platform/translate.h"
#include "richtext/colouredlines.h"
#include "richtext/exportblocks.h"
#include "richtext/htmlexporter.h"
#include "richtext/rtfexporter.h"
#include "syntax/stylelooks.h"

namespace quorel {

namespace {

// One export: the store, the looks of its styles and the buffers reused from line to line.
class TExportWalk {
 public:
  // With `coloured` the lines are coloured by another thread and the walk only waits for them.
  TExportWalk(const TExportSource& source, TVrelExporter& exporter, bool selectionOnly,
              TColouredLines* coloured = nullptr)
      : source_(source),
        store_(*source.Store),
        ex_(exporter),
        selectionOnly_(selectionOnly),
        raw_(exporter.UsesRawText()),
        utf8_(store_.IsUtf8()),
        parser_(source.PaperParser ? source.PaperParser : store_.SyntaxParser()),
        colorSyntax_(parser_ && (source.ColorSyntax || parser_->HasAttributes())),
        // An attribute document counts as highlighted: its styles are the parser's.
        highlight_(colorSyntax_ || store_.HighlightUrls()),
        urlsOnly_(highlight_ && !colorSyntax_),
        looks_(parser_, *source.TextStyles, source.Font, source.Color, colorSyntax_,
               store_.HighlightUrls()),
        coloured_(coloured) {}

  void Run();
  // Run for a file export whose lines two threads format at once: the document's frame is
  // written here and its lines go through `blocks`, of which this walk formats its share.
  void RunInBlocks(TExportBlocks& blocks);
  // RunInBlocks for a format that needs its looks first, while the lines are being coloured:
  // the blocks coloured before the colouring ends are formatted ahead into `scratch`, which
  // goes out after the frame once the tables are complete; the rest go through `blocks`.
  void RunInBlocksAhead(TExportBlocks& blocks, platform::IScratchFile& scratch);
  // Formats blocks on another thread than RunInBlocks's, once the frame is written.
  void HelpInBlocks(TExportBlocks& blocks);
  // Whether the walk needs the lines' colours.
  bool Highlights() const { return highlight_; }

 private:
  // The exported part of line y: its text (raw or as shown) and colours, and the byte range.
  struct TPart {
    std::string_view Text;
    std::string_view Colors;
    size_t From = 0;
    size_t To = 0;
    bool Empty() const { return From >= To; }
  };
  TPart Part(int y);
  // Whether the exported part of line y is empty (cheaper than Part).
  bool PartEmpty(int y) const;
  // The colours of line y, coloured here or by the colouring thread.
  std::string_view Colors(int y);
  void Emit(std::string_view text);
  void OpenBaseFont();
  void CloseBaseFont();
  void PlainLines(int first, int last);
  // Lines from..to of the exported lines first_..last_: each but the first of all starts with a
  // line break, and the empty lines after to's last run may be taken with it.
  void HighlightedLines(int from, int to);
  // The exported lines, set up by Begin.
  void Begin();
  void End();
  // Blocks are cut every kBlockLines lines, at the first line after that has text: the empty
  // lines before it belong to the block before, whose last run may take them.
  static constexpr int kBlockLines = 2048;
  int BlockStart(int block) const;
  int BlockCount() const;
  // Formats blocks with a walk of its own and a fork of this walk's exporter writing to `out`.
  void FormatBlocks(TExportBlocks& blocks);
  // Enters in the exporter every font and colour the lines will use, in the order they will
  // first be used: the base font's, then each look's as its first run comes.
  void EnterLooks(int first, int last);
  void EnterBaseLooks();
  // Lines from..to, after the lines before them: a style met before is not entered again.
  void EnterLineLooks(int from, int to);
  // What a run of one style needs, worked out the first time the style is met: a page has
  // millions of runs and a handful of styles.
  struct TRunLook {
    const TFont* Font = nullptr;
    int Size = 0;
    TColor Color = 0;       // the font's colour as RGB
    TColor Back = 0;        // the background as RGB
    bool BaseFace = false;  // the face is the base font's
  };
  const TRunLook& RunLook(int style);
  // The tags a run of `style` opens and closes, given which of face, size and colour it writes
  // (bits 0, 1 and 2 of `which`): made by the exporter's calls, or copied when the exporter
  // repeats its tags and they were made before.
  void OpenTags(int style, const TRunLook& look, unsigned which);
  void CloseTags(int style, const TRunLook& look, unsigned which);
  void CallOpenTags(const TRunLook& look, unsigned which);
  void CallCloseTags(const TRunLook& look, unsigned which);
  const TFont& FontOf(int style) const {
    // With only addresses marked, the rest of the text keeps the view's font.
    return style == tsPlain && urlsOnly_ ? source_.Font : looks_.Font(style);
  }

  const TExportSource& source_;
  TCustomMemoSource& store_;
  TVrelExporter& ex_;
  const bool selectionOnly_;
  const bool raw_;
  const bool utf8_;
  const TSimpleParser* const parser_;
  const bool colorSyntax_;
  const bool highlight_;
  const bool urlsOnly_;
  TStyleLooks looks_;
  TFontStyles baseStyles_;
  std::array<TRunLook, 256> runLooks_;  // by effective style byte; Font null until met
  TColouredLines* const coloured_;
  int first_ = 0, last_ = -1;
  std::array<bool, 256> entered_{};  // by effective style: its looks are entered
  // What OpenTags and CloseTags wrote, by style * 8 + which; empty until made (tags that are
  // none are made again each time, which writes nothing).
  std::vector<std::string> opens_, closes_;
  std::string text_, colors_, escaped_;
};

const TExportWalk::TRunLook& TExportWalk::RunLook(int style) {
  TRunLook& look = runLooks_[static_cast<size_t>(style)];
  if (!look.Font) {
    look.Font = &FontOf(style);
    look.Size = look.Font->Size();
    look.Color = ColorToRgb(look.Font->Color);
    look.Back = ColorToRgb(looks_.Back(style));
    look.BaseFace = look.Font->Name == source_.Font.Name;
  }
  return look;
}

std::string_view TExportWalk::Colors(int y) {
  if (!coloured_) return store_.GetLineColors(y);
  coloured_->WaitFor(y);
  return store_.LineRecord(y)->Colors;
}

TExportWalk::TPart TExportWalk::Part(int y) {
  TPart part;
  // Colours first: asking for them may parse, which must not move the text under our feet.
  std::string_view colors = highlight_ ? Colors(y) : "";
  std::string_view raw = store_.LineRecord(y)->Text;
  TCellLayout layout = store_.Cells();
  if (raw_ || layout.IsPlain(raw)) {
    part.Text = raw;
    part.Colors = colors;
  } else {
    text_ = ExpandTabs(raw, layout);
    part.Text = text_;
    if (highlight_) {
      colors_ = ExpandColors(raw, colors, layout);
      part.Colors = colors_;
    }
  }
  part.To = part.Text.size();
  if (selectionOnly_) {
    auto [from, to] = store_.SelectedColumns(y);
    auto byteOf = [&](int column) {
      if (column <= 0) return size_t{0};
      if (column == MaxInt) return part.Text.size();
      return std::min(static_cast<size_t>(VisualToRaw(part.Text, column, layout)),
                      part.Text.size());
    };
    part.From = byteOf(from);
    part.To = std::max(part.From, byteOf(to));
  }
  return part;
}

bool TExportWalk::PartEmpty(int y) const {
  // Only a coloured line's record is left alone by the colouring thread.
  if (coloured_) coloured_->WaitFor(y);
  if (store_.LineRecord(y)->Text.empty()) return true;
  if (!selectionOnly_) return false;
  auto [from, to] = store_.SelectedColumns(y);
  return from >= to || from >= store_.LineLength(y);
}

void TExportWalk::Emit(std::string_view text) {
  if (!source_.OnExportString) {
    ex_.WriteEscaped(text);
    return;
  }
  escaped_.clear();
  ex_.EscapeText(text, escaped_);
  source_.OnExportString(ex_, escaped_);
  ex_.WriteText(escaped_);
}

void TExportWalk::OpenBaseFont() {
  const TFont& base = source_.Font;
  // Highlighted text takes its styles from its runs, not from the view's font.
  baseStyles_ = highlight_ ? TFontStyles{} : base.Style;
  ex_.BeginFontName(base.Name, base.Charset);
  ex_.BeginFontSize(base.Size());
  if (baseStyles_.Contains(fsBold)) ex_.BeginBold();
  if (baseStyles_.Contains(fsItalic)) ex_.BeginItalic();
  if (baseStyles_.Contains(fsUnderline)) ex_.BeginUnderline();
  if (baseStyles_.Contains(fsStrikeOut)) ex_.BeginStrikeOut();
  ex_.BeginColor(base.Color);
}

void TExportWalk::CloseBaseFont() {
  ex_.EndColor();
  if (baseStyles_.Contains(fsStrikeOut)) ex_.EndStrikeOut();
  if (baseStyles_.Contains(fsUnderline)) ex_.EndUnderline();
  if (baseStyles_.Contains(fsItalic)) ex_.EndItalic();
  if (baseStyles_.Contains(fsBold)) ex_.EndBold();
  ex_.EndFontSize();
  ex_.EndFontName();
}

void TExportWalk::PlainLines(int first, int last) {
  for (int y = first; y <= last; ++y) {
    if (y > first) {
      ex_.NewLine();
      ex_.LineDone();
    }
    TPart part = Part(y);
    if (!part.Empty()) Emit(part.Text.substr(part.From, part.To - part.From));
  }
}

void TExportWalk::CallOpenTags(const TRunLook& look, unsigned which) {
  const TFont& font = *look.Font;
  const TFontStyles styles = font.Style;
  if (which & 1) ex_.BeginFontName(font.Name, font.Charset);
  if (which & 2) ex_.BeginFontSize(look.Size);
  if (styles.Contains(fsBold)) ex_.BeginBold();
  if (styles.Contains(fsItalic)) ex_.BeginItalic();
  if (styles.Contains(fsUnderline)) ex_.BeginUnderline();
  if (styles.Contains(fsStrikeOut)) ex_.BeginStrikeOut();
  if (which & 4) ex_.BeginColor(font.Color);
  if (look.Back != ColorToRgb(source_.Color)) ex_.BeginBackColor(look.Back);
}

void TExportWalk::CallCloseTags(const TRunLook& look, unsigned which) {
  const TFontStyles styles = look.Font->Style;
  if (look.Back != ColorToRgb(source_.Color)) ex_.EndBackColor();
  if (which & 4) ex_.EndColor();
  if (styles.Contains(fsStrikeOut)) ex_.EndStrikeOut();
  if (styles.Contains(fsUnderline)) ex_.EndUnderline();
  if (styles.Contains(fsItalic)) ex_.EndItalic();
  if (styles.Contains(fsBold)) ex_.EndBold();
  if (which & 2) ex_.EndFontSize();
  if (which & 1) ex_.EndFontName();
}

void TExportWalk::OpenTags(int style, const TRunLook& look, unsigned which) {
  if (!ex_.RepeatsTags()) return CallOpenTags(look, which);
  std::string& tags = opens_[static_cast<size_t>(style) * 8 + which];
  if (!tags.empty()) return ex_.WriteText(tags);
  const size_t from = ex_.Output().size();
  CallOpenTags(look, which);
  tags = ex_.Output().substr(from);
}

void TExportWalk::CloseTags(int style, const TRunLook& look, unsigned which) {
  if (!ex_.RepeatsTags()) return CallCloseTags(look, which);
  std::string& tags = closes_[static_cast<size_t>(style) * 8 + which];
  if (!tags.empty()) return ex_.WriteText(tags);
  const size_t from = ex_.Output().size();
  CallCloseTags(look, which);
  tags = ex_.Output().substr(from);
}

void TExportWalk::HighlightedLines(int from, int to) {
  if (opens_.empty()) {
    opens_.resize(256 * 8);
    closes_.resize(256 * 8);
  }
  const int first = first_, last = last_;
  const TFont& base = source_.Font;
  // Worked out once: a run compares its size and colour with these and with the run before.
  const int baseSize = base.Size();
  const TColor baseColor = ColorToRgb(base.Color);
  for (int y = from; y <= to; ++y) {
    if (y > first) {
      ex_.NewLine();
      ex_.LineDone();
    }
    TPart part = Part(y);
    const TRunLook* previous = nullptr;  // the run before, on this line
    for (size_t i = part.From; i < part.To;) {
      size_t end = RunEnd(part.Text, part.Colors, i, part.To, utf8_, looks_);
      const int style = looks_.Effective(
          i < part.Colors.size() ? static_cast<int>(static_cast<unsigned char>(part.Colors[i]))
                                 : static_cast<int>(tsPlain));
      const TRunLook& look = RunLook(style);
      // A tag is left out only where the run before had the same and that is the base's.
      const bool face = !previous || !look.BaseFace ||
                        (previous->Font != look.Font && previous->Font->Name != look.Font->Name);
      const bool size = !previous || look.Size != previous->Size || look.Size != baseSize;
      const bool colored = !previous || look.Color != previous->Color || look.Color != baseColor;
      const unsigned which = (face ? 1u : 0u) | (size ? 2u : 0u) | (colored ? 4u : 0u);
      OpenTags(style, look, which);
      Emit(part.Text.substr(i, end - i));
      if (end >= part.To) {
        // Empty lines after the line's last run break inside its tags.
        while (y < last && PartEmpty(y + 1)) {
          ex_.NewLine();
          ++y;
        }
      }
      CloseTags(style, look, which);
      previous = &look;
      i = end;
    }
  }
}

void TExportWalk::EnterLooks(int first, int last) {
  EnterBaseLooks();
  if (highlight_) EnterLineLooks(first, last);
  ex_.LooksEntered();
}

void TExportWalk::EnterBaseLooks() {
  const TFont& base = source_.Font;
  ex_.EnterFont(base.Name, base.Charset);
  ex_.EnterColor(base.Color);
}

void TExportWalk::EnterLineLooks(int from, int to) {
  const TColor baseBack = ColorToRgb(source_.Color);
  for (int y = from; y <= to; ++y) {
    TPart part = Part(y);
    // The runs as HighlightedLines cuts them: a style that only ever continues a run of
    // another style with the same look is never written.
    for (size_t i = part.From; i < part.To;) {
      const size_t end = RunEnd(part.Text, part.Colors, i, part.To, utf8_, looks_);
      const int style = looks_.Effective(
          i < part.Colors.size() ? static_cast<int>(static_cast<unsigned char>(part.Colors[i]))
                                 : static_cast<int>(tsPlain));
      i = end;
      if (entered_[static_cast<size_t>(style)]) continue;
      entered_[static_cast<size_t>(style)] = true;
      const TRunLook& look = RunLook(style);
      ex_.EnterFont(look.Font->Name, look.Font->Charset);
      ex_.EnterColor(look.Font->Color);
      if (look.Back != baseBack) ex_.EnterColor(look.Back);
    }
  }
}

void TExportWalk::Begin() {
  ex_.Utf8 = utf8_;
  first_ = 0;
  last_ = store_.LineCount() - 1;
  if (selectionOnly_) {
    if (store_.HasSelection()) {
      TRect r = store_.TextSelectionRect();
      first_ = std::max(r.Top, 0);
      last_ = std::min(r.Bottom, last_);
    } else {
      last_ = -1;  // only the frame
    }
  }
  if (ex_.NeedsLooksFirst()) EnterLooks(first_, last_);
  ex_.BeginDocument(source_.Title);
  ex_.BeginBody(source_.Color);
  OpenBaseFont();
}

void TExportWalk::End() {
  CloseBaseFont();
  ex_.EndBody();
  ex_.EndDocument();
}

void TExportWalk::Run() {
  Begin();
  if (highlight_)
    HighlightedLines(first_, last_);
  else
    PlainLines(first_, last_);
  End();
}

int TExportWalk::BlockStart(int block) const {
  if (block == 0) return first_;
  int y = std::min(first_ + block * kBlockLines, last_ + 1);
  while (y <= last_ && store_.LineRecord(y)->Text.empty()) ++y;
  return y;
}

int TExportWalk::BlockCount() const {
  int count = 1;
  while (first_ + count * kBlockLines <= last_) ++count;
  return count;
}

void TExportWalk::FormatBlocks(TExportBlocks& blocks) {
  std::string out, buffer;
  std::unique_ptr<TVrelExporter> fork = ex_.Fork(out);
  TExportWalk walk(source_, *fork, false, coloured_);
  walk.first_ = first_;
  walk.last_ = last_;
  int block = 0;
  while (blocks.Take(block, buffer)) {
    // The fork writes to `out`, which holds each block's buffer in turn.
    out.swap(buffer);
    out.clear();
    const int from = BlockStart(block);
    const int to = BlockStart(block + 1) - 1;
    if (from <= to) walk.HighlightedLines(from, to);
    out.swap(buffer);
    blocks.Done(block, buffer);
  }
}

void TExportWalk::RunInBlocks(TExportBlocks& blocks) {
  Begin();
  // The frame so far goes out first; the blocks follow it.
  ex_.DrainAll();
  std::string probe;
  if (!highlight_ || !ex_.Fork(probe)) {
    blocks.Open(0);
    if (highlight_)
      HighlightedLines(first_, last_);
    else
      PlainLines(first_, last_);
  } else {
    blocks.Open(BlockCount());
    FormatBlocks(blocks);
    blocks.WaitWritten();
  }
  End();
}

void TExportWalk::RunInBlocksAhead(TExportBlocks& blocks, platform::IScratchFile& scratch) {
  ex_.Utf8 = utf8_;
  first_ = 0;
  last_ = store_.LineCount() - 1;
  EnterBaseLooks();
  const int count = BlockCount();
  int block = 0;
  int entered = first_;  // the lines before it have their looks entered
  std::string out;
  // A block's looks are entered before it is formatted, in line order: the numbers its groups
  // write are then those of the finished tables, as fonts and colours are numbered in the
  // order they are entered.
  for (; block < count && !coloured_->AllColoured(); ++block) {
    const int from = BlockStart(block);
    const int to = BlockStart(block + 1) - 1;
    if (from > to) continue;
    // Every line coloured so far is entered too: what is left to enter once the colouring
    // ends, on this thread alone while the other waits, is then a few lines.
    const int upTo = std::max(to, coloured_->Coloured() - 1);
    if (upTo >= entered) {
      EnterLineLooks(entered, upTo);
      entered = upTo + 1;
    }
    std::unique_ptr<TVrelExporter> fork = ex_.ForkEntered(out);
    TExportWalk walk(source_, *fork, false, coloured_);
    walk.first_ = first_;
    walk.last_ = last_;
    walk.HighlightedLines(from, to);
    scratch.Write(out);
    out.clear();
  }
  EnterLineLooks(entered, last_);
  ex_.LooksEntered();
  ex_.BeginDocument(source_.Title);
  ex_.BeginBody(source_.Color);
  OpenBaseFont();
  ex_.DrainAll();
  // The blocks formatted ahead go out before the first of the rest, while the other thread
  // formats already.
  auto writeAhead = [&] { scratch.ReadBack(ex_.Drain); };
  if (block < count) {
    blocks.Open(count, block, writeAhead);
  } else {
    writeAhead();
    blocks.Open(count, block);
  }
  FormatBlocks(blocks);
  blocks.WaitWritten();
  End();
}

void TExportWalk::HelpInBlocks(TExportBlocks& blocks) {
  if (blocks.WaitOpen()) FormatBlocks(blocks);
}

// The whole text exported, its lines coloured on this thread while another walks them and
// formats what is coloured: colouring and formatting take about as long, and a machine has two
// cores. An export event may touch anything and is called on this thread: no second thread then.
// A format that names its looks before the text formats what it can ahead into `scratch`.
void RunExportColouringAlongside(const TExportSource& source, TVrelExporter& exporter,
                                 platform::IScratchFile* scratch) {
  TColouredLines coloured(*source.Store);
  // Made here: the walk reads the parser's styles before the colouring uses the parser.
  TExportWalk walk(source, exporter, false, &coloured);
  if (source.OnExportString || !walk.Highlights()) {
    TExportWalk(source, exporter, false).Run();
    return;
  }
  TExportBlocks blocks([&exporter](std::string_view piece) { exporter.Drain(piece); });
  std::exception_ptr walkFailed;
  std::string probe;
  const bool ahead = scratch && exporter.NeedsLooksFirst() && exporter.ForkEntered(probe);
  std::thread walker([&] {
    try {
      if (ahead)
        walk.RunInBlocksAhead(blocks, *scratch);
      else
        walk.RunInBlocks(blocks);
    } catch (...) {
      walkFailed = std::current_exception();
      coloured.Stop();
      blocks.Fail(walkFailed);
    }
  });
  try {
    coloured.ColourAll();
  } catch (...) {
    walker.join();  // the walk stops at the first line left uncoloured
    throw;
  }
  // Colouring is done before formatting: this thread formats blocks too.
  try {
    walk.HelpInBlocks(blocks);
  } catch (...) {
    blocks.Fail(std::current_exception());
  }
  walker.join();
  if (walkFailed) std::rethrow_exception(walkFailed);
}

// The whole text exported with a `TExporter` to the file in pieces of about a megabyte.
template <class TExporter>
void ExportFile(const TExportSource& source, const std::string& fileName) {
  platform::IFileSystem& files = *source.Store->Services().Files;
  if (files.IsFile(fileName) && files.IsReadOnly(fileName))
    throw platform::EFileError(
        Arg(Translate("RichText", "Cannot create file %1: it is read only"), {fileName}));
  platform::SafeWriteFilePieces(files, fileName,
                                [&](const platform::IFileSystem::TPieceWriter& write) {
                                  std::string out;
                                  out.reserve(2 * TVrelExporter::kDrainBytes);
                                  TExporter exporter(out);
                                  exporter.Drain = write;
                                  // Gone with this call, whatever ends it.
                                  std::unique_ptr<platform::IScratchFile> scratch;
                                  if (exporter.NeedsLooksFirst())
                                    scratch = files.CreateScratchFile(fileName);
                                  RunExportColouringAlongside(source, exporter, scratch.get());
                                  write(out);
                                });
}

}  // namespace

void RunExport(const TExportSource& source, TVrelExporter& exporter, bool selectionOnly) {
  TExportWalk(source, exporter, selectionOnly).Run();
}

// The bytes of text the export will walk: its output is reserved from it up front, as growing a
// string of a hundred megabytes by doubling copies it again and again.
size_t TextBytes(const TExportSource& source, bool selectionOnly) {
  if (selectionOnly) return 0;
  size_t bytes = 0;
  const TCustomMemoSource& store = *source.Store;
  for (int y = 0; y < store.LineCount(); ++y) bytes += store.LineRecord(y)->Text.size() + 2;
  return bytes;
}

std::string ExportHtml(const TExportSource& source, bool selectionOnly) {
  std::string out;
  // Tags and "&nbsp;" make a page several times its text; unused reserve is never touched.
  out.reserve(TextBytes(source, selectionOnly) * 8 + 4096);
  TVrelHTMLExporter exporter(out);
  RunExport(source, exporter, selectionOnly);
  return out;
}

std::string ExportRtf(const TExportSource& source, bool selectionOnly) {
  std::string out;
  TVrelRTFExporter exporter(out);
  out.reserve(TextBytes(source, selectionOnly) * 3 + 4096);
  RunExport(source, exporter, selectionOnly);
  return out;
}

void ExportHtmlFile(const TExportSource& source, const std::string& fileName) {
  ExportFile<TVrelHTMLExporter>(source, fileName);
}

void ExportRtfFile(const TExportSource& source, const std::string& fileName) {
  ExportFile<TVrelRTFExporter>(source, fileName);
}

}  // namespace quorel
