// The advance due of a business moved with the business between the scale
// return and the PIT-36L.
#include "calc/assistant/modules/business/dzial_gosp_zaliczka_formy.h"

#include <optional>
#include <utility>
#include <vector>

#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"

namespace calc::assistant {
namespace {

// The answers of the advance due on the two returns, in pairs (scale,
// flat rate); a year has either the one amount or its two sub-positions,
// the others are nullptr.
struct TParaZaliczek {
  TAsyCurrency* TZaliczkiDzialGosp::*Skala;
  TAsyCurrency* TZaliczkiDGLiniowka::*Liniowka;
};

constexpr TParaZaliczek kParyZaliczek[] = {
    {&TZaliczkiDzialGosp::FZaliczkaNalezna, &TZaliczkiDGLiniowka::FZaliczkaNalezna},
    {&TZaliczkiDzialGosp::FSumaNaleznychZaliczek, &TZaliczkiDGLiniowka::Fpp1ZaliczkaDG},
    {&TZaliczkiDzialGosp::FZaliczkiMetodaUproszczona, &TZaliczkiDGLiniowka::Fpp2ZaliczkaDG},
};

// The person's first item of an advances collection, made when missing:
// it is written at the synchronisation of the switch itself.
template <typename TItem, typename TCol>
TItem* ZaliczkiOsoby(TCol& pCol, TKogoDane pKogo) {
  auto* item = static_cast<TItem*>(pCol.FirstItemOf(pKogo));
  if (item != nullptr) return item;
  AsyWithoutNotifications(pCol, [&] { item = pCol.Add(pKogo); });
  if (item != nullptr) item->SetInitialized(true);
  return item;
}

}  // namespace

bool PrzeniesZaliczkeDG(TAsystent& pRoot, TKogoDane pKogo, bool pNaLiniowke) {
  TDzialGospZasadyOgolneCol* dzialalnosci = pRoot.DGZasadyOgolne();
  TZaliczkiSkalaCol* skala = pRoot.ZaliczkiSkala();
  TZaliczkiPIT36LCol* liniowka = pRoot.ZaliczkiPIT36L();
  if (dzialalnosci == nullptr || skala == nullptr || liniowka == nullptr) return false;
  // A business of the person still taxed the old way keeps the advance.
  if (dzialalnosci->HasData(pKogo, !pNaLiniowke)) return false;
  auto* skali = static_cast<TZaliczkiSkala*>(skala->FirstItemOf(pKogo));
  auto* liniowe = static_cast<TZaliczkiPIT36L*>(liniowka->FirstItemOf(pKogo));
  std::vector<std::pair<TParaZaliczek, Currency>> kwoty;
  for (const TParaZaliczek& para : kParyZaliczek) {
    TAsyCurrency* zrodlo = nullptr;
    if (pNaLiniowke && skali != nullptr) zrodlo = skali->FDzialGosp->*para.Skala;
    if (!pNaLiniowke && liniowe != nullptr) zrodlo = liniowe->FDzialGosp->*para.Liniowka;
    if (zrodlo == nullptr) continue;
    if (const std::optional<Currency> kwota = AsyAmountOf(zrodlo)) kwoty.emplace_back(para, *kwota);
  }
  if (kwoty.empty()) return false;
  if (pNaLiniowke)
    liniowe = ZaliczkiOsoby<TZaliczkiPIT36L>(*liniowka, pKogo);
  else
    skali = ZaliczkiOsoby<TZaliczkiSkala>(*skala, pKogo);
  if (skali == nullptr || liniowe == nullptr) return false;
  // The change that moves them synchronises once for all of them.
  AsyWithoutNotifications(*skali, [&] {
    AsyWithoutNotifications(*liniowe, [&] {
      for (const auto& [para, kwota] : kwoty) {
        TAsyCurrency* na_skali = skali->FDzialGosp->*para.Skala;
        TAsyCurrency* liniowa = liniowe->FDzialGosp->*para.Liniowka;
        TAsyCurrency* zrodlo = pNaLiniowke ? na_skali : liniowa;
        TAsyCurrency* cel = pNaLiniowke ? liniowa : na_skali;
        if (cel == nullptr) continue;
        const Currency suma = AmountAdd(AsyAmountOf(cel).value_or(0), kwota);
        zrodlo->SetAsVariant({});
        cel->SetAsVariant(vaxo::TAsyAmount{suma});
      }
    });
  });
  return true;
}

}  // namespace calc::assistant
