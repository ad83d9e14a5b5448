/*
 * Turns the row lists of a transfer map into items on a form's wrapper. The constructor prepares
 * the texts of each row and one position table for all parts, then checks the rows once and keeps
 * the message of a failed check. A run throws that message if there is one; otherwise it walks the
 * rows of one part in order, finds each field on the form and adds the item. Between runs the map
 * remembers found paths, shared texts, registrations and index growth, all kept by row number or
 * part, so the row order must not change after construction.
 */
#include "calc/maps/transfer_map.h"

#include <utility>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/exception.h"

namespace calc {

namespace {

// The place in the alphabet (A = 1, letter case ignored) of a letter that
// ends the symbol after a character that is not a letter; 0 otherwise.
int LiteraPodpozycjiMapy(std::string_view ASymbol) {
  // Compares plain ASCII ranges, so the result does not depend on the locale and Polish letters do
  // not count.
  auto litera = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // "34a" passes, while "a" is too short and "ab" has a letter before the last one; both give 0.
  if (ASymbol.size() < 2 || !litera(ASymbol.back()) || litera(ASymbol[ASymbol.size() - 2]))
    return 0;
  const char c = ASymbol.back();
  // Both cases give the same place: "c" and "C" are 3.
  return c >= 'a' ? c - 'a' + 1 : c - 'A' + 1;
}

// The symbol read as a decimal number; -1 for any other text.
long NumerSymboluMapy(std::string_view ASymbol) {
  // At most nine digits, so the value stays within 999999999 and fits even a 32-bit long.
  if (ASymbol.empty() || ASymbol.size() > 9) return -1;
  long wartosc = 0;
  for (char c : ASymbol) {
    if (c < '0' || c > '9') return -1;
    wartosc = wartosc * 10 + (c - '0');
  }
  return wartosc;
}

// Gives null both for a missing item and for an item that holds no field, so callers need one test
// only.
TPoleFormularza* PoleElementuMapy(TDataTransferItem* AItem) {
  auto* zPolem = AItem != nullptr ? AItem->AsItemWithPF() : nullptr;
  return zPolem != nullptr ? zPolem->PF() : nullptr;
}

}  // namespace

// Gives the symbol under which Sprawdz records a row. ASymbolRodzica matters only for
// sub-positions and duplicates; the other kinds may pass it empty.
std::string TMapaTransferu::SymbolWiersza(const TWierszMapy& AWiersz,
                                          std::string_view ASymbolRodzica) {
  switch (AWiersz.Rodzaj) {
    case TRodzajWierszaMapy::Pozycja:
      return std::to_string(AWiersz.NrPola);
    case TRodzajWierszaMapy::Kratka:
    case TRodzajWierszaMapy::Grupa:
    case TRodzajWierszaMapy::Wolna:
      return std::string(AWiersz.Symbol);
    case TRodzajWierszaMapy::Podpozycja:
    case TRodzajWierszaMapy::Duplikat: {
      const long rodzic = NumerSymboluMapy(ASymbolRodzica);
      const int litera = LiteraPodpozycjiMapy(AWiersz.Symbol);
      // "43b" under "43" becomes 43 + 1000 * 2 = 2043. A parent that is not a number, or a symbol
      // without a single closing letter such as "106", leaves the symbol unchanged.
      if (rodzic >= 0 && litera > 0) return std::to_string(rodzic + 1000L * litera);
      return std::string(AWiersz.Symbol);
    }
    default:
      return {};
  }
}

std::string TMapaTransferu::PelnaSciezka(const TCzescMapy& ACzesc, const TWierszMapy& AWiersz) {
  // The paths of these two kinds are written in full in the row, so the part's prefix must not be
  // added.
  if (AWiersz.Rodzaj == TRodzajWierszaMapy::LiczbaSekcji ||
      AWiersz.Rodzaj == TRodzajWierszaMapy::TylkoWiersz)
    return std::string(AWiersz.Sciezka);
  return std::string(ACzesc.Prefiks) + std::string(AWiersz.Sciezka);
}

TMapaTransferu::TMapaTransferu(std::string ANazwa, std::vector<TCzescMapy> ACzesci,
                               std::span<const TAliasSciezki> AAliasy)
    : FNazwa(std::move(ANazwa)), FCzesci(std::move(ACzesci)), FAliasy(AAliasy) {
  // Collects the table rows of all parts, so an analytic path repeated in two parts is a repeat
  // too.
  std::vector<vaxo::TNrPola_Analytic_Record> tablica;
  FTeksty.resize(FCzesci.size());
  for (std::size_t c = 0; c < FCzesci.size(); ++c) {
    const TCzescMapy& czesc = FCzesci[c];
    for (std::span<const TWierszMapy> wiersze : czesc.Wiersze)
      for (const TWierszMapy& w : wiersze) {
        // An entry is stored for every row, even one that makes no item, because Uruchom finds the
        // texts by counting rows across all the lists of the part.
        FTeksty[c].push_back(
            {PelnaSciezka(czesc, w), std::string(w.Symbol), std::string(w.Podpis)});
        if (w.MaWiersz)
          // A row that names a numbered position by a symbol carries no number.
          tablica.push_back({w.Rodzaj == TRodzajWierszaMapy::Pozycja && w.WierszSymbol.empty()
                                 ? w.NrPola
                                 : std::uint16_t{0},
                             std::string(w.WierszSymbol), std::string(w.WierszPodpis),
                             FTeksty[c].back().Sciezka});
      }
  }
  // Shared and constant, so every wrapper the map runs on can hold the same table.
  FTablica = std::make_shared<const TPositionTable>(std::move(tablica));
  // Each part gets its own path memory, with one place per row, and its own slot for
  // registrations. Parts list different rows, so their row numbers must not be mixed.
  for (const std::vector<TTekstyWiersza>& teksty : FTeksty) {
    FPamieci.push_back(std::make_shared<TPamiecSciezek>(teksty.size()));
    FRejestracje.push_back(std::make_shared<TKindRegistrationsSlot>());
  }
  FPrzyrosty.resize(FCzesci.size());
  // The failure is kept instead of thrown because maps may be built as static objects during
  // loading, where an escaping exception would end the program.
  try {
    Sprawdz();
  } catch (const vaxo::Exception& e) {
    FBlad = FNazwa + ": " + e.Message();
  }
}

void TMapaTransferu::Sprawdz() const {
  // Looks at table rows only; symbols are checked separately, part by part, so two parts may use
  // the same symbol.
  if (const vaxo::TNrPola_Analytic_Record* powtorzony = FTablica->FirstRepeat())
    throw vaxo::Exception("Powtórzenie klasy analitycznej: " + powtorzony->AnalyticID);

  for (const TCzescMapy& czesc : FCzesci) {
    // Every symbol (and alias) of the part's items, and which of them are
    // the check-box groups its boxes make.
    TTextKeyMap<bool> symbole;
    // Records a symbol and refuses an empty or repeated one; emplace reports a repeat by returning
    // false.
    auto dodaj = [&symbole](const std::string& ASymbol, bool AGrupa) {
      if (ASymbol.empty()) throw vaxo::Exception("Pusty symbol w mapie.");
      if (!symbole.emplace(ASymbol, AGrupa).second)
        throw vaxo::Exception("Powtórzenie symbolu: " + ASymbol);
    };
    // Sees only the symbols recorded so far, so a parent listed after its child counts as missing.
    auto wymagaj = [&symbole](std::string_view ASymbol, const std::string& ASciezka) {
      if (!symbole.contains(ASymbol))
        throw vaxo::Exception("Brak pozycji " + std::string(ASymbol) + " dla: " + ASciezka);
    };
    for (std::span<const TWierszMapy> wiersze : czesc.Wiersze)
      for (const TWierszMapy& w : wiersze) {
        const std::string sciezka = PelnaSciezka(czesc, w);
        switch (w.Rodzaj) {
          case TRodzajWierszaMapy::Pozycja:
          case TRodzajWierszaMapy::Grupa:
          case TRodzajWierszaMapy::Wolna:
            dodaj(SymbolWiersza(w, {}), false);
            break;
          case TRodzajWierszaMapy::Kratka: {
            // A box "g_n" joins the group g, which its first box makes.
            const std::size_t podkreslenie = w.Symbol.find('_');
            // "1038_1" belongs to the group "1038". A symbol without an underscore is a box on its
            // own.
            if (podkreslenie != std::string_view::npos) {
              const std::string grupa(w.Symbol.substr(0, podkreslenie));
              // The group may exist already, either from an earlier box or from a sub-position
              // such as "38a", recorded as 1038. It is then joined, not added again.
              if (!symbole.contains(grupa)) dodaj(grupa, true);
            }
            dodaj(SymbolWiersza(w, {}), false);
            break;
          }
          case TRodzajWierszaMapy::Podpozycja:
          case TRodzajWierszaMapy::Duplikat:
            wymagaj(w.Rodzic, sciezka);
            // In a duplicate row, Podpis names the item to repeat and is not a caption, so that
            // item must precede the row as well.
            if (w.Rodzaj == TRodzajWierszaMapy::Duplikat) wymagaj(w.Podpis, sciezka);
            dodaj(SymbolWiersza(w, w.Rodzic), false);
            break;
          case TRodzajWierszaMapy::SamaSiebie:
            // Adds no symbol, since the parent is listed under its own.
            wymagaj(w.Rodzic, sciezka);
            break;
          case TRodzajWierszaMapy::Alias:
            // The fields change roles here: Symbol names the existing item and Rodzic holds the
            // new name for it.
            wymagaj(w.Symbol, std::string(w.Rodzic));
            dodaj(std::string(w.Rodzic), false);
            break;
          default:
            break;
        }
      }
  }
}

void TMapaTransferu::Uruchom(std::size_t ACzesc, TFormularz* AForm, TDataTransferForm* AWrapper,
                             bool AMalzonkowieRazem, bool ANaPIT36) const {
  // Comes before the test for a null wrapper, so a faulty map is reported on every run.
  if (!FBlad.empty()) throw vaxo::Exception(FBlad);
  if (AWrapper == nullptr) return;
  // at() throws on a part number out of range, which makes the plain indexing by ACzesc below
  // valid.
  const TCzescMapy& czesc = FCzesci.at(ACzesc);
  AWrapper->AddTransferArray(FTablica);
  TRozwiazywaczPamietajacy sciezki(AForm, FAliasy, *FPamieci[ACzesc]);
  // The sizes before the run serve twice: with the growth of this part's previous run they tell
  // how much to reserve, and at the end they yield the new growth.
  const TItemIndexSizes przed = AWrapper->IndexSizes();
  const TItemIndexSizes& przyrost = FPrzyrosty[ACzesc];
  AWrapper->ReserveIndexes({przed.Items + przyrost.Items, przed.Symbols + przyrost.Symbols,
                            przed.Analytics + przyrost.Analytics, przed.Nodes + przyrost.Nodes});

  // The registrations take what the kind's earlier forms found at their
  // places; the first form of the kind records it. A run inside another
  // one's on the same wrapper asks the shared texts itself, so that it
  // takes none of the outer run's places.
  TKindRegistrationRun przebieg(FRejestracje[ACzesc]->Get(), AWrapper->TransferTables(),
                                FTeksty[ACzesc].size());
  // Puts the outer run back on the wrapper however this function is left, by an exception too. It
  // is declared after przebieg and so destroyed before it, and the wrapper never keeps a pointer
  // to a finished run.
  struct TZakresPrzebiegu {
    TDataTransferForm* Wrapper;
    TKindRegistrationRun* Zewnetrzny;
    ~TZakresPrzebiegu() { Wrapper->SetKindRun(Zewnetrzny); }
  } zakres{AWrapper, AWrapper->KindRun()};
  // The outer run was read into zakres just before this; the other way round, it would be lost.
  AWrapper->SetKindRun(zakres.Zewnetrzny == nullptr ? &przebieg : nullptr);

  std::size_t nr = 0;
  for (std::span<const TWierszMapy> wiersze : czesc.Wiersze)
    for (const TWierszMapy& w : wiersze) {
      // Counted for every row, including those that add nothing, to stay in step with FTeksty and
      // the path memory.
      const std::size_t numer = nr++;
      przebieg.BeginRow(numer);
      const TTekstyWiersza& teksty = FTeksty[ACzesc][numer];
      // The full path is shared once, on the first run to reach the row; later runs reuse the
      // pointer.
      if (teksty.Zachowana == nullptr)
        teksty.Zachowana = &GlobalSharedTexts().ShareAsGiven(teksty.Sciezka);
      const std::string& sciezka = *teksty.Zachowana;
      const std::string& podpis = teksty.Podpis;
      TDataTransferItem* element = nullptr;
      switch (w.Rodzaj) {
        case TRodzajWierszaMapy::Pozycja:
          // A field the form does not have leaves the position out without an error; Oczekujace
          // lists such rows. An empty caption falls back to the number.
          if (TPoleFormularza* pole = sciezki.Pole(numer, w.Sciezka))
            element = AWrapper->Add(w.NrPola, podpis.empty() ? std::to_string(w.NrPola) : podpis,
                                    pole, sciezka);
          break;
        case TRodzajWierszaMapy::Kratka:
          // The cast relies on the row's path leading to a logical field.
          if (TPoleFormularza* pole = sciezki.Pole(numer, w.Sciezka))
            element =
                AWrapper->Add(teksty.Symbol, podpis, static_cast<TPFLogiczne*>(pole), sciezka);
          break;
        case TRodzajWierszaMapy::Grupa:
          // Here the path has to lead to an option field, as the cast assumes.
          if (TPoleFormularza* pole = sciezki.Pole(numer, w.Sciezka))
            element = AWrapper->Add(teksty.Symbol, podpis, static_cast<TPFEnum*>(pole), sciezka);
          break;
        case TRodzajWierszaMapy::Podpozycja: {
          TDataTransferItem* rodzic = AWrapper->FindItem(w.Rodzic);
          // The parent is missing when its own field was not found, and its sub-positions are then
          // left out too.
          if (rodzic == nullptr) break;
          if (TPoleFormularza* pole = sciezki.Pole(numer, w.Sciezka))
            element = rodzic->AddSubfield(teksty.Symbol, podpis, pole, sciezka);
          break;
        }
        case TRodzajWierszaMapy::SamaSiebie: {
          TDataTransferItem* rodzic = AWrapper->FindItem(w.Rodzic);
          TPoleFormularza* pole = rodzic != nullptr ? PoleElementuMapy(rodzic) : nullptr;
          // Listed under its own caption and path: nothing of it changes.
          if (pole != nullptr)
            rodzic->AddSubfield(rodzic->GetSymbol(), rodzic->UserSymbol(), pole,
                                rodzic->GetAnalytic());
          break;
        }
        case TRodzajWierszaMapy::Duplikat: {
          TDataTransferItem* rodzic = AWrapper->FindItem(w.Rodzic);
          // Podpis is the symbol of the source item; without both items the duplicate is skipped.
          TDataTransferItem* zrodlo = AWrapper->FindItem(w.Podpis);
          if (rodzic != nullptr && zrodlo != nullptr)
            element = rodzic->AddSubfield(teksty.Symbol, zrodlo, sciezka);
          break;
        }
        case TRodzajWierszaMapy::Wolna:
          // No field is looked up, so this item appears whatever the form contains.
          element = AWrapper->Add(teksty.Symbol, vaxo::dtt_Text, sciezka);
          break;
        case TRodzajWierszaMapy::Alias:
          if (TDataTransferItem* cel = AWrapper->FindItem(w.Symbol))
            AWrapper->AA(std::string(w.Rodzic), cel);
          break;
        case TRodzajWierszaMapy::CzescFormularza:
          AWrapper->FormPartBegin(teksty.Symbol, podpis);
          break;
        case TRodzajWierszaMapy::KoniecCzesci:
          AWrapper->FormPartEnd();
          break;
        case TRodzajWierszaMapy::LiczbaSekcji:
          // Static and independent of the wrapper; NrPola carries the number handed over, and the
          // path has no prefix.
          TDataTransferForm::AddSectionCountInfo(w.NrPola, sciezka);
          break;
        case TRodzajWierszaMapy::TylkoWiersz:
          break;
      }
      const bool poczatkowa =
          w.Poczatkowa == TWartoscPoczatkowa::Zawsze ||
          (w.Poczatkowa == TWartoscPoczatkowa::MalzonkowieRazem && AMalzonkowieRazem) ||
          (w.Poczatkowa == TWartoscPoczatkowa::NaPIT36 && ANaPIT36);
      // The starting value is set only on an item this row has just made and only if its
      // InitValue() holds. Rows such as aliases leave element null and are passed over.
      if (element != nullptr && poczatkowa && element->InitValue())
        element->SetInitValue(Variant::FromBoolean(true));
    }
  const TItemIndexSizes po = AWrapper->IndexSizes();
  // Replaces the previous growth, so the next reservation follows the latest run of this part.
  FPrzyrosty[ACzesc] = {po.Items - przed.Items, po.Symbols - przed.Symbols,
                        po.Analytics - przed.Analytics, po.Nodes - przed.Nodes};
  // Only an outermost run offers its registrations, as a nested one did not record them. A run
  // ended by an exception does not get here.
  if (zakres.Zewnetrzny == nullptr) FRejestracje[ACzesc]->Offer(przebieg.Finish());
}

// Lists the full paths of field-bound rows that find no field on AForm. It adds nothing to a
// wrapper and uses a resolver without the map's path memory, so it leaves the state of the runs
// alone.
std::vector<std::string> TMapaTransferu::Oczekujace(std::size_t ACzesc, TFormularz* AForm) const {
  const TCzescMapy& czesc = FCzesci.at(ACzesc);
  const TRozwiazywaczSciezek sciezki(AForm, FAliasy);
  std::vector<std::string> oczekujace;
  for (std::span<const TWierszMapy> wiersze : czesc.Wiersze)
    for (const TWierszMapy& w : wiersze) {
      switch (w.Rodzaj) {
        case TRodzajWierszaMapy::Pozycja:
        case TRodzajWierszaMapy::Kratka:
        case TRodzajWierszaMapy::Grupa:
        case TRodzajWierszaMapy::Podpozycja:
          // The field is looked up without the prefix, while the reported path includes it.
          if (sciezki.Pole(w.Sciezka) == nullptr) oczekujace.push_back(PelnaSciezka(czesc, w));
          break;
        default:
          break;
      }
    }
  return oczekujace;
}

bool MalzonkowieRozliczajaSieRazem(TFormularz* AForm, TDataTransferForm* AWrapper) {
  TCustomDataTransferSet* zestaw = AWrapper != nullptr ? AWrapper->Zestaw() : nullptr;
  TFormSetQueries* formularze = zestaw != nullptr ? zestaw->GetFormulDataList() : nullptr;
  // The form's own set is asked when the wrapper is null, belongs to no set, or its set gives no
  // list. If that yields nothing either, the answer is false.
  if (formularze == nullptr && AForm != nullptr) formularze = FormSetOf(AForm);
  return formularze != nullptr && formularze->_RodzajRozliczenia() == rroMalzonkowRazem;
}

}  // namespace calc
