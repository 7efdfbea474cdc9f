// The import commands and RTF documents in the main window: text arriving at the caret, the
// warning after a failed import, ".rtf" files opening with their formatting and saving as RTF,
// and rich text pasted with its formatting.
#include "app/ui/mainwindowfixture.h"
#include "richtext/attributeparser.h"

namespace quorel {
namespace {

using platform::mkWarning;
using test::ReadBytes;
using test::WriteBytes;

using ImportCommands = MainWindow;

// The RTF has two fonts, a colour table whose entries 1 and 2 are used by \cf1 and \highlight2,
// runs that are plain, bold, coloured and highlighted, and a \par, so one import covers each kind
// of formatting and a line break.
const char* const kRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier New;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
    "\\f0\\fs24 Plain {\\b bold} {\\cf1 red} {\\highlight2 marked}\\par second line}";

TEST_F(ImportCommands, ImportInsertsAtTheCaretAndKeepsTheDocumentsName) {
  std::string page = dir.File("page.htm");
  WriteBytes(page, "<p></p>");
  Open(page);
  // Column 3 is just after "<p>", so the import lands between the two tags of the empty paragraph.
  form->MemoSource1.SetCaretPos(3, 0);
  std::string rtf = dir.File("in.rtf");
  WriteBytes(rtf, kRtf);
  // The next file dialog answers with this path, as if the user had picked it.
  dialogs.AnswerFile(rtf);
  Run("ImportfromRTF1");
  const platform::TFileDialog& shown = dialogs.FileDialogs().back();
  EXPECT_EQ(shown.Title, "Import from a RTF File");
  EXPECT_EQ(shown.Filters[0].Pattern, "*.rtf");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p>Plain bold red marked");
  EXPECT_EQ(form->MemoSource1.RawLine(1), "second line</p>");
  // Importing into an HTML page keeps its syntax highlighting; only opening an .rtf file switches
  // to the attribute parser.
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1) << "still highlighted";
  EXPECT_EQ(form->DocumentName, page);
  EXPECT_EQ(Panel(2), "Modified");
  EXPECT_TRUE(dialogs.Messages().empty());

  std::string html = dir.File("in.html");
  // Only the body text arrives, the title does not: the CRLF becomes a blank, "<br>" a line break,
  // and the text is added after "second line", where the first import left the caret.
  WriteBytes(html, "<html><head><title>T</title></head><body>one\r\ntwo<br>three</body>");
  dialogs.AnswerFile(html);
  Run("ImportHTML1");
  EXPECT_EQ(dialogs.FileDialogs().back().Title, "Import from a HTML File");
  EXPECT_EQ(form->MemoSource1.RawLine(1), "second lineone two");
  EXPECT_EQ(form->MemoSource1.RawLine(2), "three</p>");
  // Undo takes the imports back (two imports in a row are one step, as typing is).
  form->MemoSource1.Undo();
  EXPECT_EQ(form->MemoSource1.LineCount(), 1);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p></p>");
}

TEST_F(ImportCommands, AFailedImportIsReported) {
  Type("keep");
  // With reads failing, the import stops with one warning and leaves the typed text as it was.
  files.FailRead = true;
  dialogs.AnswerFile(dir.File("in.rtf"));
  Run("ImportfromRTF1");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Kind, mkWarning);
  EXPECT_EQ(LastMessage(), "An error has occured and import aborted!");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "keep");
  files.FailRead = false;
  dialogs.AnswerFile(std::nullopt);
  Run("ImportHTML1");  // cancelled: nothing
  // A cancelled dialog adds no warning, so the count stays at the one from the failed import.
  EXPECT_EQ(dialogs.Messages().size(), 1u);
}

TEST_F(ImportCommands, AnRtfFileOpensWithItsFormattingAndSavesAsRtf) {
  Open(dir.File("missing.rtf"));  // nothing changes but the message
  // The message puts two carriage returns between its text and the path.
  EXPECT_EQ(LastMessage(), "Unable to open the File - \r\r" + dir.File("missing.rtf"));
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  EXPECT_EQ(DocumentScheme(), "Default");
  // The upper-case ".RTF" extension is still taken as RTF.
  std::string file = dir.File("Letter.RTF");
  WriteBytes(file, kRtf);
  Open(file);
  EXPECT_EQ(DocumentScheme(), "RTF");
  OpenMenu("Parser1");
  EXPECT_TRUE(Command("RichTextFormat1")->isChecked());
  EXPECT_FALSE(Command("Default1")->isChecked());
  TAttributeParser* styles = form->VrelMemo1->AttributeParser();
  ASSERT_NE(styles, nullptr);
  ASSERT_EQ(form->MemoSource1.SyntaxParser(), styles);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "Plain bold red marked");
  // Opening is not an edit, so the status panel shows no "Modified" and there is nothing to undo.
  EXPECT_EQ(Panel(2), "");
  EXPECT_FALSE(form->MemoSource1.CanUndo());
  auto styleAt = [&](int x) {
    // Each character's colour byte is an index into the attribute parser's styles, and the cast to
    // unsigned char keeps indexes above 127 from going negative. With \fs24 in half-points, the
    // size is 12.
    return styles->Style(static_cast<unsigned char>(form->MemoSource1.GetLineColors(0)[x]));
  };
  // Offsets in "Plain bold red marked": "bold" starts at 6, "red" at 11 and "marked" at 15.
  EXPECT_EQ(styleAt(0).Name, "Arial");
  EXPECT_EQ(styleAt(0).Size, 12);
  EXPECT_TRUE(styleAt(6).Style.Contains(fsBold));
  EXPECT_EQ(styleAt(11).Color, TColor(0x0000FF));
  EXPECT_EQ(styleAt(15).BackColor, TColor(0x00FFFF));

  // Saving writes RTF, which opens again with the same text and formatting.
  Type("Dear ");
  Run("Save1");
  std::string saved = ReadBytes(file);
  // A position of 0 from rfind means the saved file begins with the RTF header.
  EXPECT_EQ(saved.rfind("{\\rtf1\\ansi ", 0), 0u) << saved;
  Open(file);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "Dear Plain bold red marked");
  EXPECT_EQ(form->MemoSource1.RawLine(1), "second line");
  EXPECT_TRUE(styleAt(11).Style.Contains(fsBold));
  EXPECT_EQ(styleAt(16).Color, TColor(0x0000FF));
  EXPECT_EQ(styleAt(20).BackColor, TColor(0x00FFFF));

  // Another document brings the scheme back.
  std::string page = dir.File("page.html");
  WriteBytes(page, "<p>x</p>");
  Open(page);
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  EXPECT_EQ(DocumentScheme(), "Default");
}

TEST_F(ImportCommands, RichTextIsPastedWithItsFormattingOnlyInAFormattedDocument) {
  std::string file = dir.File("doc.rtf");
  WriteBytes(file, "{\\rtf1 start}");
  Open(file);
  clipboard.SetTextAndRtf("red", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 red}");
  // Column 5 is the end of "start", so the pasted "red" takes up columns 5 to 7 and offset 6 is
  // its "e".
  form->MemoSource1.SetCaretPos(5, 0);
  Run("Paste1");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "startred");
  TAttributeParser* styles = form->VrelMemo1->AttributeParser();
  int red = static_cast<unsigned char>(form->MemoSource1.GetLineColors(0)[6]);
  EXPECT_EQ(styles->Style(red).Color, TColor(0x0000FF));

  // Dragging formatted text copies or moves it with its formatting.
  form->MemoSource1.SetCaretPos(0, 0);                   // the drop point
  form->MemoSource1.SetSelection(stStream, 5, 0, 8, 0);  // "red"
  // Dropping a copy keeps the source, which gives "redstartred", and offset 1 is inside the copy.
  form->VrelMemo1->DropSelection(false);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "redstartred");
  EXPECT_EQ(styles->Style(static_cast<unsigned char>(form->MemoSource1.GetLineColors(0)[1])).Color,
            TColor(0x0000FF));
  // Column 8 is after "redstart", and moving the leading "red" there leaves "startredred". Offset
  // 10 is the last letter of the moved text.
  form->MemoSource1.SetCaretPos(8, 0);
  form->MemoSource1.SetSelection(stStream, 0, 0, 3, 0);
  form->VrelMemo1->DropSelection(true);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "startredred");
  EXPECT_EQ(styles->Style(static_cast<unsigned char>(form->MemoSource1.GetLineColors(0)[10])).Color,
            TColor(0x0000FF));

  // New asks whether to save the changed document, and this answers No.
  dialogs.AnswerMessage(platform::mrNo);  // do not save the changed document
  Run("New1");
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  Run("Paste1");
  // Once the document is highlighted again, Paste inserts only the plain text of the clipboard.
  EXPECT_EQ(form->MemoSource1.RawLine(0), "red") << "plain text in a highlighted document";
}

}  // namespace
}  // namespace quorel
