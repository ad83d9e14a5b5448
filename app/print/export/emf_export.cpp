// The export of form pages to enhanced metafiles: one file per page, all
// pages in one file, or one file per document, at the scale the user chose.
#include <QFileInfo>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/document/data/formul_data.h"
#include "app/document/view/formul_panel.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/print/export/emf_paint_device.h"
#include "app/print/pdf_export.h"

namespace app {
namespace {

// The gap below every page, at the chosen scale, and below every document.
int PageGap(double Scale) { return static_cast<int>(std::lround(50 * Scale / 100)); }
constexpr int kDocumentGap = 50;

// One run of the export. A single panel lays out and paints the pages of all documents in turn.
// The target decides how long a metafile lives: for the whole run, for one document or for one
// page. The first two share FFile and FPainter, while a page file is local to its loop step.
class TEmfExport {
 public:
  // The metafile's units are the pixels of the screen the panel measures
  // its pages on, so the file shows the pages at the chosen scale.
  explicit TEmfExport(const TEmfExportOptions& Options)
      : FOptions(Options), FDpi(std::max(1, FHost.logicalDpiX())) {
    FPanel.CreateFull = true;
    FPanel.IgnorePropUsed = true;
    FPanel.SetAliasLevel(Options.FontSmoothing ? 1 : 0);
  }

  // The size of one metafile that holds the documents' pages one below the
  // other.
  QSize Measure(const std::vector<TFormulData*>& docs) {
    // Lays out each page to learn its size, without painting. The width is that of the widest
    // page; the heights add up. One document of two pages 1000 high at 100 % gives 2 * (1000 + 50)
    // + 50 = 2150. The panel is left on the last page measured.
    int width = 0, height = 0;
    for (TFormulData* doc : docs) {
      Take(doc);
      for (int n = 1; n <= doc->PageCount(); ++n) {
        FPanel.SetActivePage(n);
        FPanel.CreatePage();
        width = std::max(width, FPanel.width());
        height += PageGap(FOptions.Scale) + FPanel.height();
      }
      height += kDocumentGap;
    }
    // With no pages the size would be empty in one direction or both.
    return QSize(std::max(width, 1), std::max(height, 1));
  }

  void Run(const std::vector<TFormulData*>& docs, bool Numbered) {
    if (FOptions.Target == et_PagesToFile) {
      // The device takes its size when it is made, so the pages are laid out once for measuring
      // and again for painting.
      FFile = std::make_unique<TEmfPaintDevice>(Measure(docs), FDpi);
      FPainter = std::make_unique<QPainter>(FFile.get());
      try {
        for (TFormulData* doc : docs) PaintDocument(doc, Numbered);
      } catch (...) {
        // Whatever was painted so far is still saved.
        SaveWhole(FOptions.FileName);
        throw;
      }
      SaveWhole(FOptions.FileName);
      return;
    }
    for (TFormulData* doc : docs) PaintDocument(doc, Numbered);
  }

  const QStringList& Written() const { return FWritten; }

 private:
  void Take(TFormulData* doc) {
    FPanel.SetFormulData(doc);
    FPanel.SetScale(FOptions.Scale);
  }
  void SaveWhole(const QString& name) {
    // The painter has to end before its device is saved, and before the next document replaces
    // FFile: a QPainter must not outlive its device.
    FPainter.reset();
    if (!FFile->Save(name))
      throw std::runtime_error(
          QStringLiteral("Nie można zapisać pliku \"%1\".").arg(name).toStdString());
    // Reached only after a successful save, so the list names files that were really written.
    FWritten << name;
  }
  void PaintDocument(TFormulData* doc, bool Numbered) {
    if (FOptions.Target == et_OneDocToFile) {
      FFile = std::make_unique<TEmfPaintDevice>(Measure({doc}), FDpi);
      FPainter = std::make_unique<QPainter>(FFile.get());
      FOffset = 0;
    }
    // Needed again even when Measure has just run on this document, since that left the panel on
    // the last page.
    Take(doc);
    try {
      for (int n = 1; n <= doc->PageCount(); ++n) {
        // Counts on through all documents, so page files do not overwrite each other: after a
        // document of two pages the next one starts at _s003.
        ++FPageNo;
        FPanel.SetActivePage(n);
        FPanel.CreatePage();
        FPanel.UpdatePage();
        if (FOptions.Target == et_PageToFile) {
          TEmfPaintDevice page(QSize(FPanel.width(), FPanel.height()), FDpi);
          {
            // The inner block ends the painter before the page is saved.
            QPainter p(&page);
            FPanel.PaintWhole(p);
          }
          const QString name = NumberedFileName(FOptions.FileName, QStringLiteral("_s"), FPageNo);
          if (!page.Save(name))
            throw std::runtime_error(
                QStringLiteral("Nie można zapisać pliku \"%1\".").arg(name).toStdString());
          FWritten << name;
        } else {
          // FOffset is counted from the top of the file, so each page must start from the
          // unshifted transform; without save and restore the shifts would add up.
          FPainter->save();
          FPainter->translate(0, FOffset);
          FPanel.PaintWhole(*FPainter);
          FPainter->restore();
          FOffset += PageGap(FOptions.Scale) + FPanel.height();
        }
      }
    } catch (...) {
      // The pages painted before the error are still saved under the document's name, then the
      // error goes on to the caller.
      if (FOptions.Target == et_OneDocToFile) FinishDocument(Numbered);
      throw;
    }
    if (FOptions.Target == et_OneDocToFile) FinishDocument(Numbered);
  }
  void FinishDocument(bool Numbered) {
    ++FDocNo;
    SaveWhole(Numbered ? NumberedFileName(FOptions.FileName, QStringLiteral("_d"), FDocNo)
                       : FOptions.FileName);
  }

  // The order of these members matters. FHost comes first because FDpi is read from it and FPanel
  // is its child; the panel is then destroyed before its parent, which would otherwise try to
  // delete it. FPainter follows FFile so that it goes before its device.
  QWidget FHost;  // never shown: it only holds the panel
  TEmfExportOptions FOptions;
  int FDpi;
  TFormulPanel FPanel{&FHost};
  std::unique_ptr<TEmfPaintDevice> FFile;
  std::unique_ptr<QPainter> FPainter;
  int FOffset = 0, FPageNo = 0, FDocNo = 0;
  QStringList FWritten;
};

}  // namespace

// Puts the mark and the number before the last suffix: "form.emf" with "_s" and 7 becomes
// "form_s007.emf". Three digits are the minimum, so 1000 is written in full.
QString NumberedFileName(const QString& FileName, const QString& Mark, int Number) {
  const QFileInfo info(FileName);
  const QString suffix = info.suffix();
  const QString stem =
      suffix.isEmpty() ? FileName : FileName.left(FileName.size() - suffix.size() - 1);
  return stem + Mark + QStringLiteral("%1").arg(Number, 3, 10, QLatin1Char('0')) +
         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QStringList WriteEMFPages(TFormulData* Data, QWidget* Parent,
                          const std::vector<TFormulData*>& Forms,
                          const TEmfExportOptions& Options) {
  // Repainted at once, because the export keeps the event loop from doing it.
  if (Parent != nullptr) Parent->repaint();
  std::vector<TFormulData*> docs;
  if (Options.What == wte_AllDoc) {
    for (TFormulData* d : Forms)
      if (d != nullptr) docs.push_back(d);
  } else if (Data != nullptr) {
    docs.push_back(Data);
  }
  TWaitCursor busy;
  TEmfExport run(Options);
  run.Run(docs, Options.What == wte_AllDoc);
  return run.Written();
}

// False means the user cancelled. A file that cannot be written shows as an exception instead.
bool ExportDocumentToEMF(TFormulData* Data, QWidget* Parent,
                         const std::vector<TFormulData*>& Forms) {
  TForm_ExportEMF& dialog = ExportEMFDialog();
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
  TEmfExportOptions options;
  options.FileName = dialog.FileName();
  options.Scale = dialog.Scale();
  options.What = dialog.WhatToExport();
  options.ToPrinter = dialog.ToPrinter();
  options.Target = dialog.ExportTo();
  options.FontSmoothing = dialog.FontSmoothing();
  WriteEMFPages(Data, Parent, Forms, options);
  return true;
}

}  // namespace app
