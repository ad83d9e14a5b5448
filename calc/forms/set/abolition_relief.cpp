/*
 * Works out the art. 27g relief on a return's PIT/O as the tax of the return minus the tax of the
 * same return in a second, changed copy of the form set. ObliczUlgeAbolicyjna walks the returns,
 * and ObliczUlge decides whether the copy is needed at all. TLustroUlgiAbolicyjnej builds the copy
 * from the saved set, moves part B of its PIT/ZG to part A, and later carries over the journalled
 * changes of the set. A copy that cannot follow the set is dropped and built anew. PodzielUlge
 * then compares the two taxes and divides the difference between the two persons.
 */
#include "calc/forms/set/abolition_relief.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tables/harmful_tax_countries.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/cross_form_support.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/generator2_finders.h"

namespace calc::generator2 {
namespace {

// ---------------------------------------------------------------------------
// The PIT/ZG positions read and changed, by class name

constexpr std::string_view kPITZGPanstwo = "TPITZG_Panstwo";

// Part B holds data when any of these is filled.
constexpr std::array kPozycjeCzesciB = {
    std::string_view("TPITZG_BDochodSP"),
    std::string_view("TPITZG_PodatekSP"),
    std::string_view("TPITZG_BDochodDG"),
    std::string_view("TPITZG_BPodatekDG"),
    std::string_view("TPITZG_BDochodDzialOsob"),
    std::string_view("TPITZG_BPodatekDzialOsob"),
    std::string_view("TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn"),
    std::string_view("TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn"),
    std::string_view("TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn"),
    std::string_view("TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn"),
    std::string_view("TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn"),
};

// PrzeniesCzescBDoA needs both sides of a pair; when either is not found as an amount field, the
// other keeps its value.
struct TParaKwotZG {
  std::string_view a;
  std::string_view b;
};
// A := A + B, B emptied.
constexpr std::array kParyKwotZG = {
    TParaKwotZG{"TPITZG_ppAPrzychSP", "TPITZG_ppBPrzychSP"},
    TParaKwotZG{"TPITZG_ppAKosztySPKw", "TPITZG_ppBKosztySPKw"},
    TParaKwotZG{"TPITZG_ppAKosztySPBilety", "TPITZG_ppBKosztySPBilety"},
    TParaKwotZG{"TPITZG_ppAKosztySPAutorskie", "TPITZG_ppBKosztySPAutorskie"},
    TParaKwotZG{"TPITZG_ppAPrzychSP50ProcKoszty", "TPITZG_ppBPrzychSP50ProcKoszty"},
    TParaKwotZG{"TPITZG_ppAKosztySP50Proc", "TPITZG_ppBKosztySP50Proc"},
    TParaKwotZG{"TPITZG_ppAPrzychDG", "TPITZG_ppBPrzychDG"},
    TParaKwotZG{"TPITZG_ppAKosztyDG", "TPITZG_ppBKosztyDG"},
    TParaKwotZG{"TPITZG_ppAPrzychDzialOsob", "TPITZG_ppBPrzychDzialOsob"},
    TParaKwotZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt5Kw", "TPITZG_ppBKosztyDzialOsob_Art13Pkt5Kw"},
    TParaKwotZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw", "TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw"},
    TParaKwotZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw", "TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw"},
    TParaKwotZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt2i4i6i8Kw",
                "TPITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw"},
};

// If the element is marked on either side it ends up marked in A; otherwise a filled B replaces
// the choice in A.
struct TParaOpcjiZG {
  std::string_view a;
  std::string_view b;
  std::string_view element;  // the marked item
};
constexpr std::array kParyOpcjiZG = {
    TParaOpcjiZG{"TPITZG_ppAKosztySPIloscSP", "TPITZG_ppBKosztySPIloscSP", "TZWieluSP"},
    TParaOpcjiZG{"TPITZG_ppAKosztySPDodatekZaRozlake", "TPITZG_ppBKosztySPDodatekZaRozlake",
                 "TBylWyplDodatekZaRozlake"},
    TParaOpcjiZG{"TPITZG_ppAKosztySPInfoDojazd", "TPITZG_ppBKosztySPInfoDojazd", "TZDojazdem"},
    TParaOpcjiZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm",
                 "TPITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm", "TZKilkuStosunkowPrawnych"},
    TParaOpcjiZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm",
                 "TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm", "TZKilkuStosunkowPrawnych"},
    TParaOpcjiZG{"TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm",
                 "TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm", "TZKilkuStosunkowPrawnych"},
};

// The part-B tax of the sources moved whole.
constexpr std::array kPodatkiCzesciBZG = {
    std::string_view("TPITZG_PodatekSP"),
    std::string_view("TPITZG_BPodatekDG"),
    std::string_view("TPITZG_BPodatekDzialOsob"),
};

// Author rights: only the part that qualifies for the relief moves.
struct TPrawaZG {
  std::string_view a;  // empty: the B tax, which has no A side
  std::string_view b;
  // The part of b that qualifies: it is taken off b, added to a where there is one, and then
  // emptied, so a second run would move nothing more.
  std::string_view wTym;
};
// In the last entry a is empty, so the qualifying tax is taken off B and goes nowhere else.
constexpr std::array kPrawaZG = {
    TPrawaZG{"TPITZG_ppAPrzychPrawa", "TPITZG_ppBPrzychPrawa",
             "TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn"},
    TPrawaZG{"TPITZG_ppAKosztyPrawa", "TPITZG_ppBKosztyPrawa",
             "TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn"},
    TPrawaZG{"TPITZG_ppAPrzychPrawa50ProcKoszty", "TPITZG_ppBPrzychPrawa50ProcKoszty",
             "TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn"},
    TPrawaZG{"TPITZG_ppAKosztyPrawa50Proc", "TPITZG_ppBKosztyPrawa50Proc",
             "TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn"},
    TPrawaZG{{}, "TPITZG_BPodatekPrawa", "TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn"},
};

// The proportional-method foreign incomes whose change splits the relief.
constexpr std::array kDochodyMetProporcjon = {
    std::string_view("TPIT36_ZagranicaDochodSPMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodDGMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsobMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon"),
};

// The additional foreign-cost information emptied in the copy, both methods.
constexpr std::array kInformacjeKosztowZagranicznych = {
    std::string_view("TPIT36_ZagranicaKosztySPIloscSPMetProgres"),
    std::string_view("TPIT36_ZagranicaKosztySPInfoDojazdMetProgres"),
    std::string_view("TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres"),
    std::string_view("TPIT36_ZagranicaKosztySPIloscSPMetProporcjon"),
    std::string_view("TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon"),
    std::string_view("TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon"),
    std::string_view("TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon"),
};

constexpr const char* kBrakPITZG =
    "Wybrano obliczenie ulgi, o której mowa w art. 27g ustawy, przez program (tj. kwota będzie "
    "obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
    "załącznika(-ów) PIT/ZG - popraw wprowadzone dane.";
// Used in place of kBrakPITZG when JestPIT37() is true, because there the user has to change the
// form before a PIT/ZG can be attached.
constexpr const char* kBrakPITZGNaPIT37 =
    "Wybrano obliczenie ulgi, o której mowa w art. 27g ustawy, przez program (tj. kwota będzie "
    "obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
    "załącznika(-ów) PIT/ZG - należy zmienić rodzaj formularza na PIT-36 i dołączyć do niego "
    "załączniki PIT/ZG lub zmienić sposób obliczenia ulgi abolicyjnej.";
constexpr const char* kUlgaNaPIT28 =
    "W zestawie PIT/O z PIT-28 program nie jest w stanie (ze względu na ograniczoną ilość "
    "podanych danych tj. brak możliwości załączenia PIT/ZG do PIT-28) obliczyć ulgi, o której "
    "mowa w art. 27g ustawy - odznacz obliczenie przez program (tj. obliczenie automatyczne).";

// ---------------------------------------------------------------------------
// Helpers

TPFKwotowe* KwotaZG(TFormNode* pZalacznik, std::string_view pKlasa) {
  // A position that is missing and one of another type both come back as nullptr, so callers need
  // a single test. The type has to be tested before the cast, which checks nothing itself.
  TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa);
  return pole != nullptr && pole->Is<TPFKwotowe>() ? static_cast<TPFKwotowe*>(pole) : nullptr;
}

TPFEnum* GrupaZG(TFormNode* pZalacznik, std::string_view pKlasa) {
  TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa);
  return pole != nullptr && pole->Is<TPFEnum>() ? static_cast<TPFEnum*>(pole) : nullptr;
}

void OproznijZG(TFormNode* pZalacznik, std::string_view pKlasa) {
  // An attachment without this position is passed over, so callers may empty a whole list of names
  // without looking first.
  if (TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa)) pole->SetEmpty(true);
}

// The country is looked up for the tax year being calculated. An attachment that has no country
// position counts as not harmful, so its part B is read and moved as usual.
bool KrajSzkodliwejKonkurencji(TFormNode* pPITZG) {
  TPoleFormularza* panstwo = PoleZalacznika(pPITZG, kPITZGPanstwo);
  return panstwo != nullptr &&
         CzyKrajSzkodliwejKonkurencjiPodatkowej(panstwo->AsVariant().AsString(), RokPodatkowy());
}

// Gathers the attachments of both persons into one list, the first person's before the second's.
std::vector<TFormularz*> PITZGZeznania(TPITSkala& pPIT) {
  std::vector<TFormularz*> wszystkie = ZalacznikiListy(pPIT.VaxoZG->GetVaxoZG(1));
  for (TFormularz* pitzg : ZalacznikiListy(pPIT.VaxoZG->GetVaxoZG(2))) wszystkie.push_back(pitzg);
  return wszystkie;
}

// Asks whether a position is filled, not how large its amount is. A harmful country gives false
// whatever part B holds; PrzeniesCzescBDoA makes the same test, so an attachment that would not be
// moved does not cause a copy to be built.
bool MaCzescB(TFormNode* pPITZG) {
  if (KrajSzkodliwejKonkurencji(pPITZG)) return false;
  for (std::string_view klasa : kPozycjeCzesciB) {
    TPoleFormularza* pole = PoleZalacznika(pPITZG, klasa);
    if (pole != nullptr && !pole->Empty()) return true;
  }
  return false;
}

// Called for persons 1 and 2 alike, so the blocks of both have to exist on the PIT/O even when one
// person files the return.
pito::TPITO_pp1UlgaArt27g* UlgaOsoby(pito::TPITO& pPITO, int pOsoba) {
  return pPITO.PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pOsoba)
      ->PITO_UlgaArt27g->PITO_pp1UlgaArt27g;
}

TPFKwotowe* SkladkiDoUlgiOsoby(pito::TPITO& pPITO, int pOsoba) {
  return pPITO.PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pOsoba)
      ->PITO_UlgaArt27g->PITO_ppSkladkSpolecznDotUlgArt27g;
}

// A relief the program wrote goes when it is no longer computed; the user's
// value stays.
void WyczyscObliczonaUlge(pito::TPITO& pPITO) {
  for (int osoba : {1, 2}) {
    pito::TPITO_pp1UlgaArt27g* ulga = UlgaOsoby(pPITO, osoba);
    if (!ulga->IsResultField()) continue;
    ulga->SetEmpty(true);
    // The mark goes together with the amount, so the next call finds an ordinary field and leaves
    // alone whatever is entered there.
    ulga->SetIsResultField(false);
  }
}

void ZapiszUlge(pito::TPITO_pp1UlgaArt27g* pUlga, Currency pKwota) {
  pUlga->SetValue(pKwota);
  // Marked as the program's so that it is cleared when the relief is no
  // longer computed.
  pUlga->SetIsResultField(true);
}

// ---------------------------------------------------------------------------
// The copy of the set

// Changes the copy; vDotkniete gets the nodes whose state the change reads
// or writes (with the nodes below them).
void PrzygotujLustro(TZestawFormularzy& pLustro, std::vector<TFormNode*>& vDotkniete) {
  // The nodes collected here belong to the copy. ZapamietajDotkniete later finds their
  // counterparts in the set and keeps the state of those, which the change made here does not
  // touch.
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pLustro, klasy::kPITSkala)) {
    if (!form->Is<TPITSkala>()) continue;
    auto* pit = static_cast<TPITSkala*>(form);
    TObliczeniePodatkuMalzonkow* bloki = pit->ObliczeniePodatkuMalzonkow;
    for (int osoba : {1, 2})
      for (std::string_view klasa : kInformacjeKosztowZagranicznych) {
        TFormNode* blok = bloki->GetObliczeniePodatku(osoba);
        if (TPoleFormularza* pole = PoleZalacznika(blok, klasa)) vDotkniete.push_back(pole);
        OproznijZG(blok, klasa);
      }
    TObliczeniePodatkuOsoby* blok1 = bloki->GetObliczeniePodatku(1);
    // In the copy the foreign income is switched to being worked out by the program, so that it
    // follows the PIT/ZG amounts moved at the end of this function instead of staying at figures
    // entered by hand.
    vDotkniete.push_back(blok1->PIT36_DochodyOsiagnieteZaGranica);
    blok1->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica
        ->DochodyOsiagnieteZaGranicaPrzezProgram->SetValue(true);
    // The item is looked for by class name below the first person's block. A return without it is
    // left as it is.
    if (auto* item = static_cast<TEnumItem*>(WezelZeznania(blok1, [](TFormNode* pNode) {
          return pNode->ClassName() == "TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram";
        }))) {
      // Marking one item can change the others of its group, so the parent is recorded and its
      // whole branch with it. The item stands in for itself when it has no parent.
      vDotkniete.push_back(item->Parent() != nullptr ? item->Parent() : item);
      item->SetValue(true);
    }

    const std::vector<TFormularz*> pito = ZalacznikiListy(pit->VaxoO);
    // Contributions are read from the first PIT/O of the return alone, the one whose fields also
    // hold the relief.
    if (!pito.empty() && pito.front()->Is<pito::TPITO>()) {
      auto* pierwszy = static_cast<pito::TPITO*>(pito.front());
      // This pass records, for both persons, the fields which the next two passes read or change.
      // They are recorded even when no contribution is given, because an amount entered later
      // would change the result of the move.
      for (int osoba : {1, 2}) {
        vDotkniete.push_back(SkladkiDoUlgiOsoby(*pierwszy, osoba));
        TFormNode* straty = pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(osoba);
        for (std::string_view klasa : {std::string_view("TPIT36PIT37_ppSkladkaZUS"),
                                       std::string_view("TPIT36_ppZagranicznaSkladkaZUS")})
          if (TPFKwotowe* skladka = KwotaZG(straty, klasa)) vDotkniete.push_back(skladka);
      }
      for (int osoba : {1, 2}) {
        const Currency doUlgi = SkladkiDoUlgiOsoby(*pierwszy, osoba)->Value();
        if (doUlgi == 0) continue;
        TFormNode* straty = pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(osoba);
        for (std::string_view klasa : {std::string_view("TPIT36PIT37_ppSkladkaZUS"),
                                       std::string_view("TPIT36_ppZagranicznaSkladkaZUS")})
          if (TPFKwotowe* skladka = KwotaZG(straty, klasa)) {
            // The contribution deduction shrinks by what was assigned to the relief, but not below
            // zero: 1,200.00 with 500.00 assigned leaves 700.00, while 300.00 with 500.00 assigned
            // leaves 0.
            const Currency reszta = AmountSub(skladka->Value(), doUlgi);
            skladka->SetValue(reszta > 0 ? reszta : 0);
          }
      }
      for (int osoba : {1, 2}) SkladkiDoUlgiOsoby(*pierwszy, osoba)->SetEmpty(true);
    }
    for (int osoba : {1, 2})
      for (TFormularz* pitzg : ZalacznikiListy(pit->VaxoZG->GetVaxoZG(osoba))) {
        // The whole attachment is recorded with everything below it. A later change in the saved
        // state of a node in a PIT/ZG therefore makes Uaktualnij give up, and the copy is built
        // again with a fresh move.
        vDotkniete.push_back(pitzg);
        PrzeniesCzescBDoA(*pitzg);
      }
  }
}

// Returns are matched by the person whose data they hold, as pointers into the set mean nothing in
// the copy. When there is no match the caller writes no relief.
TPITSkala* OdpowiednikWLustrze(TZestawFormularzy& pLustro, TPITSkala& pPIT) {
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pLustro, klasy::kPITSkala))
    if (form->Is<TPITSkala>() && form->KogoDane() == pPIT.KogoDane())
      return static_cast<TPITSkala*>(form);
  return nullptr;
}

// The person's change of the proportional-method foreign income between
// the return and its copy.
Currency ZmianaDochoduMetProporcjon(TPITSkala& pPIT, TPITSkala& pKopia, int pOsoba) {
  TFormNode* blok = pPIT.ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pOsoba)
                        ->PIT36_PodatekZaplaconyZaGranica;
  TFormNode* blokKopii = pKopia.ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pOsoba)
                             ->PIT36_PodatekZaplaconyZaGranica;
  // Differences are added without their sign, source by source, so that a rise in one does not
  // cancel a fall in another: +500.00 and -200.00 count as a change of 700.00.
  Currency suma = 0;
  for (std::string_view klasa : kDochodyMetProporcjon)
    suma = AmountAdd(suma, AmountAbs(AmountSub(KwotaPola(PoleZalacznika(blok, klasa)),
                                               KwotaPola(PoleZalacznika(blokKopii, klasa)))));
  return suma;
}

// Both trees must be fully calculated before this runs, since it merely reads their taxes and
// incomes. The second person's field is written only when CzyWykonacObliczenia allows it.
void PodzielUlge(pito::TPITO& pPITO, TPITSkala& pPIT, TPITSkala& pKopia) {
  pito::TPITO_pp1UlgaArt27g* ulga1 = UlgaOsoby(pPITO, 1);
  pito::TPITO_pp1UlgaArt27g* ulga2 = UlgaOsoby(pPITO, 2);
  const bool liczonaDrugiej = pPITO.CzyWykonacObliczenia(ulga2);
  const Currency d = AmountSub(KwotaPola(pPIT.ObliczeniePodatku->PIT36_Podatek),
                               KwotaPola(pKopia.ObliczeniePodatku->PIT36_Podatek));
  // A copy whose tax is equal or higher gives no relief. The zero is written as a computed result,
  // so it is cleared like one when the user turns the calculation off.
  if (d <= 0) {
    ZapiszUlge(ulga1, 0);
    if (liczonaDrugiej) ZapiszUlge(ulga2, 0);
    return;
  }
  // The tax difference belongs to the return as a whole, so it is divided in proportion to how
  // much each person's proportional-method income changed in the copy.
  const Currency sp = ZmianaDochoduMetProporcjon(pPIT, pKopia, 1);
  const Currency sm = ZmianaDochoduMetProporcjon(pPIT, pKopia, 2);
  const Currency razem = AmountAdd(sp, sm);
  // Without the spouse's relief on this PIT/O the return has one person, and
  // the whole difference is his: a share of 0 (no proportional income that
  // changed) would leave it to a spouse who gets nothing, and lose it.
  const long double udzial =
      !liczonaDrugiej ? 1.0L
      : razem == 0    ? 0.0L
                      : RoundDouble(rtNearest, 0.0001,
                                    static_cast<double>(static_cast<long double>(sp) /
                                                     static_cast<long double>(razem)));
  // The first person gets the rounded share and the second what remains, so rounding loses
  // nothing. Changes of 10,000.00 and 20,000.00 give a share of 0.3333; from a difference of
  // 1,000.00 the first gets 333.30 and the second 666.70. The division turns currency units into
  // zlotys before rounding.
  ZapiszUlge(ulga1,
             RoundCurrencyByType(rtNearest, 0.0001,
                                 udzial * static_cast<long double>(d) / kCurrencyUnitsPerZloty));
  if (liczonaDrugiej) ZapiszUlge(ulga2, AmountSub(d, ulga1->Value()));
}

void ObliczUlgeZLustrem(TZestawFormularzy& pZestaw, pito::TPITO& pPITO, TPITSkala& pPIT) {
  TLustroUlgiAbolicyjnej* lustro = pZestaw.LustroUlgiAbolicyjnej();
  try {
    // The kept copy is tried first because bringing it up to date spares a save, a load and a
    // calculation. After a false it may be partly changed, so it is replaced and not tried again.
    if (lustro == nullptr || !lustro->Uaktualnij(pZestaw)) {
      // The old copy is let go before the new one is built, so that two copies are not held at
      // once.
      pZestaw.SetLustroUlgiAbolicyjnej(nullptr);
      pZestaw.SetLustroUlgiAbolicyjnej(std::make_unique<TLustroUlgiAbolicyjnej>(pZestaw));
      lustro = pZestaw.LustroUlgiAbolicyjnej();
    }
  } catch (...) {
    // A copy left half brought up to date would pass for the set.
    pZestaw.SetLustroUlgiAbolicyjnej(nullptr);
    throw;
  }
  if (TPITSkala* kopia = OdpowiednikWLustrze(lustro->Zestaw(), pPIT))
    PodzielUlge(pPITO, pPIT, *kopia);
}

// The saved state of the node itself, in an element used again and again.
pugi::xml_node ZapiszStan(TFormNode& pWezel, pugi::xml_node pElement) {
  // Attributes of the previous node have to go first; one that the new state lacks would otherwise
  // stay in the element and spoil the comparison.
  pElement.remove_attributes();
  pWezel.SaveOwnState(pElement);
  return pElement;
}

std::string TekstStanu(pugi::xml_node pElement) {
  // One line for each attribute, in the order in which it was saved, so two states can be kept and
  // compared as plain strings.
  std::string stan;
  for (pugi::xml_attribute atrybut : pElement.attributes()) {
    stan += atrybut.name();
    stan += '=';
    stan += atrybut.value();
    stan += '\n';
  }
  return stan;
}

std::string StanWezla(TFormNode& pWezel) {
  // The element lives no longer than this document, so the state leaves the function as text and
  // not as a node.
  pugi::xml_document dokument;
  return TekstStanu(ZapiszStan(pWezel, dokument.append_child("node")));
}

// The same attributes with the same values, the value itself apart when
// pBezWartosci.
bool RowneStany(pugi::xml_node pA, pugi::xml_node pB, bool pBezWartosci) {
  // Tests the attribute it is given before moving on, so the same function serves for the first
  // attribute and for the following ones.
  auto nastepny = [pBezWartosci](pugi::xml_attribute pAtrybut) {
    while (pAtrybut && pBezWartosci && std::string_view(pAtrybut.name()) == "value")
      pAtrybut = pAtrybut.next_attribute();
    return pAtrybut;
  };
  // Attributes are compared pair by pair in their saved order; the same attributes in another
  // order count as different.
  pugi::xml_attribute a = nastepny(pA.first_attribute());
  pugi::xml_attribute b = nastepny(pB.first_attribute());
  for (; a && b; a = nastepny(a.next_attribute()), b = nastepny(b.next_attribute()))
    if (std::string_view(a.name()) != b.name() || std::string_view(a.value()) != b.value())
      return false;
  // Both lists must end together, or one state has an attribute more than the other.
  return !a && !b;
}

// Adds the node before its descendants. A node reached through two recorded branches is listed
// twice, which does no harm because the saved states are keyed by node number.
void DodajGalaz(TFormNode* pWezel, std::vector<TFormNode*>& vWezly) {
  if (pWezel == nullptr) return;
  vWezly.push_back(pWezel);
  for (TFormNode* dziecko : pWezel->Childs()) DodajGalaz(dziecko, vWezly);
}

// Both states are of a value the calculation wrote, unlocked, with no rows
// of the user: a load would write the set's value and the copy's
// calculation would write its own over it, so the copy's stands.
bool OdObliczenia(pugi::xml_node pStan, pugi::xml_node pStanKopii) {
  // The origin, lock and row tests look at the set's state alone. The comparison at the end, with
  // the value left out, extends them to the copy's state.
  return pStan.attribute("lastupdateby").as_int(-1) == lubCalculations &&
         !pStan.attribute("locked") && pStan.attribute("sumator") &&
         pStan.attribute("sumator").value()[0] == '\0' && RowneStany(pStan, pStanKopii, true);
}

// The copy's writes of saved states are a load's: synchronisation off, the
// tree loading data, the origins taken from the saved state; the short
// locks the writes take go when it ends.
class TWczytywanieStanow {
 public:
  // Remembers whether synchronisation was on, so that the end restores the earlier setting. The
  // other two flags are simply switched off at the end, so two of these objects must not overlap
  // on the same settings.
  explicit TWczytywanieStanow(TGlobalSettings& pUstawienia)
      : FUstawienia(pUstawienia), FSynchronizacja(pUstawienia.SynchronizationEnabled()) {
    FUstawienia.SetSynchronizationEnabled(false);
    FUstawienia.SetLoadingData(true);
    FUstawienia.SetReadingSavedTree(true);
  }
  ~TWczytywanieStanow() {
    // Runs on the early returns of Uaktualnij and on exceptions too, so the copy's settings do not
    // stay in the loading state.
    FUstawienia.SetReadingSavedTree(false);
    FUstawienia.SetLoadingData(false);
    FUstawienia.SetShortLockField(nullptr);
    FUstawienia.SetSynchronizationEnabled(FSynchronizacja);
  }
  TWczytywanieStanow(const TWczytywanieStanow&) = delete;
  TWczytywanieStanow& operator=(const TWczytywanieStanow&) = delete;

 private:
  // A reference, so the settings have to outlive this object.
  TGlobalSettings& FUstawienia;
  bool FSynchronizacja;
};

void ObliczUlge(TZestawFormularzy& pZestaw, pito::TPITO& pPITO, TPITSkala& pPIT,
                bool& vLustroUzyte) {
  if (!pZestaw.GlobalSettings().Calculation()) return;
  // The marks are taken off first; ZapiszUlge puts them back on the fields it writes in this run.
  for (int osoba : {1, 2}) UlgaOsoby(pPITO, osoba)->SetIsResultField(false);
  // An attachment under VaxoZ of either person is enough to rule the computed relief out.
  bool pitz = false;
  for (int osoba : {1, 2})
    if (!ZalacznikiListy(pPIT.VaxoZ->GetVaxoZ(osoba)).empty()) pitz = true;
  bool czescB = false;
  for (TFormularz* pitzg : PITZGZeznania(pPIT))
    if (MaCzescB(pitzg)) {
      czescB = true;
      break;
    }
  // Neither case needs the copy. With a VaxoZ attachment the field is left empty, and this wins
  // even if part B is filled; without data in part B the relief is a computed zero.
  if (pitz || !czescB) {
    for (int osoba : {1, 2}) {
      pito::TPITO_pp1UlgaArt27g* ulga = UlgaOsoby(pPITO, osoba);
      if (!pPITO.CzyWykonacObliczenia(ulga)) continue;
      if (pitz)
        ulga->SetEmpty(true);
      else
        ZapiszUlge(ulga, 0);
    }
    return;
  }
  // Tells ObliczUlgeAbolicyjna that the copy is in use, so it is kept for the next calculation.
  vLustroUzyte = true;
  ObliczUlgeZLustrem(pZestaw, pPITO, pPIT);
}

}  // namespace

// ---------------------------------------------------------------------------
// The copy kept between calculations

TLustroUlgiAbolicyjnej::TLustroUlgiAbolicyjnej(TZestawFormularzy& pZestaw) {
  TGlobalSettings& ustawienia = pZestaw.GlobalSettings();
  // From the save on, every change of the set is the copy's to take over.
  ustawienia.KeepChangeJournal(true);
  (void)ustawienia.TakeChangeJournal();
  pugi::xml_document dokument;
  SaveToDocument(pZestaw, dokument);
  // The stamp is read after the save, because saving works out the nodes that are due and that can
  // change the structure.
  FStempel = ustawienia.StructureStamp();
  FRodzaj = pZestaw._RodzajRozliczenia();
  FLustro = TZestawFormularzy::Create(FRodzaj);
  // ObliczUlgeAbolicyjna returns at once for a set marked like this. The mark has to be in place
  // before the first calculation, or the copy could set about making a copy of itself.
  FLustro->SetMirror(true);
  LoadFromElement(*FLustro, dokument.document_element());
  // The saved tree is no longer needed and is freed before the two calculations.
  dokument.reset();
  // The move reads amounts and tests for emptiness, so the copy has to be calculated before it.
  // The calculation after the move gives the changed tax.
  FLustro->GlobalSettings().PerformCalculations();
  std::vector<TFormNode*> dotkniete;
  PrzygotujLustro(*FLustro, dotkniete);
  FLustro->GlobalSettings().PerformCalculations();
  // Both tables are indexed by node number, hence one place more than the highest number. A
  // nullptr or 0 means that the node has no counterpart on the other side.
  FWezly.assign(static_cast<std::size_t>(ustawienia.LastId()) + 1, nullptr);
  FIdentyfikatory.assign(static_cast<std::size_t>(FLustro->GlobalSettings().LastId()) + 1, 0);
  // A copy that does not match the set node by node still serves the calculation it was built for,
  // but the next Uaktualnij refuses it.
  FZgodny = Odwzoruj(pZestaw, *FLustro);
  if (FZgodny) ZapamietajDotkniete(pZestaw, dotkniete);
}

TLustroUlgiAbolicyjnej::~TLustroUlgiAbolicyjnej() = default;

// The copy is read from the set's saved tree, so both trees have the same
// shape; a copy whose calculation built nodes the set has not (or the other
// way round) cannot follow the set node by node.
bool TLustroUlgiAbolicyjnej::Odwzoruj(TFormNode& pWezel, TFormNode& pKopia) {
  // Pairs the two trees from the top down and stops at the first difference. The tables may then
  // be partly filled, so they may be used only when the whole walk returned true.
  if (pWezel.ClassName() != pKopia.ClassName() || pWezel.ChildCount() != pKopia.ChildCount() ||
      pWezel.ID() <= 0 || pKopia.ID() <= 0 ||
      static_cast<std::size_t>(pWezel.ID()) >= FWezly.size() ||
      static_cast<std::size_t>(pKopia.ID()) >= FIdentyfikatory.size())
    return false;
  FWezly[static_cast<std::size_t>(pWezel.ID())] = &pKopia;
  FIdentyfikatory[static_cast<std::size_t>(pKopia.ID())] = pWezel.ID();
  for (int i = 0; i < pWezel.ChildCount(); ++i)
    if (!Odwzoruj(*pWezel.GetChilds(i), *pKopia.GetChilds(i))) return false;
  return true;
}

void TLustroUlgiAbolicyjnej::ZapamietajDotkniete(TZestawFormularzy& pZestaw,
                                                 const std::vector<TFormNode*>& pDotkniete) {
  std::vector<TFormNode*> galezie;
  for (TFormNode* wezel : pDotkniete) DodajGalaz(wezel, galezie);
  FDotkniete.clear();
  for (TFormNode* kopia : galezie) {
    // Goes from the copy's node to its number in the set and from there to the set's node. The
    // state kept is that of the set, because the copy's own has already been altered by the move.
    const int id = FIdentyfikatory[static_cast<std::size_t>(kopia->ID())];
    if (TFormNode* wezel = pZestaw.GlobalSettings().NodeById(id))
      FDotkniete[id] = StanWezla(*wezel);
  }
}

// Returns false when the copy cannot follow the set, possibly after some nodes were already
// written. The caller must then discard the copy. True means that the changes are carried over and
// the copy is calculated.
bool TLustroUlgiAbolicyjnej::Uaktualnij(TZestawFormularzy& pZestaw) {
  TGlobalSettings& ustawienia = pZestaw.GlobalSettings();
  // Without an unbroken journal, the same structure and the same kind of settlement, the node
  // tables no longer describe the set.
  if (!FZgodny || !ustawienia.ChangeJournalKept() || ustawienia.StructureStamp() != FStempel ||
      pZestaw._RodzajRozliczenia() != FRodzaj)
    return false;
  // Saving the set would have worked out every node that is due.
  for (bool policzone = true; policzone;) {
    // Working out one node can make others due, so rounds go on until one of them settles nothing.
    policzone = false;
    // Numbers are collected before anything is worked out, because the calculation changes the
    // very collection being walked and may remove nodes.
    std::vector<int> zalegle;
    const TCalcLinks& zmienione = ustawienia.UpdatedObjectSet();
    for (std::size_t i = 0; i < zmienione.SlotCount(); ++i)
      if (TFormNode* wezel = zmienione.Slot(i);
          wezel != nullptr && wezel->ToCalculate() && !wezel->Calculating())
        zalegle.push_back(wezel->ID());
    for (int id : zalegle) {
      TFormNode* wezel = ustawienia.NodeById(id);
      // An earlier node of this round may have removed this one or worked it out already.
      if (wezel == nullptr || !wezel->ToCalculate() || wezel->Calculating()) continue;
      (void)wezel->Enabled();
      // Progress counts only if the node is really no longer due; one that stays due would
      // otherwise keep the loop running for ever.
      if (!wezel->ToCalculate()) policzone = true;
    }
  }
  // Compared a second time, since the calculations just made may have added or removed nodes.
  if (ustawienia.StructureStamp() != FStempel) return false;

  // Taken after the due nodes were worked out, so that the changes this caused are carried over as
  // well.
  const std::vector<int> zmiany = ustawienia.TakeChangeJournal();
  {
    // Lives until the end of the block, so loading mode is off again before the copy is calculated
    // below.
    TWczytywanieStanow wczytywanie(FLustro->GlobalSettings());
    pugi::xml_document dokument;
    const pugi::xml_node element = dokument.append_child("node");
    const pugi::xml_node elementKopii = dokument.append_child("node");
    for (int id : zmiany) {
      TFormNode* wezel = ustawienia.NodeById(id);
      // A number beyond the table belongs to a node made after the copy was built; it has no
      // counterpart, and the update fails.
      const auto indeks = static_cast<std::size_t>(id);
      TFormNode* kopia = indeks < FWezly.size() ? FWezly[indeks] : nullptr;
      if (wezel == nullptr || kopia == nullptr) return false;
      // The reads of the save: a value out of the range of amounts stops
      // the relief as it stops saving.
      if (wezel->Enabled()) (void)wezel->Empty();
      ZapiszStan(*wezel, element);
      if (const auto dotkniety = FDotkniete.find(id); dotkniety != FDotkniete.end()) {
        // What the move from part B to part A reads is as it was: the copy
        // keeps what the move made of it.
        if (TekstStanu(element) != dotkniety->second) return false;
        continue;
      }
      ZapiszStan(*kopia, elementKopii);
      if (RowneStany(element, elementKopii, false) || OdObliczenia(element, elementKopii)) continue;
      // Forms rebuild their annexes from what their element holds.
      if (wezel->IsForm() || wezel->Parent() == nullptr) return false;
      // A missing attribute means that the set's field is not locked. The lock is lifted here,
      // before the next test, so it also goes from a field whose value is then not loaded.
      if (!element.attribute("locked") && kopia->CalcLockByUser()) kopia->SetCalcLockByUser(false);
      if (!element.attribute("lastupdateby") && elementKopii.attribute("lastupdateby")) {
        // A load leaves a field without a saved value as it was made. A
        // value the copy's own calculation wrote there is the copy's; any
        // other the copy cannot take back to what the load would leave.
        if (!kopia->Is<TPoleFormularza>() ||
            static_cast<TPoleFormularza*>(kopia)->LastUpdateBy() != lubCalculations)
          return false;
        continue;
      }
      kopia->LoadFromNode(element, 0);
    }
  }
  // Counts completed updates; the returns above do not reach it.
  ++FUaktualnienia;
  // The loaded states are just inputs; PodzielUlge reads the tax, which has to be worked out from
  // them first.
  FLustro->GlobalSettings().PerformCalculations();
  return true;
}

// Rewrites one PIT/ZG as if the relief's part B income had been earned under part A. Works on the
// attachment in place, so it is meant for the copy. An attachment for a harmful country keeps both
// parts as they are.
void PrzeniesCzescBDoA(TFormularz& pPITZG) {
  if (KrajSzkodliwejKonkurencji(&pPITZG)) return;
  for (const TParaKwotZG& para : kParyKwotZG) {
    TPFKwotowe* a = KwotaZG(&pPITZG, para.a);
    TPFKwotowe* b = KwotaZG(&pPITZG, para.b);
    if (a == nullptr || b == nullptr) continue;
    // Two empty fields give an unassigned sum and A stays empty instead of becoming 0. With 100.00
    // in A and 50.00 in B, A becomes 150.00 and B is emptied.
    const Variant suma = EmptyAwareSum({a, b});
    if (suma.IsUnassigned())
      a->SetEmpty(true);
    else
      a->SetValue(VarToAmount(suma));
    b->SetEmpty(true);
  }
  for (const TParaOpcjiZG& para : kParyOpcjiZG) {
    TPFEnum* a = GrupaZG(&pPITZG, para.a);
    TPFEnum* b = GrupaZG(&pPITZG, para.b);
    if (a == nullptr || b == nullptr) continue;
    TEnumItem* elementA = ElementGrupy(a, para.element);
    TEnumItem* elementB = ElementGrupy(b, para.element);
    // An item's mark counts only in a group that is filled, so the group is tested for emptiness
    // first.
    const bool oznaczony = (elementA != nullptr && !a->Empty() && elementA->Value()) ||
                           (elementB != nullptr && !b->Empty() && elementB->Value());
    // The mark wins from either side: if A has another choice and B the marked item, A takes the
    // mark; if A has the mark and B another choice, A keeps it.
    if (oznaczony && elementA != nullptr)
      elementA->SetValue(true);
    else if (!b->Empty())
      a->SetValue(b->Value());
    // Emptied last, as the choice in A may have been taken from it just above.
    b->SetEmpty(true);
  }
  // These taxes have no counterpart in part A, so they are dropped and not added anywhere.
  for (std::string_view podatek : kPodatkiCzesciBZG) OproznijZG(&pPITZG, podatek);
  for (const TPrawaZG& prawa : kPrawaZG) {
    TPFKwotowe* wTym = KwotaZG(&pPITZG, prawa.wTym);
    if (wTym == nullptr) continue;
    // Read before the field is emptied at the end of the round. If 400.00 out of 1,000.00 in B
    // qualifies, A grows by 400.00 and B keeps 600.00; if the field is empty, A and B stay
    // unchanged.
    const Currency kwotaWTym = wTym->Value();
    if (!prawa.a.empty())
      if (TPFKwotowe* a = KwotaZG(&pPITZG, prawa.a); a != nullptr && !wTym->Empty())
        a->SetValue(AmountAdd(a->Value(), kwotaWTym));
    if (TPFKwotowe* b = KwotaZG(&pPITZG, prawa.b); b != nullptr && !wTym->Empty())
      b->SetValue(AmountAbs(AmountSub(b->Value(), kwotaWTym)));
    wTym->SetEmpty(true);
  }
}

// Entry point for the whole set. Returns of the PIT scale get an amount, a cleared field or an
// error message; PIT-28 returns get at most a message. The copy is released at the end if no
// return used it.
void ObliczUlgeAbolicyjna(TZestawFormularzy& pZestaw) {
  if (pZestaw.Mirror()) return;
  // One flag for the whole set, as a single copy serves all its returns: it is kept if at least
  // one of them needed it.
  bool lustroUzyte = false;
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, klasy::kPITSkala)) {
    if (!form->Is<TPITSkala>()) continue;
    auto* pit = static_cast<TPITSkala*>(form);
    for (TFormularz* zalacznik : ZalacznikiListy(pit->VaxoO)) {
      if (!zalacznik->Is<pito::TPITO>()) continue;
      auto* pito = static_cast<pito::TPITO*>(zalacznik);
      // The relief is handled on the PIT/O numbered 1; further ones of the same return are
      // skipped.
      if (pito->NrZalacznikaPITO() != 1) continue;
      pito::TPITO_ppSposobObliczeniaUlgaArt27g* sposob = pito->PITO_ppSposobObliczeniaUlgaArt27g;
      // The user has not asked for the calculation, so a relief computed earlier is cleared while
      // an amount of the user's own stays.
      if (!sposob->PrzezProgram()) {
        WyczyscObliczonaUlge(*pito);
        continue;
      }
      if (!PITZGZeznania(*pit).empty()) {
        ObliczUlge(pZestaw, *pito, *pit, lustroUzyte);
        continue;
      }
      // Without a PIT/ZG there is nothing to compute from. The user is told, and a relief left
      // from an earlier calculation is cleared so that it does not stay beside the error.
      sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod->AddErr(
          errMid, TUserMsg{pit->JestPIT37() ? kBrakPITZGNaPIT37 : kBrakPITZG, {}});
      WyczyscObliczonaUlge(*pito);
    }
  }
  for (TCustomFormularzKogoData* pit28 : FormularzeZestawu(&pZestaw, klasy::kPIT28))
    for (TFormularz* zalacznik : ZalacznikiZeznania(pit28, klasy::kPITO)) {
      if (!zalacznik->Is<pito::TPITO>()) continue;
      auto* pito = static_cast<pito::TPITO*>(zalacznik);
      if (pito->NrZalacznikaPITO() != 1 || !pito->PITO_ppSposobObliczeniaUlgaArt27g->PrzezProgram())
        continue;
      pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod->AddErr(
          errMid, TUserMsg{kUlgaNaPIT28, {}});
    }
  // A copy no relief needs now is a second set held for nothing. The check
  // phase works nothing out, so it says nothing about the copy.
  if (!lustroUzyte && pZestaw.GlobalSettings().CalculationPhase() &&
      (pZestaw.LustroUlgiAbolicyjnej() != nullptr ||
       pZestaw.GlobalSettings().ChangeJournalKept())) {
    // The copy and the journal go together: without a copy nothing takes the journal over, and the
    // next one built starts both again from a fresh save.
    pZestaw.SetLustroUlgiAbolicyjnej(nullptr);
    pZestaw.GlobalSettings().KeepChangeJournal(false);
  }
}

}  // namespace calc::generator2
