#include "calc/transfer/positions/position_numbers.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <vector>

#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_global_lists.h"
#include "calc/transfer/wrappers/holder_wrappers.h"

namespace calc {

namespace {

using TMapaBezWielkosciLiter = TTextKeyMap<std::string>;

// What a build gathers: the first entry of a path is in force in each.
struct TZbior {
  // Analytic path = printed number.
  TMapaBezWielkosciLiter Numery;
  // Analytic path = whole number; the first number stored stays.
  TTextKeyMap<std::int32_t> Liczby;
};

struct TTabelePozycji {
  // Registered by the library file; dropped by ZapomnijTabelePozycji.
  const TTabelePozycjiWbudowane* Wbudowane = nullptr;
  // Built from the maps when no tables are registered, and the rows
  // over them.
  std::vector<TPozycjaZbudowana> Zbudowane;
  std::vector<TWierszTabeliPozycji> WierszeZbudowanych;
  // The rows in force; empty until the first lookup.
  std::span<const TWierszTabeliPozycji> Pozycje;
  // Set while the tables are built or read.
  bool Zajete = false;
};

TTabelePozycji& TabelePozycjiBiblioteki() {
  static TTabelePozycji tabele;
  return tabele;
}

// Holds the flag for one lookup.
class TBlokadaTabel {
 public:
  TBlokadaTabel() { TabelePozycjiBiblioteki().Zajete = true; }
  ~TBlokadaTabel() { TabelePozycjiBiblioteki().Zajete = false; }
  TBlokadaTabel(const TBlokadaTabel&) = delete;
  TBlokadaTabel& operator=(const TBlokadaTabel&) = delete;
};

void ZbierzPozycjeWrappera(TDataTransferForm* AWrapper, TZbior& tabele) {
  if (AWrapper == nullptr) return;
  for (std::int32_t i = 0; i < AWrapper->ItemCount(); ++i) {
    TDataTransferItem* item = AWrapper->GetItem(i);
    const std::string& analytic = item->GetAnalytic();
    tabele.Numery.emplace(analytic, NumerPozycjiElementu(*item));
    std::int32_t value = 0;
    if (LiczbaPozycjiElementu(*item, value)) tabele.Liczby.emplace(analytic, value);
  }
  // A row of the map that names a printed box with no item of its own (the
  // form's table repeats it under a path of no field) has its number too.
  for (const TSharedPositionTable& tablica : AWrapper->TransferTables())
    for (const vaxo::TNrPola_Analytic_Record& wiersz : tablica->Rows()) {
      if (AWrapper->FindItemByAnalytic(wiersz.AnalyticID) != nullptr) continue;
      std::string numer = !wiersz.UserSymbol.empty() ? wiersz.UserSymbol : wiersz.Symbol;
      if (numer.empty() && wiersz.nrPola != 0) numer = std::to_string(wiersz.nrPola);
      if (!numer.empty()) tabele.Numery.emplace(wiersz.AnalyticID, numer);
    }
}

// The throw-away return: every wrapper asked for is harvested at once and
// held until the build ends; a form the library cannot make is skipped.
class TBudowaTabel {
 public:
  explicit TBudowaTabel(TZbior& AZbior)
      : FZbior(AZbior), FZestaw(NewDataTransferSet(vaxo::rrMalzonkowOsobno)) {
    FZestaw->Zestaw()->SetMirror(true);
  }
  ~TBudowaTabel() {
    for (auto it = FWrappery.rbegin(); it != FWrappery.rend(); ++it) it->reset();
  }
  TBudowaTabel(const TBudowaTabel&) = delete;
  TBudowaTabel& operator=(const TBudowaTabel&) = delete;

  template <typename T>
  T* Wez(const std::function<T*()>& AGetter) {
    T* wrapper = nullptr;
    try {
      wrapper = AGetter();
    } catch (...) {
      return nullptr;
    }
    if (wrapper == nullptr) return nullptr;
    FWrappery.emplace_back(wrapper);
    ZbierzPozycjeWrappera(wrapper, FZbior);
    return wrapper;
  }
  TDataTransferForm_* Zalacznik(TDataTransferForm_* AHolder, TRodzajZalacznika ARodzaj,
                                TKogoDane AKogo) {
    if (AHolder == nullptr) return nullptr;
    return Wez<TDataTransferForm_>([&] { return AHolder->Zalacznik(ARodzaj, AKogo, 0, true); });
  }
  TDataTransferForm_* Zeznanie(TPozycjaZestawu APozycja) {
    return Wez<TDataTransferForm_>(
        [&] { return FZestaw->GetPojedynczy(APozycja, vaxo::kogo_podatnika, true); });
  }
  TDataTransferForm_* Indeksowany(TPozycjaZestawu APozycja) {
    return Wez<TDataTransferForm_>(
        [&] { return FZestaw->GetIndeksowany(APozycja, vaxo::kogo_podatnika, 0, true); });
  }

  void Buduj();

 private:
  TZbior& FZbior;
  TObjectRef<TDataTransferSet> FZestaw;
  std::vector<TObjectRef<TDataTransferForm>> FWrappery;
};

void TBudowaTabel::Buduj() {
  using Z = TRodzajZalacznika;
  using P = TPozycjaZestawu;
  TDataTransferForm_* pit36 = Wez<TDataTransferForm_>(
      [&] { return FZestaw->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36); });
  if (pit36 != nullptr) {
    for (Z kind : {Z::PITB, Z::PITDS, Z::PITZ, Z::PITZG, Z::PITBR}) Zalacznik(pit36, kind, kdPod);
    if (TDataTransferForm_* tp = Zalacznik(pit36, Z::PITTPNew, kdPod))
      Zalacznik(tp, Z::PITTPNew, kdUndef);
    Zalacznik(pit36, Z::PITM, kdPod);
    Zalacznik(pit36, Z::SPRMT, kdPod);
    if (TDataTransferForm_* sser = Zalacznik(pit36, Z::SSER, kdPod)) {
      Zalacznik(sser, Z::SSEA, kdUndef);
      Zalacznik(sser, Z::SSERA, kdUndef);
    }
    for (Z kind : {Z::PITD, Z::PIT2K, Z::PITO, Z::ORDZU}) Zalacznik(pit36, kind, kdUndef);
    Wez<TDataTransferForm_>([&] { return pit36->ZalacznikUSPW(0, true, vaxo::urpUspDefault); });
  }
  Wez<TDataTransferForm_>(
      [&] { return FZestaw->GetPITSkala(vaxo::kogo_malzonka, true, vaxo::rp_PIT37); });
  for (P kind : {P::PIT36L, P::PIT38, P::PIT39}) Zeznanie(kind);
  if (TDataTransferForm_* pit28 = Zeznanie(P::PIT28)) {
    Zalacznik(pit28, Z::PIT28A, kdUndef);
    Zalacznik(pit28, Z::PIT28B, kdUndef);
  }
  Indeksowany(P::PITCFC);
  Zeznanie(P::ZAP3);
  Indeksowany(P::PITOP);
  Indeksowany(P::OSDP);
  Zeznanie(P::PIT16A);
  Zeznanie(P::PIT19A);
  for (P kind : {P::PIT11_23, P::PITR_18, P::PIT40A11A_18, P::PIT8C_8, P::PIT11_24, P::PITR_19,
                 P::PIT40A11A_19, P::PIT8C_9})
    Indeksowany(kind);
}

// Puts the tables in force on the first lookup: the registered ones, with
// what their build left in the global lists (a section count replaces an
// earlier one, a path registered earlier keeps its record, as when the
// maps ran here), else the ones built from the maps now. Tables that came
// out empty are built again on the next lookup.
void WprowadzGdyPuste() {
  TTabelePozycji& tabele = TabelePozycjiBiblioteki();
  if (!tabele.Pozycje.empty()) return;
  if (const TTabelePozycjiWbudowane* wbudowane = tabele.Wbudowane) {
    for (const TLiczbaSekcjiTabeli& liczba : wbudowane->LiczbySekcji)
      GlobalIntegerValuesList().Add(liczba.Wzor, liczba.Liczba);
    for (const TSciezkaSymboluTabeli& sciezka : wbudowane->Sciezki)
      GlobalAnalyticAndSymbolList().Add(sciezka.Sciezka, sciezka.Symbol, sciezka.Klasa);
    tabele.Pozycje = wbudowane->Pozycje;
    return;
  }
  tabele.Zbudowane = ZbudujTabelePozycji();
  tabele.WierszeZbudowanych.clear();
  tabele.WierszeZbudowanych.reserve(tabele.Zbudowane.size());
  for (const TPozycjaZbudowana& wiersz : tabele.Zbudowane)
    tabele.WierszeZbudowanych.push_back(
        {wiersz.Sciezka, wiersz.Numer, wiersz.Liczba, wiersz.MaLiczbe});
  tabele.Pozycje = tabele.WierszeZbudowanych;
}

// The row of a path (in any letter case); null when it has none.
const TWierszTabeliPozycji* ZnajdzWiersz(std::string_view ASciezka) {
  std::string bufor;
  const std::string_view klucz = TTextKey::Fold(ASciezka, bufor);
  const std::span<const TWierszTabeliPozycji> pozycje = TabelePozycjiBiblioteki().Pozycje;
  const auto it = std::lower_bound(
      pozycje.begin(), pozycje.end(), klucz,
      [](const TWierszTabeliPozycji& wiersz, std::string_view k) { return wiersz.Sciezka < k; });
  return it != pozycje.end() && it->Sciezka == klucz ? &*it : nullptr;
}

bool JestLiczbaCalkowita(std::string_view AText, std::int32_t& AValue) {
  if (AText.empty()) return false;
  const char* first = AText.data();
  const char* last = AText.data() + AText.size();
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, AValue);
  return ec == std::errc() && end == last && first != last;
}

}  // namespace

std::string NumerPozycjiElementu(TDataTransferItem& AItem) {
  std::string number = AItem.GetUserSymbol();
  if (!number.empty()) {
    // A box of a check-box group ("6_2") is numbered as its group.
    if (auto* member = dynamic_cast<TDataTransferBool*>(&AItem);
        member != nullptr && member->Bits() != nullptr && number.find('_') != std::string::npos)
      return member->Bits()->GetUserSymbol();
    return number;
  }
  if (!AItem.GetSymbol().empty()) return AItem.GetSymbol();
  return std::to_string(AItem.GetnrPola());
}

bool LiczbaPozycjiElementu(TDataTransferItem& AItem, std::int32_t& AValue) {
  if (AItem.GetnrPola() != 0) {
    AValue = AItem.GetnrPola();
    return true;
  }
  const std::string& symbol = AItem.GetSymbol();
  return JestLiczbaCalkowita(std::string_view(symbol).substr(0, symbol.find('_')), AValue);
}

std::string ConvertAnalyticToFieldNumber(std::string_view Analytic) {
  TTabelePozycji& tabele = TabelePozycjiBiblioteki();
  if (tabele.Zajete) return {};
  const TBlokadaTabel blokada;
  WprowadzGdyPuste();
  const TWierszTabeliPozycji* wiersz = ZnajdzWiersz(Analytic);
  return wiersz == nullptr ? std::string() : std::string(wiersz->Numer);
}

namespace {
// The return models name positions of other kinds of forms in a few
// messages; they reach the translation through this registration.
[[maybe_unused]] const bool kNumerPozycjiZarejestrowany =
    (UstawNumerPozycjiAnalitycznej(&ConvertAnalyticToFieldNumber), true);
}  // namespace

bool FindIntegerValue(std::string_view Analytics, std::int32_t& Value) {
  TTabelePozycji& tabele = TabelePozycjiBiblioteki();
  if (tabele.Zajete) return false;
  const TBlokadaTabel blokada;
  WprowadzGdyPuste();
  if (GlobalIntegerValuesList().Find(Analytics, Value)) return true;
  const TWierszTabeliPozycji* wiersz = ZnajdzWiersz(Analytics);
  const bool found = wiersz != nullptr && wiersz->MaLiczbe;
  Value = found ? wiersz->Liczba : 0;
  return found;
}

std::string ConvertErrorText(const TPozResolver* ASet, std::string_view AText) {
  return ExpandPozPlaceholders(ASet, AText, pemNumberWithForm);
}

std::vector<TPozycjaZbudowana> ZbudujTabelePozycji() {
  TTabelePozycji& tabele = TabelePozycjiBiblioteki();
  const bool zajete = tabele.Zajete;
  tabele.Zajete = true;
  TZbior zbior;
  try {
    TBudowaTabel budowa(zbior);
    budowa.Buduj();
  } catch (...) {
    tabele.Zajete = zajete;
    throw;
  }
  tabele.Zajete = zajete;
  std::vector<TPozycjaZbudowana> wiersze;
  wiersze.reserve(zbior.Numery.size());
  for (const auto& [sciezka, numer] : zbior.Numery) {
    TPozycjaZbudowana wiersz{sciezka, numer};
    if (const auto it = zbior.Liczby.find(sciezka); it != zbior.Liczby.end()) {
      wiersz.Liczba = it->second;
      wiersz.MaLiczbe = true;
    }
    wiersze.push_back(std::move(wiersz));
  }
  // A path with a whole number alone (none so far: an item's printed number
  // is stored with it) is answered as well.
  for (const auto& [sciezka, liczba] : zbior.Liczby)
    if (zbior.Numery.find(sciezka) == zbior.Numery.end())
      wiersze.push_back({sciezka, std::string(), liczba, true});
  std::sort(
      wiersze.begin(), wiersze.end(),
      [](const TPozycjaZbudowana& a, const TPozycjaZbudowana& b) { return a.Sciezka < b.Sciezka; });
  return wiersze;
}

void UstawWbudowaneTabelePozycji(const TTabelePozycjiWbudowane* ATabele) {
  TabelePozycjiBiblioteki().Wbudowane = ATabele;
}

bool TabelePozycjiZbudowane() { return !TabelePozycjiBiblioteki().Pozycje.empty(); }

void ZapomnijTabelePozycji() {
  TTabelePozycji& tabele = TabelePozycjiBiblioteki();
  tabele.Wbudowane = nullptr;
  tabele.Pozycje = {};
  tabele.WierszeZbudowanych.clear();
  tabele.Zbudowane.clear();
}

}  // namespace calc
