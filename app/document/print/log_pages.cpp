#include "app/document/print/log_pages.h"

#include "app/document/view/formul_panel.h"
#include "app/framework/util/text/numbers.h"
#include "shared/string_list.h"

namespace app {

TPagesRec::TPagesRec(int AId, int ANum, double AAngle) : Id(AId), Num(ANum) { SetAngle(AAngle); }

void TPagesRec::SetAngle(double a) {
  FAngle = NormalizeAngle(a);
  if (FPanel) FPanel->SetAngle(FAngle);
}

void TPagesRec::SetPanel(TFormulPanel* p) {
  if (p == FPanel) return;
  FPanel = p;
  if (FPanel) {
    FPanel->SetAngle(FAngle);
    FPanel->move(Position);
  }
}

bool TPagesRec::Selected() const { return FPanel ? FPanel->Selected() : FSelected; }

void TPagesRec::SetSelected(bool v) {
  FSelected = v;
  if (FPanel) FPanel->SetSelected(v);
}

void TPagesRec::Clear() {
  PositionLog = Position = OrgPositionLog = QPoint(0, 0);
  FPanel = nullptr;
  NoCalcPanelPos = false;
}

TPagesRec* TPagesList::GetItemsById(int id) const {
  for (const auto& r : Items)
    if (r->Id == id) return r.get();
  return nullptr;
}

TPagesRec* TPagesList::Add(std::unique_ptr<TPagesRec> rec) {
  Items.push_back(std::move(rec));
  return Items.back().get();
}

void TLogPagesRec::AddAction(TLogPagesAction Action) {
  TLogPagesActions removed = 0;
  switch (Action) {
    case lpa_AdjWidth:
    case lpa_AdjHeight:
      removed = Bit(lpa_AdjWH) | Bit(lpa_AdjWOrH);
      break;
    case lpa_AdjWH:
      removed = Bit(lpa_AdjWidth) | Bit(lpa_AdjHeight) | Bit(lpa_AdjWOrH);
      break;
    case lpa_AdjWOrH:
      removed = Bit(lpa_AdjWidth) | Bit(lpa_AdjHeight) | Bit(lpa_AdjWH);
      break;
    case lpa_ToLeftMarg:
      removed = Bit(lpa_ToRightMarg);
      break;
    case lpa_ToRightMarg:
      removed = Bit(lpa_ToLeftMarg);
      break;
    case lpa_ToTopMarg:
      removed = Bit(lpa_ToBottomMarg);
      break;
    case lpa_ToBottomMarg:
      removed = Bit(lpa_ToTopMarg);
      break;
    case lpa_LeftToRight:
    case lpa_UpToDown:
      break;
  }
  Actions = TLogPagesActions((Actions & ~removed) | Bit(Action));
}

TLogPagesList::TLogPagesList() = default;
TLogPagesList::~TLogPagesList() = default;

TLogPagesRec* TLogPagesList::FindLogPageRec(int LogNum) const {
  for (const auto& r : Items)
    if (r->LogNum == LogNum) return r.get();
  return nullptr;
}

TLogPagesRec* TLogPagesList::GetLogPageByPageId(int id) const {
  for (const auto& r : Items)
    for (int i : r->IdPages)
      if (i == id) return r.get();
  return nullptr;
}

void TLogPagesList::ClearItems() {
  FPagesList.Clear();
  Items.clear();
}

void TLogPagesList::Clear() {
  ClearItems();
  FText.clear();
}

void TLogPagesList::SetPageCount(int n) {
  Clear();
  for (int i = 1; i <= n; ++i) {
    FPagesList.Add(std::make_unique<TPagesRec>(i, i, 0));
    Items.push_back(std::make_unique<TLogPagesRec>(i, std::vector<int>{i}));
  }
}

void TLogPagesList::SetPages(const std::vector<int>& APages) {
  Clear();
  for (int p : APages) {
    FPagesList.Add(std::make_unique<TPagesRec>(p, p, 0));
    Items.push_back(std::make_unique<TLogPagesRec>(p, std::vector<int>{p}));
  }
}

QString TLogPagesList::Text() const {
  QString out;
  bool first = true;
  for (const auto& lp : Items) {
    if (lp->IdPages.empty()) continue;
    if (!first) out += u',';
    first = false;
    if (lp->Wait) out += QStringLiteral("S ");
    QStringList nums;
    for (int id : lp->IdPages)
      if (const TPagesRec* r = FPagesList.GetItemsById(id)) nums << QString::number(r->Num);
    out += lp->IdPages.size() > 1 ? u'[' + nums.join(u',') + u']' : nums.join(u',');
  }
  return out;
}

namespace {

void ReplaceAll(QString& s, const QString& from, const QString& to) { s.replace(from, to); }

// The arrangement reduced to items separated by "," and pages inside
// brackets separated by ";".
QString Normalised(QString s) {
  for (QString before; before != s;) {
    before = s;
    ReplaceAll(s, QStringLiteral("  "), QStringLiteral(" "));
    ReplaceAll(s, QStringLiteral(", "), QStringLiteral(","));
    ReplaceAll(s, QStringLiteral(" ,"), QStringLiteral(","));
    ReplaceAll(s, QStringLiteral("[ "), QStringLiteral("["));
  }
  ReplaceAll(s, QStringLiteral("]["), QStringLiteral("],["));
  const QChar marker(0x1);
  bool afterS = false, inBrackets = false;
  for (QChar& c : s) {
    const char16_t u = c.unicode();
    if (u == '(' || u == '[' || u == '{') {
      c = u'[';
      inBrackets = true;
    } else if (u == ')' || u == ']' || u == '}') {
      c = u']';
      inBrackets = false;
    } else if (u == 'S') {
      afterS = true;
    } else if (u == 'A' || u == '=' || (u >= '0' && u <= '9')) {
      afterS = false;
    } else if (u == ' ' || u == ',') {
      if (afterS) {
        c = marker;  // "S" sticks to what follows
        afterS = false;
      } else {
        c = inBrackets ? u';' : u',';
      }
    } else {
      c = u' ';
    }
  }
  s.remove(marker);
  ReplaceAll(s, QStringLiteral(", "), QStringLiteral(","));
  ReplaceAll(s, QStringLiteral(" ,"), QStringLiteral(","));
  ReplaceAll(s, QStringLiteral("[;"), QStringLiteral("[0;"));
  ReplaceAll(s, QStringLiteral("[ "), QStringLiteral("["));
  ReplaceAll(s, QStringLiteral(";;"), QStringLiteral(";"));
  if (s.endsWith(u',')) s.chop(1);
  return s;
}

}  // namespace

void TLogPagesList::SetText(const QString& s) {
  if (s == FText) return;
  FText = s.toUpper();
  vaxo::TStringList items;
  items.SetCommaText(Normalised(s).toStdString());
  ClearItems();
  int nextId = 1;
  double pendingAngle = 0;
  for (int k = 0; k < items.Count(); ++k) {
    auto lp = std::make_unique<TLogPagesRec>(k + 1, std::vector<int>{});
    for (QString t : QString::fromStdString(items[k]).split(u';')) {
      if (t.startsWith(u'S')) {
        lp->Wait = true;
        t.remove(0, 1);
      }
      while (t.startsWith(u'[')) t.remove(0, 1);
      while (t.endsWith(u']')) t.chop(1);
      if (t.startsWith(QStringLiteral("A="))) {
        pendingAngle = t.mid(2).toDouble();
        continue;
      }
      bool ok = true;
      const int num = t.isEmpty() ? 0 : t.toInt(&ok);
      if (ok) {
        FPagesList.Add(std::make_unique<TPagesRec>(nextId, num, pendingAngle));
        lp->IdPages.push_back(nextId++);
      }
      pendingAngle = 0;
    }
    Items.push_back(std::move(lp));
  }
}

}  // namespace app
