/*
 * Keeps the list of sheets and gives access to them by index. Reads outside the list return
 * defaults and writes there do nothing, so callers need no range checks of their own. Settings
 * live in the counted TRLargePages, and a write through one setup shows in the others that share
 * the sheet; the document ID lives in the entry and stays private to its setup. Changes are found
 * by comparing a sheet with a stored snapshot, and a sheet's settings can be written to text and
 * read back.
 */
#include "app/layout/print/pages_setup.h"

#include <QStringList>
#include <algorithm>

#include "app/framework/util/text/text_routines.h"

namespace app {

// ------------------------------------------------------------- one sheet

void TRLargePages::ReleaseRef() {
  // The caller must hold a reference and must not touch the sheet after giving it up, since the
  // last release deletes it.
  if (RefCount == 1) {
    delete this;
    return;
  }
  --RefCount;
}

// As the snapshots stay behind, a sheet whose settings change here reports itself as modified.
void TRLargePages::Assign(const TRLargePages& source) {
  FormulDefSymbol = source.FormulDefSymbol;
  FormulDefVersion = source.FormulDefVersion;
  PageAngle = source.PageAngle;
  Scale = source.Scale;
  ScaleMethod = source.ScaleMethod;
  FieldCorrectID = source.FieldCorrectID;
  SmallPages = source.SmallPages;
}

TRLargePageRec TRLargePages::Snapshot() const {
  // The values must follow the field order of TRLargePageRec. The form's symbol and version are
  // left out, so changing them does not count as a modification.
  return {PageAngle, Scale, ScaleMethod, SmallPages, FieldCorrectID};
}

// Compares values, not events: a PageAngle set from 0 to 900 and back to 0 is unmodified again.
bool TRLargePages::Differs(const TRLargePageRec& rec) const { return Snapshot() != rec; }

// ------------------------------------------------------------- the setup

TPagesSetup::~TPagesSetup() { Clear(); }

int TPagesSetup::New() {
  auto* sheet = new TRLargePages;
  // A new sheet starts with a count of 0; this is the reference held by the entry.
  sheet->AddRef();
  FLargePages.push_back({sheet, QString()});
  return Count() - 1;
}

int TPagesSetup::Add(TRLargePages* pageSetup) {
  if (!pageSetup) return -1;
  // The entry takes a reference of its own, so the caller keeps the one it has and still has to
  // release it.
  pageSetup->AddRef();
  FLargePages.push_back({pageSetup, QString()});
  return Count() - 1;
}

void TPagesSetup::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // Entry holds a plain pointer, so erasing it would not release the sheet. The sheets behind this
  // one move down by one index.
  FLargePages[index].SetupData->ReleaseRef();
  FLargePages.erase(FLargePages.begin() + index);
}

void TPagesSetup::Clear() {
  for (Entry& entry : FLargePages) entry.SetupData->ReleaseRef();
  FLargePages.clear();
}

// The snapshots belong to the shared sheets, so this also clears the modified state seen by other
// setups holding them.
void TPagesSetup::ClearModified() {
  for (Entry& entry : FLargePages) {
    entry.SetupData->ClearOrgModified();
    entry.SetupData->ClearLastModified();
  }
}

// Tells about changed sheet settings since the last snapshot; adding or deleting sheets or
// changing a document ID does not show here.
bool TPagesSetup::Modified() const {
  return std::any_of(FLargePages.begin(), FLargePages.end(),
                     [](const Entry& e) { return e.SetupData->LastModified(); });
}

int TPagesSetup::PageCount(int index) const {
  const TRLargePages* sheet = LargePage(index);
  return sheet ? static_cast<int>(sheet->SmallPages.size()) : 0;
}

// The first sheet of the document answers for all of them. SetFieldCorrectID writes to every sheet
// of the document, which keeps them in step.
QString TPagesSetup::GetFieldCorrectID(const QString& aFormulDataID) const {
  for (const Entry& entry : FLargePages)
    if (entry.FormulDataID == aFormulDataID) return entry.SetupData->FieldCorrectID;
  return {};
}

void TPagesSetup::SetFieldCorrectID(const QString& aFormulDataID, const QString& value) {
  for (Entry& entry : FLargePages)
    if (entry.FormulDataID == aFormulDataID) entry.SetupData->FieldCorrectID = value;
}

void TPagesSetup::Assign(const TPagesSetup& source) {
  // Without this test Clear would empty the very list that is to be copied.
  if (&source == this) return;
  Clear();
  for (const Entry& entry : source.FLargePages) {
    // Sheets that both setups already shared survived the Clear through the source's references;
    // the copied entry now needs its own.
    entry.SetupData->AddRef();
    FLargePages.push_back(entry);
  }
}

// The pointer is lent without a reference: a caller that keeps it beyond the life of the entry
// must call AddRef.
TRLargePages* TPagesSetup::LargePage(int index) const {
  return index >= 0 && index < Count() ? FLargePages[index].SetupData : nullptr;
}

QString TPagesSetup::FormulDataID(int index) const {
  return index >= 0 && index < Count() ? FLargePages[index].FormulDataID : QString();
}

void TPagesSetup::SetFormulDataID(int index, const QString& value) {
  if (index >= 0 && index < Count()) FLargePages[index].FormulDataID = value;
}

QString TPagesSetup::FormulDefSymbol(int index) const {
  const TRLargePages* sheet = LargePage(index);
  return sheet ? sheet->FormulDefSymbol : QString();
}
void TPagesSetup::SetFormulDefSymbol(int index, const QString& value) {
  if (TRLargePages* sheet = LargePage(index)) sheet->FormulDefSymbol = value;
}
QString TPagesSetup::FormulDefVersion(int index) const {
  const TRLargePages* sheet = LargePage(index);
  return sheet ? sheet->FormulDefVersion : QString();
}
void TPagesSetup::SetFormulDefVersion(int index, const QString& value) {
  if (TRLargePages* sheet = LargePage(index)) sheet->FormulDefVersion = value;
}
std::int32_t TPagesSetup::LargePageAngle(int index) const {
  const TRLargePages* sheet = LargePage(index);
  // An index outside the list reads the same as an unturned sheet; compare with Count to tell them
  // apart.
  return sheet ? sheet->PageAngle : 0;
}
void TPagesSetup::SetLargePageAngle(int index, std::int32_t value) {
  if (TRLargePages* sheet = LargePage(index)) sheet->PageAngle = value;
}
TScaleXY TPagesSetup::LargePageScale(int index) const {
  const TRLargePages* sheet = LargePage(index);
  return sheet ? sheet->Scale : TScaleXY{};
}
void TPagesSetup::SetLargePageScale(int index, const TScaleXY& value) {
  if (TRLargePages* sheet = LargePage(index)) sheet->Scale = value;
}
TPageScaleMethod TPagesSetup::PageScaleMethod(int index) const {
  const TRLargePages* sheet = LargePage(index);
  return sheet ? sheet->ScaleMethod : psm_auto;
}
void TPagesSetup::SetPageScaleMethod(int index, TPageScaleMethod value) {
  if (TRLargePages* sheet = LargePage(index)) sheet->ScaleMethod = value;
}

// ------------------------------------------------------------ small pages

const TRPageSetup_* TPagesSetup::SmallPage(int index, int smallPageIndex) const {
  // Reading does not add pages, unlike SmallPageForWrite.
  const TRLargePages* sheet = LargePage(index);
  if (!sheet || smallPageIndex < 0 || smallPageIndex >= static_cast<int>(sheet->SmallPages.size()))
    return nullptr;
  return &sheet->SmallPages[smallPageIndex];
}

// Grows the list to reach the page asked for: writing page 3 of a sheet with one page makes four,
// with pages 1 and 2 at their defaults. Growth may move the pages, so the pointer is for immediate
// use.
TRPageSetup_* TPagesSetup::SmallPageForWrite(int index, int smallPageIndex) {
  TRLargePages* sheet = LargePage(index);
  if (!sheet || smallPageIndex < 0) return nullptr;
  if (smallPageIndex >= static_cast<int>(sheet->SmallPages.size()))
    sheet->SmallPages.resize(smallPageIndex + 1);
  return &sheet->SmallPages[smallPageIndex];
}

std::int32_t TPagesSetup::PageDefID(int index, int smallPageIndex) const {
  const TRPageSetup_* page = SmallPage(index, smallPageIndex);
  // A missing page gives 0, the same value as the empty half of a pair.
  return page ? page->PageDefID : 0;
}
void TPagesSetup::SetPageDefID(int index, int smallPageIndex, std::int32_t value) {
  if (TRPageSetup_* page = SmallPageForWrite(index, smallPageIndex)) page->PageDefID = value;
}
std::int32_t TPagesSetup::PageAngle(int index, int smallPageIndex) const {
  const TRPageSetup_* page = SmallPage(index, smallPageIndex);
  return page ? page->PageAngle : 0;
}
void TPagesSetup::SetPageAngle(int index, int smallPageIndex, std::int32_t value) {
  if (TRPageSetup_* page = SmallPageForWrite(index, smallPageIndex)) page->PageAngle = value;
}
QPoint TPagesSetup::PagePos(int index, int smallPageIndex) const {
  const TRPageSetup_* page = SmallPage(index, smallPageIndex);
  return page ? page->PagePos : QPoint();
}
void TPagesSetup::SetPagePos(int index, int smallPageIndex, QPoint value) {
  if (TRPageSetup_* page = SmallPageForWrite(index, smallPageIndex)) page->PagePos = value;
}
QPoint TPagesSetup::PagePosCorrect(int index, int smallPageIndex) const {
  const TRPageSetup_* page = SmallPage(index, smallPageIndex);
  return page ? page->PagePosCorrect : QPoint();
}
void TPagesSetup::SetPagePosCorrect(int index, int smallPageIndex, QPoint value) {
  if (TRPageSetup_* page = SmallPageForWrite(index, smallPageIndex)) page->PagePosCorrect = value;
}

// ------------------------------------------------------- page-setup text

namespace {

// Fifteen significant digits with a decimal point whatever the locale; a double that needs more
// digits comes back slightly changed.
QString Number(double value) { return QString::number(value, 'g', 15); }

// Missing, malformed or overflowing text reads as 0, and so does "12.5", which is not an integer.
int IntValue(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

double DoubleValue(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0;
}

}  // namespace

// Small pages are written under numbered names after their count: SPC=2 is followed by the SPA_0
// group and the SPA_1 group. PageDefID, the document ID and the form's symbol and version are not
// part of the text.
QString TPagesSetup::PagesSetupData(int index) const {
  const TRLargePages* sheet = LargePage(index);
  if (!sheet) return {};
  QStringList items{
      QStringLiteral("PA=") + QString::number(sheet->PageAngle),
      QStringLiteral("SM=") + QString::number(static_cast<int>(sheet->ScaleMethod)),
      QStringLiteral("SCX=") + Number(sheet->Scale.scaleX),
      QStringLiteral("SCY=") + Number(sheet->Scale.scaleY),
      QStringLiteral("FCID=") + sheet->FieldCorrectID,
      QStringLiteral("SPC=") + QString::number(sheet->SmallPages.size()),
  };
  for (std::size_t i = 0; i < sheet->SmallPages.size(); ++i) {
    const TRPageSetup_& page = sheet->SmallPages[i];
    const QString n = QString::number(i);
    items << QStringLiteral("SPA_%1=%2").arg(n).arg(page.PageAngle)
          << QStringLiteral("SPPX_%1=%2").arg(n).arg(page.PagePos.x())
          << QStringLiteral("SPPY_%1=%2").arg(n).arg(page.PagePos.y())
          << QStringLiteral("SPPCX_%1=%2").arg(n).arg(page.PagePosCorrect.x())
          << QStringLiteral("SPPCY_%1=%2").arg(n).arg(page.PagePosCorrect.y());
  }
  return ToCommaText(items);
}

void TPagesSetup::SetPagesSetupData(int index, const QString& value) {
  TRLargePages* sheet = LargePage(index);
  if (!sheet) return;
  const QStringList items = FromCommaText(value);
  // Names match without regard to case and the first match wins. The split is at the first equals
  // sign, so FCID=a=b yields "a=b"; an absent name yields an empty string.
  auto valueOf = [&items](const QString& name) {
    for (const QString& item : items) {
      const qsizetype eq = item.indexOf(u'=');
      if (eq >= 0 && item.left(eq).compare(name, Qt::CaseInsensitive) == 0) return item.mid(eq + 1);
    }
    return QString();
  };
  // Values missing from the text do not keep their old setting: empty text sets the angle and both
  // scales to 0 and leaves no small pages.
  sheet->PageAngle = IntValue(valueOf(QStringLiteral("PA")));
  sheet->ScaleMethod = static_cast<TPageScaleMethod>(IntValue(valueOf(QStringLiteral("SM"))));
  sheet->Scale = {DoubleValue(valueOf(QStringLiteral("SCX"))),
                  DoubleValue(valueOf(QStringLiteral("SCY")))};
  sheet->FieldCorrectID = valueOf(QStringLiteral("FCID"));
  // A negative count cannot come from the writer; it reads as none.
  const int count = std::max(0, IntValue(valueOf(QStringLiteral("SPC"))));
  // Pages that remain keep their PageDefID, which the text does not carry; added pages start with
  // 0 and surplus ones are dropped.
  sheet->SmallPages.resize(count);
  for (int i = 0; i < count; ++i) {
    TRPageSetup_& page = sheet->SmallPages[i];
    const QString n = QString::number(i);
    page.PageAngle = IntValue(valueOf(QStringLiteral("SPA_") + n));
    page.PagePos = {IntValue(valueOf(QStringLiteral("SPPX_") + n)),
                    IntValue(valueOf(QStringLiteral("SPPY_") + n))};
    page.PagePosCorrect = {IntValue(valueOf(QStringLiteral("SPPCX_") + n)),
                           IntValue(valueOf(QStringLiteral("SPPCY_") + n))};
  }
  sheet->IsDataLoaded = true;
  // Only the last snapshot moves to the loaded state; OrgModified still compares with the earlier
  // original one.
  sheet->ClearLastModified();
}

}  // namespace app
