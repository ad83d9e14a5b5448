// The pages to print of the print frame: the list built from the documents,
// the text in which the user edits it and in which it is kept with each
// form definition, the order options and the visible page.
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"

namespace app {
namespace {

// The numbers of one group of the pages text; a group that does not read
// as numbers gives none.
QList<int> GroupNumbers(QString group) {
  while (group.startsWith(QLatin1Char(','))) group.remove(0, 1);
  while (group.endsWith(QLatin1Char(','))) group.chop(1);
  // AppendGroup may pass a group of nothing but commas: the text after a "[...]" prefix begins
  // with one, and a stop can leave another. Once stripped it is empty and never reaches the
  // parser.
  if (group.isEmpty()) return {};
  try {
    return TextToIntArray(group);
  } catch (const std::exception&) {
    return {};
  }
}

// Reduces a pages text to its order alone, so that two lists differing just in their stops compare
// equal: "1,3,s,2,4" becomes "1,3,2,4". UpdateOrderBoxes compares texts in this form.
QString OrderText(QString text) { return text.toLower().remove(QStringLiteral("s,")); }

}  // namespace

// Null data and a document without a definition count as 0 pages, so callers may hand over what
// GetFormulData returns without checking it.
int TPlexo2VCLCustomPrinterFrame::DocumentPageCount(TPlexo2FormulData* Data) const {
  TPlexo2FormulDefinition* def = Data != nullptr ? Data->FormulDefinition() : nullptr;
  if (def == nullptr) return 0;
  return DualPageMode() ? def->DualPagesCount() : def->DefaultPageCount();
}

TPlexo2FormulDefinition* TPlexo2VCLCustomPrinterFrame::SelectedDefinition() const {
  if (Formuls() == nullptr || FormulDataIndex() < 0) return nullptr;
  TPlexo2FormulData* d = Formuls()->GetFormulData(FormulDataIndex());
  return d != nullptr ? d->FormulDefinition() : nullptr;
}

// Page numbers run on from one document to the next when no single document is selected: with
// documents of 2 and 3 pages the highest number is 5, and number 3 is the first page of the second
// document.
int TPlexo2VCLCustomPrinterFrame::MaxPageNum() const {
  if (Formuls() == nullptr) return 0;
  if (FormulDataIndex() >= 0) return DocumentPageCount(Formuls()->GetFormulData(FormulDataIndex()));
  int sum = 0;
  for (int i = 0; i < Formuls()->FormulDataCount(); ++i)
    sum += DocumentPageCount(Formuls()->GetFormulData(i));
  return sum;
}

// PageNo and Index are running counters that the caller carries from one document to the next;
// they start at 0 and -1 because both are advanced before use. Data must have a definition, which
// MakePagesToPrint checks beforehand.
void TPlexo2VCLCustomPrinterFrame::AppendDocumentEntries(TPlexo2FormulData* Data, int& PageNo,
                                                         int& Index, TPagesToPrint& Result) const {
  TPlexo2FormulDefinition* def = Data->FormulDefinition();
  const int count = DocumentPageCount(Data);
  for (int i = 0; i < count; ++i) {
    ++PageNo;
    ++Index;
    TRPagesToPrint e;
    e.PageNo = PageNo;
    e.EmptyPage =
        DualPageMode() ? def->GetDualPages(i).EmptyPage : def->GetDefaultPage(i).EmptyPage;
    // An empty page still uses up a number and an index but has no sheet of its own. Three pages
    // with the last one empty get page numbers 1, 2, 3 and indexes 0, 1, -1.
    e.PageIndex = e.PageSetupIndex = e.EmptyPage ? -1 : Index;
    e.StopBeforePrint = FStopAllPages;
    Result.push_back(e);
  }
}

// An index of -1 lists the pages of all documents, and a stored pages text is then not looked at,
// because it belongs to one form definition. For a single document the stored text wins if
// UseUserPages is set; passing false gives the natural list, which UpdateOrderBoxes needs as its
// base.
void TPlexo2VCLCustomPrinterFrame::MakePagesToPrint(int AFormulDataIndex, bool UseUserPages,
                                                    TPagesToPrint& Result) {
  Result.clear();
  if (Formuls() == nullptr) return;
  int pageNo = 0;
  int index = -1;
  if (AFormulDataIndex == -1) {
    for (int i = 0; i < Formuls()->FormulDataCount(); ++i) {
      TPlexo2FormulData* d = Formuls()->GetFormulData(i);
      if (d != nullptr && d->FormulDefinition() != nullptr)
        AppendDocumentEntries(d, pageNo, index, Result);
    }
    return;
  }
  TPlexo2FormulData* d = Formuls()->GetFormulData(AFormulDataIndex);
  if (d == nullptr || d->FormulDefinition() == nullptr) return;
  const QString stored = d->FormulDefinition()->GetPagesToPrint(DualPageMode());
  if (UseUserPages && !stored.isEmpty()) {
    ParsePagesToPrint(stored, Result);
    return;
  }
  AppendDocumentEntries(d, pageNo, index, Result);
}

// An empty FPagesToPrint means "not built yet": the list is made here on the next read. Clearing
// it is therefore how other methods ask for a rebuild, and a stored text must be changed or
// emptied before that read if it is not to be used again.
const TPagesToPrint& TPlexo2VCLCustomPrinterFrame::GetPagesToPrint() {
  static const TPagesToPrint kNone;
  if (Formuls() == nullptr) return kNone;
  if (FPagesToPrint.empty()) MakePagesToPrint(FormulDataIndex(), true, FPagesToPrint);
  return FPagesToPrint;
}

// Numbers outside 1 to MaxPageNum are dropped without notice, so with 5 pages the entries 0 and 7
// vanish. Value must not be FPagesToPrint itself, which is emptied before Value is read.
void TPlexo2VCLCustomPrinterFrame::SetPagesToPrint(const TPagesToPrint& Value) {
  const int max = MaxPageNum();
  FPagesToPrint.clear();
  for (const TRPagesToPrint& e : Value)
    if (e.PageNo >= 1 && e.PageNo <= max) FPagesToPrint.push_back(e);
}

// Finds the document in which PageNo falls by adding up page counts, then accepts PageNo only if
// it equals that sum, that is, if it is the document's last page. With documents of 2 and 3 pages,
// number 4 falls in the second one, whose sum is 5, so the answer is false.
bool TPlexo2VCLCustomPrinterFrame::IsLastEmptyPage(int PageNo) const {
  if (Formuls() == nullptr) return false;
  TPlexo2FormulData* doc = nullptr;
  int cumulative = 0;
  if (FormulDataIndex() >= 0) {
    doc = Formuls()->GetFormulData(FormulDataIndex());
    cumulative = DocumentPageCount(doc);
  } else {
    for (int i = 0; i < Formuls()->FormulDataCount() && doc == nullptr; ++i) {
      TPlexo2FormulData* d = Formuls()->GetFormulData(i);
      cumulative += DocumentPageCount(d);
      if (cumulative >= PageNo) doc = d;
    }
  }
  if (doc == nullptr || doc->FormulDefinition() == nullptr || PageNo != cumulative) return false;
  TPlexo2FormulDefinition* def = doc->FormulDefinition();
  if (DualPageMode())
    return def->DualPagesCount() > 0 && def->GetDualPages(def->DualPagesCount() - 1).EmptyPage;
  return def->DefaultPageCount() > 0 && def->GetDefaultPage(def->DefaultPageCount() - 1).EmptyPage;
}

// Adds one run of pages between stops. For "1,2s5,6" the second call finds two entries already
// there, so page 5 gets page index 4, setup index 2 and a stop before it, and page 6 gets 5 and 3
// without a stop. Numbers are not checked against the page count here; SetPagesToPrint does that.
void TPlexo2VCLCustomPrinterFrame::AppendGroup(const QString& Group, TPagesToPrint& Result) const {
  const QList<int> numbers = GroupNumbers(Group);
  const int base = static_cast<int>(Result.size());
  const bool stop = !Result.empty();
  for (int k = 0; k < numbers.size(); ++k) {
    TRPagesToPrint e;
    e.PageNo = numbers[k];
    e.PageIndex = numbers[k] - 1;
    e.PageSetupIndex = base + k;
    e.StopBeforePrint = k == 0 && stop;
    e.EmptyPage = false;
    // The text says nothing about empty pages, so a number that names an empty last page has to be
    // recognised again here.
    if (IsLastEmptyPage(e.PageNo)) {
      e.EmptyPage = true;
      e.PageIndex = e.PageSetupIndex = -1;
    }
    Result.push_back(e);
  }
}

// Reads a text such as "1,3,s,2,4", where an "s" marks a stop before the next page. Apart from
// filling Result it replaces FParyStron, even when Result is just a scratch list, and
// PagesToPrintToText later writes its prefix from that field.
void TPlexo2VCLCustomPrinterFrame::ParsePagesToPrint(const QString& Text, TPagesToPrint& Result) {
  Result.clear();
  QString rest = Text;
  rest.remove(QLatin1Char(' '));
  FParyStron.clear();
  // In dual mode the text may open with page groups in brackets. "[(1,2)(3,4)]1,2" gives the
  // groups 1,2 and 3,4 and leaves "1,2" to be read as pages. Without a closing bracket nothing is
  // taken off the text.
  if (DualPageMode() && rest.startsWith(QLatin1Char('['))) {
    const qsizetype close = rest.indexOf(QLatin1Char(']'), 2);
    if (close >= 2) {
      const QString prefix = rest.mid(1, close - 1);
      qsizetype pos = 0;
      while (pos < prefix.size() && prefix[pos] == QLatin1Char('(')) {
        const qsizetype end = prefix.indexOf(QLatin1Char(')'), pos);
        if (end < 0) break;
        TParaStron group;
        for (const QString& n : prefix.mid(pos + 1, end - pos - 1).split(QLatin1Char(',')))
          group.nr.push_back(n.toUShort());  // not a number: 0
        FParyStron.push_back(group);
        pos = end + 1;
      }
      rest = rest.mid(close + 1);
    }
  }
  // Each round cuts off what stands before the next "s" together with the comma on either side of
  // it: "1,3,s,2" yields the group "1,3" and leaves "2", which is added after the loop.
  for (qsizetype s = rest.indexOf(QLatin1Char('s')); s >= 0; s = rest.indexOf(QLatin1Char('s'))) {
    QString group = rest.left(s);
    if (group.endsWith(QLatin1Char(','))) group.chop(1);
    rest = rest.mid(s + 1);
    if (rest.startsWith(QLatin1Char(','))) rest.remove(0, 1);
    if (!group.isEmpty()) AppendGroup(group, Result);
  }
  if (!rest.isEmpty()) AppendGroup(rest, Result);
}

// The counterpart of ParsePagesToPrint. Numbers gather in pending until an entry with a stop,
// which flushes them and writes the mark: 1, 3, then 2 with a stop, then 4 becomes "1,3,s,2,4". In
// dual mode the groups last read into FParyStron are put in front.
QString TPlexo2VCLCustomPrinterFrame::PagesToPrintToText(const TPagesToPrint& Pages) const {
  QString result;
  if (DualPageMode() && !FParyStron.empty()) {
    result = QStringLiteral("[");
    for (const TParaStron& g : FParyStron) {
      QStringList numbers;
      for (std::uint16_t n : g.nr) numbers << QString::number(n);
      result += QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    result += QLatin1Char(']');
  }
  QList<int> pending;
  for (const TRPagesToPrint& e : Pages) {
    if (e.StopBeforePrint) {
      if (!result.isEmpty()) result += QLatin1Char(',');
      result += IntArrayToText(pending);
      if (!result.isEmpty()) result += QStringLiteral(",s");
      pending.clear();
    }
    pending << e.PageNo;
  }
  if (!pending.isEmpty()) {
    if (!result.isEmpty()) result += QLatin1Char(',');
    result += IntArrayToText(pending);
  }
  return result;
}

// Pages may come in any order: they are sorted by number first, and repeated numbers stay in the
// list. The stops they carried are replaced by Stop. EvenInReverse has no effect unless OddFirst
// is set.
void TPlexo2VCLCustomPrinterFrame::ArrangePages(const TPagesToPrint& Pages, bool OddFirst,
                                                bool EvenInReverse, bool Stop,
                                                TPagesToPrint& Result) {
  TPagesToPrint sorted = Pages;
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const TRPagesToPrint& a, const TRPagesToPrint& b) { return a.PageNo < b.PageNo; });
  Result.clear();
  const int n = static_cast<int>(sorted.size());
  if (!OddFirst) {
    for (TRPagesToPrint e : sorted) {
      e.StopBeforePrint = Stop;
      Result.push_back(e);
    }
  } else {
    for (TRPagesToPrint e : sorted)
      if (e.PageNo % 2 == 1) {
        e.StopBeforePrint = Stop;
        Result.push_back(e);
      }
    // The first even page after the odd ones always stops, for turning the
    // sheets over.
    if (EvenInReverse) {
      for (int j = n - 1; j >= 0; --j)
        if (sorted[j].PageNo % 2 == 0) {
          TRPagesToPrint e = sorted[j];
          // The test goes by position in the sorted list. For pages 1 to 5 the highest even page,
          // 4, stands at n - 2, and for pages 1 to 4 it stands at n - 1. Five pages therefore come
          // out as 1, 3, 5, a stop, 4, 2.
          e.StopBeforePrint = Stop || j == n - 1 || j == n - 2;
          Result.push_back(e);
        }
    } else {
      for (int j = 0; j < n; ++j)
        if (sorted[j].PageNo % 2 == 0) {
          TRPagesToPrint e = sorted[j];
          e.StopBeforePrint = Stop || j == 0 || j == 1;
          Result.push_back(e);
        }
    }
  }
  int index = 0;
  for (TRPagesToPrint& e : Result)
    if (!e.EmptyPage) e.PageIndex = index++;
}

// Without Always, a stored pages text takes precedence and just the page box is refilled.
// Otherwise the current list is put into the order the options ask for and written back as the
// definition's text. To order all pages rather than the present choice, the caller clears
// FPagesToPrint first.
void TPlexo2VCLCustomPrinterFrame::ArrangeOrderPages(bool Always) {
  TPlexo2FormulDefinition* def = SelectedDefinition();
  if (!Always && def != nullptr && !def->GetPagesToPrint(DualPageMode()).isEmpty()) {
    FillVisiblePageCombo();
    return;
  }
  // The old text must go before GetPagesToPrint runs: if the list has to be rebuilt, it would
  // otherwise be read from that text again.
  if (def != nullptr) def->SetPagesToPrint(DualPageMode(), QString());
  const TPagesToPrint pages = GetPagesToPrint();
  ArrangePages(pages, FOddFirstPrint, FEvenInReverseOrderPrint, FStopAllPages, FPagesToPrint);
  if (def != nullptr) def->SetPagesToPrint(DualPageMode(), PagesToPrintToText(FPagesToPrint));
  FillVisiblePageCombo();
}

bool TPlexo2VCLCustomPrinterFrame::IsPageToPrint(const TRPagesToPrint& PageNum) {
  for (const TRPagesToPrint& e : GetPagesToPrint())
    if (e.PageNo == PageNum.PageNo) return true;
  return false;
}

// Empty pages have no sheet and are left out. FNewPagesSetup is never null afterwards, so
// NewPagesSetup can hand out its pointer directly.
void TPlexo2VCLCustomPrinterFrame::BuildSelectedPagesSetup() {
  std::vector<int> numbers;
  for (const TRPagesToPrint& e : GetPagesToPrint())
    if (!e.EmptyPage) numbers.push_back(e.PageIndex + 1);
  FNewPagesSetup = PrintDocumentViewer->CreateOrgPagesSetup(numbers);
  if (!FNewPagesSetup) FNewPagesSetup = std::make_unique<TPagesSetup>();
}

// A setup that has sheets is kept and returned as it is, so whoever changes the page choice must
// reset FNewPagesSetup first. With NoDataLoad the host is not asked for stored layouts.
TPagesSetup* TPlexo2VCLCustomPrinterFrame::NewPagesSetup(bool NoDataLoad) {
  if (FNewPagesSetup && FNewPagesSetup->Count() > 0) return FNewPagesSetup.get();
  TPlexo2FormulDefinition* def = SelectedDefinition();
  // Kept from before the load, since LoadFormulPrintSetup may put another text into the
  // definition; the comparison below tells whether it did.
  const QString pagesBefore = def != nullptr ? def->GetPagesToPrint(DualPageMode()) : QString();
  BuildSelectedPagesSetup();
  LoadFormulPrintSetup(BasicPagesSetup(), NoDataLoad);
  // A stored layout brings the form's own pages text with it: the pages
  // are chosen by it now, not only at the next rebuild. A text that names
  // the pages already listed, in their order and without stops of its own,
  // leaves the list with the stops the profile set.
  const QString pagesAfter = def != nullptr ? def->GetPagesToPrint(DualPageMode()) : QString();
  if (def != nullptr && pagesAfter != pagesBefore) {
    TPagesToPrint stored;
    ParsePagesToPrint(pagesAfter, stored);
    const auto samePage = [](const TRPagesToPrint& a, const TRPagesToPrint& b) {
      return a.PageNo == b.PageNo && !a.StopBeforePrint;
    };
    // With 1, 2, 3 listed and a stop before each page, a stored "1,2,3" changes nothing. A stored
    // "1,2s3" has a stop of its own, so the list is cleared and BuildSelectedPagesSetup reads the
    // new text through GetPagesToPrint.
    if (!std::equal(stored.begin(), stored.end(), FPagesToPrint.begin(), FPagesToPrint.end(),
                    samePage)) {
      FPagesToPrint.clear();
      BuildSelectedPagesSetup();
    }
  }
  FillVisiblePageCombo();
  UpdateFieldCorrect();
  return FNewPagesSetup.get();
}

// Searches the list as it stands, without building it. If no entry has the index, Entry is
// overwritten with FEmptyPageToPrint rather than left alone.
void TPlexo2VCLCustomPrinterFrame::FindPageToPrint(int PageIndex, TRPagesToPrint& Entry) const {
  for (const TRPagesToPrint& e : FPagesToPrint)
    if (e.PageIndex == PageIndex) {
      Entry = e;
      return;
    }
  Entry = FEmptyPageToPrint;
}

// Acts when the visible page lies beyond the last one, as after a change to a shorter document. If
// the last page is not in the list, the visible page stays as it was.
void TPlexo2VCLCustomPrinterFrame::ClampVisiblePage() {
  const int max = MaxPageNum();
  if (max >= FPageVisible.PageNo) return;
  for (const TRPagesToPrint& e : GetPagesToPrint())
    if (e.PageNo == max) {
      FPageVisible = e;
      return;
    }
}

void TPlexo2VCLCustomPrinterFrame::FillVisiblePageCombo() {
  if (IsUpdate_e_VisiblePage) return;
  IsUpdate_e_VisiblePage = true;
  const QSignalBlocker block(e_VisiblePage);
  e_VisiblePage->clear();
  const TPagesToPrint& pages = GetPagesToPrint();
  for (const TRPagesToPrint& e : pages)
    e_VisiblePage->addItem(QString::number(e.PageNo), e.PageIndex);
  // A visible page that is unset, beyond the last page or no longer chosen gives way to the first
  // page of the list. With an empty list there is nothing to fall back on and it is kept.
  if ((FPageVisible.PageNo == 0 || FPageVisible.PageNo > MaxPageNum() ||
       !IsPageToPrint(FPageVisible)) &&
      !pages.empty())
    FPageVisible = pages.front();
  e_VisiblePage->setCurrentIndex(e_VisiblePage->findData(FPageVisible.PageIndex));
  e_VisiblePage->setEditText(QString::number(FPageVisible.PageNo));
  IsUpdate_e_VisiblePage = false;
}

void TPlexo2VCLCustomPrinterFrame::SetPageIndex(int Value) {
  for (const TRPagesToPrint& e : GetPagesToPrint())
    if (e.PageIndex == Value) {
      FPageVisible = e;
      break;
    }
  const QSignalBlocker block(e_VisiblePage);
  e_VisiblePage->setCurrentIndex(e_VisiblePage->findData(Value));
}

// Pending edits of the pages text are applied first, so that the page is looked up in the list the
// user has just typed.
void TPlexo2VCLCustomPrinterFrame::VisiblePageChosen() {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  // Typed text that matches no item has no index. A number above the page count goes to the last
  // item and anything else to the first: with 5 pages "9" gives the last one and "abc" counts as
  // 1.
  if (e_VisiblePage->currentIndex() < 0 && e_VisiblePage->count() > 0) {
    bool ok = false;
    int typed = e_VisiblePage->currentText().toInt(&ok);
    if (!ok) typed = 1;
    e_VisiblePage->setCurrentIndex(typed > MaxPageNum() ? e_VisiblePage->count() - 1 : 0);
  }
  if (e_VisiblePage->currentIndex() >= 0)
    FindPageToPrint(e_VisiblePage->currentData().toInt(), FPageVisible);
  UpdateFrame();
  RepaintViewer(false);
}

// The step is held within the box, so moving past either end stays on the first or last item. The
// signal is blocked because VisiblePageChosen is called directly afterwards.
void TPlexo2VCLCustomPrinterFrame::MoveVisiblePage(int Step) {
  const int count = e_VisiblePage->count();
  if (count == 0) return;
  const int at = std::clamp(e_VisiblePage->currentIndex() + Step, 0, count - 1);
  {
    const QSignalBlocker block(e_VisiblePage);
    e_VisiblePage->setCurrentIndex(at);
  }
  VisiblePageChosen();
}

void TPlexo2VCLCustomPrinterFrame::CommitPagesEdit() { ApplyPagesText(); }

// Does nothing unless the user has changed the text, so it can be called freely before other
// actions. A typed order overrules the order options, which are switched off here; IsUpdateFrame
// keeps handlers that test it from acting during the rebuild.
void TPlexo2VCLCustomPrinterFrame::ApplyPagesText() {
  TimerEPages.stop();
  if (!FPagesModified || IsUpdateFrame) return;
  FAnyPagesArrange = true;
  FOddFirstPrint = false;
  FEvenInReverseOrderPrint = false;
  IsUpdateFrame = true;
  FNewPagesSetup.reset();
  TPlexo2FormulDefinition* def = SelectedDefinition();
  const QString text = e_Pages->text().trimmed();
  if (!text.isEmpty()) {
    TPagesToPrint parsed;
    ParsePagesToPrint(text, parsed);
    SetPagesToPrint(parsed);
    // What is stored is the list after filtering, not what was typed: with 5 pages "1,99" is kept
    // as page 1 alone. If no page is left, GetPagesToPrint rebuilds the list from the text stored
    // before.
    if (def != nullptr) def->SetPagesToPrint(DualPageMode(), PagesToPrintToText(GetPagesToPrint()));
  } else {
    SetPagesToPrint({});
    if (def != nullptr) def->SetPagesToPrint(DualPageMode(), QString());
  }
  NewPagesSetup(false);
  IsUpdateFrame = false;
  FillVisiblePageCombo();
  RepaintViewer(false);
  UpdateFrame();
  // While the user is still in the field the edit stays marked as changed, so the next commit
  // applies it again.
  if (!e_Pages->hasFocus()) FPagesModified = false;
}

// The boxes are derived from the list itself, not just from the option fields: the current order
// is compared with the three orders the options can produce from the natural list. An order that
// fits none of them, and dual mode in general, shows both boxes as partially checked.
void TPlexo2VCLCustomPrinterFrame::UpdateOrderBoxes() {
  const QSignalBlocker b1(c_OddFirst), b2(c_EvenInReverseOrder), b3(c_StopPages);
  const QString cur = OrderText(PagesToPrintToText(FPagesToPrint));
  TPagesToPrint base;
  MakePagesToPrint(FormulDataIndex(), false, base);
  auto order = [&](bool odd, bool even) {
    TPagesToPrint r;
    ArrangePages(base, odd, even, false, r);
    return OrderText(PagesToPrintToText(r));
  };
  const QString tf = order(true, false), tt = order(true, true), ff = order(false, false);
  Qt::CheckState odd = c_OddFirst->checkState();
  Qt::CheckState even = c_EvenInReverseOrder->checkState();
  bool match = false;
  bool natural = false;
  if (cur != tf) {
    if (cur == tt) {
      odd = even = Qt::Checked;
      match = true;
    }
  } else {
    odd = Qt::Checked;
    // With three pages both odd-first orders are 1, 3, 2, so the list cannot tell them apart and
    // the option field decides.
    even = cur != tt ? Qt::Unchecked : (FEvenInReverseOrderPrint ? Qt::Checked : Qt::Unchecked);
    match = true;
  }
  if (cur == ff) {
    odd = even = Qt::Unchecked;
    natural = true;
  }
  // With a single page every order looks the same, so the list says nothing and the boxes show the
  // options as they were set.
  if (match && natural && !DualPageMode()) {
    odd = FOddFirstPrint ? Qt::Checked : Qt::Unchecked;
    even = FEvenInReverseOrderPrint ? Qt::Checked : Qt::Unchecked;
  } else if (DualPageMode() || (!match && !natural)) {
    odd = even = Qt::PartiallyChecked;
  }
  c_OddFirst->setCheckState(odd);
  c_EvenInReverseOrder->setCheckState(even);

  int stops = 0;
  for (const TRPagesToPrint& e : FPagesToPrint) stops += e.StopBeforePrint ? 1 : 0;
  Qt::CheckState stop = Qt::PartiallyChecked;
  if (!FPagesToPrint.empty() && stops == static_cast<int>(FPagesToPrint.size())) {
    stop = Qt::Checked;
  } else if (stops == 0) {
    stop = Qt::Unchecked;
  } else {
    // Some pages stop and some do not. That is normal for odd pages first, where the turn-over
    // stop alone must not check the box, and for a list read from text, whose first page has no
    // stop. The text, stops included, is compared with each arrangement; if none fits, the box
    // stays partially checked.
    const QString text = PagesToPrintToText(FPagesToPrint);
    const std::pair<bool, bool> combos[] = {{false, false}, {true, false}, {true, true}};
    bool found = false;
    for (bool withStop : {true, false}) {
      for (const auto& [o, e] : combos) {
        TPagesToPrint r;
        ArrangePages(FPagesToPrint, o, e, withStop, r);
        if (PagesToPrintToText(r) == text) {
          stop = withStop ? Qt::Checked : Qt::Unchecked;
          found = true;
          break;
        }
      }
      if (found) break;
    }
  }
  c_StopPages->setCheckState(stop);
}

void TPlexo2VCLCustomPrinterFrame::OddFirstClicked(bool Checked) {
  // This has to come before the option is set, because ApplyPagesText switches both order options
  // off.
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  FAnyPagesArrange = false;
  FPagesToPrint.clear();
  FOddFirstPrint = Checked;
  FNewPagesSetup.reset();
  NewPagesSetup(false);
  // NewPagesSetup has filled the list again, possibly from a stored text. It is cleared once more
  // so that ArrangeOrderPages, which empties that text, starts from all the pages.
  FPagesToPrint.clear();
  ArrangeOrderPages(true);
  RepaintViewer(false);
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::EvenInReverseClicked(bool Checked) {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  FAnyPagesArrange = false;
  FEvenInReverseOrderPrint = Checked;
  if (Checked) {
    // ArrangePages ignores the reverse order unless odd pages come first, so the one option brings
    // the other with it. Unchecking leaves odd-first as it is.
    FOddFirstPrint = true;
    const QSignalBlocker block(c_OddFirst);
    c_OddFirst->setCheckState(Qt::Checked);
  }
  FNewPagesSetup.reset();
  NewPagesSetup(false);
  FPagesToPrint.clear();
  ArrangeOrderPages(true);
  RepaintViewer(false);
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::StopPagesClicked(bool Checked) {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  FAnyPagesArrange = false;
  FStopAllPages = Checked;
  // Unlike the two order options, this one works on the pages already listed, so a selection typed
  // by the user keeps its pages, though they are sorted again by the options in force.
  const TPagesToPrint pages = GetPagesToPrint();
  ArrangePages(pages, FOddFirstPrint, FEvenInReverseOrderPrint, FStopAllPages, FPagesToPrint);
  RepaintViewer(false);
  UpdateFrame();
}

}  // namespace app
