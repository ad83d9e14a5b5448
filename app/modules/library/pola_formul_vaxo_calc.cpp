#include "app/modules/library/pola_formul_vaxo_calc.h"

#include <algorithm>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/exception.h"

namespace app {
namespace {

using vaxo::IDataTransferItem;
using vaxo::IPtr;

TPolaFormulVaxoCalc::TZestawLocator& Locator() {
  static TPolaFormulVaxoCalc::TZestawLocator locator;
  return locator;
}

}  // namespace

std::vector<std::uint16_t> MergeWordArrays(const std::vector<std::uint16_t>& A,
                                           const std::vector<std::uint16_t>& B) {
  // One bit a number: a merge of two lists of thousands stays linear.
  std::vector<bool> seen(0x10000);
  std::vector<std::uint16_t> r;
  r.reserve(A.size() + B.size());
  for (const std::vector<std::uint16_t>* list : {&A, &B})
    for (const std::uint16_t n : *list)
      if (!seen[n]) {
        seen[n] = true;
        r.push_back(n);
      }
  return r;
}

// --- the queue --------------------------------------------------------------------

void TKolejkaSymboliPol::Add(const QString& Symbol) {
  const QString key = Symbol.toLower();
  if (FSort.contains(key)) return;
  FSort.insert(key);
  FList.append(Symbol);
}

// A symbol handed out leaves the lookup alone, and the list keeps its head
// until it is empty: a load of twenty thousand changed fields goes through
// the queue once, not once per symbol.
bool TKolejkaSymboliPol::Next(QString& Symbol) {
  if (FHead >= FList.size()) return false;
  Symbol = std::move(FList[FHead++]);
  FSort.remove(Symbol.toLower());
  if (FHead == FList.size()) {
    FList.clear();
    FHead = 0;
  }
  return true;
}

void TKolejkaSymboliPol::Clear() {
  FList.clear();
  FSort.clear();
  FHead = 0;
}

// --- construction and the set ------------------------------------------------------

void TPolaFormulVaxoCalc::SetZestawLocator(TZestawLocator L) { Locator() = std::move(L); }

TPolaFormulVaxoCalc::TPolaFormulVaxoCalc() {
  if (TZestawVaxoCalc* z = ZestawVaxoCalc()) z->AddPolaFormul(this);
}

TPolaFormulVaxoCalc::~TPolaFormulVaxoCalc() {
  if (FZestawVaxoCalc) {
    FZestawVaxoCalc->RemoveOnZestawChange(this);
    FZestawVaxoCalc->RemoveOnDestroy(this);
    FZestawVaxoCalc->RemovePolaFormul(this);
  }
  FMainForm.reset();
  for (TRTabPomocyExImpl* help : FRTabPomocyList) help->BindingDestroyed();
  FRTabPomocyList.clear();
  if (FormulData()) FormulData()->SetOnJestZapisDoPola(nullptr);
}

void TPolaFormulVaxoCalc::SetZestawVaxoCalc(TZestawVaxoCalc* Holder) {
  if (FZestawVaxoCalc == Holder) return;
  if (FZestawVaxoCalc) {
    FZestawVaxoCalc->RemoveOnZestawChange(this);
    FZestawVaxoCalc->RemoveOnDestroy(this);
    FZestawVaxoCalc->RemovePolaFormul(this);
  }
  FZestawLookedUp = true;
  FZestawVaxoCalc = Holder;
  FMainForm.reset();
  if (!Holder) return;
  Holder->AddOnZestawChange(this, [this](void*) { FMainForm.reset(); });
  Holder->AddOnDestroy(this, [this](void*) {
    FMainForm.reset();
    FZestawVaxoCalc = nullptr;
  });
  Holder->AddPolaFormul(this);
}

TZestawVaxoCalc* TPolaFormulVaxoCalc::ZestawVaxoCalc() {
  if (!FZestawLookedUp && Locator()) {
    if (TZestawVaxoCalc* z = Locator()(*this)) SetZestawVaxoCalc(z);
  }
  return FZestawVaxoCalc;
}

const TVaxoUtilsGlobalRec& TPolaFormulVaxoCalc::Library() const {
  if (FZestawVaxoCalc) return FZestawVaxoCalc->Library();
  return GetUtilsGlobalRec();
}

void TPolaFormulVaxoCalc::SetFormulData(TFormulData* Value) {
  if (FormulData() && FormulData() != Value) FormulData()->SetOnJestZapisDoPola(nullptr);
  TPITFormulCalc::SetFormulData(Value);
  if (Value) Value->SetOnJestZapisDoPola([this](TFormulField& f, bool) { JestZapisDoPola(f); });
}

void TPolaFormulVaxoCalc::JestZapisDoPola(TFormulField& Field) {
  FKolejkaZmienionychFormulField.Add(Field.Symbol());
}

bool TPolaFormulVaxoCalc::Init() { return TPITFormulCalc::Init() && MainForm(); }

QString TPolaFormulVaxoCalc::FormulName() const {
  return FormulData() ? FormulData()->ProjectSymbol() : QString();
}

int TPolaFormulVaxoCalc::CopyIndexFromAlias(const QString& Alias) {
  int i = static_cast<int>(Alias.size());
  while (i > 0 && Alias[i - 1].isDigit()) --i;
  if (i == Alias.size() || i == 0 || Alias[i - 1].toUpper() != u'Z') return 0;
  return Alias.mid(i).toInt() - 1;
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulVaxoCalc::MainForm() {
  TFormulData* d = FormulData();
  if (FMainForm && (FParentCalc || !d || d->MainDataCount() == 0)) return FMainForm;
  if (!d) return FMainForm;
  int index = CopyIndexFromAlias(d->AliasSymbol());
  TPolaFormulVaxoCalc* parent = nullptr;
  TFormulCalcManager* m = CalcManager();
  if (d->MainDataCount() == 0 && d->MainDataIDCount() > 0 && m) {
    parent = dynamic_cast<TPolaFormulVaxoCalc*>(m->FormulCalcByDataID(d->GetMainDataID(0)));
    // A form whose saved main id is its own (a damaged or hand-edited file)
    // was joined to nothing, as the document's joining passes over its own
    // id: taken as its own main form, every walk up to the return would
    // come back here for ever.
    if (parent == this) parent = nullptr;
    if (parent && parent->FormulData() && parent->FormulData()->IndexOfSubData(d) >= 0) ++index;
  } else if (d->MainDataCount() > 0 && index >= 0) {
    parent = dynamic_cast<TPolaFormulVaxoCalc*>(FormulCalcOfData(d->MainData(0)));
  }
  FParentCalc = parent;
  if (TZestawVaxoCalc* z = ZestawVaxoCalc()) {
    z->AddPolaFormul(this);
    if (z->Zestaw()) FMainForm = GetMainForm(z->Zestaw(), parent, index);
  }
  // The printed position numbers become the fields' external symbols.
  if (FMainForm) {
    for (std::int32_t i = 0; i < FMainForm->ItemCount(); ++i) {
      IPtr<IDataTransferItem> item = FMainForm->GetItem(i);
      if (!item || item->GetParentItem()) continue;
      QString symbol = QString::fromStdString(item->GetSymbol()), sub;
      TFormulField* f = GetField(symbol, QString());
      if (!f && symbol.contains(u'_')) {
        sub = symbol.section(u'_', 1);
        symbol = symbol.section(u'_', 0, 0);
        f = GetField(symbol, sub);
      }
      const QString user = QString::fromStdString(item->GetUserSymbol());
      if (!f || user == f->Symbol()) continue;
      f->SetExtSymbol(user);
    }
    InitializeCalcFromDLL();
  }
  return FMainForm;
}

void TPolaFormulVaxoCalc::AfterStartCalculate() {
  // An annex builds its links once, in the groups of its copy; the copy is
  // known only once its library form was asked for under the alias it was
  // connected with, so that comes first. Without it a spouse's second copy
  // would share the link groups of the first and overwrite its blocks.
  MainForm();
  TPITFormulCalc::AfterStartCalculate();
}

void TPolaFormulVaxoCalc::ClearMainForm() {
  FMainForm.reset();
  FByloPierwszeWypelnienieVaxoCalc = false;
}

TPolaFormulVaxoCalc* TPolaFormulVaxoCalc::ParentCalc() {
  MainForm();
  return FParentCalc;
}

// --- lookups ----------------------------------------------------------------------------

vaxo::IPtr<vaxo::IDataTransferItem> TPolaFormulVaxoCalc::FindItemByAnalytic(const QString& Analytic,
                                                                            bool InAllForms) {
  const std::string path = Analytic.toStdString();
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  IPtr<IDataTransferItem> item = form ? form->FindItemByAnalytic(path) : nullptr;
  if (item || !InAllForms || !FZestawVaxoCalc || !FZestawVaxoCalc->Zestaw()) return item;
  vaxo::IDataTransferSet* set = FZestawVaxoCalc->Zestaw();
  for (std::int32_t i = 0; i < set->FormCount(); ++i)
    if (IPtr<vaxo::IDataTransferForm> f = set->GetForms(i))
      if ((item = f->FindItemByAnalytic(path))) return item;
  return nullptr;
}

QString TPolaFormulVaxoCalc::ConvertAnalyticToFieldNumber(const QString& Analytic) const {
  return Library().ConvertAnalyticToFieldNumberText(Analytic);
}

std::vector<std::uint16_t> TPolaFormulVaxoCalc::GetWordArrayByAnalytics(
    const QStringList& Analytics, bool InAllForms) {
  std::vector<std::uint16_t> r;
  r.reserve(static_cast<std::size_t>(Analytics.size()));
  for (const QString& path : Analytics) {
    IPtr<IDataTransferItem> item = FindItemByAnalytic(path, InAllForms);
    r.push_back(item ? item->GetnrPola() : 0);
  }
  return r;
}

bool TPolaFormulVaxoCalc::NrPolaExistsInTab(std::uint16_t NrPola,
                                            const std::vector<TParaPol>& Pairs) {
  return std::any_of(Pairs.begin(), Pairs.end(), [NrPola](const TParaPol& r) {
    return NrPola >= std::min(r.p, r.k) && NrPola <= std::max(r.p, r.k);
  });
}

bool TPolaFormulVaxoCalc::NrPolaExistsInTab(std::uint16_t NrPola,
                                            const std::vector<TParaAnalytic>& Pairs) {
  std::vector<TParaPol> numbers;
  numbers.reserve(Pairs.size());
  for (const TParaAnalytic& pair : Pairs) {
    const std::vector<std::uint16_t> n = GetWordArrayByAnalytics({pair.p, pair.k}, false);
    numbers.push_back({n[0], n[1]});
  }
  return NrPolaExistsInTab(NrPola, numbers);
}

bool TPolaFormulVaxoCalc::GetAsBoolByAnalytic(vaxo::IDataTransferForm* Form,
                                              const QString& Analytic) {
  if (!Form) return false;
  IPtr<IDataTransferItem> item = Form->FindItemByAnalytic(Analytic.toStdString());
  if (!item || item->DataType() != vaxo::dtt_Bool) return false;
  bool value = false;
  return item->GetAsBool(&value) == vaxo::S_OK && value;
}

vaxo::TKogoDane_transfer TPolaFormulVaxoCalc::Kogo() {
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  if (IPtr<vaxo::IDataTransferForm> form = MainForm()) form->KogoForm(&kogo);
  return kogo;
}

vaxo::TKogoDanePIT TPolaFormulVaxoCalc::KogoDanePIT() {
  // A form that belongs to nobody in particular is filed with the taxpayer.
  return Kogo() == vaxo::kdtMal ? vaxo::kogo_malzonka : vaxo::kogo_podatnika;
}

// --- links by analytic path ----------------------------------------------------------

void TPolaFormulVaxoCalc::AddLinkEx(const QString& Analytic, const QString& prefix,
                                    const QString& ASymbol, bool ReplaceInField) {
  AddLinkEx(static_cast<int>(GetUtilsGlobalRec().FindNum(Analytic)), prefix, ASymbol,
            ReplaceInField);
}

void TPolaFormulVaxoCalc::AddLinks(std::initializer_list<QString> Analytics,
                                   const QString& prefix) {
  AddLinksEx(Analytics, false, QStringList(), prefix);
}

void TPolaFormulVaxoCalc::AddLinksEx(std::initializer_list<QString> Analytics, bool ReplaceInField,
                                     const QStringList& symbols, const QString& prefix) {
  std::vector<int> numbers;
  numbers.reserve(Analytics.size());
  for (const QString& path : Analytics)
    numbers.push_back(static_cast<int>(GetUtilsGlobalRec().FindNum(path)));
  AddLinksEx(numbers, ReplaceInField, symbols, prefix);
}

std::vector<std::uint16_t> TPolaFormulVaxoCalc::TworzTabNumerowPol(
    const std::vector<TParaPol>& Ranges, int Options, const std::vector<std::uint16_t>& Included,
    const std::vector<std::uint16_t>& Excluded) {
  std::vector<std::uint16_t> result;
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  if (!form) return result;
  const auto in = [](const std::vector<std::uint16_t>& v, std::uint16_t n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  const auto excluded = [&](std::uint16_t n) {
    return in(Excluded, n) || in(FTablicaWykluczenDef, n);
  };
  vaxo::TKogoDane_transfer kogo{};
  form->KogoForm(&kogo);
  const int other = static_cast<int>(kogo) == 2 ? 1 : 2;
  const auto otherPerson = [&](IDataTransferItem* item) {
    vaxo::TKogoDane_transfer k{};
    item->KogoDane(&k);
    return static_cast<int>(k) == other;
  };
  if (Ranges.empty()) {
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
      IPtr<IDataTransferItem> item = form->GetItem(i);
      if (!item || (!(Options & 2) && item->GetParentItem())) continue;
      const std::uint16_t n = item->GetnrPola();
      if (n == 0 || excluded(n)) continue;
      if ((Options & 1) && otherPerson(item.get()) && !in(Included, n)) continue;
      result.push_back(n);
    }
    return result;
  }
  for (const TParaPol& r : Ranges) {
    for (int n = std::min(r.p, r.k); n <= std::max(r.p, r.k); ++n) {
      const auto nr = static_cast<std::uint16_t>(n);
      if (excluded(nr)) continue;
      IPtr<IDataTransferItem> item = form->FindItem(nr);
      if (!item) continue;
      if ((Options & 1) && otherPerson(item.get()) && !in(Included, nr)) continue;
      if ((Options & 2) || !item->GetParentItem()) result.push_back(nr);
    }
  }
  return result;
}

// --- bits ---------------------------------------------------------------------------------

TBits TPolaFormulVaxoCalc::BitsFormToLib(const TBits& Bits) {
  TBits r;
  for (int i = 1; i <= 21; ++i)
    if (Bits.test(i)) r.set(i - 1);
  return r;
}

TBits TPolaFormulVaxoCalc::BitsLibToForm(const TBits& Bits) {
  TBits r;
  for (int i = 0; i <= 20; ++i)
    if (Bits.test(i)) r.set(i + 1);
  return r;
}

// --- legal basis and help --------------------------------------------------------------

void TPolaFormulVaxoCalc::FillHelpLists() {
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  if (!form) return;
  const TVaxoUtilsGlobalRec& lib = Library();
  const auto fill = [&](TPomocExistsList& list, bool offered, bool legal) {
    if (list.Initialized()) return;
    for (std::int32_t i = 0; offered && i < form->ItemCount(); ++i) {
      IPtr<IDataTransferItem> item = form->GetItem(i);
      if (!item || item->GetParentItem()) continue;
      // A section's own entry is kept under the section's path.
      QString key = QString::fromStdString(item->GetAnalytic());
      if (key.endsWith(QStringLiteral("_parent"))) {
        const qsizetype dot = key.lastIndexOf(u'.');
        if (dot >= 0) key.truncate(dot);
      }
      QString text;
      try {
        text = legal ? lib.PodstawaPrawnaOf(key, QString(), form.get())
                     : lib.PlikiPomocyOf(key, QString(), form.get());
      } catch (const vaxo::Exception&) {
        // A library whose document cannot be read has no texts to give.
      }
      if (!text.isEmpty()) list.Add(QString::fromStdString(item->GetSymbol()), key);
    }
    list.SetInitialized(true);
  };
  fill(FPomocPrawnaExists, lib.GetPodstawaPrawna != nullptr, true);
  fill(FPomocExExists, lib.GetPlikiPomocy != nullptr, false);
}

std::shared_ptr<TRTabPomocyEx> TPolaFormulVaxoCalc::GetTabPomocyEx(const TFormulField* Field) {
  if (!Field) return nullptr;
  FillHelpLists();
  std::shared_ptr<TRTabPomocyExImpl> help;
  const auto make = [&] {
    if (help) return;
    help = std::make_shared<TRTabPomocyExImpl>(this);
    FRTabPomocyList.push_back(help.get());
  };
  if (FPomocPrawnaExists.Exists(Field->Symbol(), Field->SubSymbol())) {
    make();
    help->FPodstawaPrawnaExists = true;
    help->FAnalytic = FPomocPrawnaExists.GetAnalyticBySymbol(Field->Symbol(), Field->SubSymbol());
  }
  if (FPomocExExists.Exists(Field->Symbol(), Field->SubSymbol())) {
    make();
    help->FPomocExExists = true;
    help->FAnalytic = FPomocExExists.GetAnalyticBySymbol(Field->Symbol(), Field->SubSymbol());
  }
  return help;
}

void TPolaFormulVaxoCalc::HelpObjectDestroyed(TRTabPomocyExImpl* Object) {
  std::erase(FRTabPomocyList, Object);
}

}  // namespace app
