// The Qt printer: a QPrinter for real printers and the setup dialog; PDF output is painted into
// memory and then written with the one safe write, so a failed print never leaves half a file.
#include "platform/qt/qtprinter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/fileerror.h"
#include "platform/safewrite.h"
#include "platform/translate.h"

namespace quorel::platform {

namespace {

// Wraps one QPrinter. Real printers are painted directly. A PDF is painted by a QPdfWriter into
// the in-memory pdfData_ and reaches the disk only in EndDocument.
class TQtPrinter : public IPrinter {
 public:
  // With pdfOnly, or when no printer is installed, output switches to PDF on A4. Otherwise the
  // system printer's own defaults stand.
  TQtPrinter(IFileSystem& files, bool pdfOnly) : files_(files), printer_(QPrinter::HighResolution) {
    if (pdfOnly || QPrinterInfo::availablePrinterNames().isEmpty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setPageSize(QPageSize(QPageSize::A4));
    }
  }

  std::string Name() const override {
    if (!PrintsToFile()) return printer_.printerName().toStdString();
    std::string file = OutputFile();
    return file.empty() ? Translate("Printer", "PDF file")
                        : Arg(Translate("Printer", "PDF file %1"), {file});
  }
  bool PrintsToFile() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  std::string OutputFile() const override { return printer_.outputFileName().toStdString(); }
  void SetOutputFile(const std::string& path) override {
    printer_.setOutputFileName(QString::fromStdString(path));
  }
  int DpiX() const override { return printer_.logicalDpiX(); }
  int DpiY() const override { return printer_.logicalDpiY(); }
  int PageWidth() const override {
    // For a file, this is the whole sheet in printer pixels at the printer's resolution.
    // BeginDocument gives the QPdfWriter that same resolution and layout, so the painter's
    // coordinates match these sizes. For a real printer it is only the printable area.
    return PrintsToFile() ? FileLayout().fullRectPixels(printer_.resolution()).width()
                          : printer_.width();
  }
  int PageHeight() const override {
    return PrintsToFile() ? FileLayout().fullRectPixels(printer_.resolution()).height()
                          : printer_.height();
  }

  // The error from any earlier document is cleared here, so ErrorText describes only this one. A
  // null return leaves the reason in error_.
  QPainter* BeginDocument(const std::string& title) override {
    error_.clear();
    printer_.setDocName(QString::fromStdString(title));
    if (!PrintsToFile()) {
      if (!painter_.begin(&printer_))
        return Failed(Arg(Translate("Printer", "The printer %1 cannot print."), {Name()}));
      return &painter_;
    }
    // A file name is needed before painting starts, because the bytes are written to it only at
    // the end.
    if (OutputFile().empty()) return Failed(Translate("Printer", "No file to print to was given."));
    pdfData_.clear();
    // Each document gets a fresh buffer and writer over the cleared pdfData_.
    buffer_ = std::make_unique<QBuffer>(&pdfData_);
    buffer_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
    pdf_->setResolution(printer_.resolution());
    pdf_->setPageLayout(FileLayout());
    pdf_->setTitle(QString::fromStdString(title));
    pdf_->setCreator("Quorel");
    if (!painter_.begin(pdf_.get()))
      return Failed(Translate("Printer", "The PDF file cannot be made."));
    return &painter_;
  }

  bool NewPage() override {
    // pdf_ is set only between a file-bound BeginDocument and EndDocument or AbortDocument, so
    // page breaks go to whichever device is being painted.
    if (pdf_) return pdf_->newPage();
    return printer_.newPage();
  }

  bool EndDocument() override {
    // Ending the painter finishes the PDF into pdfData_. The writer and buffer are then destroyed
    // before the bytes are read.
    if (painter_.isActive()) painter_.end();
    if (!pdf_) return true;
    pdf_.reset();
    buffer_.reset();
    try {
      // SafeWriteFile either replaces the file whole or throws EFileError. That failure becomes
      // error_, and other exceptions pass on to the caller.
      SafeWriteFile(files_, OutputFile(),
                    std::string_view(pdfData_.constData(), static_cast<size_t>(pdfData_.size())));
    } catch (const EFileError& e) {
      error_ = Arg(Translate("Printer", "Cannot write %1: %2"), {OutputFile(), e.what()});
    }
    pdfData_.clear();
    return error_.empty();
  }
  // A PDF in progress is simply dropped from memory, so no file is created or changed.
  void AbortDocument() override {
    if (painter_.isActive()) painter_.end();
    if (!pdf_) {
      printer_.abort();
      return;
    }
    pdf_.reset();
    buffer_.reset();
    pdfData_.clear();
  }
  std::string ErrorText() const override { return error_; }

  bool Setup(QWidget* parent) override {
    // Qt's dialog lists the installed printers and always offers printing into a PDF file.
    QPrintDialog dialog(&printer_, parent);
    // Printing to a file stays offered. The selection, page range and current-page choices are
    // hidden.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  // A PDF file's page is the whole sheet of the chosen paper; the print job keeps its margins.
  QPageLayout FileLayout() const {
    QPageLayout layout = printer_.pageLayout();
    // The minimum margins are cleared first, because QPageLayout rejects margins below its
    // minimum.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    return layout;
  }

  QPainter* Failed(const std::string& text) {
    error_ = text;
    return nullptr;
  }

  // The file system must outlive the printer. Members are destroyed in reverse order, so pdf_ goes
  // before buffer_, and buffer_ before the pdfData_ it writes into.
  IFileSystem& files_;
  QPrinter printer_;
  QPainter painter_;
  QByteArray pdfData_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::string error_;
};

}  // namespace

std::unique_ptr<IPrinter> MakeQtPrinter(IFileSystem& files) {
  return std::make_unique<TQtPrinter>(files, false);
}

// The output file is set right away, so BeginDocument can start without a setup dialog.
std::unique_ptr<IPrinter> MakePdfPrinter(IFileSystem& files, const std::string& path) {
  auto printer = std::make_unique<TQtPrinter>(files, true);
  printer->SetOutputFile(path);
  return printer;
}

}  // namespace quorel::platform
