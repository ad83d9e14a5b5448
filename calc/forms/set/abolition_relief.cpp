#include "calc/forms/set/abolition_relief.h"

#include <array>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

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
  std::string_view wTym;
};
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
  TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa);
  return pole != nullptr && pole->Is<TPFKwotowe>() ? static_cast<TPFKwotowe*>(pole) : nullptr;
}

TPFEnum* GrupaZG(TFormNode* pZalacznik, std::string_view pKlasa) {
  TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa);
  return pole != nullptr && pole->Is<TPFEnum>() ? static_cast<TPFEnum*>(pole) : nullptr;
}

void OproznijZG(TFormNode* pZalacznik, std::string_view pKlasa) {
  if (TPoleFormularza* pole = PoleZalacznika(pZalacznik, pKlasa)) pole->SetEmpty(true);
}

bool KrajSzkodliwejKonkurencji(TFormNode* pPITZG) {
  TPoleFormularza* panstwo = PoleZalacznika(pPITZG, kPITZGPanstwo);
  return panstwo != nullptr &&
         CzyKrajSzkodliwejKonkurencjiPodatkowej(panstwo->AsVariant().AsString(), RokPodatkowy());
}

std::vector<TFormularz*> PITZGZeznania(TPITSkala& pPIT) {
  std::vector<TFormularz*> wszystkie = ZalacznikiListy(pPIT.VaxoZG->GetVaxoZG(1));
  for (TFormularz* pitzg : ZalacznikiListy(pPIT.VaxoZG->GetVaxoZG(2))) wszystkie.push_back(pitzg);
  return wszystkie;
}

bool MaCzescB(TFormNode* pPITZG) {
  if (KrajSzkodliwejKonkurencji(pPITZG)) return false;
  for (std::string_view klasa : kPozycjeCzesciB) {
    TPoleFormularza* pole = PoleZalacznika(pPITZG, klasa);
    if (pole != nullptr && !pole->Empty()) return true;
  }
  return false;
}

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

void PrzygotujLustro(TZestawFormularzy& pLustro) {
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pLustro, klasy::kPITSkala)) {
    if (!form->Is<TPITSkala>()) continue;
    auto* pit = static_cast<TPITSkala*>(form);
    TObliczeniePodatkuMalzonkow* bloki = pit->ObliczeniePodatkuMalzonkow;
    for (int osoba : {1, 2})
      for (std::string_view klasa : kInformacjeKosztowZagranicznych)
        OproznijZG(bloki->GetObliczeniePodatku(osoba), klasa);
    TObliczeniePodatkuOsoby* blok1 = bloki->GetObliczeniePodatku(1);
    blok1->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica
        ->DochodyOsiagnieteZaGranicaPrzezProgram->SetValue(true);
    if (auto* item = static_cast<TEnumItem*>(WezelZeznania(blok1, [](TFormNode* pNode) {
          return pNode->ClassName() == "TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram";
        })))
      item->SetValue(true);

    const std::vector<TFormularz*> pito = ZalacznikiListy(pit->VaxoO);
    if (!pito.empty() && pito.front()->Is<pito::TPITO>()) {
      auto* pierwszy = static_cast<pito::TPITO*>(pito.front());
      for (int osoba : {1, 2}) {
        const Currency doUlgi = SkladkiDoUlgiOsoby(*pierwszy, osoba)->Value();
        if (doUlgi == 0) continue;
        TFormNode* straty = pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(osoba);
        for (std::string_view klasa : {std::string_view("TPIT36PIT37_ppSkladkaZUS"),
                                       std::string_view("TPIT36_ppZagranicznaSkladkaZUS")})
          if (TPFKwotowe* skladka = KwotaZG(straty, klasa)) {
            const Currency reszta = AmountSub(skladka->Value(), doUlgi);
            skladka->SetValue(reszta > 0 ? reszta : 0);
          }
      }
      for (int osoba : {1, 2}) SkladkiDoUlgiOsoby(*pierwszy, osoba)->SetEmpty(true);
    }
    for (int osoba : {1, 2})
      for (TFormularz* pitzg : ZalacznikiListy(pit->VaxoZG->GetVaxoZG(osoba)))
        PrzeniesCzescBDoA(*pitzg);
  }
}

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
  Currency suma = 0;
  for (std::string_view klasa : kDochodyMetProporcjon)
    suma = AmountAdd(suma, AmountAbs(AmountSub(KwotaPola(PoleZalacznika(blok, klasa)),
                                               KwotaPola(PoleZalacznika(blokKopii, klasa)))));
  return suma;
}

void PodzielUlge(pito::TPITO& pPITO, TPITSkala& pPIT, TPITSkala& pKopia) {
  pito::TPITO_pp1UlgaArt27g* ulga1 = UlgaOsoby(pPITO, 1);
  pito::TPITO_pp1UlgaArt27g* ulga2 = UlgaOsoby(pPITO, 2);
  const bool liczonaDrugiej = pPITO.CzyWykonacObliczenia(ulga2);
  const Currency d = AmountSub(KwotaPola(pPIT.ObliczeniePodatku->PIT36_Podatek),
                               KwotaPola(pKopia.ObliczeniePodatku->PIT36_Podatek));
  if (d <= 0) {
    ZapiszUlge(ulga1, 0);
    if (liczonaDrugiej) ZapiszUlge(ulga2, 0);
    return;
  }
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
  ZapiszUlge(ulga1,
             RoundCurrencyByType(rtNearest, 0.0001,
                                 udzial * static_cast<long double>(d) / kCurrencyUnitsPerZloty));
  if (liczonaDrugiej) ZapiszUlge(ulga2, AmountSub(d, ulga1->Value()));
}

void ObliczUlgeZLustrem(TZestawFormularzy& pZestaw, pito::TPITO& pPITO, TPITSkala& pPIT) {
  pugi::xml_document dokument;
  SaveToDocument(pZestaw, dokument);
  TOwned<TZestawFormularzy> lustro(TZestawFormularzy::Create(pZestaw._RodzajRozliczenia()));
  lustro->SetMirror(true);
  LoadFromElement(*lustro, dokument.document_element());
  dokument.reset();
  lustro->GlobalSettings().PerformCalculations();
  PrzygotujLustro(*lustro);
  lustro->GlobalSettings().PerformCalculations();
  if (TPITSkala* kopia = OdpowiednikWLustrze(*lustro, pPIT)) PodzielUlge(pPITO, pPIT, *kopia);
}

void ObliczUlge(TZestawFormularzy& pZestaw, pito::TPITO& pPITO, TPITSkala& pPIT) {
  if (!pZestaw.GlobalSettings().Calculation()) return;
  for (int osoba : {1, 2}) UlgaOsoby(pPITO, osoba)->SetIsResultField(false);
  bool pitz = false;
  for (int osoba : {1, 2})
    if (!ZalacznikiListy(pPIT.VaxoZ->GetVaxoZ(osoba)).empty()) pitz = true;
  bool czescB = false;
  for (TFormularz* pitzg : PITZGZeznania(pPIT))
    if (MaCzescB(pitzg)) {
      czescB = true;
      break;
    }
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
  ObliczUlgeZLustrem(pZestaw, pPITO, pPIT);
}

}  // namespace

void PrzeniesCzescBDoA(TFormularz& pPITZG) {
  if (KrajSzkodliwejKonkurencji(&pPITZG)) return;
  for (const TParaKwotZG& para : kParyKwotZG) {
    TPFKwotowe* a = KwotaZG(&pPITZG, para.a);
    TPFKwotowe* b = KwotaZG(&pPITZG, para.b);
    if (a == nullptr || b == nullptr) continue;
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
    const bool oznaczony = (elementA != nullptr && !a->Empty() && elementA->Value()) ||
                           (elementB != nullptr && !b->Empty() && elementB->Value());
    if (oznaczony && elementA != nullptr)
      elementA->SetValue(true);
    else if (!b->Empty())
      a->SetValue(b->Value());
    b->SetEmpty(true);
  }
  for (std::string_view podatek : kPodatkiCzesciBZG) OproznijZG(&pPITZG, podatek);
  for (const TPrawaZG& prawa : kPrawaZG) {
    TPFKwotowe* wTym = KwotaZG(&pPITZG, prawa.wTym);
    if (wTym == nullptr) continue;
    const Currency kwotaWTym = wTym->Value();
    if (!prawa.a.empty())
      if (TPFKwotowe* a = KwotaZG(&pPITZG, prawa.a); a != nullptr && !wTym->Empty())
        a->SetValue(AmountAdd(a->Value(), kwotaWTym));
    if (TPFKwotowe* b = KwotaZG(&pPITZG, prawa.b); b != nullptr && !wTym->Empty())
      b->SetValue(AmountAbs(AmountSub(b->Value(), kwotaWTym)));
    wTym->SetEmpty(true);
  }
}

void ObliczUlgeAbolicyjna(TZestawFormularzy& pZestaw) {
  if (pZestaw.Mirror()) return;
  for (TCustomFormularzKogoData* form : FormularzeZestawu(&pZestaw, klasy::kPITSkala)) {
    if (!form->Is<TPITSkala>()) continue;
    auto* pit = static_cast<TPITSkala*>(form);
    for (TFormularz* zalacznik : ZalacznikiListy(pit->VaxoO)) {
      if (!zalacznik->Is<pito::TPITO>()) continue;
      auto* pito = static_cast<pito::TPITO*>(zalacznik);
      if (pito->NrZalacznikaPITO() != 1) continue;
      pito::TPITO_ppSposobObliczeniaUlgaArt27g* sposob = pito->PITO_ppSposobObliczeniaUlgaArt27g;
      if (!sposob->PrzezProgram()) {
        WyczyscObliczonaUlge(*pito);
        continue;
      }
      if (!PITZGZeznania(*pit).empty()) {
        ObliczUlge(pZestaw, *pito, *pit);
        continue;
      }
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
}

}  // namespace calc::generator2
