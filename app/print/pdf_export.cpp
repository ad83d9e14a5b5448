/*
 * Writes form documents as one PDF, either exported from a dialog or prepared for sending. Both
 * ways end in one routine, which has a hidden page panel paint page after page into a PDF writer
 * while it collects outline entries. The raw file and the finished one, with outlines and document
 * details added, are made in a private temporary folder. The target is replaced last, so an
 * earlier failure leaves an existing file as it was. Write failures are thrown; false means
 * cancelled or no page to write.
 */
#include "app/print/pdf_export.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/document/data/formul_data.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/formul_utils.h"
#include "app/document/view/formul_panel.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/version/version_info.h"
#include "app/layout/printers/pdf_outlines.h"
#include "app/layout/units/scaler.h"
#include "shared/exception.h"

namespace app {
namespace {

// The result may be empty: the caller then paints no page and reports false.
std::vector<TFormulData*> DocumentsToExport(TFormulData* Data,
                                            const std::vector<TFormulData*>& Forms,
                                            TWhatToExport What) {
  std::vector<TFormulData*> docs;
  if (What == wte_AllDoc) {
    for (TFormulData* d : Forms)
      if (d != nullptr) docs.push_back(d);
  } else if (Data != nullptr) {
    docs.push_back(Data);
  }
  return docs;
}

// Pixels per inch of the canvas the PDF refers to: the printer's, or the
// screen's corrected for pixels that are not square.
int ReferenceResolution(bool ToPrinter) {
  if (ToPrinter) {
    QPrinter printer(QPrinter::PrinterResolution);
    if (printer.resolution() > 0) return printer.resolution();
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  const QSizeF mm = screen->physicalSize();
  const QSize px = screen->size();
  // The ratio of the two densities corrects the reading for oblong pixels. With 1600 x 1200 pixels
  // on 400 x 240 mm, h is 4 and v is 5, so 96 becomes 96 * 5 / 4 = 120. A screen that reports no
  // physical size keeps its plain value.
  if (mm.width() > 0 && mm.height() > 0) {
    const double h = px.width() / mm.width(), v = px.height() / mm.height();
    const double low = std::min(h, v);
    if (low > 0) dpi = static_cast<int>(std::lround(dpi * std::max(h, v) / low));
  }
  return dpi > 0 ? dpi : 96;
}

QString Producer() {
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  if (!info) return ProductName();
  const QString name = info->GetProductName().isEmpty() ? ProductName() : info->GetProductName();
  return (name + QLatin1Char(' ') + info->GetProductVersion()).trimmed();
}

QString Author() {
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  return info ? info->GetCompanyName() : QString();
}

[[noreturn]] void CannotWrite(const QString& FileName) {
  throw vaxo::Exception(QStringLiteral("Nie można zapisać pliku \"%1\".")
                            .arg(QDir::toNativeSeparators(FileName))
                            .toStdString());
}

// Puts the finished file in place of the target in one step: the target is
// written beside itself and renamed only when whole, so a failure midway
// leaves the old file as it was.
void ReplaceWith(const QString& Finished, const QString& FileName) {
  QFile in(Finished);
  QSaveFile out(FileName);
  // Unbuffered, so that a short write (the disk full midway) is seen here,
  // before the rename, rather than lost in the flush.
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    CannotWrite(FileName);
  const QByteArray bytes = in.readAll();
  // Without a commit QSaveFile discards its temporary file when destroyed, so throwing here needs
  // no clean-up.
  if (out.write(bytes) != bytes.size() || !out.commit()) CannotWrite(FileName);
}

}  // namespace

bool WritePDFPages(TFormulData* Data, QWidget* Parent, const std::vector<TFormulData*>& Forms,
                   TWhatToExport What, bool ToPrinter, bool AutoLaunch, const QString& FileName) {
  if (Parent != nullptr) Parent->repaint();
  const std::vector<TFormulData*> docs = DocumentsToExport(Data, Forms, What);
  // A window that is never shown holds the panel, so that nothing flickers
  // on screen while the pages are painted.
  QWidget host;
  // Declared after host so that it is destroyed first; a child still inside host at that point
  // would be deleted by it.
  TFormulPanel panel(&host);
  panel.CreateFull = true;
  panel.IgnorePropUsed = true;
  panel.SetAliasLevel(0);
  TWaitCursor busy;
  const int lp = ReferenceResolution(ToPrinter);
  // The pages are written in a folder of the program's own first, then
  // finished and put in place of the target.
  TPrivateTempFolder work;
  const QString pages = work.CreateFile(QStringLiteral("strony.pdf"));
  if (pages.isEmpty()) CannotWrite(FileName);
  QPdfWriter writer(pages);
  writer.setResolution(lp);
  writer.setCreator(Producer());
  // A viewer shows the title in its window and its list of files: the
  // return the user had in front of him.
  if (TFormulData* shown = Data != nullptr ? Data : (docs.empty() ? nullptr : docs.front()))
    writer.setTitle(shown->GetShortCaption(true));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // Declared after the writer, so that when an exception leaves the loop the painter ends before
  // its device is destroyed.
  QPainter painter;
  std::vector<TPdfOutlineEntry> outlines;
  int pageIndex = 0;
  for (TFormulData* doc : docs) {
    panel.SetFormulData(doc);
    TPdfOutlineEntry entry;
    entry.Title = doc->GetShortCaption(true);
    // Page indexes start at zero and run on through all documents. With documents of 2 and 3 pages
    // the entries point at 0 and 2, and the second one's kids at 2, 3 and 4, though their labels
    // start again at 1.
    entry.Page = pageIndex;
    for (int n = 1; n <= doc->PageCount(); ++n) {
      panel.SetActivePage(n);
      const TSourceSheet* sheet = panel.SourceSheet();
      // Sheet sizes are in tenths of a millimetre; a page without a sheet is taken as 210 by 297
      // mm, which is A4.
      const int w = sheet != nullptr ? sheet->Width() : 2100;
      const int h = sheet != nullptr ? sheet->Height() : 2970;
      // The writer applies a page size to the next page it starts, so this comes before begin and
      // newPage. ExactMatch keeps the size from being changed to a near standard one.
      writer.setPageSize(QPageSize(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter, QString(),
                                   QPageSize::ExactMatch));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      // begin opens the first page itself; a newPage for that one too would leave a blank sheet in
      // front.
      if (!painter.isActive()) {
        if (!painter.begin(&writer)) CannotWrite(FileName);
      } else {
        writer.newPage();
      }
      entry.Kids.push_back({QStringLiteral(" Strona:%1").arg(n), pageIndex, {}});
      ++pageIndex;
      // Made anew for each page once its size is set, because the device's measures are read from
      // the writer.
      const std::unique_ptr<TScaler> device =
          CreateDeviceScaler(DeviceCapsOf(writer), false, PrinterAspectPercent());
      panel.SetScaler(device.get());
      panel.SetScale(100);
      panel.CreatePage();
      panel.UpdatePage();
      // One painter serves all pages, so what the panel changes in its state must not carry over
      // to the next.
      painter.save();
      panel.PaintWhole(painter);
      painter.restore();
    }
    outlines.push_back(std::move(entry));
  }
  // Ending the painter completes the PDF on disk, which FinishPdf needs whole. The painter is
  // inactive here when there was no page at all.
  if (painter.isActive() && !painter.end()) CannotWrite(FileName);
  if (pageIndex == 0) return false;
  const QString finished = work.CreateFile(QStringLiteral("gotowy.pdf"));
  if (finished.isEmpty()) CannotWrite(FileName);
  TPdfDocumentInfo info;
  info.Author = Author();
  info.Producer = Producer();
  // In the PDF format UseNone opens the file without the outline panel showing; the outline itself
  // is still there.
  info.PageMode = QStringLiteral("UseNone");
  QString error;
  if (!FinishPdf(pages, finished, outlines, info, &error))
    throw vaxo::Exception(QStringLiteral("Nie można zapisać pliku \"%1\" (%2).")
                              .arg(QDir::toNativeSeparators(FileName), error)
                              .toStdString());
  ReplaceWith(finished, FileName);
  // The file is already in place, so a failed launch is only told in a message and the result
  // stays true.
  if (AutoLaunch && !ShellOpen(FileName))
    DialogService().MessageBox(
        Parent,
        QStringLiteral("Nie udało się otworzyć pliku PDF: na tym komputerze nie ma programu, który "
                       "go pokaże.\nPlik zapisano jako \"%1\".")
            .arg(QDir::toNativeSeparators(FileName)),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
  return true;
}

bool ExportDocumentToPDF(TFormulData* Data, QWidget* Parent,
                         const std::vector<TFormulData*>& Forms) {
  TForm_ExportPDF& dialog = ExportPDFDialog();
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
  return WritePDFPages(Data, Parent, Forms, dialog.WhatToExport(), dialog.ToPrinter(),
                       PdfAutoLaunch(), dialog.FileName());
}

bool SendDocumentAsPDF(TFormulData* Data, QWidget* Parent, const std::vector<TFormulData*>& Forms,
                       QString& FileName) {
  TForm_ExportPDF& dialog = SendPDFDialog();
  dialog.SetSendMode(FileName);
  dialog.OnShowPdf = [&dialog, Data, Parent, &Forms] {
    if (WritePDFPages(Data, Parent, Forms, dialog.WhatToExport(), dialog.ToPrinter(), false,
                      dialog.FileName()))
      ShellOpen(dialog.FileName());
  };
  const int result = DialogService().ExecDialog(dialog);
  // The dialog is held by reference and can outlive this call, while the callback refers to the
  // caller's Forms, so it must not stay behind.
  dialog.OnShowPdf = nullptr;
  if (result != QDialog::Accepted) return false;
  FileName = dialog.FileName();
  // Written again even after a preview, since the choices in the dialog may have changed in
  // between.
  return WritePDFPages(Data, Parent, Forms, dialog.WhatToExport(), dialog.ToPrinter(), false,
                       FileName);
}

}  // namespace app
