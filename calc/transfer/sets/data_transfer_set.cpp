/*
 * Keeps one tax return's engine collection and the wrappers through which the program reads and
 * edits its forms. A getter looks in the cache list for the form's position and person, then wraps
 * a form already in the collection or creates a new one, depending on CreateNew. Nearly everything
 * depends on FZestaw: Clear can leave it empty, and SetRodzajRozliczenia builds it again and binds
 * the two person views to it. Removal has to keep the wrappers, the cache lists and the collection
 * in step, so it goes through RemoveForm, RemoveChildForm or Clear. Loading is bracketed by
 * SetLoadingData(true) and SetLoadingData(false), and changed positions are gathered through
 * CollectChanges.
 */
#include "calc/transfer/sets/data_transfer_set.h"

#include <algorithm>
#include <functional>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/errors/data_transfer_error.h"
#include "calc/transfer/sets/taxpayer_view.h"
#include "calc/transfer/transfer_params.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/exception.h"

namespace calc {

namespace {

using P = TPozycjaZestawu;

// One row of the table below: which engine form a cache position stands for and how its lists are
// split.
struct TOpisPozycji {
  // The kind alone does not identify a position: PIT11 has one row with version "23" and another
  // with "24", each with its own cache lists.
  TRodzajFormularzaZestawu Rodzaj;
  // The version text written into a new form before its map runs.
  std::string_view Wersja;
  // One list per person (else one list of the set).
  bool NaOsobe;
};

// Indexed by TPozycjaZestawu.
constexpr std::array<TOpisPozycji, kPozycjeZestawu> kOpisyPozycji = {{
    {TRodzajFormularzaZestawu::PITSkala, "", true},
    {TRodzajFormularzaZestawu::PIT36L, "", true},
    {TRodzajFormularzaZestawu::PIT38, "", true},
    {TRodzajFormularzaZestawu::PIT39, "", true},
    {TRodzajFormularzaZestawu::PIT28, "", true},
    {TRodzajFormularzaZestawu::PIT16A, "", true},
    {TRodzajFormularzaZestawu::PIT19A, "", true},
    {TRodzajFormularzaZestawu::PITCFC, "", true},
    {TRodzajFormularzaZestawu::ZAP3, "", true},
    {TRodzajFormularzaZestawu::NIP7, "", true},
    {TRodzajFormularzaZestawu::UPOA, "", false},
    {TRodzajFormularzaZestawu::PITOP, "", true},
    {TRodzajFormularzaZestawu::OSDP, "", true},
    {TRodzajFormularzaZestawu::PITTPNew, "", true},
    {TRodzajFormularzaZestawu::PIT11, "23", true},
    {TRodzajFormularzaZestawu::PITR, "18", true},
    {TRodzajFormularzaZestawu::PIT40A11A, "18", true},
    {TRodzajFormularzaZestawu::PIT8C, "8", true},
    {TRodzajFormularzaZestawu::PIT11, "24", true},
    {TRodzajFormularzaZestawu::PITR, "19", true},
    {TRodzajFormularzaZestawu::PIT40A11A, "19", true},
    {TRodzajFormularzaZestawu::PIT8C, "9", true},
    {TRodzajFormularzaZestawu::PITOPBIS, "", false},
    {TRodzajFormularzaZestawu::PITWZ, "", false},
    {TRodzajFormularzaZestawu::ZAP3Old, "", true},
}};

// The enum value is used directly as the row number, without a bounds check, so the table must
// follow the enum's order: PIT11_23 is 14 and must find its row at index 14. The compiler rejects
// too many rows but not too few; a missing row would leave a zeroed one at the end.
const TOpisPozycji& OpisPozycjiZestawu(TPozycjaZestawu APozycja) {
  return kOpisyPozycji[static_cast<std::size_t>(APozycja)];
}

// Only kogo_malzonka gives 1; any other value falls to slot 0, the taxpayer's.
std::size_t IndeksOsoby(vaxo::TKogoDanePIT Kogo) { return Kogo == vaxo::kogo_malzonka ? 1 : 0; }

// Uses the same rule as IndeksOsoby, so the person a form is made for and the cache slot it is
// kept in agree.
TKogoDane OsobaSilnika(vaxo::TKogoDanePIT Kogo) {
  return Kogo == vaxo::kogo_malzonka ? kdMal : kdPod;
}

// The settlement kind of the program for the engine's.
vaxo::TDataTransfer_RodzajRozliczenia RodzajRozliczeniaProgramu(TEnumRodzajRozliczenia AKind) {
  // This is not an exact inverse of RodzajRozliczeniaSilnika: rrUndefined becomes rroPodatnika
  // there, and rroPodatnika comes back from here as rrPodatnika.
  switch (AKind) {
    case rroPodatnika:
      return vaxo::rrPodatnika;
    case rroOsobySamotnieWychowujacejDziecko:
      return vaxo::rrOsobySamotnieWychowujacejDziecko;
    case rroMalzonkowRazem:
      return vaxo::rrMalzonkowRazem;
    case rroMalzonkowOsobno:
      return vaxo::rrMalzonkowOsobno;
    default:
      return vaxo::rrUndefined;
  }
}

// Which of the PIT-36/PIT-37 a getter asks for; jestem_niewiem for either.
vaxo::TDataTransfer_CzymJestem ZadanyPITSkala(vaxo::TPITSkalaRodzajPowiazan ARodzaj) {
  switch (ARodzaj) {
    case vaxo::rp_PIT36:
      return vaxo::jestem_PIT36;
    case vaxo::rp_PIT37:
      return vaxo::jestem_PIT37;
    default:
      return vaxo::jestem_niewiem;
  }
}

// The class name of the option group that says whether a return settles a
// natural person or an enterprise in inheritance; its second item is the
// enterprise.
constexpr std::string_view kKlasaRozliczCzyje = "TRozliczCzyje";

}  // namespace

// ---------------------------------------------------------------------------
// Life

TEnumRodzajRozliczenia TDataTransferSet::RodzajRozliczeniaSilnika(
    vaxo::TDataTransfer_RodzajRozliczenia AKind) {
  // The default covers rrPodatnika as well as rrUndefined, so a collection can be created for
  // whatever value comes in.
  switch (AKind) {
    case vaxo::rrOsobySamotnieWychowujacejDziecko:
      return rroOsobySamotnieWychowujacejDziecko;
    case vaxo::rrMalzonkowRazem:
      return rroMalzonkowRazem;
    case vaxo::rrMalzonkowOsobno:
      return rroMalzonkowOsobno;
    default:
      return rroPodatnika;
  }
}

// The collection comes first because both the parameter map and the person views are given a
// pointer to it.
TDataTransferSet::TDataTransferSet(vaxo::TDataTransfer_RodzajRozliczenia ARodzajRozliczenia) {
  FZestaw = TZestawFormularzy::Create(RodzajRozliczeniaSilnika(ARodzajRozliczenia));
  try {
    FParams = NewDataTransferParams();
    // This is the one reference the set holds on its parameters; the matching ObjRelease is in
    // BeforeDestruction, or in the handler below if construction fails.
    FParams->ObjAddRef();
    UruchomMapeParametrow(FParams, FZestaw.get());
    for (vaxo::TKogoDanePIT kogo : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
      TPodatnik* view = NewPodatnik(this, kogo, false);
      // The view is stored before it is bound, so that if Powiaz throws, the handler finds it in
      // the array and frees it.
      FPodatnicy[IndeksOsoby(kogo)] = view;
      view->Powiaz(FZestaw.get());
    }
  } catch (...) {
    // C++ does not run the destructor of an object whose constructor threw, so whatever was built
    // so far is undone here. Null pointers mark the steps that were not reached.
    for (TPodatnik*& view : FPodatnicy)
      if (view != nullptr) std::exchange(view, nullptr)->Free();
    if (FParams != nullptr) std::exchange(FParams, nullptr)->ObjRelease();
    ZwolnijZestaw();
    throw;
  }
}

TDataTransferSet::~TDataTransferSet() = default;

// The teardown is done here and not in the destructor, which is defaulted. The order is wrappers,
// person views, parameters and last the collection they were set up on.
void TDataTransferSet::BeforeDestruction() noexcept {
  try {
    Clear();
  } catch (...) {
    // A wrapper left listed is reported by Clear to its callers; an ending
    // set lets go of the return all the same.
  }
  // The array slot is set to null before Free runs, so nothing called from there can find the
  // dying view through GetPodatnik.
  for (TPodatnik*& view : FPodatnicy)
    if (view != nullptr) std::exchange(view, nullptr)->Free();
  if (FParams != nullptr) std::exchange(FParams, nullptr)->ObjRelease();
  // Clear has usually released the collection by now, and then this does nothing. It matters when
  // Clear threw or when NoRemoveForms made it keep the collection.
  ZwolnijZestaw();
  TCustomDataTransferSet::BeforeDestruction();
}

// The old collection goes before the new one is made, so if Create throws the set is left without
// one. The person views outlive the change and are only bound again; wrappers are not detached
// here, which is why SetRodzajRozliczenia calls Clear first.
void TDataTransferSet::UtworzZestaw(vaxo::TDataTransfer_RodzajRozliczenia AKind) {
  ZwolnijZestaw();
  FZestaw = TZestawFormularzy::Create(RodzajRozliczeniaSilnika(AKind));
  for (TPodatnik* view : FPodatnicy)
    if (view != nullptr) view->Powiaz(FZestaw.get());
}

void TDataTransferSet::ZwolnijZestaw() noexcept {
  if (FZestaw == nullptr) return;
  // Ownership moves to a local, so the set already answers as having no collection while the
  // notices below go out. The nodes themselves live until the local ends, after
  // ForgetCalculationBranch has used the pointer.
  TOwned<TZestawFormularzy> zestaw = std::move(FZestaw);
  CollectionFreed();
  // Wrappers and items the program still holds must not reach the freed
  // nodes.
  TDataTransferForm::ForgetCalculationBranch(zestaw.get());
}

// For calls that make no sense without a return. Queries with a natural empty answer test FZestaw
// themselves: GetCalcEnabled gives false, ErrorCount 0 and GetRodzajRozliczenia rrUndefined.
TZestawFormularzy& TDataTransferSet::WymaganyZestaw() const {
  if (FZestaw == nullptr) throw vaxo::Exception("Zestaw nie zawiera rozliczenia.");
  return *FZestaw;
}

// ---------------------------------------------------------------------------
// Return-wide data and switches

namespace {

// A field the collection does not have reads as empty text, the same as an empty one.
std::string TekstPola(TPFTekst* APole) { return APole != nullptr ? APole->Value() : std::string(); }

// Nothing but blanks and control characters.
bool TekstPustyPoPrzycieciu(std::string_view AValue) {
  // The cast matters for Polish letters: where char is signed, the UTF-8 byte 0xC5 would be -59,
  // below the blank's 32, and a letter would count as blank; as unsigned it is 197. Empty text
  // also passes, since all_of is true for an empty range.
  return std::all_of(AValue.begin(), AValue.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Blank text empties the field instead of storing blanks. Other text is stored untrimmed, so " ab
// " keeps its outer blanks, and a null field is skipped silently.
void UstawTekstPola(TPFTekst* APole, std::string_view AValue) {
  if (APole == nullptr) return;
  if (TekstPustyPoPrzycieciu(AValue))
    APole->SetEmpty(true);
  else
    APole->SetValue(std::string(AValue));
}

}  // namespace

std::string TDataTransferSet::GetOPP_DefaultKRS() {
  return TekstPola(WymaganyZestaw().OPP_DefaultKRS);
}

void TDataTransferSet::SetOPP_DefaultKRS(std::string_view Value) {
  UstawTekstPola(WymaganyZestaw().OPP_DefaultKRS, Value);
}

std::string TDataTransferSet::GetOPP_DefaultName() {
  return TekstPola(WymaganyZestaw().OPP_DefaultName);
}

void TDataTransferSet::SetOPP_DefaultName(std::string_view Value) {
  UstawTekstPola(WymaganyZestaw().OPP_DefaultName, Value);
}

void TDataTransferSet::SetSynchronizationEnabled(bool Value) {
  WymaganyZestaw().SetSynchronizationEnabled(Value);
}

bool TDataTransferSet::GetSynchronizationEnabled() {
  return WymaganyZestaw().SynchronizationEnabled();
}

void TDataTransferSet::SetAutoClearShortLock(bool Value) {
  WymaganyZestaw().GlobalSettings().SetAutoClearShortLock(Value);
}

bool TDataTransferSet::GetAutoClearShortLock() { return WymaganyZestaw().AutoClearShortLock(); }

bool TDataTransferSet::GetLoadingData() {
  // There is no flag of the set's own behind this: it is derived from synchronisation, so
  // SetSynchronizationEnabled(false) alone also makes the set count as loading, and
  // UpdateCalculations then invalidates the whole return.
  return FZestaw != nullptr && !FZestaw->SynchronizationEnabled();
}

void TDataTransferSet::SetLoadingData(bool Value) {
  TZestawFormularzy& zestaw = WymaganyZestaw();
  TGlobalSettings& settings = zestaw.GlobalSettings();
  // Opening the bracket only sets the switches and clears the loaded-value marks. The calculation
  // and the collecting of changes wait for the closing call.
  if (Value) {
    zestaw.SetSynchronizationEnabled(false);
    settings.SetLoadingData(true);
    zestaw.ClearLoadedValueBranch();
    return;
  }
  // The values applied now are the saved ones: nobody's change.
  settings.SetLockUpdateLastMofifiedBy(true);
  try {
    zestaw.SetSynchronizationEnabled(true);
    settings.SetLoadingData(false);
    // The loader's writes took short locks as the user's edits do; no
    // loaded value is an edit in progress.
    settings.SetShortLockField(nullptr);
    // The setting chosen during loading decides whether the whole return is invalidated and
    // calculated once before the loaded values are marked. It has to be read here, because the
    // next step overwrites it.
    if (settings.AutoClearShortLock()) {
      zestaw.InvalidateBranch();
      CollectChanges(&zestaw);
    }
    // Short locks must not clear themselves while the loaded values are marked and the second pass
    // runs. Afterwards the setting is always turned on, whatever it was before the load.
    settings.SetAutoClearShortLock(false);
    zestaw.SetLoadedValueBranch();
    settings.KeepOnlyTypedOverLoadedValues();
    CollectChanges(&zestaw);
  } catch (...) {
    // Only these two settings are put back. Synchronisation and the loading flag stay as far as
    // the steps above got.
    settings.SetAutoClearShortLock(true);
    settings.SetLockUpdateLastMofifiedBy(false);
    throw;
  }
  settings.SetAutoClearShortLock(true);
  settings.SetLockUpdateLastMofifiedBy(false);
  // Runs after the settings are back to normal and outside the try block, so an exception here
  // does not disturb them. The last CollectChanges picks up what this step altered.
  TakeWorkedOutOriginsAfterLoading(zestaw);
  CollectChanges(&zestaw);
}

vaxo::TDataTransfer_RodzajRozliczenia TDataTransferSet::GetRodzajRozliczenia() {
  if (FZestaw == nullptr) return vaxo::rrUndefined;
  return RodzajRozliczeniaProgramu(FZestaw->_RodzajRozliczenia());
}

void TDataTransferSet::SetRodzajRozliczenia(vaxo::TDataTransfer_RodzajRozliczenia Value) {
  // Asking for the present kind keeps all forms; any other kind discards them. After Clear the
  // present kind reads as rrUndefined, so naming a real kind builds a collection, while naming
  // rrUndefined does nothing.
  if (Value == GetRodzajRozliczenia()) return;
  Clear();
  UtworzZestaw(Value);
}

bool TDataTransferSet::GetBuforDanychIdentyfikacyjnychAktywny() {
  return WymaganyZestaw().BuforDanychIdentyfikacyjnychAktywny();
}

void TDataTransferSet::SetBuforDanychIdentyfikacyjnychAktywny(bool Value) {
  WymaganyZestaw().SetBuforDanychIdentyfikacyjnychAktywny(Value);
}

bool TDataTransferSet::GetKomunikatyDanychIdentyfikacyjnychAktywne() {
  return WymaganyZestaw().KomunikatyDanychIdentyfikacyjnychAktywne();
}

void TDataTransferSet::SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) {
  WymaganyZestaw().SetKomunikatyDanychIdentyfikacyjnychAktywne(Value);
}

bool TDataTransferSet::GetKomunikatyNaZakladcePodsumowaniaAktywne() {
  return WymaganyZestaw().KomunikatyNaZakladcePodsumowaniaAktywne();
}

void TDataTransferSet::SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) {
  WymaganyZestaw().SetKomunikatyNaZakladcePodsumowaniaAktywne(Value);
}

bool TDataTransferSet::GetAsystentAktywny() { return WymaganyZestaw().AsystentAktywny(); }

void TDataTransferSet::SetAsystentAktywny(bool Value) {
  WymaganyZestaw().SetAsystentAktywny(Value);
}

bool TDataTransferSet::GetRozliczPrzedsiebiorstwoWSpadku() {
  // In a year without such returns the answer is false before the collection's children are looked
  // at.
  if (FZestaw == nullptr || !ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return false;
  for (TFormNode* child : FZestaw->Childs())
    if (child->Is<TPFEnum>() && KlasaDziedziczyPoNazwie(child->ClassType(), kKlasaRozliczCzyje)) {
      auto* czyje = static_cast<TPFEnum*>(child);
      // The first matching group decides. The count is tested first because item 1, the second,
      // exists only in a group of at least two.
      return czyje->EnumCount() > 1 && czyje->GetItems(1)->Value();
    }
  return false;
}

void TDataTransferSet::DeepEmpty() { WymaganyZestaw().SetDeepEmpty(true); }

bool TDataTransferSet::GetCalcEnabled() { return FZestaw != nullptr && FZestaw->CalcEnabled(); }

void TDataTransferSet::SetCalcEnabled(bool Value) {
  WymaganyZestaw().GlobalSettings().SetCalcEnabled(Value);
}

bool TDataTransferSet::GetCheckAllErrors() { return WymaganyZestaw().CheckAllErrors(); }

void TDataTransferSet::SetCheckAllErrors(bool Value) {
  TZestawFormularzy& zestaw = WymaganyZestaw();
  if (zestaw.CheckAllErrors() != Value) zestaw.SetCheckAllErrors(Value);
}

std::int32_t TDataTransferSet::ErrorCount() {
  return FZestaw != nullptr ? FZestaw->ErrorCount() : 0;
}

vaxo::IPtr<vaxo::IDataTransferError> TDataTransferSet::GetError(std::int32_t Index) {
  // An index outside 0 to ErrorCount() - 1 gives an empty pointer instead of an exception, as does
  // a set without a collection.
  if (FZestaw == nullptr || Index < 0 || Index >= FZestaw->ErrorCount()) return {};
  return MakeDataTransferError(this, *FZestaw->Errors()->GetError(Index), pemNumber, false);
}

TPodatnik* TDataTransferSet::GetPodatnik(vaxo::TKogoDanePIT Kogo) const noexcept {
  return FPodatnicy[IndeksOsoby(Kogo)];
}

vaxo::IPtr<vaxo::IDataTransferParams> TDataTransferSet::Params() const {
  return FParams != nullptr ? vaxo::IPtr<vaxo::IDataTransferParams>(FParams->ParamsInterface())
                            : vaxo::IPtr<vaxo::IDataTransferParams>();
}

// ---------------------------------------------------------------------------
// Forms

TDataTransferSet::TListaWrapperow& TDataTransferSet::Lista(TPozycjaZestawu APozycja,
                                                           vaxo::TKogoDanePIT Kogo) {
  // For a position of the whole set the person is ignored and slot 0 is used, so both spouses
  // share one list. UPOA asked for the spouse is FWrappery[10][0], while PIT38 asked for the
  // spouse is FWrappery[2][1].
  const std::size_t osoba = OpisPozycjiZestawu(APozycja).NaOsobe ? IndeksOsoby(Kogo) : 0;
  return FWrappery[static_cast<std::size_t>(APozycja)][osoba];
}

const std::vector<TDataTransferForm_*>& TDataTransferSet::Wrappery(TPozycjaZestawu APozycja,
                                                                   vaxo::TKogoDanePIT Kogo) const {
  const std::size_t osoba = OpisPozycjiZestawu(APozycja).NaOsobe ? IndeksOsoby(Kogo) : 0;
  return FWrappery[static_cast<std::size_t>(APozycja)][osoba];
}

// The wrapper object stays and only its contents are rebuilt, so pointers the program holds remain
// usable. The items are cleared first so that the map does not add its positions to those of the
// other return.
void TDataTransferSet::PrzebudujPITSkala(TDataTransferPITSkala* AWrapper) {
  AWrapper->ClearItems();
  AWrapper->SetToInitValues(true);
  UruchomMapeTransferu(OpisFormularzaZestawu(TRodzajFormularzaZestawu::PITSkala).Mapa,
                       AWrapper->Formularz(), AWrapper);
}

// PIT-36 and PIT-37 share one wrapper per person. A cached one is returned or, with CreateNew,
// switched to the return asked for; otherwise a form already in the collection is wrapped, or a
// new one is made.
TDataTransferPITSkala* TDataTransferSet::GetPITSkala(vaxo::TKogoDanePIT Kogo, bool CreateNew,
                                                     vaxo::TPITSkalaRodzajPowiazan RodzajPowiazan) {
  TListaWrapperow& lista = Lista(P::PITSkala, Kogo);
  if (FZestaw == nullptr) {
    // The pointers are just dropped, with nothing released, because this cache owns no reference
    // to them.
    lista.clear();
    return nullptr;
  }
  const vaxo::TDataTransfer_CzymJestem zadany = ZadanyPITSkala(RodzajPowiazan);
  if (!lista.empty()) {
    auto* wrapper = static_cast<TDataTransferPITSkala*>(lista.front());
    if (zadany == vaxo::jestem_niewiem || wrapper->GetCzyJestem() == zadany) return wrapper;
    // Without CreateNew a request for the other return finds nothing; a plain query never turns a
    // PIT-36 into a PIT-37.
    if (!CreateNew) return nullptr;
    // The other return of the two: its positions and paths are the other's.
    wrapper->SetCzyJestem(zadany);
    PrzebudujPITSkala(wrapper);
    return wrapper;
  }
  if (!CreateNew) {
    // A return loaded from a saved tree is found as it was saved.
    TFormularz* form =
        NieopakowanyFormularzZestawu(*this, TRodzajFormularzaZestawu::PITSkala, OsobaSilnika(Kogo));
    if (form == nullptr) return nullptr;
    auto* wrapper = static_cast<TDataTransferPITSkala*>(
        OpakujFormularzZestawu(*this, TRodzajFormularzaZestawu::PITSkala, form));
    // The wrapper is cached before its kind is compared. If a saved PIT-37 is met while PIT-36 was
    // asked for, the answer is nullptr, but the next call for PIT-37 finds it in the list.
    lista.push_back(wrapper);
    if (zadany != vaxo::jestem_niewiem && wrapper->GetCzyJestem() != zadany) return nullptr;
    return wrapper;
  }
  TDataTransferForm_* wrapper =
      UtworzFormularzZestawu(*this, TRodzajFormularzaZestawu::PITSkala, OsobaSilnika(Kogo), 0, {},
                             [zadany](TDataTransferForm_& w) {
                               auto& pit = static_cast<TDataTransferPITSkala&>(w);
                               if (zadany != vaxo::jestem_niewiem && pit.GetCzyJestem() != zadany)
                                 pit.SetCzyJestem(zadany);
                             });
  if (wrapper == nullptr) return nullptr;
  lista.push_back(wrapper);
  return static_cast<TDataTransferPITSkala*>(wrapper);
}

// At most one wrapper is put in each list here. CreateNew false does not mean cached only: a form
// that is in the collection but not yet wrapped is wrapped and returned.
TDataTransferForm_* TDataTransferSet::GetPojedynczy(TPozycjaZestawu APozycja,
                                                    vaxo::TKogoDanePIT Kogo, bool CreateNew) {
  TListaWrapperow& lista = Lista(APozycja, Kogo);
  if (FZestaw == nullptr) {
    lista.clear();
    return nullptr;
  }
  // The year is checked before the cache and before anything is created, so CreateNew cannot bring
  // in a form the year does not have.
  if (APozycja == P::NIP7 && !ThisYear().FormularzNIP7) return nullptr;
  // Only the library of the older ZAP-3 edition knows a ZAP-3 older still.
  if (APozycja == P::ZAP3Old && ThisYear().ZAP3ZImionamiRodzicowINIP) return nullptr;
  if (lista.empty()) {
    const TRodzajFormularzaZestawu rodzaj = OpisPozycjiZestawu(APozycja).Rodzaj;
    TDataTransferForm_* wrapper = nullptr;
    if (CreateNew)
      wrapper = UtworzFormularzZestawu(*this, rodzaj, OsobaSilnika(Kogo));
    else if (TFormularz* form = NieopakowanyFormularzZestawu(*this, rodzaj, OsobaSilnika(Kogo)))
      wrapper = OpakujFormularzZestawu(*this, rodzaj, form);
    if (wrapper != nullptr) lista.push_back(wrapper);
  }
  return lista.empty() ? nullptr : lista.front();
}

// The place in the list is the index the program uses, so the list is filled from its end without
// gaps until it reaches Index.
TDataTransferForm_* TDataTransferSet::GetIndeksowany(TPozycjaZestawu APozycja,
                                                     vaxo::TKogoDanePIT Kogo, std::int32_t Index,
                                                     bool CreateNew) {
  if (Index < 0 || FZestaw == nullptr) return nullptr;
  if (APozycja == P::PITTPNew && !ThisYear().FormularzPITTPNew) return nullptr;
  const TOpisPozycji& opis = OpisPozycjiZestawu(APozycja);
  TListaWrapperow& lista = Lista(APozycja, Kogo);
  if (CreateNew) {
    // Asking for index 2 on an empty list makes three forms, not one.
    while (lista.size() < static_cast<std::size_t>(Index) + 1) {
      // A form without a person (receipts, pages of the set) still needs one
      // for the collection's rules; they have no calculation form anyway.
      TDataTransferForm_* wrapper =
          UtworzFormularzZestawu(*this, opis.Rodzaj, OsobaSilnika(Kogo), Index, opis.Wersja);
      // Forms made before the failure stay in the list, and a later call goes on from there.
      if (wrapper == nullptr) return nullptr;
      lista.push_back(wrapper);
    }
  } else {
    // Forms loaded from a saved tree are found in their saved order.
    while (lista.size() < static_cast<std::size_t>(Index) + 1) {
      TFormularz* form =
          NieopakowanyFormularzZestawu(*this, opis.Rodzaj, OsobaSilnika(Kogo), opis.Wersja);
      if (form == nullptr) break;
      lista.push_back(OpakujFormularzZestawu(*this, opis.Rodzaj, form, Index));
    }
  }
  // Reached when the collection ran out of forms: for index 3 with two saved forms, both are now
  // wrapped and cached, but the answer is nullptr.
  if (static_cast<std::size_t>(Index) >= lista.size()) return nullptr;
  return lista[static_cast<std::size_t>(Index)];
}

TDataTransferForm* TDataTransferSet::GetPIT(vaxo::TVaxo PIT, vaxo::TKogoDanePIT kogo,
                                            std::int32_t Index, bool CreateNew) {
  auto pojedynczy = [&](TPozycjaZestawu pozycja) -> TDataTransferForm* {
    // These forms exist once per person, so index 0 is the only valid one.
    if (Index != 0) return nullptr;
    return GetPojedynczy(pozycja, kogo, CreateNew);
  };
  switch (PIT) {
    case vaxo::PIT16A:
      return pojedynczy(P::PIT16A);
    case vaxo::PIT19A:
      return pojedynczy(P::PIT19A);
    case vaxo::PIT28:
      return pojedynczy(P::PIT28);
    case vaxo::PIT36L:
      return pojedynczy(P::PIT36L);
    case vaxo::PIT38:
      return pojedynczy(P::PIT38);
    case vaxo::PIT39:
      return pojedynczy(P::PIT39);
    case vaxo::PIT36:
    case vaxo::PIT37: {
      if (Index != 0) return nullptr;
      // One common return of both spouses is the taxpayer's.
      const vaxo::TKogoDanePIT osoba =
          GetRodzajRozliczenia() == vaxo::rrMalzonkowRazem ? vaxo::kogo_podatnika : kogo;
      return GetPITSkala(osoba, CreateNew, PIT == vaxo::PIT36 ? vaxo::rp_PIT36 : vaxo::rp_PIT37);
    }
    case vaxo::PITCFC:
      return GetIndeksowany(P::PITCFC, kogo, Index, CreateNew);
    default:
      // Other kinds get nullptr here even if they have a cache position; those are reached through
      // GetPojedynczy or GetIndeksowany.
      return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Removal, clearing, calculation

void TDataTransferSet::RemoveChildForm(TDataTransferForm* AChild) {
  TCustomDataTransferSet::RemoveChildForm(AChild);
  if (AChild == nullptr) return;
  for (auto& osoby : FWrappery)
    for (TListaWrapperow& lista : osoby) {
      // Only the pointer is compared. Erasing moves later wrappers down: after index 0 of three is
      // removed, the former 1 and 2 answer to 0 and 1.
      const auto found = std::find(lista.begin(), lista.end(), AChild);
      if (found != lista.end()) lista.erase(found);
    }
}

// RemoveForm uses the result as a membership test, taken before the wrapper is detached; a
// negative place means there is no form to delete from the collection.
int TDataTransferSet::MiejsceWZestawie(const TFormularz* AForm) const {
  if (FZestaw == nullptr || AForm == nullptr) return -1;
  for (int i = 0; i < FZestaw->GetCountWithoutCalcInvok(); ++i)
    if (FZestaw->GetItem(i) == AForm) return i;
  return -1;
}

void TDataTransferSet::RemoveForm(TDataTransferForm* AForm, bool OnlyTransfer) {
  if (AForm == nullptr) return;
  // Detaching may give up the last reference to the wrapper, and AForm is still used afterwards,
  // so one is held until the function ends.
  TObjectRef<TDataTransferForm> hold(AForm);
  // Either the caller's OnlyTransfer or the set's own switch keeps the forms. The old value of the
  // switch is saved separately, since it is overwritten during the removal and must be restored on
  // every way out.
  const bool zostawFormularze = OnlyTransfer || GetNoRemoveForms();
  const bool noRemoveForms = GetNoRemoveForms();
  // The holders delete their attachments' forms themselves unless forms are
  // kept.
  SetNoRemoveForms(zostawFormularze);
  try {
    // Always takes the front child, because each removal changes the list and would invalidate an
    // iterator over it.
    while (!AForm->ChildForms().empty()) {
      TDataTransferForm* child = AForm->ChildForms().front();
      TFormularz* form = child->Formularz();
      // The form and its place are read first, since the child wrapper may be gone once it has
      // been released.
      const int miejsce = MiejsceWZestawie(form);
      AForm->RemoveChildAndRelease(child);
      if (!zostawFormularze && miejsce >= 0) DeleteFormFromList(FZestaw.get(), form);
    }
    if (TDataTransferForm* glowny = AForm->ParentForm()) {
      // An annex leaves through its return's list, which deletes its form
      // (unless forms are kept); cut loose from the set alone it would stay
      // in that list as a child without a parent.
      glowny->RemoveChildAndRelease(AForm);
      SetNoRemoveForms(noRemoveForms);
      return;
    }
    TFormularz* form = AForm->Formularz();
    const int miejsce = MiejsceWZestawie(form);
    RemoveChildForm(AForm);
    // Every form found is deleted, the collection's first one included: a
    // form left behind would stay in the return unseen and keep a new form
    // of its kind from being added.
    if (!zostawFormularze && miejsce >= 0) DeleteFormFromList(FZestaw.get(), form);
  } catch (...) {
    SetNoRemoveForms(noRemoveForms);
    throw;
  }
  SetNoRemoveForms(noRemoveForms);
}

void TDataTransferSet::RemoveFormWithoutDataTransfer() {
  // Taking a reference and giving it back frees a wrapper nobody else holds.
  const auto listed = [this](TDataTransferForm* w) { return IsListed(w); };
  std::function<void(TDataTransferForm*)> touch = [&](TDataTransferForm* AForm) {
    // A copy is walked because touching a child can take it out of the list, and each child is
    // looked up in the current list before it is used. Children go before their parent, the last
    // one first.
    const std::vector<TDataTransferForm*> children = AForm->ChildForms();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const auto& now = AForm->ChildForms();
      if (std::find(now.begin(), now.end(), *it) != now.end()) touch(*it);
    }
    // A wrapper with count 0 goes to 1 and back to 0, which ends it; one that the program holds
    // keeps its own count.
    TObjectRef<TDataTransferForm>(AForm).reset();
  };
  const std::vector<TDataTransferForm*> wrappers = Forms();
  for (auto it = wrappers.rbegin(); it != wrappers.rend(); ++it)
    if (listed(*it)) touch(*it);
}

void TDataTransferSet::Clear() {
  TCustomDataTransferSet::Clear();
  // The check comes before the caches and the collection are touched, so after this exception both
  // are still there.
  if (FormCount() > 0)
    throw vaxo::Exception("Nie usunięto " + std::to_string(FormCount()) + " formularzy");
  for (auto& osoby : FWrappery)
    for (TListaWrapperow& lista : osoby) lista.clear();
  // With NoRemoveForms on, the collection and its forms remain, and the getters can wrap them
  // again.
  if (!GetNoRemoveForms()) ZwolnijZestaw();
}

void TDataTransferSet::UpdateCalculations() {
  if (FCalculateLock) return;
  FCalculateLock = true;
  try {
    // A wrapper's own update asks the set again, which returns at once; a
    // receipt refills its positions. Only the wrappers whose update does
    // more are asked, so that an edit among a thousand forms does not call
    // a thousand of them. One that left the list meanwhile is skipped;
    // asking the list's index keeps that from searching the list each time.
    std::vector<TDataTransferForm*> wrappers;
    // The wrappers are gathered before any is updated, because an update may change the set's list
    // while it would still be being walked.
    for (TDataTransferForm* wrapper : Forms())
      if (wrapper->UpdatesBeyondSet(this)) wrappers.push_back(wrapper);
    for (TDataTransferForm* wrapper : wrappers)
      if (IsListed(wrapper)) wrapper->UpdateCalculations();
    if (FZestaw != nullptr) {
      // While loading, synchronisation is off, so the whole return is marked for calculation
      // instead of relying on single changes having done it.
      if (GetLoadingData()) FZestaw->InvalidateBranch();
      CollectChanges(FZestaw.get());
    }
  } catch (...) {
    // Without this reset, one failed calculation would make every later call return at once.
    FCalculateLock = false;
    throw;
  }
  FCalculateLock = false;
}

}  // namespace calc
