#pragma once
// The calculation manager of one document window: it creates the
// calculation context of every form of the window from the form's module,
// finds contexts by document, alias, field or document ID, runs passes over
// all forms or a chosen few with the two switches every field access obeys
// (calculate time, test only), keeps the per-pass lists through which a
// form is calculated once per pass, and attaches annexes to their main
// forms. It owns its lists, not the contexts.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace app {

class TFormulData;
class TFormulField;
class TCustomFormulCalc;
class TPITFormulCalc;

enum TFormulState : std::uint8_t {
  fs_CreateFormul = 1,
  fs_AddToMainData = 2,
  fs_RemoveSubData = 4,
};

class TFormulCalcManager {
 public:
  using TGetFormulWindowEvent = std::function<QWidget*(TCustomFormulCalc& Sender)>;
  using TNotifyEvent = std::function<void(void* Sender)>;

  explicit TFormulCalcManager(QWidget* ControlWindow = nullptr);
  // Every context still joined leaves the manager; none is freed.
  ~TFormulCalcManager();
  TFormulCalcManager(const TFormulCalcManager&) = delete;
  TFormulCalcManager& operator=(const TFormulCalcManager&) = delete;

  QWidget* ControlWindow() const { return FControlWindow; }
  std::uint8_t FormulStates() const { return FFormulStates; }
  bool HasState(TFormulState s) const { return (FFormulStates & s) != 0; }
  // Also set by the document window while it checks the forms it shows
  // for the first time.
  void EnterState(TFormulState s) { FFormulStates |= s; }
  void LeaveState(TFormulState s) { FFormulStates &= static_cast<std::uint8_t>(~s); }
  void SetOnGetFormulWindow(TGetFormulWindowEvent e) { FOnGetFormulWindow = std::move(e); }
  void SetOnCreateTabPodpol(TNotifyEvent e) { FOnCreateTabPodpol = std::move(e); }
  void SetOnAfterCalc(TNotifyEvent e) { FOnAfterCalc = std::move(e); }

  // --- membership (called by the contexts) ---
  void Add(TFormulData* FormulData, TCustomFormulCalc* fc);
  void Remove(TFormulData* FormulData, TCustomFormulCalc* fc);
  // Files the context again under its current alias.
  void UpdateDataAndCalc(TFormulData* FormulData, TCustomFormulCalc* fc);

  // --- lookup ---
  TCustomFormulCalc* FormulCalcByData(const TFormulData* FormulData) const;
  TCustomFormulCalc* FormulCalcByName(const QString& Name) const;
  TCustomFormulCalc* FormulCalcByField(const TFormulField* Field) const;
  TCustomFormulCalc* FormulCalcByDataID(const QString& FormulDataID) const;
  int FormulCalcCount() const { return static_cast<int>(FormulCalcList.size()); }
  // In alias order.
  TCustomFormulCalc* GetFormulCalc(int Index) const { return FormulCalcList.at(Index).fc; }
  int IndexOf(const TCustomFormulCalc* fc) const;
  QWidget* GetFormulWindow(TCustomFormulCalc* FormulCalc) const;

  // --- calculation ---
  // AFormulCalcList nil: all contexts.
  void CalcAll(TFormulField* Sender, bool AOnlyTestErrors, bool ACheckAllErrors,
               const std::vector<TCustomFormulCalc*>* AFormulCalcList, bool ClearAttributed,
               bool AFormatMode);
  void ReCalcAll() { CalcAll(nullptr, false, false, nullptr, false, false); }
  void TestAll(bool ACheckAllErrors) {
    CalcAll(nullptr, true, ACheckAllErrors, nullptr, true, false);
  }
  void TestAll(TFormulData* AFormulData, bool ACheckAllErrors);
  void BeginCalc();
  void EndCalc();
  bool IsBeginCalc() const { return FIsBeginCalc; }
  // The context of a form, made from the module registered for its project
  // symbol; the caller owns it. With FindExists an existing context of the
  // document is answered instead (and nothing is made: the result is then
  // empty and `Existing` says which).
  std::unique_ptr<TPITFormulCalc> CreateFormulCalc(TFormulData* AFormulData, bool FindExists,
                                                   TCustomFormulCalc** Existing = nullptr);

  // --- annexes ---
  void ConnectSubDataToMainData(TFormulData* SubData, const QString& Alias, TFormulData* MainData,
                                bool Calculate);
  void UnconnectSubData(TFormulData* SubData, TFormulData* MainData);
  void UnconnectMainData(TFormulData* MainData);

  // --- the two switches and the per-pass lists ---
  bool CalculateTime = false;
  bool OnlyTestErrors = false;
  TCustomFormulCalc* LastFormulCalc = nullptr;
  bool PrzeliczOdNowa = false;
  // How many error passes over the whole set hold the calculation locks of
  // every library-bound form; while one does, a form's own error pass
  // neither sets nor clears them.
  int CalcLocksHeld = 0;
  // While positive, a form's error pass leaves the locks of every form set
  // when it ends (CalcLocksLeftOn) instead of clearing them, so that the
  // next form's error pass finds them set already; they are cleared before
  // anything the library may calculate runs, and when the passes end.
  int CalcUnlocksDeferred = 0;
  bool CalcLocksLeftOn = false;
  // How many times the calculation locks of every form have been set or
  // cleared: each time is a walk over all positions of the set.
  int CalcLockWalks = 0;
  std::vector<TFormulField*> CalcFieldList;
  // Run by a calculation cycle with test-only off / on, by a format cycle
  // with test-only off / on, by the library branch.
  std::vector<TCustomFormulCalc*> CalcList, CalcOTEList, CalcVList, CalcOTEVList, CalculatedCalc;
  static bool Holds(const std::vector<TCustomFormulCalc*>& list, const TCustomFormulCalc* fc);
  // Alias lookups of this pass (alias -> context or nil).
  bool FindTemp(const QString& Alias, TCustomFormulCalc*& fc) const;
  void AddTemp(const QString& Alias, TCustomFormulCalc* fc);

 private:
  struct TEntry {
    QString alias;
    TCustomFormulCalc* fc;
  };
  void ClearPassLists();
  void SortCalcList();

  QWidget* FControlWindow = nullptr;
  std::vector<TEntry> FormulCalcList;
  std::vector<std::pair<TFormulData*, TCustomFormulCalc*>> FormulDataList;
  std::uint8_t FFormulStates = 0;
  TGetFormulWindowEvent FOnGetFormulWindow;
  TNotifyEvent FOnCreateTabPodpol, FOnAfterCalc;
  std::map<QString, TCustomFormulCalc*> CalcTempList;
  bool FIsBeginCalc = false;
};

}  // namespace app
