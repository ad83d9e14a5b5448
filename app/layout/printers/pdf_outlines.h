#pragma once
// The finishing of a PDF file that Qt's PDF writer wrote: outlines
// (bookmarks), the page mode and the document's author and producer, none of
// which that writer sets. The file is rewritten by qpdf, started as a
// program with an argument list and working in a private temporary folder.
#include <QString>
#include <vector>

namespace app {

struct TPdfOutlineEntry {
  QString Title;
  int Page = 0;  // zero-based page the entry leads to
  std::vector<TPdfOutlineEntry> Kids;
};

struct TPdfDocumentInfo {
  QString Author;    // empty: left as it is
  QString Producer;  // empty: left as it is
  // The catalogue's page mode without its slash ("UseNone", "UseOutlines");
  // empty: left as it is.
  QString PageMode;
};

// Writes `Source` with the outline entries (in order) and the document
// information as `Target` (another file). False with a reason when qpdf is
// missing or fails.
bool FinishPdf(const QString& Source, const QString& Target,
               const std::vector<TPdfOutlineEntry>& Entries, const TPdfDocumentInfo& Info,
               QString* Error = nullptr);

}  // namespace app
