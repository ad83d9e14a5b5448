// A foreign business item keeps the entries of the tax paid abroad in step
// when its country, its form of taxation or its method of avoiding double
// taxation changes: the entry of the old country is renamed, merged into
// the entry of the new one, emptied for the form left or deleted, and the
// host is asked where the user must decide.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"

namespace calc::assistant {
namespace {

// The forms of taxation and the methods as the change handling numbers
// them.
constexpr int kDGSkala = 1;
constexpr int kDGLiniowka = 2;
constexpr int kDGProporcja = 1;

// Answers of the host's choice between the two entries of a merge.
constexpr std::uint8_t kDGUsun = 0;
constexpr std::uint8_t kDGPrzenies = 1;

// The amount of an answer; nothing while it is empty.
std::optional<Currency> DGKwota(TAsyCurrency* pAnswer) { return AsyAmountOf(pAnswer); }

// Adds pFrom into pTo; an empty amount adds nothing, so two empty ones
// leave pTo empty.
void DGDodaj(TAsyCurrency* pTo, TAsyCurrency* pFrom) {
  const std::optional<Currency> from = DGKwota(pFrom);
  if (!from) return;
  pTo->SetAsVariant(vaxo::TAsyAmount{AmountAdd(DGKwota(pTo).value_or(0), *from)});
}

// The amount as the host's question shows it (an empty one as 0).
std::string DGKwotaTekst(TAsyCurrency* pAnswer) {
  return FormatFloatGeneral(CurrencyToExtended(DGKwota(pAnswer).value_or(0)));
}

TAsyCurrency* DGPodatekFormy(TPodatekZaplaconyZaGranicaItem* pWpis, int pForma) {
  return pForma == kDGSkala ? pWpis->FPodatekSkala : pWpis->FPodatekLiniowka;
}

// The person's entry of the country in the person's first collection of
// the module; with pUtworz the collection and the entry are made when
// missing. Nullptr when there is none or none could be made.
TPodatekZaplaconyZaGranicaItem* DGWpis(TPodatekZaplaconyZaGranicaCol* pModul, TKogoDane pKogo,
                                       const std::string& pKraj, bool pUtworz) {
  if (pModul == nullptr) return nullptr;
  const std::vector<TPodatekZaplaconyZaGranica*> own = pModul->CollectionsOf(pKogo);
  TPodatekZaplaconyZaGranica* osoba = !own.empty() ? own.front()
                                      : pUtworz    ? pModul->AddKogo(pKogo)
                                                   : nullptr;
  if (osoba == nullptr) return nullptr;
  if (TPodatekZaplaconyZaGranicaItem* wpis = osoba->GetItemKraj(pKraj)) return wpis;
  if (!pUtworz) return nullptr;
  TPodatekZaplaconyZaGranicaItem* wpis = osoba->AddEntry();
  if (wpis != nullptr) wpis->SetKraj(pKraj);
  return wpis;
}

void DGUsunWpis(TPodatekZaplaconyZaGranicaItem* pWpis) {
  if (auto* osoba = dynamic_cast<TPodatekZaplaconyZaGranica*>(pWpis->Parent()))
    osoba->DeleteItem(pWpis);
}

std::string DGPytanieOPrzeniesienie(TPodatekZaplaconyZaGranicaItem* pWpis) {
  return "Usunąć, czy przenieść zapłacony za granicą podatek: \r\n- PIT-36 w wysokości: " +
         DGKwotaTekst(pWpis->FPodatekSkala) + " zł," + "\r\n" +
         "- PIT-36L w wysokości: " + DGKwotaTekst(pWpis->FPodatekLiniowka) + " zł?";
}

}  // namespace

bool TDzialGospZasadyOgolne::SynchronizujPodatekZagranica(int pStaraForma, int pStaraMetoda,
                                                          const std::string& pPoprzedniKraj) {
  const bool proporcja = FProporcja->Value();
  const bool skala = FFormaOpodatSkala->Value();
  const bool liniowka = FFormaOpodatLiniowka->Value();
  const bool byla_forma = pStaraForma == kDGSkala || pStaraForma == kDGLiniowka;
  if (!((byla_forma && pStaraMetoda == kDGProporcja) || (MaForme() && proporcja))) return true;

  TAsystent* root = Asystent();
  TPodatekZaplaconyZaGranicaCol* modul =
      root != nullptr ? root->PodatekZaplaconyZaGranica() : nullptr;
  vaxo::IPtr<vaxo::IAsystentDialogs> dialogs = root != nullptr ? root->AsystentDialogs() : nullptr;
  const TKogoDane kogo = Kogo();
  const std::string kraj = DGKraj();
  // Another item of the person deducting proportionally in that country,
  // in the form given (either form for 0).
  auto inny = [&](int pForma, const std::string& pKraj) {
    const std::string wanted = DGTrimmedLower(pKraj);
    TDzialGospZasadyOgolneCol* col = Col();
    if (col == nullptr) return false;
    for (TSubNode* node : col->Items()) {
      auto* item = dynamic_cast<TDzialGospZasadyOgolne*>(node);
      if (item == nullptr || item == this || item->Kogo() != kogo) continue;
      if (!item->FProporcja->Value() || item->DGTrimmedLowerKraj() != wanted) continue;
      if (pForma == kDGSkala && !item->FFormaOpodatSkala->Value()) continue;
      if (pForma == kDGLiniowka && !item->FFormaOpodatLiniowka->Value()) continue;
      return true;
    }
    return false;
  };

  // The old entry is shared with another item of the same form: it stays
  // as it is, and the item's current country only needs one.
  if (pStaraMetoda != kDGProporcja || inny(pStaraForma, pPoprzedniKraj)) {
    DGWpis(modul, kogo, kraj, true);
    return true;
  }
  TPodatekZaplaconyZaGranicaItem* stary = DGWpis(modul, kogo, pPoprzedniKraj, true);
  if (stary == nullptr) return false;

  // The item no longer deducts proportionally in any form.
  if (!MaForme() || !proporcja) {
    if (!inny(0, pPoprzedniKraj))
      DGUsunWpis(stary);
    else
      DGPodatekFormy(stary, pStaraForma)->Clear();
    return true;
  }

  TPodatekZaplaconyZaGranicaItem* nowy = DGWpis(modul, kogo, kraj, false);
  if (nowy == nullptr) {
    stary->SetKraj(kraj);
    return true;
  }

  if (nowy == stary) {
    // The country stands and the form changed: the tax given for the old
    // form stays where it is until the user moves it.
    const bool zmiana_formy =
        (pStaraForma == kDGSkala && liniowka) || (pStaraForma == kDGLiniowka && skala);
    if (zmiana_formy && !inny(pStaraForma, kraj) && dialogs)
      dialogs->PytanieOOsobe(kDGZaktualizuj, THolder::Convert(kogo));
    return true;
  }

  const bool oba_skala = skala && !stary->FPodatekSkala->Empty() && !nowy->FPodatekSkala->Empty();
  const bool oba_liniowka =
      liniowka && !stary->FPodatekLiniowka->Empty() && !nowy->FPodatekLiniowka->Empty();
  if (oba_skala || oba_liniowka) {
    // Without a host to ask, moving loses nothing.
    const std::uint8_t odpowiedz =
        dialogs ? dialogs->PytanieWybor(DGPytanieOPrzeniesienie(stary)) : kDGPrzenies;
    if (odpowiedz == kDGUsun) {
      DGUsunWpis(stary);
    } else if (odpowiedz == kDGPrzenies) {
      DGDodaj(nowy->FPodatekSkala, stary->FPodatekSkala);
      DGDodaj(nowy->FPodatekLiniowka, stary->FPodatekLiniowka);
      if (!inny(0, pPoprzedniKraj)) DGUsunWpis(stary);
    } else {
      return false;
    }
    return true;
  }

  const int forma = skala ? kDGSkala : kDGLiniowka;
  DGDodaj(DGPodatekFormy(nowy, forma), DGPodatekFormy(stary, forma));
  if (!inny(0, pPoprzedniKraj))
    DGUsunWpis(stary);
  else if (!inny(pStaraForma, pPoprzedniKraj))
    DGPodatekFormy(stary, pStaraForma)->Clear();
  return true;
}

}  // namespace calc::assistant
