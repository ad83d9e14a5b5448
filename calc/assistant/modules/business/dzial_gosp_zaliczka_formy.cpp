// The advances of a business moved with the business between the scale
// return and the PIT-36L.
#include "calc/assistant/modules/business/dzial_gosp_zaliczka_formy.h"

#include <algorithm>
#include <array>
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

// The monthly tables of the business that both returns have, in the order
// of the scale return's tables and of the PIT-36L's: the lump tax of
// art. 44 ust. 1b, the interest of art. 22e, the advances of art. 44 ust. 1
// and the art. 30g tax due and paid with the advances paid. The advances of
// art. 44 ust. 1a belong to the rental and stay on the scale return.
constexpr std::size_t kTabeleSkaliDG[] = {0, 1, 2, 4, 5, 6};
constexpr std::size_t kTabeleLinioweDG[] = {0, 1, 2, 3, 4, 5};

// The answers of the business's advances on the scale return, each in its
// place of the pairs: the advance due, the months of the tables above, the
// yearly totals (nullptr where the year lacks one).
std::vector<TAsyCurrency*> OdpowiedziSkali(TZaliczkiSkala& pItem) {
  std::vector<TAsyCurrency*> odpowiedzi;
  for (const TParaZaliczek& para : kParyZaliczek)
    odpowiedzi.push_back(pItem.FDzialGosp->*para.Skala);
  const std::array<TMiesiace*, 7> tabele = pItem.Tabele();
  for (std::size_t t : kTabeleSkaliDG)
    for (int m = 1; m <= 12; ++m) odpowiedzi.push_back(Miesiac(*tabele[t], m));
  for (TAsyCurrency* razem : pItem.Razem()) odpowiedzi.push_back(razem);
  return odpowiedzi;
}

// The same answers on the PIT-36L, in the same places.
std::vector<TAsyCurrency*> OdpowiedziLiniowe(TZaliczkiPIT36L& pItem) {
  std::vector<TAsyCurrency*> odpowiedzi;
  for (const TParaZaliczek& para : kParyZaliczek)
    odpowiedzi.push_back(pItem.FDzialGosp->*para.Liniowka);
  const std::array<TMiesiace*, 6> tabele = pItem.Tabele();
  for (std::size_t t : kTabeleLinioweDG)
    for (int m = 1; m <= 12; ++m) odpowiedzi.push_back(Miesiac(*tabele[t], m));
  for (TAsyCurrency* razem : pItem.Razem()) odpowiedzi.push_back(razem);
  return odpowiedzi;
}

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
  std::vector<TAsyCurrency*> zrodla;
  if (pNaLiniowke && skali != nullptr) zrodla = OdpowiedziSkali(*skali);
  if (!pNaLiniowke && liniowe != nullptr) zrodla = OdpowiedziLiniowe(*liniowe);
  const bool cos_do_przeniesienia = std::any_of(
      zrodla.begin(), zrodla.end(),
      [](TAsyCurrency* pZrodlo) { return pZrodlo != nullptr && AsyAmountOf(pZrodlo).has_value(); });
  if (!cos_do_przeniesienia) return false;
  if (pNaLiniowke)
    liniowe = ZaliczkiOsoby<TZaliczkiPIT36L>(*liniowka, pKogo);
  else
    skali = ZaliczkiOsoby<TZaliczkiSkala>(*skala, pKogo);
  if (skali == nullptr || liniowe == nullptr) return false;
  const std::vector<TAsyCurrency*> cele =
      pNaLiniowke ? OdpowiedziLiniowe(*liniowe) : OdpowiedziSkali(*skali);
  // The change that moves them synchronises once for all of them.
  AsyWithoutNotifications(*skali, [&] {
    AsyWithoutNotifications(*liniowe, [&] {
      for (std::size_t i = 0; i < zrodla.size() && i < cele.size(); ++i) {
        TAsyCurrency* zrodlo = zrodla[i];
        TAsyCurrency* cel = cele[i];
        if (zrodlo == nullptr || cel == nullptr) continue;
        const std::optional<Currency> kwota = AsyAmountOf(zrodlo);
        if (!kwota) continue;
        const Currency suma = AmountAdd(AsyAmountOf(cel).value_or(0), *kwota);
        zrodlo->SetAsVariant({});
        cel->SetAsVariant(vaxo::TAsyAmount{suma});
      }
    });
  });
  return true;
}

}  // namespace calc::assistant
