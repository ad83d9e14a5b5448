#pragma once
// Outlines (bookmarks) added to a finished PDF file. The PDF writer of Qt
// has none, so the file is rewritten afterwards by qpdf, started as a
// program with an argument list and working in a private temporary folder.
#include <QString>
#include <vector>

namespace app {

struct TPdfOutlineEntry {
  QString Title;
  int Page = 0;  // zero-based page the entry leads to
  std::vector<TPdfOutlineEntry> Kids;
};

// Gives the file the outline entries, in order. False with a reason when
// qpdf is missing or fails; the file is then left as it was.
bool AddPdfOutlines(const QString& FileName, const std::vector<TPdfOutlineEntry>& Entries,
                    QString* Error = nullptr);

}  // namespace app
