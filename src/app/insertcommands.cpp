// Putting ready text at the caret: the custom text of "Custom.txt" and the IMG tags of the
// Images menu's pictures.
#include "app/insertcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "app/recentfiles.h"
#include "codecs/imagetag.h"
#include "engine/pathtext.h"
#include "engine/utf8.h"
#include "imagemap/ui/picturefilters.h"
#include "platform/dialogs.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/translate.h"
#include "view/vrelmemo.h"

namespace quorel {

// Keeps references only; parser_ is used just to build the custom-text form.
TInsertCommands::TInsertCommands(TMainParts& parts, TSyntaxParser& parser)
    : parts_(parts), parser_(parser) {}

TInsertCommands::~TInsertCommands() = default;

// Adds the two custom-text toolbar buttons, the picture dialog entry, and the two folder entries
// that head the picture menus.
void TInsertCommands::AddCommands() {
  TCommandTable& c = parts_.Commands;
  c.Add({.Name = "ToolButton8",
         .Caption = QCoreApplication::translate("InsertCommands", "Insert Text"),
         .Hint = QCoreApplication::translate("InsertCommands", "Insert Custom Text"),
         .Image = 7,
         .Run = [this] { ToolButton8Click(); }});
  c.Add({.Name = "ToolButton12",
         .Caption = QCoreApplication::translate("InsertCommands", "Edit Text"),
         .Hint = QCoreApplication::translate("InsertCommands", "Create/Edit Custom Text"),
         .Image = 8,
         .Run = [this] { ToolButton12Click(); }});
  c.Add({.Name = "InsertOther1",
         .Caption = QCoreApplication::translate("InsertCommands", "Insert &Other"),
         .Run = [this] { InsertOther1Click(); }});
  // The folders of the picture menus open themselves.
  c.Add({.Name = "none2", .Run = [this] { OpenFolder(false); }});
  c.Add({.Name = "none3", .Run = [this] { OpenFolder(true); }});
}

void TInsertCommands::ToolButton8Click() {
  std::string file = parts_.SideFiles.ReadPath("Custom.txt");
  // The file is read through ReadPath, but the warning names the WritePath folder, where a new
  // Custom.txt would be made.
  if (!parts_.Services.Files->IsFile(file)) {
    // Where the user's own copy belongs.
    parts_.Warn(
        Arg(Translate("InsertCommands", "%1\r\rFile does not exist you must create one first!"),
            {FolderOf(parts_.SideFiles.WritePath("Custom.txt")) + "Custom.txt"}));
    return;
  }
  InsertCustomText(file);
}

void TInsertCommands::InsertCustomText(const std::string& fileName) {
  std::string text;
  try {
    // A std::exception from ReadWholeFile becomes a warning with the shortened path, and nothing
    // is inserted.
    text = parts_.Services.Files->ReadWholeFile(fileName);
  } catch (const std::exception&) {
    parts_.Warn(Arg(Translate("InsertCommands", "Unable to open the File - \r\r%1"),
                    {ShortenedPath(fileName)}));
    return;
  }
  // The text ends at its first NUL; it is the program's own UTF-8, stored as the document is.
  text = text.substr(0, text.find('\0'));
  // After the cut, "ab\0cd" has become "ab", while text with no NUL stays whole because find
  // returns npos.
  parts_.View.InsertText(FromUtf8(text, parts_.Store.IsUtf8()));
}

TImageTagOptions TInsertCommands::ImageTagOptions() const {
  // DocumentFolder keeps its default and is set only when PictureFileAddresses is off. ImageTag
  // receives these options together with the picture's measured size.
  TImageTagOptions options{parts_.Settings.FileNameSpaces, parts_.Settings.SpaceReplacement, {}};
  // An unsaved document has no folder to be relative to.
  if (!parts_.Settings.PictureFileAddresses && parts_.HasDocumentName())
    options.DocumentFolder = FolderOf(parts_.Document.Name());
  return options;
}

void TInsertCommands::InsertImageTag(const std::string& path, const std::string& alt) {
  std::string tag = ImageTag(path, alt, ImageTagOptions(), MeasurePictureFile(path));
  parts_.View.InsertText(FromUtf8(tag, parts_.Store.IsUtf8()));
}

void TInsertCommands::ImageItemClick(QAction* item, bool imagesFolder) {
  // QMenu::triggered also fires for none2 and none3, whose own Run already opens the folder, so
  // those, like separators, stop here.
  if (item == parts_.Commands["none2"] || item == parts_.Commands["none3"] || item->isSeparator())
    return;  // folders open themselves
  // The action's data holds the file's name as bytes, relative to the folder chosen below.
  std::string name = item->data().toByteArray().toStdString();
  std::string folder =
      imagesFolder ? parts_.CurrentFolder() + "images" + kPathSeparator : parts_.CurrentFolder();
  std::string file = folder + name;
  // Holding Ctrl opens the picture with its associated program instead of inserting a tag.
  // Example: cat.png from the images menu gives the file current folder + images + separator +
  // cat.png, and the second argument /images/cat.png.
  if (parts_.Services.Shell->CtrlDown()) {
    if (!parts_.Services.Shell->Open(file))
      parts_.Warn(Translate("InsertCommands", "Unable to launch associated program!!"));
    return;
  }
  InsertImageTag(file, imagesFolder ? "/images/" + name : name);
}

void TInsertCommands::InsertOther1Click() {
  // A fresh dialog each time, so it starts in the current folder with no earlier name. Cancelling
  // inserts nothing, and the bare file name becomes the tag's second argument.
  platform::TFileDialog dialog;
  dialog.Title = Translate("InsertCommands", "Open");
  dialog.Filters = PictureFilters();
  dialog.InitialDir = parts_.CurrentFolder();
  if (!parts_.Services.Dialogs->OpenFileDialog(dialog)) return;
  const std::string& path = dialog.FileName;
  parts_.View.InsertText(
      FromUtf8(ImageTag(path, BareFileName(path), ImageTagOptions(), MeasurePictureFile(path)),
               parts_.Store.IsUtf8()));
}

TCustomForm1& TInsertCommands::CustomForm() {
  // Built on first use with the main window as parent and kept for later calls, so each showing
  // reuses the same form object.
  if (!CustomForm1)
    CustomForm1 =
        std::make_unique<TCustomForm1>(&parts_.Window, parts_.Services, parts_.SideFiles, parser_);
  return *CustomForm1;
}

void TInsertCommands::ToolButton12Click() {
  TCustomForm1& custom = CustomForm();
  // FormShow hands the form the store, the view and the toolbar alignment before exec runs it
  // modally.
  custom.FormShow(parts_.Store, parts_.View, parts_.Settings.ToolBarAlignment);
  custom.exec();
}

void TInsertCommands::OpenFolder(bool imagesFolder) {
  std::string folder = parts_.CurrentFolder();
  // The current folder plus images and the separator, the same path ImageItemClick builds for the
  // images menu.
  if (imagesFolder) folder += std::string("images") + kPathSeparator;
  parts_.Services.Shell->Open(folder);
}

}  // namespace quorel
