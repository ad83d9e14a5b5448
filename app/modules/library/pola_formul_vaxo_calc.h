#pragma once
// The calculation context of a form that the calculation library computes:
// it binds the program's form document to one form of the library set of
// the return, keeps the queue of fields written since the last push, and
// runs the calculation: the queued fields (the first time, the whole form)
// go into the library form, the set recalculates, the positions the
// library reports as calculated come back into the fields and, in the
// error pass, the library's errors are put on them.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/library/field_help.h"
#include "app/modules/library/library_error_list.h"
#include "shared/data_transfer_form.h"
#include "shared/data_transfer_kinds.h"
#include "shared/data_transfer_set.h"

class QWidget;

namespace app {

class TZestawVaxoCalc;
class TVaxoUtilsGlobalRec;
class TFormulEditManager;

// Symbols of fields in the order first written, each once.
class TKolejkaSymboliPol {
 public:
  void Add(const QString& Symbol);
  bool Exists(const QString& Symbol) const { return FSort.contains(Symbol.toLower()); }
  // Takes the first symbol; false when the queue is empty.
  bool Next(QString& Symbol);
  int Count() const { return static_cast<int>(FList.size() - FHead); }
  void Clear();

 private:
  QStringList FList;  // from FHead on: the symbols not handed out yet
  qsizetype FHead = 0;
  QSet<QString> FSort;  // their lower-case forms
};

// One value of a library form's snapshot; the field of the item's type
// holds the value.
struct TRFormValue {
  QString analitics;
  std::uint16_t nrPola = 0;
  bool IsEmpty = true;
  vaxo::TDataTransferType DataType = vaxo::dtt_Text;
  QString AsString;
  std::int32_t AsInt = 0;
  long double AsFloat = 0;
  Currency AsCurr = 0;
  TDateTime AsDate = 0;
  vaxo::TSetOfByte AsBits;
  bool AsBool = false;
};
using TFormValues = std::vector<TRFormValue>;

// A pair of analytic paths standing for the range of their positions.
struct TParaAnalytic {
  QString p;
  QString k;
};

class TPolaFormulVaxoCalc : public TPITFormulCalc {
 public:
  // How a binding finds the holder of its return's set the first time it
  // needs it (the window that owns the return answers).
  using TZestawLocator = std::function<TZestawVaxoCalc*(TPolaFormulVaxoCalc& Binding)>;
  static void SetZestawLocator(TZestawLocator Locator);
  // The module searched first for the field-order resources (nil: the
  // program), before the calculation library.
  static void SetResourceModule(TResourceFinder Module);
  static TResourceFinder GetResourceModule();

  TPolaFormulVaxoCalc();
  ~TPolaFormulVaxoCalc() override;

  void SetFormulData(TFormulData* Value) override;
  void CalcLinkedField(TFormulField*) override {}
  bool Init() override;
  bool IsLibraryBound() const override { return true; }
  void HoldCalcLocks(bool Hold) override;
  void DeferCalcUnlocks(bool Defer) override;

  // The library form of this form version: from the set by kind and
  // person, or for an annex the child of the parent's form at Index.
  virtual vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set,
                                                          TPolaFormulVaxoCalc* Parent,
                                                          int Index) = 0;
  // The calculation run; a field number other than 0 only clears the
  // changed mark.
  virtual void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego);
  virtual QString FormulName() const;

  // --- the set and the library form ---
  TZestawVaxoCalc* ZestawVaxoCalc();
  // Joins the binding to a holder directly (the window that made both).
  void SetZestawVaxoCalc(TZestawVaxoCalc* Holder);
  vaxo::IPtr<vaxo::IDataTransferForm> MainForm();
  const vaxo::IPtr<vaxo::IDataTransferForm>& CachedMainForm() const { return FMainForm; }
  // The set changed: the cached form goes, the form is not copied again.
  void DropMainForm() { FMainForm.reset(); }
  // The set is about to be made anew without the library carrying the data
  // over: the positions whose values the library worked out in the present
  // form are remembered, and the next copy of the whole form leaves them to
  // the new set. Such a value may rest on forms just detached; what the
  // user typed or locked goes over.
  void KeepWorkedOutValuesBehind();
  // The next run copies the whole form again.
  void ClearMainForm();
  TPolaFormulVaxoCalc* ParentCalc();
  // "…Z3" gives 2; any other alias 0.
  static int CopyIndexFromAlias(const QString& Alias);
  const TVaxoUtilsGlobalRec& Library() const;
  // Whose data the library form holds; kdtUndef without a form.
  vaxo::TKogoDane_transfer Kogo();
  // The spouse's form gives kogo_malzonka, any other the taxpayer's.
  vaxo::TKogoDanePIT KogoDanePIT();
  // The library-bound contexts of the manager, in its order, that are of
  // class TClass (or derived from it) and are this one or its annexes.
  template <typename TClass>
  std::vector<TClass*> FormulListByClass();

  // --- lookups ---
  vaxo::IPtr<vaxo::IDataTransferItem> FindItemByAnalytic(const QString& Analytic, bool InAllForms);
  // The library's number text of the path; empty without the entry.
  QString ConvertAnalyticToFieldNumber(const QString& Analytic) const;
  // Each path's position number, 0 for a path with no item.
  std::vector<std::uint16_t> GetWordArrayByAnalytics(const QStringList& Analytics, bool InAllForms);
  // Whether the number lies in any closed range; the ends in either order.
  static bool NrPolaExistsInTab(std::uint16_t NrPola, const std::vector<TParaPol>& Pairs);
  // The same with the ends named by path (an absent one counts as 0).
  bool NrPolaExistsInTab(std::uint16_t NrPola, const std::vector<TParaAnalytic>& Pairs);
  // The yes/no value of the item with the path; false without the form or
  // the item, or for an item of another type.
  static bool GetAsBoolByAnalytic(vaxo::IDataTransferForm* Form, const QString& Analytic);

  // --- links by analytic path (each path through FindNum) ---
  using TPITFormulCalc::AddLinkEx;
  using TPITFormulCalc::AddLinks;
  using TPITFormulCalc::AddLinksEx;
  void AddLinkEx(const QString& Analytic, const QString& prefix, const QString& ASymbol,
                 bool ReplaceInField);
  void AddLinks(std::initializer_list<QString> Analytics, const QString& prefix);
  void AddLinksEx(std::initializer_list<QString> Analytics, bool ReplaceInField,
                  const QStringList& symbols, const QString& prefix);

  // --- orders and tables ---
  using TPITFormulCalc::TworzTabKolejnosci;
  // The movement order from the library's field-order resources, one GUID
  // (and an optional form symbol) a line.
  void TworzTabKolejnosci(const QString& FieldOrderList);
  // The key of the field-order list made for the form's printed layout: the
  // name-based GUID of "FO/" and the form's project symbol, so the spouse's
  // variant of a form finds its own list.
  QString ProjectFieldOrderKey() const;
  QStringList LastKolPor() const { return FLastTabKolPor; }
  // The calculation order: the fields of the paths, in the paths' order.
  void TworzKolOblByAnalytic(const QStringList& Analytics);
  // The sub-fields of every top-level item of the form not excluded.
  static std::vector<TRTabPodpol> TworzTabPodpolZFormy(vaxo::IDataTransferForm* Form,
                                                       const std::vector<std::uint16_t>& Excluded);
  // The sub-field editor of a field is a text form resource named "FMX" and
  // the MD5 of the form symbol and the item's analytic path. The name of
  // the field's resource, tried with FormulName() and then with its short
  // form; empty when there is none.
  QString FindFMXResource(const TFormulField* Field);
  static QString FMXResourceName(const QString& FormSymbol, const QString& Analytic);
  // "PIT28_21" -> "P28_21", "USP1_3" -> "USP1_3S1", any other unchanged.
  static QString ShortFMXFormSymbol(const QString& FormSymbol);
  // The sub-field editor of the field built from its FMX description, put
  // into Window hidden; an Existing frame of that kind is filled again and
  // returned. None when the field has no description or it cannot be read.
  QWidget* GetEditFrame(TFormulField* Field, QWidget* Window, QWidget* Existing,
                        TFormulEditManager* EditManager);
  // A snapshot of the form's values and its restoration.
  static TFormValues GetFormValues(vaxo::IDataTransferForm* Form);
  static void SetFormValues(vaxo::IDataTransferForm* Form, const TFormValues& Values,
                            bool OnlyNonEmpty);
  // Options: bit 0 leaves out the other person's positions unless
  // included, bit 1 admits sub-items. Position 600 is never taken.
  std::vector<std::uint16_t> TworzTabNumerowPol(const std::vector<TParaPol>& Ranges, int Options,
                                                const std::vector<std::uint16_t>& Included,
                                                const std::vector<std::uint16_t>& Excluded);

  // --- the run ---
  bool TransferFieldToItem(vaxo::IDataTransferItem* Item, bool Compare, bool SkipEmpty);
  // A loaded amount goes back as the library's rows it was saved with; false
  // when it has none or they do not make its value, and the value goes.
  bool PushLibraryAddends(vaxo::IDataTransferItem* Item, TFormulField* f);
  void TransferItemToField(vaxo::IDataTransferItem* Item);
  bool FirstFill();
  void PushForm(bool SkipEmpty);
  // False when the library form holds another form's data, written after
  // this form's.
  bool LibraryFormHoldsOwnData() const;
  // Writes the whole form again where another form was written over it, so
  // that what is worked out and read back is this form's.
  void TakeBackLibraryForm();
  void RunLibraryCalc();
  void SetCalcLocks(bool Value, bool AllForms);
  // Clears the locks an error pass left set for the next one.
  void ReleaseLeftCalcLocks();
  void ClearAllQueues();
  void SaveAnyValues();
  // Writes the name into the field of the OPP name position and that
  // position; false without the position.
  bool SetOPPName(const QString& Name);
  TKolejkaSymboliPol& Kolejka() { return FKolejkaZmienionychFormulField; }
  const TLibraryErrorList& ErrorList() const { return FErrorList; }

  // --- legal basis and help of a field ---
  // A new help object of the field; nil when the field has neither text.
  std::shared_ptr<TRTabPomocyEx> GetTabPomocyEx(const TFormulField* Field);
  void FillHelpLists();
  void HelpObjectDestroyed(TRTabPomocyExImpl* Object);

  // Bits are numbered from 1 in the program's fields and from 0 in the
  // library.
  static TBits BitsFormToLib(const TBits& Bits);
  static TBits BitsLibToForm(const TBits& Bits);

 protected:
  void AfterStartCalculate() override;

 private:
  std::vector<TPolaFormulVaxoCalc*> LibraryContexts() const;
  void CollectItemErrors(vaxo::IDataTransferItem* Item, std::uint16_t DefaultNr);
  void ShowErrors(const TLibraryErrorList& List, bool SetLevel);
  void JestZapisDoPola(TFormulField& Field);
  // Keeps the OPP name in step with a KRS number just typed; true when it
  // wrote anything. KRSItem is the form's OPP KRS position (nil: none).
  bool UpdateOPPName(TFormulField* Changed, vaxo::IDataTransferItem* KRSItem,
                     const QString& OldKRS);

  TZestawVaxoCalc* FZestawVaxoCalc = nullptr;
  bool FZestawLookedUp = false;
  TLibraryErrorList FErrorList;
  bool FWypelnijFormulData = false;
  bool FOdczytajBledy = true;
  bool FByloPierwszeWypelnienieVaxoCalc = false;
  std::set<std::string> FWorkedOutByLibrary;
  TPolaFormulVaxoCalc* FParentCalc = nullptr;
  QString FLastTabKolPorName;
  QStringList FLastTabKolPor;
  QStringList FLastKolOblAnalyticList;
  TPomocExistsList FPomocPrawnaExists, FPomocExExists;
  std::vector<TRTabPomocyExImpl*> FRTabPomocyList;  // handed out, not owned
  std::vector<std::uint16_t> FTablicaWykluczenDef{600};
  std::vector<std::uint16_t> FCalcNrPolList_last, FCalcNrPolList0;
  TKolejkaSymboliPol FKolejkaZmienionychFormulField;
  vaxo::IPtr<vaxo::IDataTransferForm> FMainForm;
};

template <typename TClass>
std::vector<TClass*> TPolaFormulVaxoCalc::FormulListByClass() {
  std::vector<TClass*> r;
  for (TPolaFormulVaxoCalc* c : LibraryContexts())
    if (auto* t = dynamic_cast<TClass*>(c); t && (c == this || c->ParentCalc() == this))
      r.push_back(t);
  return r;
}

// Union of two number lists, in their order, each number once.
std::vector<std::uint16_t> MergeWordArrays(const std::vector<std::uint16_t>& A,
                                           const std::vector<std::uint16_t>& B);

}  // namespace app
