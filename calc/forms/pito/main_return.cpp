/*
 * Starts from a node of a PIT/O annex and reads the main form it lies on, so that the annex's
 * rules need not know how a return is laid out. The first part climbs to the main form, narrows it
 * to the PIT-36/PIT-37 or the PIT-28, and hands out its fields or amounts built from them. The
 * second part, for the child relief, also asks the set of forms around the return, because the
 * condition on income and the sharing between spouses reach across several returns. Nothing is
 * stored or written here: amounts are worked out on each call, and a main form of the wrong kind
 * gives nullptr, an unassigned Variant or false.
 */
#include "calc/forms/pito/main_return.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::pito {

// A null node is let through as nullptr, so the narrowing functions below only have to test the
// result of this one.
TFormNode* ZeznanieGlowne(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextKind(TNodeKind::nkFormularz) : nullptr;
}

TRodzajZeznaniaPITO RodzajZeznaniaGlownego(const TFormNode* pNode) {
  TFormNode* glowny = ZeznanieGlowne(pNode);
  if (glowny == nullptr) return rzBrak;
  // Both returns taxed by the scale share one class, so the class alone can't tell them apart; the
  // form's own answer does. The cast relies on the Is test just before it.
  if (glowny->Is<TPITSkala>())
    return static_cast<TPITSkala*>(glowny)->JestPIT36() ? rzPIT36 : rzPIT37;
  if (JestWezlemKlasy(glowny, klasy::kPIT28)) return rzPIT28;
  return rzBrak;
}

TPITSkala* ZeznanieSkala(const TFormNode* pNode) {
  TFormNode* glowny = ZeznanieGlowne(pNode);
  // The static_cast is valid only because Is has confirmed the class; keep the two together.
  return glowny != nullptr && glowny->Is<TPITSkala>() ? static_cast<TPITSkala*>(glowny) : nullptr;
}

TPIT28* ZeznaniePIT28(const TFormNode* pNode) {
  // dynamic_cast turns a null pointer into nullptr, so a node outside a main form needs no test of
  // its own.
  return dynamic_cast<TPIT28*>(ZeznanieGlowne(pNode));
}

bool OpodatkowanieWspolneZeznania(const TFormNode* pNode) {
  // The return's own group, not the search of its positions for one: the
  // scope of every PIT/O position asks this.
  TPITSkala* pit = ZeznanieSkala(pNode);
  return pit != nullptr && SposobWspolnyZMalzonkiem(pit->PIT36PIT37_SposOpodatkowania);
}

// False does not mean joint taxation: it also comes back on a PIT-28, where the return has no such
// position, and while neither of the two items is set. Ask OpodatkowanieWspolneZeznania for the
// joint case.
bool OpodatkowanieIndywidualneLubSamotnegoRodzica(const TFormNode* pNode) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr || pit->PIT36PIT37_SposOpodatkowania == nullptr) return false;
  TPIT36PIT37_SposOpodatkowania* sposob = pit->PIT36PIT37_SposOpodatkowania;
  return sposob->OpodatkowIndywidualne->Value() ||
         sposob->OpodatkowJakoOsSamotnieWychowDzieci->Value();
}

TEnumRodzajRozliczenia RodzajRozliczeniaZestawu(const TFormNode* pNode) {
  TFormSetQueries* zestaw = FormSetOf(pNode);
  return zestaw != nullptr ? zestaw->_RodzajRozliczenia() : rroUndefined;
}

// The half of the return is picked by person here and in the readers below that take a TKogoDane;
// those that take pKolumna want the column number 1 or 2 instead. Mixing the two on a return whose
// own person is the spouse would read the other half.
TPFKwotowe* RazemDochodOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->RazemDochodyMalzonkow->DochodyOsoby(pOsoba)->PIT36PIT37_RazemDochod;
}

TPFKwotowe* DochodMaloletnichDzieciOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(pOsoba)->PIT36_DochodMaloletnichDzieci;
}

TPFKwotowe* SkladkaZUSOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba)->PIT36PIT37_SkladkaZUS;
}

// Where the return has the position, its value is passed on as it stands. Otherwise it is rebuilt:
// income 50,000 plus children's income 2,000, less exempt income 1,000, losses 5,000 and
// contributions 6,000, gives 40,000. With income 3,000, losses 1,000 and contributions 2,500 the
// rest is -500 and the answer is 0.
Variant WartoscDochoduPoOdliczenCzesci(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return {};
  TOdliczeniaOdDochoduStratOsoby* straty =
      pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba);
  // A null pointer here marks a return without this position, not an empty value.
  if (straty->PIT36_DochodPoOdliczenCzesc != nullptr)
    return straty->PIT36_DochodPoOdliczenCzesc->AsVariant();
  Currency dochod =
      AmountAdd(pit->RazemDochodyMalzonkow->DochodyOsoby(pOsoba)->PIT36PIT37_RazemDochod->Value(),
                pit->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(pOsoba)
                    ->PIT36_DochodMaloletnichDzieci->Value());
  dochod = AmountSub(dochod, straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a->Value());
  dochod = AmountSub(dochod, straty->PIT36_StratyZLatUbieglych->Value());
  dochod = AmountSub(dochod, straty->PIT36PIT37_SkladkaZUS->Value());
  // The floor is applied once, after the last subtraction.
  return Variant::FromCurrency(dochod > 0 ? dochod : 0);
}

TPFKwotowe* DochodDGOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->DochodyDG->DochodyOsoby(pOsoba)->PIT36_DochodDG;
}

TPFKwotowe* ZagranicznaSkladkaZUSOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  TPIT36_ZagranicznaSkladkaZUS* skladka =
      pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba)->PIT36_ZagranicznaSkladkaZUS;
  // Two levels can fail to give a field: the main form may be a PIT-28, or the return may lack the
  // outer position. Both end in nullptr, so callers have one case to handle.
  return skladka != nullptr ? skladka->PIT36_ppZagranicznaSkladkaZUS : nullptr;
}

bool MaPITZOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  return pit != nullptr && pit->VaxoZ->VaxoZOsoby(pOsoba)->Count() > 0;
}

TPFKwotowe* PodatekZeznania(const TFormNode* pNode) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  return pit != nullptr ? pit->ObliczeniePodatku->PIT36_Podatek : nullptr;
}

TPFKwotowe* SkladkaZdrowotnaKolumny(const TFormNode* pNode, int pKolumna) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna)
      ->PIT36PIT37_SkladkaZdrowotna;
}

Variant PrzychodPIT28(const TFormNode* pNode) {
  TPIT28* pit = ZeznaniePIT28(pNode);
  if (pit == nullptr) return {};
  return VarAdd(pit->PIT28_RazemOgolemPrzychody->AsVariant(),
                pit->PIT28_Art17PrzychodyOgolem->AsVariant());
}

// Takes the two reductions together from the revenue: 80,000 and 20,000 of revenue, less 5,000 of
// losses and 12,000 of contributions, leave 83,000. No floor is set, so a caller using this as a
// limit has to deal with a negative amount.
Variant PrzychodPoOdliczeniachPIT28(const TFormNode* pNode) {
  TPIT28* pit = ZeznaniePIT28(pNode);
  if (pit == nullptr) return {};
  return VarSub(PrzychodPIT28(pNode), VarAdd(pit->PIT28_StratyZLatUbieglych->AsVariant(),
                                             pit->PIT28_SkladkiZUS->AsVariant()));
}

Variant RyczaltPoSkladceZdrowotnejPIT28(const TFormNode* pNode) {
  TPIT28* pit = ZeznaniePIT28(pNode);
  if (pit == nullptr) return {};
  // Not floored either: a tax of 4,000 with a contribution of 4,500 gives -500.
  return VarSub(pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->AsVariant(),
                pit->PIT28_SkladkaZdrowotna->AsVariant());
}

TPFEnum* WyborDochodowZagranicznych(const TFormNode* pNode, int pKolumna) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna)
      ->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica;
}

TPFEnum* WyborMetodyProporcjonalnej(const TFormNode* pNode, int pKolumna) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return nullptr;
  return pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna)
      ->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1aPodatekZaplaconyZaGranica;
}

bool DochodyZagraniczneLiczoneSamodzielnie(const TFormNode* pNode) {
  TPITSkala* pit = ZeznanieSkala(pNode);
  if (pit == nullptr) return false;
  // Two columns with two choices each make the four that are looked at; the first one set to the
  // user's own computation settles the answer for the whole return.
  for (int kolumna = 1; kolumna <= 2; ++kolumna) {
    TObliczeniePodatkuOsoby* osoba = pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(kolumna);
    if (osoba->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica
            ->DochodyOsiagnieteZaGranicaSamodzielnie->Value())
      return true;
    if (osoba->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1aPodatekZaplaconyZaGranica
            ->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->Value())
      return true;
  }
  return false;
}

}  // namespace calc::pito

namespace calc::pito {

// Adds up one person's income over the returns of the set. The scale return gives the base, then
// PIT-38, PIT-39 and PIT-36L are added if the set has them for this person. Outside a set only the
// return the node lies on counts.
Currency DochodWarunkujacyUlgeNaDzieciOsoby(const TFormNode* pNode, TKogoDane pOsoba) {
  TPITSkala* pit = nullptr;
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(pNode);
  if (zestaw != nullptr) {
    // The set names the return that shows this person's data, which need not be the one the node
    // lies on. If it names none, or one of another class, pit stays null and the base is 0.
    TFormNode* form = zestaw->PITSkalaWKtorymPodatnikWykazujeSwojeDane(pOsoba);
    if (form != nullptr && form->Is<TPITSkala>()) pit = static_cast<TPITSkala*>(form);
  } else {
    pit = ZeznanieSkala(pNode);
  }
  Currency dochod = 0;
  if (pit != nullptr) {
    Currency skala =
        pit->RazemDochodyMalzonkow->DochodyOsoby(pOsoba)->PIT36PIT37_RazemDochod->Value();
    // A loss is cut to 0 before the foreign income is added, so it can't eat into that income:
    // -4,000 with 10,000 from abroad counts as 10,000, not 6,000.
    if (skala < 0) skala = 0;
    if (pit->JestPIT36()) {
      // Column 1 belongs to the return's own person, whoever that is, so the person asked about is
      // compared with the owner rather than with kdPod.
      const int kolumna = pit->KogoDane() == pOsoba ? 1 : 2;
      skala = AmountAdd(skala, pit->ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(kolumna)
                                   ->PIT36_DochodyOsiagnieteZaGranica->Value());
    }
    // The contributions deducted from that income (165, 97), never those
    // typed (165a, 97a): what passed the income was not deducted.
    const Currency odliczone = FieldAmount(
        pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba)->PIT36PIT37_SkladkaZUS);
    // A negative deduction is taken as 0, so that it can't raise the income.
    dochod = AmountSub(skala, odliczone > 0 ? odliczone : 0);
  }
  if (zestaw != nullptr) {
    // Art. 27f ust. 1 pkt 1: the income taxed under art. 27, 30b, 30c and
    // 30e counts, less the social contributions deducted from it: the
    // capital income of the person's PIT-38, the sale income of his PIT-39
    // (less its exempt part) and the business income of his PIT-36L, less
    // the contributions the PIT-36L deducted (27), not those typed (27a).
    if (auto* pit38 = dynamic_cast<TZapytaniaPIT38*>(zestaw->FormularzOsoby("TPIT38", pOsoba)))
      dochod = AmountAdd(dochod, FieldAmount(pit38->RazemDochod()));
    if (auto* pit39 = dynamic_cast<TZapytaniaPIT39*>(zestaw->FormularzOsoby("TPIT39", pOsoba))) {
      // Sale income of 300,000 with 120,000 exempt adds 180,000; if the exempt part is the larger,
      // nothing is added and the other incomes are not reduced.
      const Currency sprzedaz =
          AmountSub(FieldAmount(pit39->Dochod()), FieldAmount(pit39->DochodZwolniony()));
      if (sprzedaz > 0) dochod = AmountAdd(dochod, sprzedaz);
    }
    if (auto* pit36l = dynamic_cast<TPIT36L*>(zestaw->FormularzOsoby("TPIT36L", pOsoba))) {
      // The zone-exempt income (23) is no income taxed under art. 30c.
      Currency liniowy = AmountSub(
          AmountAdd(FieldAmount(pit36l->PIT36L_DochodDG), FieldAmount(pit36l->PIT36L_DochodDSPR)),
          FieldAmount(pit36l->PIT36L_DochZwolOdPodArt21Ust1Pkt63b));
      // The floor covers the business income alone and comes before its contributions are taken
      // off. Incomes of 60,000 and 10,000 with 20,000 exempt give 50,000; contributions of 8,000
      // then leave 42,000 added to the total.
      if (liniowy < 0) liniowy = 0;
      dochod = AmountSub(AmountAdd(dochod, liniowy), FieldAmount(pit36l->PIT36L_SkladkiZUS));
    }
  }
  // The last floor works on the sum of all the returns, not on each of them.
  return dochod > 0 ? dochod : 0;
}

bool PITOWylacznieJednejOsoby(const TFormNode* pNode) {
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(pNode);
  return zestaw == nullptr ||
         zestaw->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow();
}

bool UlgaNaDzieciDzielonaPrzezZestaw(const TFormNode* pNode) {
  switch (RodzajRozliczeniaZestawu(pNode)) {
    case rroMalzonkowRazem:
      return true;
    case rroMalzonkowOsobno:
      // Spouses filing separately share the relief only when both have annexes; with annexes on
      // one side there is nothing to divide.
      return !PITOWylacznieJednejOsoby(pNode);
    default:
      return false;
  }
}

Currency KwotaWspolnaUlgiNaDzieciZestawu(const TFormNode* pNode) {
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(pNode);
  return zestaw != nullptr ? zestaw->KwotaWspolnaUlgiNaDzieci() : 0;
}

// Returns the annexes found on scale returns owned by someone other than the owner of the node's
// return. The result is empty outside a set and also when the node lies on a PIT-28.
std::vector<TFormNode*> ZalacznikiPITODrugiejOsoby(const TFormNode* pNode) {
  std::vector<TFormNode*> zalaczniki;
  // The forms of the set of the tax year, in their order.
  auto* zestaw = dynamic_cast<TFormulDataList*>(ZapytaniaZestawu(pNode));
  TPITSkala* wlasny = ZeznanieSkala(pNode);
  // The set is needed here as a list of forms, not through its query interface, hence the cast
  // across; both it and the own return must be there before owners can be compared.
  if (zestaw == nullptr || wlasny == nullptr) return zalaczniki;
  const int liczba = zestaw->Count();
  for (int i = 0; i < liczba; ++i) {
    TFormularz* form = zestaw->GetItem(i);
    if (form == nullptr || !form->Is<TPITSkala>()) continue;
    auto* pit = static_cast<TPITSkala*>(form);
    // Ownership is the return's KogoDane, so further returns of the same person are passed over
    // too.
    if (pit->KogoDane() == wlasny->KogoDane()) continue;
    TVaxoO* lista = pit->VaxoO;
    const int ile = lista->Count();
    for (int j = 0; j < ile; ++j) zalaczniki.push_back(lista->GetItem(j));
  }
  return zalaczniki;
}

}  // namespace calc::pito
