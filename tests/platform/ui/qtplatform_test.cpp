// The Qt platform services: Windows-1252 conversion and the system clipboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/cp1252.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtfilesystem.h"
#include "platform/qt/qtsettings.h"
#include "support/filesystemcontract.h"
#include "support/tempdir.h"

namespace quorel::platform {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // Every byte value but zero, including 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
  for (int i = 1; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(QStringToCp1252(Cp1252ToQString(all)), all);
  // 0x80 is the euro sign in Windows-1252, while 0xE9 keeps its Latin-1 code point.
  EXPECT_EQ(Cp1252ToChar(0x80), QChar(0x20AC));
  EXPECT_EQ(Cp1252ToChar(0xE9), QChar(0xE9));
  // A character the code page lacks becomes a question mark.
  EXPECT_EQ(QStringToCp1252(QString::fromUtf8("\u4e2d")), "?");
}

TEST(QtDialogs, MessageBoxesShowTheirTextAsItIsAndReturnChoosesTheNamedDefault) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TQtDialogs dialogs;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  bool noIsDefault = false;
  // MessageBoxWithDefault blocks in the box's own event loop; this timer fires inside that loop,
  // reads the open box and clicks its default button to close it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    format = box->textFormat();
    noIsDefault =
        static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
    box->defaultButton()->click();
  });
  // The \r in the text must come out as a line break, and mrNo names the default button.
  TMsgResult answer = dialogs.MessageBoxWithDefault(
      mkConfirmation, "Search string '<b>zzz</b>' not found\rReload?", mbYesNo, mrNo);
  EXPECT_EQ(text, "Search string '<b>zzz</b>' not found\nReload?");
  EXPECT_EQ(format, Qt::PlainText) << "a pattern in the text is not markup";
  EXPECT_TRUE(noIsDefault);
  EXPECT_EQ(answer, mrNo);
}

TEST(QtClipboard, CopiesTextAndTellsWatchers) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TQtClipboard clipboard;
  int changes = 0;
  // Watch returns an id that Unwatch takes back at the end.
  int id = clipboard.Watch([&] { ++changes; });
  clipboard.SetText("caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5");  // UTF-8 both ways
  EXPECT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.GetText(), "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5");
  // The system clipboard holds the decoded characters, not the UTF-8 bytes.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5"));
  // At least once, since the clipboard may report a change more than once.
  EXPECT_GE(changes, 1);
  clipboard.Unwatch(id);
}

}  // namespace
}  // namespace quorel::platform

namespace quorel::test {

// Runs the shared file system contract tests against TQtFileSystem.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, FileSystemContract, platform::TQtFileSystem);

// ---- Settings ----

// A settings file in a temporary folder.
struct TFileSettings {
  // Each settings file gets its own temporary folder; Open makes a fresh store on it.
  test::TTempDir dir;
  std::string Path() const { return dir.File("Quorel.ini"); }
  platform::TQtSettings Open() const { return platform::TQtSettings(Path()); }
};

TEST(QtSettings, ValuesKeepTheirTypeAndBytesAcrossInstances) {
  TFileSettings file;
  {
    // This store goes out of scope before the reads below, so they can only find what Flush wrote
    // to the file.
    platform::TQtSettings settings(file.Path());
    settings.WriteInteger("Height", 350);
    settings.WriteInteger("Left", -20);
    settings.WriteBool("Maximized", true);
    settings.WriteString("Font", "Courier New");
    // Bytes that are not UTF-8 and characters that mean something in an INI file must come back
    // unchanged.
    settings.WriteString("FileName1", "/home/u/caf\xE9 & [x]=y;z.htm");
    settings.WriteString("CustomColorName1", "");
    settings.WriteString("Odd", "line\nbreak\\\"quoted\"");
    EXPECT_TRUE(settings.Flush());
  }
  platform::TQtSettings settings(file.Path());
  EXPECT_EQ(settings.ReadInteger("Height"), 350);
  EXPECT_EQ(settings.ReadInteger("Left"), -20);
  EXPECT_EQ(settings.ReadBool("Maximized"), true);
  EXPECT_EQ(settings.ReadString("Font"), "Courier New");
  EXPECT_EQ(settings.ReadString("FileName1"), "/home/u/caf\xE9 & [x]=y;z.htm");
  EXPECT_EQ(settings.ReadString("CustomColorName1"), "");
  EXPECT_EQ(settings.ReadString("Odd"), "line\nbreak\\\"quoted\"");
  // Another type than written, or nothing written: absent.
  EXPECT_EQ(settings.ReadString("Height"), std::nullopt);
  EXPECT_EQ(settings.ReadInteger("Font"), std::nullopt);
  EXPECT_EQ(settings.ReadBool("Font"), std::nullopt);
  EXPECT_EQ(settings.ReadInteger("Width"), std::nullopt);
  // A value written again takes the new type.
  settings.WriteString("Height", "tall");
  // Writing a string over the integer changed its type, so the integer read is absent.
  EXPECT_EQ(settings.ReadInteger("Height"), std::nullopt);
  EXPECT_EQ(settings.ReadString("Height"), "tall");
}

TEST(QtSettings, HandEditedAndDamagedFilesGiveAbsentValues) {
  TFileSettings file;
  // Height has no type prefix, Width's prefix holds no number, and the last two lines are
  // malformed; only Font's typed value is read.
  test::WriteBytes(
      file.Path(),
      "[General]\nHeight=350\nWidth=dword:abc\nFont=sz:Arial\nGarbage\n\x01\x02=\xff\n");
  platform::TQtSettings settings(file.Path());
  EXPECT_EQ(settings.ReadInteger("Height"), std::nullopt);  // no type: not trusted
  EXPECT_EQ(settings.ReadInteger("Width"), std::nullopt);
  EXPECT_EQ(settings.ReadString("Font"), "Arial");  // typed by hand is fine
  TFileSettings binary;
  // The length is given because the literal holds NUL bytes that would otherwise end the string.
  test::WriteBytes(binary.Path(), std::string("\0\xff\xfe[[[=\n\0", 9));
  EXPECT_EQ(binary.Open().ReadInteger("Height"), std::nullopt);
}

TEST(QtSettings, MemoryAndFileStoresAgree) {
  TFileSettings file;
  platform::TQtSettings onDisk(file.Path());
  platform::TMemorySettings inMemory;
  for (platform::ISettings* settings :
       {static_cast<platform::ISettings*>(&onDisk), static_cast<platform::ISettings*>(&inMemory)}) {
    settings->WriteBool("On", false);
    settings->WriteInteger("Count", 7);
    settings->WriteString("Name", "x");
    EXPECT_EQ(settings->ReadBool("On"), false);
    EXPECT_EQ(settings->ReadBool("Count"), true);  // any integer but 0 reads as true
    EXPECT_EQ(settings->ReadInteger("Name"), std::nullopt);
    EXPECT_EQ(settings->ReadString("Count"), std::nullopt);
  }
}

TEST(QtSettings, AStoreThatCannotBeWrittenSaysSo) {
  test::TTempDir dir;
  test::WriteBytes(dir.File("plain"), "x");  // a file where the store's folder would be
  // The store's folder would have to be where a plain file stands, so it cannot be written.
  platform::TQtSettings settings(dir.File("plain/Quorel.ini"));
  settings.WriteInteger("Height", 1);
  // Flush reports the failure, and the file in the way keeps its byte.
  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(test::ReadBytes(dir.File("plain")), "x");
}

}  // namespace quorel::test
