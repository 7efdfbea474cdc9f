// The main window's command rows and the menus and toolbar built from them. A new command is
// one row here (or in its controller) and one function.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/form1.h"
#include "search/memosearch.h"

namespace quorel {

namespace {

// "8pt" .. "14pt" and their keys; the item's tag is the size.
const char* const kFontSizeKeys[7] = {"Shift+F8",  "Shift+F9", "Ctrl+F10", "Ctrl+F11",
                                      "Shift+F12", "",         ""};

}  // namespace

QString MenuText(const std::string& text);

// Any line counts, even one empty line. The import and export commands' HasText instead needs a
// character or a second line.
bool TForm1::HasText() const { return MemoSource1.LineCount() > 0; }

// Enabled and Checked are lambdas over MemoSource1 and the view, so each call reads the current
// state rather than a value taken while the commands are added.
void TForm1::AddFileCommands() {
  TCommandTable& c = Commands;
  auto modified = [this] { return MemoSource1.Modified(); };
  auto hasText = [this] { return HasText(); };
  c.Add({.Name = "New1", .Caption = tr("&New"), .Shortcut = "Ctrl+N", .Run = [this] {
           New1Click();
         }});
  c.Add({.Name = "Open1",
         .Caption = tr("&Open..."),
         .Shortcut = "Ctrl+O",
         .Hint = tr("Open a File"),
         .Run = [this] { Open1Click(); }});
  c.Add({.Name = "none1"});  // the folder itself; the menu's own handler opens it
  c.Add({.Name = "Save1",
         .Caption = tr("&Save"),
         .Shortcut = "Ctrl+S",
         .Run = [this] { Save1Click(); },
         .Enabled = modified});
  c.Add({.Name = "SaveAs1",
         .Caption = tr("Save &As..."),
         .Shortcut = "Ctrl+Alt+S",
         .Run = [this] { SaveAs1Click(); },
         .Enabled = hasText});
  c.Add({.Name = "ReverttoSaved1",
         .Caption = tr("&Revert to Saved"),
         .Shortcut = "Ctrl+Alt+R",
         .Run = [this] { ReverttoSaved1Click(); },
         .Enabled =
             [this] {
               // Revert applies to a named, modified document, or to one whose origin is read-only
               // even when unmodified.
               return (HasDocumentName() && MemoSource1.Modified()) || Document.ReadOnlyOrigin();
             }});
  c.Add({.Name = "SaveaCopy1",
         .Caption = tr("Sa&ve a Copy"),
         .Run = [this] { SaveaCopy1Click(); },
         .Enabled = hasText});
  // The document's encoding and line ends (beyond the original menus). The encodings' names
  // are the same in every language.
  const char* encodings[2] = {"Windows-1252", "UTF-8"};
  const char* encodingNames[2] = {"Windows12521", "UTF81"};
  for (int i = 0; i < 2; ++i) {
    // The cast maps index 0 to the TEncoding of value 0 and index 1 to value 1, so encodings and
    // encodingNames must list them in the enum's order.
    auto encoding = static_cast<TEncoding>(i);
    c.Add({.Name = encodingNames[i],
           .Caption = encodings[i],
           .Checkable = true,
           .Run = [this, encoding] { Encodings1Click(encoding); },
           // A file converted from its own charset (UTF-16, a <meta charset>) is held as UTF-8;
           // reading its bytes the other way would make no sense.
           .Enabled = [this] { return MemoSource1.FileCharset().empty(); },
           .Checked =
               [this, encoding] {
                 // A file with its own charset leaves both items unchecked as well as disabled.
                 return MemoSource1.FileCharset().empty() && MemoSource1.Encoding() == encoding;
               }});
  }
  c.Add(
      {.Name = "ConverttoUtf81",
       .Caption = tr("Convert to UTF-8"),
       .Run = [this] { ConverttoUtf81Click(); },
       .Enabled = [this] { return MemoSource1.Encoding() != enUtf8 && !MemoSource1.ReadOnly(); }});
  const QString lineEnds[3] = {tr("CR LF (Windows)"), tr("CR (classic Mac)"), tr("LF (Unix)")};
  const char* lineEndNames[3] = {"CRLF1", "CR1", "LF1"};
  for (int i = 0; i < 3; ++i) {
    // As with the encodings, index i is cast to TOutFormatType, so lineEnds and lineEndNames
    // follow that enum's order.
    auto format = static_cast<TOutFormatType>(i);
    c.Add({.Name = lineEndNames[i],
           .Caption = lineEnds[i],
           .Checkable = true,
           .Run = [this, format] { LineEnds1Click(format); },
           .Checked = [this, format] { return MemoSource1.OutFormat() == format; }});
  }
  c.Add({.Name = "Preferences1", .Caption = tr("Pr&eferences"), .Shortcut = "F8", .Run = [this] {
           Preferences1Click();
         }});
  c.Add(
      {.Name = "Exit1", .Caption = tr("E&xit"), .Shortcut = "Ctrl+Q", .Run = [this] { close(); }});
  // FileName1 up to FileName followed by kRecentSlots start hidden, each with Data n. Each Run
  // looks its own action up by the captured name, so FileName1Click receives the very action that
  // was clicked.
  for (int n = 1; n <= kRecentSlots; ++n) {
    std::string name = "FileName" + std::to_string(n);
    c.Add({.Name = name, .Visible = false, .Data = n, .Run = [this, name] {
             FileName1Click(Commands[name]);
           }});
  }
}

void TForm1::AddEditCommands() {
  TCommandTable& c = Commands;
  // Cut, Copy and their toolbar buttons share the selection test; Paste and its button share
  // canPaste.
  auto selection = [this] { return MemoSource1.HasSelection(); };
  auto canPaste = [this] { return MemoSource1.CanPaste(); };
  auto hasText = [this] { return HasText(); };
  c.Add({.Name = "Undo1",
         .Caption = tr("&Undo"),
         .Shortcut = "Ctrl+Z",
         .Run = [this] { MemoSource1.Undo(); },
         .Enabled = [this] { return MemoSource1.CanUndo(); }});
  c.Add({.Name = "Redo1",
         .Caption = tr("&Redo"),
         .Shortcut = "Ctrl+R",
         .Run = [this] { MemoSource1.Redo(); },
         .Enabled = [this] { return MemoSource1.CanRedo(); }});
  c.Add({.Name = "Cut1",
         .Caption = tr("Cu&t"),
         .Shortcut = "Ctrl+X",
         .Run = [this] { VrelMemo1->CutToClipboard(); },
         .Enabled = selection});
  c.Add({.Name = "Copy1",
         .Caption = tr("&Copy"),
         .Shortcut = "Ctrl+C",
         .Run = [this] { VrelMemo1->CopyToClipboard(); },
         .Enabled = selection});
  c.Add({.Name = "Paste1",
         .Caption = tr("&Paste"),
         .Shortcut = "Ctrl+V",
         .Run = [this] { VrelMemo1->PasteFromClipboard(); },
         .Enabled = canPaste});
  c.Add({.Name = "SelectAll1",
         .Caption = tr("&Select All"),
         .Shortcut = "Ctrl+A",
         .Run = [this] { MemoSource1.SelectAll(); },
         .Enabled = hasText});
  c.Add({.Name = "ViewClipboard1", .Caption = tr("&View Clipboard"), .Run = [this] {
           ViewClipboard1Click();
         }});
  c.Add({.Name = "GotoLine1",
         .Caption = tr("Goto Line"),
         .Shortcut = "Ctrl+J",
         .Run = [this] { GotoLine1Click(); },
         .Enabled = hasText});
  c.Add({.Name = "Wrap1",
         .Caption = tr("&Wrap"),
         .Shortcut = "Ctrl+W",
         .Checkable = true,
         .Run = [this] { Wrap1Click(); },
         .Checked = [this] { return VrelMemo1->WordWrap(); }});
  for (int i = 0; i < 7; ++i) {
    // i from 0 to 6 gives sizes 8 to 14 and the names N8pt1 to N14pt1. Entries 5 and 6 of
    // kFontSizeKeys are empty, so 13pt and 14pt have no key. Every size runs N8pt1Click with its
    // own size. The check compares it with the view's font size, so at most one item is checked.
    int size = 8 + i;
    c.Add({.Name = "N" + std::to_string(size) + "pt1",
           .Caption = tr("%1pt").arg(size),
           .Shortcut = kFontSizeKeys[i],
           .Checkable = true,
           .Data = size,
           .Run = [this, size] { N8pt1Click(size); },
           .Checked = [this, size] { return VrelMemo1->Font().Size() == size; }});
  }
  c.Add({.Name = "ProgramFont1", .Caption = tr("Pr&ogram Font"), .Run = [this] {
           ProgramFont1Click();
         }});
  // The toolbar's clipboard buttons.
  c.Add({.Name = "ToolButton5",
         .Caption = tr("Cut"),
         .Hint = tr("Cut"),
         .Image = 4,
         .Run = [this] { VrelMemo1->CutToClipboard(); },
         .Enabled = selection});
  c.Add({.Name = "ToolButton6",
         .Caption = tr("Copy"),
         .Hint = tr("Copy"),
         .Image = 5,
         .Run = [this] { VrelMemo1->CopyToClipboard(); },
         .Enabled = selection});
  c.Add({.Name = "ToolButton7",
         .Caption = tr("Paste"),
         .Hint = tr("Paste"),
         .Image = 6,
         .Run = [this] { VrelMemo1->PasteFromClipboard(); },
         .Enabled = canPaste});
}

void TForm1::AddViewCommands() {
  TCommandTable& c = Commands;
  // Used as Checked for Gutter and as Enabled for Line Numbers, so line numbers can be toggled
  // only while the gutter is drawn.
  auto gutter = [this] { return VrelMemo1->Options().Contains(moDrawGutter); };
  // Toggles by storing the negation of the store's current flag, with the check mark read back
  // from the same flag.
  c.Add({.Name = "HighlightUrls1",
         .Caption = tr("&Clickable Urls"),
         .Checkable = true,
         .Run = [this] { MemoSource1.SetHighlightUrls(!MemoSource1.HighlightUrls()); },
         .Checked = [this] { return MemoSource1.HighlightUrls(); }});
  c.Add({.Name = "None4", .Caption = tr("&None"), .Checkable = true, .Run = [this] {
           None4Click();
         }});
  c.Add({.Name = "Default1", .Caption = tr("Default"), .Checkable = true, .Run = [this] {
           Default1Click();
         }});
  // Only its check mark tells that an RTF file is loaded.
  c.Add({.Name = "RichTextFormat1",
         .Caption = tr("Rich Text Format"),
         .Checkable = true,
         .Enabled = [] { return false; }});
  c.Add({.Name = "SchemeEditor1", .Caption = tr("Scheme &Editor..."), .Run = [this] {
           SchemeEditor1Click();
         }});
  // Checked exactly while a SplitMemo exists.
  c.Add({.Name = "SplitView1",
         .Caption = tr("Split View"),
         .Checkable = true,
         .Run = [this] { SplitView1Click(); },
         .Checked = [this] { return SplitMemo != nullptr; }});
  c.Add({.Name = "ShowGutter1",
         .Caption = tr("&Gutter"),
         .Checkable = true,
         .Run = [this] { ShowGutter1Click(); },
         .Checked = gutter});
  c.Add({.Name = "ShowLineNumbers1",
         .Caption = tr("    &Line Numbers"),
         .Checkable = true,
         .Run = [this] { ShowLineNumbers1Click(); },
         .Enabled = gutter,
         .Checked = [this] { return VrelMemo1->Options().Contains(moLineNumbers); }});
  // Toolbar2 and Hide1 share Hide1Click; the check mark reads the toolbar's visibility rather than
  // a setting.
  c.Add({.Name = "Toolbar2",
         .Caption = tr("&Toolbar"),
         .Checkable = true,
         .Run = [this] { Hide1Click(); },
         .Checked = [this] { return !ToolBar1->isHidden(); }});
  c.Add({.Name = "About1", .Caption = tr("&About"), .Shortcut = "Ctrl+I", .Run = [this] {
           About1Click();
         }});
  // The toolbar's placement menu; an item's tag is its edge.
  const char* edges[4] = {"Top1", "Bottom1", "Left1", "Right1"};
  const QString captions[4] = {tr("Top"), tr("Bottom"), tr("Left"), tr("Right")};
  // Tags 0 to 3 are Top, Bottom, Left and Right. Every item runs Bottom1Click with its tag, and
  // only the item whose tag equals Settings.ToolBarAlignment is checked.
  for (int tag = 0; tag < 4; ++tag)
    c.Add({.Name = edges[tag],
           .Caption = captions[tag],
           .Checkable = true,
           .Data = tag,
           .Run = [this, tag] { Bottom1Click(tag); },
           .Checked = [this, tag] { return Settings.ToolBarAlignment == tag; }});
  c.Add({.Name = "Hide1", .Caption = tr("Hide"), .Run = [this] { Hide1Click(); }});
  // ToolButton14 closes the window just as Exit1 does.
  c.Add({.Name = "ToolButton14",
         .Caption = tr("Exit"),
         .Hint = tr("Exit Program"),
         .Image = 9,
         .Run = [this] { close(); }});
}

// The first four toolbar buttons reuse the File handlers. Save follows Modified and Save As
// follows HasText, as their menu entries do.
void TForm1::AddDocumentButtons() {
  TCommandTable& c = Commands;
  c.Add({.Name = "ToolButton1", .Caption = tr("New"), .Hint = tr("New"), .Image = 0, .Run = [this] {
           New1Click();
         }});
  c.Add(
      {.Name = "ToolButton2", .Caption = tr("Open"), .Hint = tr("Open"), .Image = 1, .Run = [this] {
         Open1Click();
       }});
  c.Add({.Name = "ToolButton3",
         .Caption = tr("Save"),
         .Hint = tr("Save"),
         .Image = 2,
         .Run = [this] { Save1Click(); },
         .Enabled = [this] { return MemoSource1.Modified(); }});
  c.Add({.Name = "ToolButton4",
         .Caption = tr("Save As"),
         .Hint = tr("Save As"),
         .Image = 3,
         .Run = [this] { SaveAs1Click(); },
         .Enabled = [this] { return HasText(); }});
}

// The menus, from the inside out, then the menu bar and the toolbar.
void TForm1::CreateMenus() {
  TCommandTable& c = Commands;
  // An item written ">Name" places a menu added earlier as a submenu, hence the inside-out order.
  // "-" is a separator, and "-Name" a separator that c[Name] can find later.
  c.AddMenu({"SameFolder1", tr("Sa&me Folder"), {"none1", "-N10"}});
  c.AddMenu({"Encoding1",
             tr("Encoding"),
             {"Windows12521", "UTF81", "ConverttoUtf81", "-", "CRLF1", "CR1", "LF1"}});
  c.AddMenu({"ImportandExport1",
             tr("&Import and Export"),
             {"ImportfromRTF1", "ImportHTML1", "ExportasRTF1", "ExportasHTML1"}});
  std::vector<std::string> file = {
      "New1",       "Open1",      ">SameFolder1",      "Save1",     "SaveAs1", "ReverttoSaved1",
      "SaveaCopy1", ">Encoding1", ">ImportandExport1", "-Filesep1", "Print1",  "Preferences1",
      "-Filesep2",  "Exit1",      "-FileSep3"};
  // The recent-file entries follow the FileSep3 separator at the end of the File menu, which
  // starts hidden.
  for (int n = 1; n <= kRecentSlots; ++n) file.push_back("FileName" + std::to_string(n));
  c.AddMenu({"File1", tr("&File"), file});
  c.AddMenu({"ProgramFontSize1",
             tr("&Program Font Size"),
             {"N8pt1", "N9pt1", "N10pt1", "N11pt1", "N12pt1", "N13pt1", "N14pt1"}});
  // Besides the commands added above, this list names rows that other controllers add, such as
  // Find1 and GotoMatchingTag1.
  c.AddMenu({"Edit1",
             tr("&Edit"),
             {"Undo1",
              "Redo1",
              "-",
              "Cut1",
              "Copy1",
              "Paste1",
              "SelectAll1",
              "ViewClipboard1",
              "-",
              "Find1",
              "FindNext1",
              "Replace1",
              "FindinFiles1",
              "UndoReplaceinFiles1",
              "GotoLine1",
              "-",
              "GotoMatchingTag1",
              "SelectElement1",
              "SelectElementContents1",
              "WrapinTag1",
              "CheckDocument1",
              "-",
              "Wrap1",
              ">ProgramFontSize1",
              "ProgramFont1"}});
  std::vector<std::string> colors, popColors;
  // Sixteen colour entries for each colour menu: MenuColor1 to 16 for the menu bar, and
  // MenuColorPop1 to 16 for the toolbar's drop-down.
  for (int n = 1; n <= 16; ++n) {
    colors.push_back("MenuColor" + std::to_string(n));
    popColors.push_back("MenuColorPop" + std::to_string(n));
  }
  colors.insert(colors.end(), {"-MenuColorSep1", "EditColors1"});
  popColors.insert(popColors.end(), {"-ColorMenuPopSep1", "EditColors2"});
  // Both colour menus take Palettes->Color1Click as their menu handler; the popup copy has an
  // empty title because it is never on the menu bar.
  c.AddMenu({"Color1", tr("&Colors"), colors}, [this] { Palettes->Color1Click(); });
  c.AddMenu({"PopupMenu1", "", popColors}, [this] { Palettes->Color1Click(); });
  // Parser1Click is the Parser menu's handler; the N7 separator at its end starts hidden.
  c.AddMenu({"Parser1", tr("&Parser"), {"None4", "-N6", "Default1", "RichTextFormat1", "-N7"}},
            [this] { Parser1Click(); });
  c.AddMenu(
      {"HighLighting1", tr("&Highlighting"), {"HighlightUrls1", ">Parser1", "-", "SchemeEditor1"}});
  c.AddMenu({"View1",
             tr("&View"),
             {"ItemsPalatte1", "EditColors3", "ImageMap1", "-", "SplitView1", "ShowGutter1",
              "ShowLineNumbers1", "Toolbar2", "Problems1"}});
  // none2 and none3 head the two picture menus, followed by the separators N11 and N12, which
  // start hidden.
  c.AddMenu({"CurrentFolder1", tr("Insert &Current Folder"), {"none2", "-N11"}});
  c.AddMenu({"images2", tr("I&nsert images/"), {"none3", "-N12"}});
  c.AddMenu({"Images1",
             tr("&Images"),
             {">CurrentFolder1", ">images2", "InsertOther1", "-N9", "ImageMapCreator1"}});
  c.AddMenu({"Window1", tr("&Window"), {"Help1", "About1"}});
  // Preview->PopupMenu2Popup is this untitled popup's menu handler.
  c.AddMenu({"PopupMenu2",
             "",
             {"DefaultSystemBrowser1", "Name1", "Name2", "Name3", "-N1", "DefineBrowsers1",
              "Warnings1", "AutoSave1", "LivePreview1"}},
            [this] { Preview->PopupMenu2Popup(); });
  c.AddMenu({"PopupMenu3", "", {"Top1", "Bottom1", "Left1", "Right1", "-", "Hide1"}});
  // Only these seven menus reach the menu bar. The popups appear through toolbar drop-downs and
  // the toolbar's context menu.
  c.FillMenuBar(*menuBar(),
                {"File1", "Edit1", "Color1", "HighLighting1", "View1", "Images1", "Window1"});
  // These named separators start hidden.
  for (const char* hidden :
       {"FileSep3", "N10", "N11", "N12", "N7", "MenuColorSep1", "ColorMenuPopSep1"})
    c[hidden]->setVisible(false);

  // The folder menus: their items are the files listed when the folder changes.
  connect(c.Menu("SameFolder1"), &QMenu::triggered, this,
          [this](QAction* item) { none1Click(item); });
  connect(c.Menu("CurrentFolder1"), &QMenu::triggered, this,
          [this](QAction* item) { Insert->ImageItemClick(item, false); });
  connect(c.Menu("images2"), &QMenu::triggered, this,
          [this](QAction* item) { Insert->ImageItemClick(item, true); });
}

void TForm1::CreateToolBar() {
  // A fixed toolbar with 16-pixel icons only; its edge is chosen through PopupMenu3, not by
  // dragging.
  ToolBar1 = addToolBar("ToolBar1");
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->setIconSize(QSize(16, 16));
  // The list gives the buttons' order, with "-" as separators. ToolButton8 and ToolButton12 come
  // from the insert commands, and the other buttons not added in this document come from other
  // controllers.
  Commands.FillToolBar(*ToolBar1, {"ToolButton1",
                                   "-",
                                   "ToolButton2",
                                   "ToolButton3",
                                   "ToolButton4",
                                   "-",
                                   "ToolButton5",
                                   "ToolButton6",
                                   "ToolButton7",
                                   "-",
                                   "ToolButton8",
                                   "ToolButton12",
                                   "-",
                                   "ToolButton18",
                                   "ToolButton24",
                                   "ToolButton20",
                                   "-",
                                   "ToolButton16",
                                   "-",
                                   "ToolButton22",
                                   "ToolButton23",
                                   "-",
                                   "ToolButton14"});
  // ToolButton20 drops down the colour popup, and ToolButton16 the browser and preview popup.
  Commands.SetDropDown(*ToolBar1, "ToolButton20", "PopupMenu1");
  Commands.SetDropDown(*ToolBar1, "ToolButton16", "PopupMenu2");
  // Its context menu places it at an edge or hides it.
  ToolBar1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ToolBar1, &QToolBar::customContextMenuRequested, this, [this](const QPoint& at) {
    // mapToGlobal turns the toolbar-local point into the screen coordinates that popup expects.
    Commands.Menu("PopupMenu3")->popup(ToolBar1->mapToGlobal(at));
  });
}

}  // namespace quorel
