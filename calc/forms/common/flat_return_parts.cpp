#include "calc/forms/common/flat_return_parts.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/format/char_classes.h"
#include "calc/engine/money/rounding.h"

namespace calc {
namespace {

TOwned<TError> BladPozycjiPITZG(const char* pTekst, const std::string& pPozycja) {
  const TFormatArg argumenty[] = {pPozycja};
  return NewObject<TError>(errHigh, TUserMsg{pTekst, {}}, TFormatArgs(argumenty));
}

constexpr const char* kBrakPITZG =
    "Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota z "
    "załącznika(-ów) PIT/ZG - proszę załączyć PIT/ZG i wypełnić na nim odpowiednie pozycje.";

}  // namespace

Variant SumaKolumnyPITZG(TFormulDataList* pLista, TKolumnaPITZG pKolumna) {
  Variant suma;
  for (int i = 0; i < pLista->Count(); ++i) {
    TFormularz* item = pLista->GetItem(i);
    auto* zg = dynamic_cast<TZapytaniaPITZGKapitalowe*>(item);
    if (zg == nullptr || !item->Enabled()) continue;
    suma = VarAdd(suma, (zg->*pKolumna)()->AsVariant());
  }
  return suma;
}

void UstawIloscPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista) {
  const int n = pLista->CountEnabled();
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

TOwned<TError> RozbieznoscKwotyPITZG(TPoleFormularza* pPole, TFormulDataList* pLista,
                                     const char* pZZalacznikami) {
  if (pLista->CountEnabled() == 0) return BladPozycjiPITZG(kBrakPITZG, pPole->NumerPola());
  return BladPozycjiPITZG(pZZalacznikami, pPole->NumerPola());
}

TOwned<TError> RozbieznoscIlosciPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista,
                                      const std::string& pSymbol) {
  if (pLista->CountEnabled() > 0) {
    const std::string tekst =
        "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/ZG do tego " +
        pSymbol + ".";
    return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs());
  }
  if (!pIlosc->Empty() && pIlosc->Value() != 0)
    return NewObject<TError>(errHigh,
                             TUserMsg{"Podano liczbę załączników PIT/ZG a faktycznie nie "
                                      "załączono do zestawu żadnego załącznika PIT/ZG.",
                                      {}},
                             TFormatArgs());
  return nullptr;
}

Variant OdliczalnyPodatekZagraniczny(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     TPoleFormularza* pRazem) {
  if (pZaplacony->Empty()) return {};
  const Currency zryczaltowany = FieldAmount(pZryczaltowany);
  const Currency zaplacony = pZaplacony->Value();
  if (zryczaltowany >= zaplacony) return Variant::FromCurrency(zaplacony);
  if (pZaplacony->CheckAllErrors())
    pZaplacony->AddInfo(
        TUserMsg{"Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s "
                 "(tj. kwotę %m) do wysokości kwoty z poz. %s (tj. kwoty %m).",
                 {}},
        {pRazem->NumerPola(), pZaplacony->NumerPola(), TFormatArg::Amount(zaplacony),
         pZryczaltowany->NumerPola(), TFormatArg::Amount(zryczaltowany)});
  return Variant::FromCurrency(zryczaltowany);
}

Currency RoznicaPodatkuZagranicznego(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     double pKrok) {
  if (pZryczaltowany->Empty() && pZaplacony->Empty()) return 0;
  const Currency zryczaltowany = FieldAmount(pZryczaltowany);
  const Currency zaplacony = FieldAmount(pZaplacony);
  if (zryczaltowany < zaplacony) return 0;
  return RoundAmount(rtNearest, pKrok, AmountSub(zryczaltowany, zaplacony));
}

bool KwotaZGroszami(Currency pKwota) {
  return pKwota > 0 && pKwota != RoundAmount(rtNearest, 1, pKwota);
}

void UstawAdnotacje(TPFTekst* pPole, const std::string& pNota, bool pDodaj) {
  if (pPole->CalcLock() || pPole->ShortLock()) return;
  std::string tekst = pPole->Empty() ? std::string() : pPole->Value();
  if (!pNota.empty())
    for (std::size_t at = tekst.find(pNota); at != std::string::npos; at = tekst.find(pNota))
      tekst.erase(at, pNota.size());
  tekst = std::string(TrimBlanks(tekst));
  if (pDodaj && tekst.find(pNota) == std::string::npos)
    tekst = tekst.empty() ? pNota : tekst + " " + pNota;
  const std::string dotad = pPole->Empty() ? std::string() : pPole->Value();
  if (tekst != dotad) {
    if (tekst.empty())
      pPole->SetEmpty(true);
    else
      pPole->SetValue(tekst);
  }
  pPole->SetIsResultField(false);
  pPole->SetAddErrorValueNotEqual(false);
}

}  // namespace calc
