#pragma once
// What the conversions into and out of joint filing share: the spouses'
// pairs of a PIT-36/PIT-37 taken by column, and the small writes they make
// from one return into another. Every helper takes a part the year's model
// lacks (nullptr) as nothing to do.
#include <pugixml.hpp>
#include <vector>

#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"

namespace calc::konwersja_malzonkow {

// Column 1 or 2 of a spouses' pair.
template <typename TPara>
TFormNode* KolumnaPary(TPara* pPara, int pKolumna) {
  return pPara != nullptr ? static_cast<TFormNode*>(pPara->Kolumna(pKolumna)) : nullptr;
}

// The column of the person on the joint return, which is the taxpayer's.
inline int KolumnaWspolnego(TKogoDane pKogoDane) { return pKogoDane == kdMal ? 2 : 1; }

// One person pair of the return, as its column 1 or 2.
using TKolumnaZeznania = TFormNode* (*)(TPITSkala&, int);

// The person pairs that move column by column between a joint return and
// the spouses' own returns: income, minors' income, losses, deductions,
// the person's tax, the extra child-relief refund, the amounts to pay and
// the flat-rate and advance tables.
const std::vector<TKolumnaZeznania>& ParyOsoboweZeznania();

// CopyNode when both nodes exist.
void KopiujWezel(TFormNode* pZrodlo, TFormNode* pCel, pugi::xml_document& pDocument);
// The value of a field, an empty one emptying the target; a section that
// is not a field is carried as a node into a section of its class.
void KopiujWartosc(TFormNode* pZrodlo, TFormNode* pCel, pugi::xml_document& pDocument);
// Ticks the target when the source is ticked; an unticked source leaves it.
void UstawFlage(TFormNode* pZrodlo, TFormNode* pCel);
// The return becomes a PIT-36 or a PIT-37.
void UstawRodzajZeznania(TPITSkala& pPIT, bool pPIT36);
// The text of a field, "" when it is empty.
std::string TekstPolaKonwertera(TFormNode* pPole);
// The amount of an amount field, 0 when empty.
Currency KwotaPolaKonwertera(TFormNode* pPole);
// The donee's address of a donation record, in the order of the form; the
// fields are nullptr in a year whose form does not ask for it.
std::vector<TFormNode*> AdresObdarowanegoKonwertera(
    pito::TPITO_InformacjaOObdarowanymIDarowiznie& pRekord);
// The way of the art. 27g relief chosen in the target's PIT/O as the
// source's PIT/O had it, whatever a copy left in the target's choice.
void WybierzPonownieArt27gKonwertera(pito::TPITO& pZrodlo, pito::TPITO& pCel);

// The annexes of a list of a return, in their order.
template <typename TLista>
std::vector<TFormularz*> ZalacznikiListyKonwertera(TLista* pLista) {
  std::vector<TFormularz*> annexes;
  if (pLista == nullptr) return annexes;
  for (int i = 0; i < pLista->GetCountWithoutCalcInvok(); ++i)
    if (TFormularz* annex = pLista->GetItem(i)) annexes.push_back(annex);
  return annexes;
}

// A per-person annex list of the return: the list of column 1 or 2 of the
// pair, and its adder.
struct TListaOsobowa {
  const char* klasa;
  bool tylkoPIT36;
  TFormulDataListKogoData* (*lista)(TPITSkala&, int pKolumna);
  TFormularz* (*dodaj)(TPITSkala&, int pKolumna);
};
// PIT/B, OSDP, PIT/Z, PIT/DS, PIT/BR, PIT/M, PIT/ZG, SPR/MT, SSE-R, the
// PIT/TP (the older one in a year without the new one) and PIT/MIT, in the
// order they are carried (a PIT/Z after its PIT/B, a PIT/BR after it too).
const std::vector<TListaOsobowa>& ListyOsoboweZeznania();

}  // namespace calc::konwersja_malzonkow
