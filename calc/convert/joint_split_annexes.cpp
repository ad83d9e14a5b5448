// The annexes of a person's share of the joint return: the person's own
// lists, the PIT/D and PIT-2K made for the person, every ORD-ZU and US/PW,
// and the PIT/O rebuilt from the person's donations and children.
#include <string_view>
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"

namespace calc {

using namespace konwersja_malzonkow;

namespace {

// Tests the node before its children and returns the first match in depth-first order. Children
// that are forms of their own are passed over with all they hold, so a match inside an attached
// form is not found. The starting node is exempt from that check, and a null start gives nullptr,
// which lets callers pass a column that may be missing.
TFormNode* ZnajdzWezelKonwertera(TFormNode* pWezel, std::string_view pKlasa) {
  if (pWezel == nullptr) return nullptr;
  if (pWezel->ClassName() == pKlasa) return pWezel;
  for (TFormNode* child : pWezel->Childs()) {
    if (child->IsForm()) continue;
    if (TFormNode* found = ZnajdzWezelKonwertera(child, pKlasa)) return found;
  }
  return nullptr;
}

// Keeps the order of the attached list. The result is a snapshot of pointers: a PIT/O added later
// is not in it, so the list has to be gathered again after an addition.
std::vector<pito::TPITO*> PITOListyKonwertera(TPITSkala& pPIT) {
  std::vector<pito::TPITO*> annexes;
  for (TFormularz* annex : ZalacznikiListyKonwertera(pPIT.VaxoO))
    if (annex->Is<pito::TPITO>()) annexes.push_back(static_cast<pito::TPITO*>(annex));
  return annexes;
}

// One sign is enough: the whole-year choice, an amount, or a single ticked month. A missing entry
// claims nothing, so callers need not test for null first.
bool ClaimsChildRelief(pito::TPITO_OdliczeniePITOsoby* pWpis) {
  if (pWpis == nullptr) return false;
  if (pWpis->PITO_OdliczenieCalyRok != nullptr && pWpis->PITO_OdliczenieCalyRok->Value())
    return true;
  // The field and the one nested in it are tested separately, so a value in either counts as a
  // claim.
  if (auto* przysl = pWpis->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci) {
    if (!przysl->Empty()) return true;
    if (przysl->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci != nullptr &&
        !przysl->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci->Empty())
      return true;
  }
  return pWpis->PITO_OdliczenieMiesiacami != nullptr &&
         pWpis->PITO_OdliczenieMiesiacami->AtLestOneChecked();
}

// pKolumna is 1 or 2, the person's column in the child's record. The result is nullptr when the
// record has no block for the two persons.
pito::TPITO_OdliczeniePITOsoby* WpisDzieckaKonwertera(
    pito::TPITO_DaneIdentyfikacyjneDziecka& pDziecko, int pKolumna) {
  return pDziecko.PITO_OdliczeniePITMalzonkow != nullptr
             ? pDziecko.PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pKolumna)
             : nullptr;
}

// Each person's call looks at that person's column first, so a child claimed in both columns goes
// to both returns. A record with neither a claim nor any identifying text goes to neither.
bool ChildBelongsToPerson(pito::TPITO_DaneIdentyfikacyjneDziecka& pDziecko, TKogoDane pKogoDane) {
  const int osoba = KolumnaWspolnego(pKogoDane);
  if (ClaimsChildRelief(WpisDzieckaKonwertera(pDziecko, osoba))) return true;
  if (pKogoDane != kdPod) return false;
  // A child nobody claims stays the taxpayer's.
  const bool opisane = !TekstPolaKonwertera(pDziecko.PITO_ImieDziecka).empty() ||
                       !TekstPolaKonwertera(pDziecko.PITO_NazwiskoDziecka).empty() ||
                       !TekstPolaKonwertera(pDziecko.PITO_DataUrDziecka).empty() ||
                       !TekstPolaKonwertera(pDziecko.PITO_PESELDziecka).empty();
  // 3 - osoba is the other column: 1 gives 2 and 2 gives 1. If a named child has months ticked in
  // column 2 alone, the taxpayer's call gets this far and returns false, while the spouse's call
  // has already returned true on its own column.
  return opisane && !ClaimsChildRelief(WpisDzieckaKonwertera(pDziecko, 3 - osoba));
}

// Follows the same rule as the children, with the amount in place of the claim: an amount in both
// columns sends the donation to both returns, each later taking its own amount. A donee named
// without any amount goes to the taxpayer.
bool DonationBelongsToPerson(pito::TPITO_InformacjaOObdarowanymIDarowiznie& pDarowizna,
                             TKogoDane pKogoDane) {
  const int osoba = KolumnaWspolnego(pKogoDane);
  TFormNode* kwota = KolumnaPary(pDarowizna.PITO_KwotaDarowiznyMalzonkow, osoba);
  if (kwota != nullptr && !kwota->DeepEmpty()) return true;
  if (pKogoDane != kdPod) return false;
  // A donee is named by the name, the country or, where the form asks for
  // it, any part of the address.
  bool nazwany = !TekstPolaKonwertera(pDarowizna.PITO_NazwaObdarowanego).empty() ||
                 !TekstPolaKonwertera(pDarowizna.PITO_KrajObdarowanego).empty();
  for (TFormNode* pole : AdresObdarowanegoKonwertera(pDarowizna))
    nazwany = nazwany || !TekstPolaKonwertera(pole).empty();
  TFormNode* drugiej = KolumnaPary(pDarowizna.PITO_KwotaDarowiznyMalzonkow, 3 - osoba);
  // A missing second column counts as one without an amount, so a named donee is not lost because
  // the other person's field is absent.
  return nazwany && (drugiej == nullptr || drugiej->DeepEmpty());
}

// A choice of the source copied into the target's, when it has one.
void KopiujWyborKonwertera(TPFEnum* pZrodlo, TPFEnum* pCel) {
  // An empty source leaves the target's choice as it stands instead of clearing it.
  if (pZrodlo == nullptr || pCel == nullptr || pZrodlo->Empty()) return;
  pCel->SetValue(pZrodlo->Value());
}

}  // namespace

// In pCel the person takes column 1, whichever column they had in pSource. For the spouse, data is
// therefore read at 2 and written at 1. The PIT/O forms are not handled here but in SplitPITO,
// which has to pick single records out of them.
void TKonwerterZestawu::SplitZalacznikiOsoby(TPITSkala& pSource, TPITSkala& pCel,
                                             TKogoDane pKogoDane, bool pPIT36) {
  const int osoba = KolumnaWspolnego(pKogoDane);
  // The person's own lists; a PIT-37 refuses the PIT-36 annexes.
  for (const TListaOsobowa& lista : ListyOsoboweZeznania()) {
    if (lista.tylkoPIT36 && !pPIT36) continue;
    // Tested before the loop because adding an annex needs the list to exist in the target.
    if (lista.lista(pCel, 1) == nullptr) continue;
    for (TFormularz* annex : ZalacznikiListyKonwertera(lista.lista(pSource, osoba)))
      WczytajZalacznik(*annex, lista.dodaj(pCel, 1));
  }
  // The PIT/D and PIT-2K made for the person (the set holds one of each).
  for (TFormularz* annex : ZalacznikiListyKonwertera(pSource.VaxoD))
    if (annex->GetKogoForm() == pKogoDane && pCel.VaxoD != nullptr)
      WczytajZalacznik(*annex, pCel.VaxoD->AddPITD());
  // Has to come after the PIT/D loop: the count tested below must already include the person's own
  // PIT/D, or a blank one would be added ahead of it.
  for (TFormularz* annex : ZalacznikiListyKonwertera(pSource.Vaxo2K)) {
    if (annex->GetKogoForm() != pKogoDane || pCel.Vaxo2K == nullptr) continue;
    // A PIT-2K is accompanied by a PIT/D. When the person had none, a blank one is added for the
    // first PIT-2K; the count is then no longer zero, so the next PIT-2K adds no other.
    if (pCel.VaxoD != nullptr && pCel.VaxoD->GetCountWithoutCalcInvok() == 0) pCel.VaxoD->AddPITD();
    WczytajZalacznik(*annex, pCel.Vaxo2K->AddPIT2K());
  }
  // Every ORD-ZU, with the person's entity as the first.
  pugi::xml_document document;
  // No owner is checked here, unlike for the PIT/D, so both persons' returns receive a copy of
  // each ORD-ZU.
  for (TFormularz* annex : ZalacznikiListyKonwertera(pSource.ORDZUy)) {
    TFormularz* nowy = pCel.ORDZUy != nullptr ? pCel.ORDZUy->AddORDZU() : nullptr;
    // Both types are checked before the casts below; an annex that could not be added is skipped
    // and the loop goes on.
    if (nowy == nullptr || !nowy->Is<TORDZU>() || !annex->Is<TORDZU>()) continue;
    auto& z = static_cast<TORDZU&>(*annex);
    auto& c = static_cast<TORDZU&>(*nowy);
    // The entity at the person's index moves to index 1. The other person's entity is not carried
    // over.
    if (z.ORDZU_Podmioty != nullptr && c.ORDZU_Podmioty != nullptr)
      KopiujWezel(z.ORDZU_Podmioty->GetPodmiotByIndex(osoba),
                  c.ORDZU_Podmioty->GetPodmiotByIndex(1), document);
    KopiujWartosc(z.ORDZU_UzasadnPrzyczynZlozeniaKorekty, c.ORDZU_UzasadnPrzyczynZlozeniaKorekty,
                  document);
  }
  // Every US/PW.
  for (TFormularz* annex : ZalacznikiListyKonwertera(pSource.USPWy))
    if (pCel.USPWy != nullptr) WczytajZalacznik(*annex, pCel.USPWy->AddUSPW());
}

// Works record by record, not form by form. A header PIT/O is made first if the person needs one,
// then each donation and child of the person goes to the first free record, and a new PIT/O is
// added when none is free. Some choices are queued in FPoWczytaniu and written after the loading.
void TKonwerterZestawu::SplitPITO(TPITSkala& pSource, TPITSkala& pCel, TKogoDane pKogoDane,
                                  pugi::xml_document& pDocument) {
  const std::vector<pito::TPITO*> zrodla = PITOListyKonwertera(pSource);
  if (zrodla.empty() || pCel.VaxoO == nullptr) return;
  const int osoba = KolumnaWspolnego(pKogoDane);
  const int druga = 3 - osoba;

  // The header of a PIT/O of the person: on the first one the persons'
  // identification and deductions, the person's way of the child relief
  // and the descriptions of other reliefs the person claims; on a further
  // one the identifiers only.
  const auto kopiujNaglowek = [&](pito::TPITO& pCelPITO, pito::TPITO& pZrodloPITO, bool pPierwszy) {
    if (!pPierwszy) {
      // For the taxpayer the pairs are 1 to 1 and 2 to 2. For the spouse they are 2 to 1 and 1 to
      // 2, so the two identifiers change places.
      for (const auto& [z, c] : {std::pair{osoba, 1}, std::pair{druga, 2}}) {
        auto* dz = pZrodloPITO.DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(z);
        auto* dc = pCelPITO.DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(c);
        if (dz != nullptr && dc != nullptr) KopiujWezel(dz->NrIdent, dc->NrIdent, pDocument);
      }
      return;
    }
    KopiujWezel(KolumnaPary(pZrodloPITO.DaneIdentyfikacyjne, osoba),
                KolumnaPary(pCelPITO.DaneIdentyfikacyjne, 1), pDocument);
    KopiujWezel(KolumnaPary(pZrodloPITO.DaneIdentyfikacyjne, druga),
                KolumnaPary(pCelPITO.DaneIdentyfikacyjne, 2), pDocument);
    // Identification is copied for both persons, but deductions for this one alone, so the other
    // person's reliefs do not enter the return.
    KopiujWezel(KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdDochoduMalzonkow, osoba),
                KolumnaPary(pCelPITO.PITO_OdliczeniaOdDochoduMalzonkow, 1), pDocument);
    KopiujWezel(KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdPodatkuMalzonkow, osoba),
                KolumnaPary(pCelPITO.PITO_OdliczeniaOdPodatkuMalzonkow, 1), pDocument);
    // A description goes with the person who claims the relief it
    // describes; the taxpayer's return keeps it when nobody claims any.
    const auto opis = [&](TFormNode* pSwoja, TFormNode* pDrugiej, std::string_view pKlasa) {
      // The relief is looked up by class name within each person's column, so the text passed in
      // must match what ClassName() returns.
      TFormNode* swoje = ZnajdzWezelKonwertera(pSwoja, pKlasa);
      TFormNode* drugiej = ZnajdzWezelKonwertera(pDrugiej, pKlasa);
      const bool swojeWypelnione = swoje != nullptr && !swoje->Empty();
      const bool drugiejWypelnione = drugiej != nullptr && !drugiej->Empty();
      // If both persons filled the relief, both returns get the description. If just the spouse
      // did, the taxpayer's call gives false and the spouse's true.
      return swojeWypelnione || (pKogoDane == kdPod && !drugiejWypelnione);
    };
    if (opis(KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdDochoduMalzonkow, osoba),
             KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdDochoduMalzonkow, druga),
             "TPITO_pp1InneUlgiOdDochodu"))
      KopiujWartosc(pZrodloPITO.PITO_InneUlgiOdDochodu_opis, pCelPITO.PITO_InneUlgiOdDochodu_opis,
                    pDocument);
    if (opis(KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdPodatkuMalzonkow, osoba),
             KolumnaPary(pZrodloPITO.PITO_OdliczeniaOdPodatkuMalzonkow, druga),
             "TPITO_pp1InneUlgiOdPodatku") &&
        pZrodloPITO.PITO_OdliczeniaOdPodatku != nullptr &&
        pCelPITO.PITO_OdliczeniaOdPodatku != nullptr)
      KopiujWartosc(pZrodloPITO.PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis,
                    pCelPITO.PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis, pDocument);
    // The way of the child relief is the person's, now the new return's
    // taxpayer's; a choice is written once the loaded values are in.
    pito::TPITO* z = &pZrodloPITO;
    pito::TPITO* c = &pCelPITO;
    const bool podatnik = pKogoDane == kdPod;
    // The step runs after this method has returned, so it captures pointers and plain values by
    // copy, not the references. Both forms must still exist when the queue is run.
    FPoWczytaniu.emplace_back([z, c, podatnik, osoba] {
      // The periods in which the person used the internet relief, where
      // the form asks for them, are the person's own.
      if (z->PITO_OdliczeniaOdDochoduMalzonkow != nullptr &&
          c->PITO_OdliczeniaOdDochoduMalzonkow != nullptr) {
        pito::TPITO_OkresKorzystZUlgiInternet* okresZ =
            z->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(osoba)
                ->PITO_OkresKorzystZUlgiInternet;
        pito::TPITO_OkresKorzystZUlgiInternet* okresC =
            c->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
                ->PITO_OkresKorzystZUlgiInternet;
        if (okresZ != nullptr && okresC != nullptr) {
          // Both values are written whatever they hold, whereas KopiujWyborKonwertera below skips
          // an empty source.
          okresC->ZaRokUbiegly->SetValue(okresZ->ZaRokUbiegly->Value());
          okresC->ZaLataPoprzRokUbiegly->SetValue(okresZ->ZaLataPoprzRokUbiegly->Value());
        }
      }
      auto* oz = z->PITO_OdliczeniaOdPodatku;
      auto* oc = c->PITO_OdliczeniaOdPodatku;
      // The two choices go together: if either group is missing on either side, neither choice is
      // copied.
      if (oz == nullptr || oc == nullptr || oz->PITO_pp1UlgaNaDzieci == nullptr ||
          oc->PITO_pp1UlgaNaDzieci == nullptr || oz->PITO_pp3UlgaNaDzieci == nullptr ||
          oc->PITO_pp3UlgaNaDzieci == nullptr)
        return;
      KopiujWyborKonwertera(
          podatnik ? static_cast<TPFEnum*>(oz->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod)
                   : oz->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_mal,
          oc->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod);
      KopiujWyborKonwertera(podatnik ? oz->PITO_pp3UlgaNaDzieci->PITO_pp3UlgaNaDzieci_pod
                                     : oz->PITO_pp3UlgaNaDzieci->PITO_pp3UlgaNaDzieci_mal,
                            oc->PITO_pp3UlgaNaDzieci->PITO_pp3UlgaNaDzieci_pod);
    });
  };

  const auto nowyPITO = [&](pito::TPITO& pZrodloPITO) -> pito::TPITO* {
    // Read before AddPITO, since afterwards the count would include the new form. First means
    // first in the target: a PIT/O made for a later source form still gets the full header if the
    // target had none.
    const bool pierwszy = pCel.VaxoO->GetCountWithoutCalcInvok() == 0;
    TFormularz* nowy = pCel.VaxoO->AddPITO();
    if (nowy == nullptr || !nowy->Is<pito::TPITO>()) return nullptr;
    auto* pito = static_cast<pito::TPITO*>(nowy);
    kopiujNaglowek(*pito, pZrodloPITO, pierwszy);
    return pito;
  };

  // The taxpayer also gets the header when neither person has data, so it is kept in one return.
  // With data of the spouse alone this is false for the taxpayer, whose return may still gain a
  // PIT/O through the records below.
  const bool naglowek = pKogoDane == kdPod ? pSource.VaxoOZawierajaDaneOsoby(kdPod) ||
                                                 !pSource.VaxoOZawierajaDaneOsoby(kdMal)
                                           : pSource.VaxoOZawierajaDaneOsoby(kdMal);
  if (naglowek) {
    pito::TPITO* pierwszy = nowyPITO(*zrodla.front());
    if (pierwszy != nullptr) {
      pito::TPITO* z = zrodla.front();
      // Steps run in the order they were queued, so this one follows the step queued by
      // kopiujNaglowek.
      FPoWczytaniu.emplace_back([z, pierwszy] { WybierzPonownieArt27gKonwertera(*z, *pierwszy); });
    }
  }

  // The first empty record of the list in the person's PIT/O forms, else
  // the first of a PIT/O added for it; nullptr when none can be added.
  const auto wolnyRekord = [&](auto pLista, pito::TPITO& pZrodlo) {
    // The target's forms are gathered anew on each call because an earlier call may have added
    // one. A record filled by the previous copy is no longer DeepNull, so the search moves on to
    // the next.
    for (pito::TPITO* cel : PITOListyKonwertera(pCel))
      for (auto* rekord : cel->*pLista)
        if (rekord->DeepNull()) return rekord;
    pito::TPITO* dodany = nowyPITO(pZrodlo);
    // Relies on a new PIT/O having at least one record in the list asked for.
    return dodany != nullptr ? (dodany->*pLista)[0] : nullptr;
  };
  // Donations and children look for free records separately, so they fill the same PIT/O forms
  // side by side. If a form had two donation records, a third donation would add a PIT/O, whose
  // child records then serve later children.
  for (pito::TPITO* zrodlo : zrodla) {
    for (auto* darowizna : zrodlo->PITO_InformacjaOObdarowanymIDarowiznie) {
      if (!DonationBelongsToPerson(*darowizna, pKogoDane)) continue;
      auto* wolny = wolnyRekord(&pito::TPITO::PITO_InformacjaOObdarowanymIDarowiznie, *zrodlo);
      if (wolny == nullptr) continue;
      KopiujWartosc(darowizna->PITO_NazwaObdarowanego, wolny->PITO_NazwaObdarowanego, pDocument);
      KopiujWartosc(darowizna->PITO_KrajObdarowanego, wolny->PITO_KrajObdarowanego, pDocument);
      const std::vector<TFormNode*> adres = AdresObdarowanegoKonwertera(*darowizna);
      const std::vector<TFormNode*> adresCelu = AdresObdarowanegoKonwertera(*wolny);
      // The two address lists are paired by index, so AdresObdarowanegoKonwertera must give the
      // same fields in the same order for both records.
      for (std::size_t i = 0; i < adres.size(); ++i)
        KopiujWartosc(adres[i], adresCelu[i], pDocument);
      // Just the person's own amount is taken, into column 1. A donation shared by both thus
      // appears in each return with that person's part.
      KopiujWezel(KolumnaPary(darowizna->PITO_KwotaDarowiznyMalzonkow, osoba),
                  KolumnaPary(wolny->PITO_KwotaDarowiznyMalzonkow, 1), pDocument);
    }
    for (auto* dziecko : zrodlo->PITO_DaneIdentyfikacyjneDziecka) {
      if (!ChildBelongsToPerson(*dziecko, pKogoDane)) continue;
      auto* wolny = wolnyRekord(&pito::TPITO::PITO_DaneIdentyfikacyjneDziecka, *zrodlo);
      if (wolny == nullptr) continue;
      KopiujWartosc(dziecko->PITO_NazwiskoDziecka, wolny->PITO_NazwiskoDziecka, pDocument);
      KopiujWartosc(dziecko->PITO_PESELDziecka, wolny->PITO_PESELDziecka, pDocument);
      KopiujWartosc(dziecko->PITO_ImieDziecka, wolny->PITO_ImieDziecka, pDocument);
      KopiujWartosc(dziecko->PITO_DataUrDziecka, wolny->PITO_DataUrDziecka, pDocument);
      KopiujWezel(WpisDzieckaKonwertera(*dziecko, osoba), WpisDzieckaKonwertera(*wolny, 1),
                  pDocument);
    }
  }
}

}  // namespace calc
