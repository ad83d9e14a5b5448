#pragma once
// How the pages of a form lie on printed sheets: each printed sheet (a
// logical page) carries one or more form pages, each with its own angle,
// position on the paper and selection, or a blank page. The arrangement is
// typed by the user as a short text ("1,2,[3,4]", "S 5", "[A=90;2;3]"),
// which is parsed and written back here.
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

namespace app {

class TFormulPanel;

// One form page on a logical page.
class TPagesRec {
 public:
  TPagesRec(int AId, int ANum, double AAngle);

  double Angle() const { return FAngle; }
  // Kept in [0, 360); the panel turns with it.
  void SetAngle(double a);
  TFormulPanel* Panel() const { return FPanel; }
  void SetPanel(TFormulPanel* p);
  bool Selected() const;
  void SetSelected(bool v);
  // Positions back to (0, 0), no panel, position not fixed.
  void Clear();

  int Id = 0;
  int Num = 0;            // 0: a blank page
  QPoint PositionLog;     // on the paper, 0.1 mm
  QPoint Position;        // the panel's pixels on the sheet
  QPoint OrgPositionLog;  // at 100 %, 0.1 mm
  bool NoCalcPanelPos = false;

 private:
  double FAngle = 0;
  TFormulPanel* FPanel = nullptr;  // observed; the sheet owns it
  bool FSelected = false;
};

class TPagesList {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  TPagesRec* GetPagesRec(int index) const { return Items.at(index).get(); }
  TPagesRec* GetItemsById(int id) const;
  TPagesRec* Add(std::unique_ptr<TPagesRec> rec);
  void Clear() { Items.clear(); }

 private:
  std::vector<std::unique_ptr<TPagesRec>> Items;
};

enum TLogPagesAction {
  lpa_AdjWidth,
  lpa_AdjHeight,
  lpa_AdjWH,
  lpa_LeftToRight,
  lpa_UpToDown,
  lpa_ToLeftMarg,
  lpa_ToRightMarg,
  lpa_ToTopMarg,
  lpa_ToBottomMarg,
  lpa_AdjWOrH
};
using TLogPagesActions = std::uint16_t;  // bit n = action n

// One printed sheet.
class TLogPagesRec {
 public:
  TLogPagesRec(int ALogNum, std::vector<int> AIdPages)
      : LogNum(ALogNum), IdPages(std::move(AIdPages)) {}

  // Removes the actions the new one excludes first.
  void AddAction(TLogPagesAction Action);
  void DelAction(TLogPagesAction Action) { Actions &= ~Bit(Action); }
  bool HasAction(TLogPagesAction Action) const { return Actions & Bit(Action); }
  static TLogPagesActions Bit(TLogPagesAction a) { return TLogPagesActions(1u << a); }

  int LogNum = 0;
  std::vector<int> IdPages;
  bool Wait = false;  // printing pauses after it until the user confirms
  long double Scale = 0;
  long double ScaleHeight = 0;
  TLogPagesActions Actions = 0;
};

class TLogPagesList {
 public:
  TLogPagesList();
  ~TLogPagesList();
  TLogPagesList(const TLogPagesList&) = delete;
  TLogPagesList& operator=(const TLogPagesList&) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  TLogPagesRec* GetLogPagesRec(int index) const { return Items.at(index).get(); }
  TLogPagesRec* FindLogPageRec(int LogNum) const;
  TLogPagesRec* GetLogPageByPageId(int id) const;
  void Clear();
  // Pages 1..n, each on a logical page of its own.
  void SetPageCount(int n);
  // Each listed page on a logical page numbered as the page.
  void SetPages(const std::vector<int>& APages);
  QString Text() const;
  // Never fails: what it does not understand separates items or is skipped.
  void SetText(const QString& s);

  TPagesList& PagesList() { return FPagesList; }
  const TPagesList& PagesList() const { return FPagesList; }

 private:
  void ClearItems();

  QString FText;
  std::vector<std::unique_ptr<TLogPagesRec>> Items;
  TPagesList FPagesList;
};

}  // namespace app
