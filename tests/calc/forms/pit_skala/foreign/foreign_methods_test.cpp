// Foreign income of a PIT-36 by the two methods: by progression the revenues
// and costs total column A of the person's PIT/ZG and raise the rate; by the
// proportional method they come from the foreign sub-positions of the income
// sections, the art. 13 costs capped at 1 335 zł (one legal relationship)
// or 2 002,05 zł (several), and the tax paid abroad is credited up to the
// share of the tax that falls on the foreign income. The cost options are
// chosen from the annexes while the user has not chosen them.
#include "calc/forms/pit_skala/foreign/foreign_methods.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace zg {

// An option group of a PIT/ZG by its two items in order.
struct GrupaZG {
  GrupaZG(TPFEnum* pGrupa, TEnumItem* pPierwszy, TEnumItem* pDrugi)
      : grupa(pGrupa), pierwszy(pPierwszy), drugi(pDrugi) {}
  // Gives the position of the whole group, not of one item. The expected error texts are built
  // from it, so they follow the form's own numbering instead of repeating it.
  std::string NumerPola() const { return grupa->NumerPola(); }

  TPFEnum* grupa;
  // In the groups that ZG builds, the first item is the lesser answer: one employment, no
  // commuting, allowance not paid, one legal relationship. The second item is its opposite, so
  // ticking drugi is what raises a limit or sets up a conflict.
  TEnumItem* pierwszy;
  TEnumItem* drugi;
};

// The fields of both columns of the library's PIT/ZG these tests type.
struct ZG {
  // Members are initialised in the order of their declaration, not of this list. The accessors
  // SPA(), DzialOsobA() and the like read zg, and the groups are emplaced into grupy, so both must
  // stay declared ahead of the pointers taken from them.
  explicit ZG(TPITZG* pZG)
      : zg(pZG),
        PrzychSP(SPA()->PrzychSP),
        KosztySPKw(SPA()->KosztySPKw),
        IloscSP(&grupy.emplace_back(SPA()->Informacje->KosztySPIloscSP,
                                    SPA()->Informacje->KosztySPIloscSP->ZJednegoSP,
                                    SPA()->Informacje->KosztySPIloscSP->ZWieluSP)),
        InfoDojazd(&grupy.emplace_back(SPA()->Informacje->KosztySPInfoDojazd,
                                       SPA()->Informacje->KosztySPInfoDojazd->BezDojazdu,
                                       SPA()->Informacje->KosztySPInfoDojazd->ZDojazdem)),
        DodatekZaRozlake(&grupy.emplace_back(
            SPA()->Informacje->KosztySPDodatekZaRozlake,
            SPA()->Informacje->KosztySPDodatekZaRozlake->NieBylWyplDodatekZaRozlake,
            SPA()->Informacje->KosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake)),
        PrzychDG(zg->PIT36->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG),
        KosztyDG(zg->PIT36->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG),
        PrzychPrawa(zg->PIT36->Prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa),
        PrzychPrawa50(zg->PIT36->Prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa50ProcKoszty),
        PrzychEmer(zg->PIT36->InneZrodla->PITZG_pp1APrzychEmer),
        KosztyArt13Pkt7(DzialOsobA()->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw),
        IloscPodmPkt7(&grupy.emplace_back(
            DzialOsobA()->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm,
            DzialOsobA()->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm->ZJednegoStosunkuPrawnego,
            DzialOsobA()->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych)),
        IloscSPB(&grupy.emplace_back(SPB()->Informacje->KosztySPIloscSP,
                                     SPB()->Informacje->KosztySPIloscSP->ZJednegoSP,
                                     SPB()->Informacje->KosztySPIloscSP->ZWieluSP)),
        IloscPodmPkt5B(&grupy.emplace_back(
            DzialOsobB()->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm,
            DzialOsobB()->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm->ZJednegoStosunkuPrawnego,
            DzialOsobB()->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm->ZKilkuStosunkowPrawnych)),
        // The tax paid on pay of part B, which alone makes the annex's total.
        Podatek(zg->PIT36->StosunekPracy->PITZG_PodatekSP) {}
  // Employment in column A, the column totalled by the progression method. Its counterpart SPB()
  // reaches the same type of block in column B, which the proportional method's options read.
  TPITZG_SPBezAutors50Proc* SPA() const {
    return zg->PIT36->StosunekPracy->PITZG_ADochodSP->BezAutors;
  }
  TPITZG_SPBezAutors50Proc* SPB() const {
    return zg->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors;
  }
  TPITZG_ADochodDzialOsob* DzialOsobA() const {
    return zg->PIT36->DzialOsob->PITZG_ADochodDzialOsob;
  }
  TPITZG_BDochodDzialOsob* DzialOsobB() const {
    return zg->PIT36->DzialOsob->PITZG_BDochodDzialOsob;
  }

  // Points at an annex added to the return. This wrapper never deletes it and is of use only while
  // that return exists.
  TPITZG* zg;
  // A deque keeps references to its elements valid when emplace_back adds more, so IloscSP and the
  // other group pointers stay good while the constructor goes on. With a vector they could dangle
  // after a reallocation. A copied ZG would still point into the source's deque, so pass it by
  // pointer.
  std::deque<GrupaZG> grupy;
  TKwota2Nieujemna* PrzychSP;
  TKwota2Nieujemna* KosztySPKw;
  GrupaZG* IloscSP;
  GrupaZG* InfoDojazd;
  GrupaZG* DodatekZaRozlake;
  TKwota2Nieujemna* PrzychDG;
  TKwota2Nieujemna* KosztyDG;
  TKwota2Nieujemna* PrzychPrawa;
  TKwota2Nieujemna* PrzychPrawa50;
  TKwota2Nieujemna* PrzychEmer;
  TKwota2Nieujemna* KosztyArt13Pkt7;
  GrupaZG* IloscPodmPkt7;
  GrupaZG* IloscSPB;
  GrupaZG* IloscPodmPkt5B;
  TKwota2Nieujemna* Podatek;
};

}  // namespace zg

namespace {

// An amount typed and held against the return's own rule.
void WpiszJakoUzytkownik(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  // Tests that type an amount straight on the return, with no PIT/ZG amount behind it, rely on
  // this lock: the foreign sub-positions otherwise take their sums from the annexes.
  pPole->SetCalcLockByUser(true);
}

struct TMetody {
  // The settlement is for a single taxpayer, so the accessors below can use person 1 throughout.
  explicit TMetody(bool pPIT37 = false) : r(rroPodatnika, pPIT37) {}

  // Adds one more PIT/ZG for person 1 and wraps it. The result points into zalaczniki and stays
  // valid when later calls add further annexes. It is null if no annex could be added, which
  // callers assert before using it.
  zg::ZG* DodajPITZG() {
    auto* pitzg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    if (pitzg == nullptr) return nullptr;
    return &zalaczniki.emplace_back(pitzg);
  }
  TPIT36_DochodyOsiagnieteZaGranica* Progresja() const {
    return r.PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica;
  }
  // The employment leaves of the progression block: the summed revenue and the costs after the
  // limit. OpcjeProgresji() goes one level deeper, to the options that select this limit.
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* PracaProgresji() const {
    return Progresja()
        ->PIT36_ZagranicaDochodSPMetProgres->PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  }
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* OpcjeProgresji() const {
    return PracaProgresji()->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  }
  TPIT36_PodatekZaplaconyZaGranica* Proporcja() const {
    return r.PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
  }
  // Ticks the option that leaves the proportional method's foreign income to the program. With it
  // the credit test finds that income to be a computed result field. Tick it before Licz or
  // Sprawdz, so that the calculation sees it.
  void ProporcjaPrzezProgram() const {
    Proporcja()
        ->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram
        ->SetValue(true);
  }

  Rozliczenie r;
  // A deque again, because tests hold pointers to earlier annexes while adding new ones. Being
  // declared after r, the wrappers are destroyed before the return whose fields they point at.
  std::deque<zg::ZG> zalaczniki;
};

// ---------------------------------------------------------------------------
// Progression method

TEST(MetodaProgresji, TheLeavesTotalColumnAOfThePersonsAnnexes) {
  TMetody t;
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* praca = t.PracaProgresji();
  TPIT36_ZagranicaDochodPrawaAutorskieMetProgres* prawa =
      t.Progresja()->PIT36_ZagranicaDochodPrawaAutorskieMetProgres;
  // The fields show the outcome of the last calculation, so each change of input below is followed
  // by another Licz before anything is read.
  t.r.Licz();
  // No annex: empty.
  EXPECT_TRUE(praca->PIT36_ZagranicaPrzychodSPMetProgres->Empty());

  zg::ZG* pierwszy = t.DodajPITZG();
  zg::ZG* drugi = t.DodajPITZG();
  ASSERT_NE(drugi, nullptr);
  t.r.Licz();
  // Both annexes empty: empty.
  EXPECT_TRUE(praca->PIT36_ZagranicaPrzychodSPMetProgres->Empty());

  pierwszy->PrzychSP->SetValue(Zlote(10000));
  pierwszy->PrzychPrawa->SetValue(Zlote(2000));
  pierwszy->PrzychPrawa50->SetValue(Zlote(500));
  drugi->PrzychPrawa->SetValue(Zlote(1000));
  t.r.Licz();
  // 10 000 + nothing
  EXPECT_EQ(praca->PIT36_ZagranicaPrzychodSPMetProgres->Value(), Zlote(10000));
  // 2 000 + 500 + 1 000
  EXPECT_EQ(prawa->PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres->Value(), Zlote(3500));
  EXPECT_EQ(prawa->Value(), Zlote(3500));
}

TEST(MetodaProgresji, ForeignBusinessIncomeRaisesTheRate) {
  TMetody t;
  zg::ZG* pitzg = t.DodajPITZG();
  ASSERT_NE(pitzg, nullptr);
  pitzg->PrzychDG->SetValue(Zlote(70000));
  pitzg->KosztyDG->SetValue(Zlote(10000));
  // The only income taxed in Poland. The 60 000 from abroad must not be taxed itself, only counted
  // when the rate is found.
  t.r.PrzychodInny(1, Zlote(40000));
  t.r.Licz();
  // 70 000 − 10 000 = 60 000; c = 40 000 + 60 000 = 100 000: 19 664,09 / 100 000 = 19,66 %;
  // 40 000 × 19,66 % = 7 864,00
  EXPECT_EQ(t.Progresja()->Value(), Zlote(60000));
  // The rate is rounded to two decimals of a percent before it is applied. With the unrounded
  // 19,66409 % the tax would be about 7 865,64 instead of 7 864,00.
  EXPECT_EQ(t.r.Obliczony()->Value(), Zlote(7864));
  EXPECT_EQ(t.r.Podatek()->Value(), Zlote(7864));
}

TEST(MetodaProgresji, APIT37EmptiesTheForeignPensions) {
  TMetody t;
  zg::ZG* pitzg = t.DodajPITZG();
  ASSERT_NE(pitzg, nullptr);
  pitzg->PrzychEmer->SetValue(Zlote(3000));
  TPIT36_ZagranicaDochodEmerytRentMetProgres* emerytury =
      t.Progresja()->PIT36_ZagranicaDochodEmerytRentMetProgres;
  t.r.Licz();
  EXPECT_EQ(emerytury->Value(), Zlote(3000));
  // Turns the return into a PIT-37. The annex keeps its 3 000, so the emptied leaf can only come
  // from the change of form.
  t.r.pit->PITSkala_CzymJestem->SetValue(0);
  t.r.Licz();
  EXPECT_TRUE(emerytury->Empty());
}

TEST(MetodaProgresji, EmploymentOptionsComeFromTheAnnexes) {
  TMetody t;
  zg::ZG* pierwszy = t.DodajPITZG();
  zg::ZG* drugi = t.DodajPITZG();
  ASSERT_NE(drugi, nullptr);
  // The options depend on there being costs: without this amount they would stay empty, as the end
  // of the test shows. At 3 000 it also exceeds both limits used here, so the capped value tells
  // which limit was chosen.
  pierwszy->KosztySPKw->SetValue(Zlote(3000));
  pierwszy->IloscSP->drugi->SetValue(true);  // several employments
  // The annexes disagree on purpose. One annex with several employments is enough for the return
  // to take "several", whatever the others say.
  drugi->IloscSP->pierwszy->SetValue(true);  // one
  t.r.Licz();
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* opcje = t.OpcjeProgresji();
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->ZWieluSP->Value());
  // No annex has an answer about commuting, and the program then settles on the option without it.
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPInfoDojazdMetProgres->BezDojazdu->Value());
  // The program's choice is a proposal, not a result field, so the user can still replace it, as
  // happens further down.
  EXPECT_FALSE(opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->IsResultField());
  // several employments without commuting: up to 2 002,05
  EXPECT_EQ(t.PracaProgresji()->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Value(), Gr(200205));

  // Commuting on an annex: several with commuting, up to 2 502,56; the
  // separation allowance becomes "not paid".
  drugi->InfoDojazd->drugi->SetValue(true);
  t.r.Licz();
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPInfoDojazdMetProgres->ZDojazdem->Value());
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres->NieBylWyplDodatekZaRozlake
                  ->Value());
  // The costs are still 3 000. Only the option changed, and the limit rose from 2 002,05 to 2
  // 502,56 with it.
  EXPECT_EQ(t.PracaProgresji()->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Value(), Gr(250256));

  // The user's "one" stands and is reported against the annex; an annex's
  // paid allowance conflicts with "not paid".
  opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->ZJednegoSP->SetValue(true);
  drugi->DodatekZaRozlake->drugi->SetValue(true);
  // Sprawdz yields the messages that Bledy reads. No separate Licz is needed before it.
  t.r.zestaw.Sprawdz();
  // Both the program's earlier choice and the first annex say "several". Once the user has chosen,
  // the annexes no longer change the option and can only raise an error.
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->ZJednegoSP->Value());
  EXPECT_EQ(Bledy(opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres),
            (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                                 pierwszy->IloscSP->NumerPola() +
                                 " zaznaczono \"wiele\" stosunków pracy a w poz. " +
                                 opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->NumerPola() +
                                 " zaznaczono \"jeden\" stosunek pracy - popraw zaznaczenia."}}));
  // Unlike the message above, which names the positions of the groups, this one names the
  // positions of the two ticked items.
  EXPECT_EQ(
      Bledy(opcje->PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres),
      (TBledy{{errMid,
               "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                   drugi->DodatekZaRozlake->drugi->NumerPola() +
                   " zaznaczono \"był wypłacany\" dodatek za rozłąkę a w poz. " +
                   opcje->PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres
                       ->NieBylWyplDodatekZaRozlake->NumerPola() +
                   " zaznaczono \"nie był wypłacany\" dodatek za rozłąkę - popraw zaznaczenia."}}));

  // Without costs the options empty themselves.
  pierwszy->KosztySPKw->SetEmpty(true);
  // The second annex never had costs, so emptying the first leaves no costs at all. The number of
  // employments is emptied although the user had chosen it, so missing costs outweigh even the
  // user's choice.
  t.r.Licz();
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPIloscSPMetProgres->Empty());
  EXPECT_TRUE(opcje->PIT36_ZagranicaKosztySPInfoDojazdMetProgres->Empty());
}

TEST(MetodaProgresji, Art13RelationshipsComeFromTheAnnexes) {
  TMetody t;
  zg::ZG* pitzg = t.DodajPITZG();
  ASSERT_NE(pitzg, nullptr);
  // The amount lies between the two limits, 1 335 and 2 002,05. It passes whole for several
  // relationships and is cut for one, so the result shows which limit was used. No revenue is
  // needed for the capped costs to be worked out.
  pitzg->KosztyArt13Pkt7->SetValue(Zlote(2000));
  pitzg->IloscPodmPkt7->drugi->SetValue(true);  // several relationships
  t.r.Licz();
  TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres* opcja =
      t.Progresja()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres;
  EXPECT_TRUE(opcja->ZWieluSP->Value());
  // 2 000 is within 2 002,05
  EXPECT_EQ(t.Progresja()
                ->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres
                ->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres->Value(),
            Zlote(2000));

  // The user now contradicts the annex. The choice must do two things at once: raise the error and
  // lower the limit.
  opcja->ZJednegoSP->SetValue(true);
  t.r.zestaw.Sprawdz();
  // The annex and the return word this option differently, and the message quotes each in its own
  // wording.
  EXPECT_EQ(
      Bledy(opcja),
      (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                           pitzg->IloscPodmPkt7->NumerPola() +
                           " zaznaczono \"Od więcej niż jednego podmiotu albo od tego samego "
                           "podmiotu, ale z tytułu KILKU stosunków prawnych\" a w poz. " +
                           opcja->NumerPola() +
                           " zaznaczono \"Z JEDNEGO stosunku prawnego\" - popraw zaznaczenia."}}));
  // The user's "one" caps at 1 335.
  EXPECT_EQ(t.Progresja()
                ->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres
                ->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres->Value(),
            Zlote(1335));
}

// ---------------------------------------------------------------------------
// Proportional method

struct TProporcja {
  const char* nazwa;
  // A kPusta entry adds no annex at all, which is not the same as an annex with an empty tax.
  Currency podatki[2];  // tax paid abroad on each of two annexes (kPusta: none)
  Currency zaliczony;   // the credit
  Currency podatek;     // the tax after the credit
};

// The credit is the smaller of the tax paid abroad and the foreign share of the tax. The income is
// the same in both rows, so the limit is 3 441,14 in each: 5 000 is cut down to it, while 150,50
// passes whole.
const TProporcja kProporcje[] = {
    // 70 000 × 18 % = 12 600 − 556,02 = 12 043,98;
    // credit at most 12 043,98 × 20 000 / 70 000 = 3 441,137 → 3 441,14;
    // 12 043,98 − 3 441,14 = 8 602,84
    {"paid above the limit", {Zlote(5000), kPusta}, Gr(344114), Gr(860284)},
    // 100,00 + 50,50 = 150,50 below the limit; 12 043,98 − 150,50 = 11 893,48
    {"two annexes below the limit", {Zlote(100), Gr(5050)}, Gr(15050), Gr(1189348)},
};

class MetodaProporcjonalna : public ::testing::TestWithParam<TProporcja> {};

TEST_P(MetodaProporcjonalna, TheTaxPaidAbroadIsCreditedUpToTheForeignShare) {
  const TProporcja& w = GetParam();
  TMetody t;
  for (Currency podatek : w.podatki)
    if (podatek != kPusta) {
      zg::ZG* pitzg = t.DodajPITZG();
      ASSERT_NE(pitzg, nullptr);
      // The annexes carry only the tax paid. The foreign income itself is typed on the return
      // below.
      pitzg->Podatek->SetValue(podatek);
    }
  // Domestic income, which with the 20 000 typed next gives the 70 000 used in the table. The
  // foreign share is therefore 20 000 / 70 000.
  t.r.PrzychodInny(1, Zlote(50000));
  WpiszJakoUzytkownik(t.r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppZagrPrzychInneZrodla,
                      Zlote(20000));
  t.ProporcjaPrzezProgram();
  t.r.Licz();
  TPIT36_PodatekZaplaconyZaGranica* blok = t.Proporcja();
  // other sources abroad: 20 000 revenue, no costs
  EXPECT_EQ(blok->PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon->Value(), Zlote(20000));
  EXPECT_EQ(blok->PIT36_pp1PodatekZaplaconyZaGranica->Value(), Zlote(20000));
  EXPECT_TRUE(blok->PIT36_pp1PodatekZaplaconyZaGranica->IsResultField());
  // The tax before the credit. It is the same for both rows, because the credit is taken off
  // afterwards and does not touch the base.
  EXPECT_EQ(t.r.Obliczony()->Value(), Gr(1204398));
  EXPECT_EQ(blok->Value(), w.zaliczony);
  EXPECT_EQ(t.r.Podatek()->Value(), w.podatek);
}

INSTANTIATE_TEST_SUITE_P(Proporcje, MetodaProporcjonalna, ::testing::ValuesIn(kProporcje),
                         [](const auto& pInfo) {
                           std::string nazwa = pInfo.param.nazwa;
                           // GoogleTest accepts no spaces in a parameter name, so "paid above the
                           // limit" becomes "paid_above_the_limit". The names must also stay
                           // distinct within the table.
                           for (char& c : nazwa)
                             if (c == ' ') c = '_';
                           return nazwa;
                         });

struct TArt13 {
  const char* nazwa;
  bool kilka;  // several relationships chosen
  // A zero in pkt2i4i6i8 means that the field is not typed at all. These costs are deducted in
  // full, as only pkt5 is capped here.
  Currency przychod, pkt5, pkt2i4i6i8;
  Currency pkt5PoLimicie, dochod;
};

// The rows cover both limits, costs above the revenue and costs below the limit. In the third row
// the cap comes first: 2 000 is cut to 1 335, then 1 000 is added, and the income stops at 0
// instead of −335.
const TArt13 kArt13[] = {
    // 2 500 capped at 1 335; 10 000 − 1 335 = 8 665
    {"one relationship", false, Zlote(10000), Zlote(2500), 0, Zlote(1335), Zlote(8665)},
    // 2 500 capped at 2 002,05; 10 000 − 2 002,05 = 7 997,95
    {"several relationships", true, Zlote(10000), Zlote(2500), 0, Gr(200205), Gr(799795)},
    // 1 335 + 1 000 = 2 335 above the revenue 2 000: 0
    {"costs above the revenue", false, Zlote(2000), Zlote(2000), Zlote(1000), Zlote(1335), 0},
    // within the limit: 10 000 − 1 000 = 9 000
    {"within the limit", false, Zlote(10000), Zlote(1000), 0, Zlote(1000), Zlote(9000)},
};

class Art13Proporcjonalnie : public ::testing::TestWithParam<TArt13> {};

TEST_P(Art13Proporcjonalnie, PersonalActivityCostsAreCapped) {
  const TArt13& w = GetParam();
  TMetody t;
  TPIT36PIT37_DzialOsob* dzial = t.r.DzialOsob(1);
  WpiszJakoUzytkownik(dzial->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob, w.przychod);
  TPIT36PIT37_KosztyDzialOsob* koszty = dzial->PIT36PIT37_KosztyDzialOsob;
  WpiszJakoUzytkownik(
      koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr, w.pkt5);
  if (w.pkt2i4i6i8 != 0)
    WpiszJakoUzytkownik(koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
                            ->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr,
                        w.pkt2i4i6i8);
  TPIT36_PodatekZaplaconyZaGranica* blok = t.Proporcja();
  // Only "several" is chosen explicitly. In the other rows the option is left alone, so they also
  // test what the program picks by itself.
  if (w.kilka)
    blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon->ZWieluSP->SetValue(true);
  t.ProporcjaPrzezProgram();
  t.r.zestaw.Sprawdz();
  EXPECT_EQ(blok->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProporcjon->Value(),
            w.pkt5PoLimicie);
  EXPECT_EQ(blok->PIT36_ZagranicaDochodDzialOsobMetProporcjon->Value(), w.dochod);
  // Without a choice the program takes one relationship (no PIT/ZG says several).
  EXPECT_EQ(blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon->ZWieluSP->Value(),
            w.kilka);
  // Only the informational messages are compared, so an error or warning on the same field would
  // not disturb this part.
  TBledy informacje;
  for (const auto& blad : Bledy(blok->PIT36_pp1PodatekZaplaconyZaGranica))
    if (blad.first == errInfo) informacje.push_back(blad);
  // The limit is mentioned only when it cut something. In the last row 1 000 stays 1 000 and there
  // must be no message.
  if (w.pkt5 <= w.pkt5PoLimicie) {
    EXPECT_TRUE(informacje.empty());
  } else if (w.kilka) {
    // The whole text can be compared because a single row gets here, the one with 2 500 and
    // several relationships. Another such row with a different amount would need its own text. The
    // thousands separator in the amount is a non-breaking space.
    EXPECT_EQ(informacje,
              (TBledy{{errInfo,
                       "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 pkt 5 "
                       "ustawy (tj. kwotę 2\u00A0500,00 zł) ograniczono do przysługującego limitu "
                       "kosztów w wysokości 2002,05 zł."}}));
  } else {
    EXPECT_EQ(informacje.size(), 1u);
    // Two rows get here with different amounts, 2 500 and 2 000, so only the text before the
    // amount is compared. Searching backwards from position 0 can match nowhere but at the start.
    EXPECT_EQ(informacje[0].second.rfind("Kwotę kosztów uzyskania przychodu z tytułu jednego "
                                         "stosunku prawnego art. 13 pkt 5 ustawy (tj. kwotę ",
                                         0),
              0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Art13, Art13Proporcjonalnie, ::testing::ValuesIn(kArt13),
                         [](const auto& pInfo) {
                           std::string nazwa = pInfo.param.nazwa;
                           for (char& c : nazwa)
                             if (c == ' ') c = '_';
                           return nazwa;
                         });

TEST(MetodaProporcjonalnaZrodla, BusinessPensionsAndEmploymentCopies) {
  TMetody t;
  TPIT36_PodatekZaplaconyZaGranica* blok = t.Proporcja();
  t.r.Licz();
  // Nothing entered: empty.
  EXPECT_TRUE(blok->PIT36_ZagranicaDochodDGMetProporcjon->Empty());

  TPIT36_DG* dg = t.r.pit->DochodyDG->GetDochody(1);
  WpiszJakoUzytkownik(dg->PIT36_PrzychDG->PIT36_pp3PrzychDG, Zlote(5000));
  // The costs exceed the revenue by 1 000, to show that a foreign business loss counts as nothing
  // and does not reduce the other foreign income.
  WpiszJakoUzytkownik(dg->PIT36_KosztyDG->PIT36_pp2KosztyDG, Zlote(6000));
  WpiszJakoUzytkownik(t.r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla,
                      Zlote(3000));
  TDochodyStosunekPracy* praca = t.r.pit->DochodyStosunekPracy->GetDochody(1);
  WpiszJakoUzytkownik(praca->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr, Zlote(30000));
  t.ProporcjaPrzezProgram();
  t.r.Licz();
  // costs 6 000 above the revenue 5 000: 0
  EXPECT_EQ(KwotaLubPusta(blok->PIT36_ZagranicaDochodDGMetProporcjon), 0);
  // The pension is typed among the other sources but has a leaf of its own in the foreign block.
  EXPECT_EQ(blok->PIT36_ZagranicaDochodEmerytRentMetProporcjon->Value(), Zlote(3000));
  EXPECT_EQ(blok->PIT36_ZagranicaDochodSPMetProporcjon->PIT36_ZagranicaSPBezAutors50ProcProporcjon
                ->PIT36_ZagranicaPrzychodSPMetProporcjon->Value(),
            Zlote(30000));

  // On a PIT-37 the business income empties.
  t.r.pit->PITSkala_CzymJestem->SetValue(0);
  // The typed 5 000 and 6 000 were not removed, so it is the form alone that empties the business
  // income.
  t.r.Licz();
  EXPECT_TRUE(blok->PIT36_ZagranicaDochodDGMetProporcjon->Empty());
}

TEST(MetodaProporcjonalnaZrodla, TheEmploymentOptionsReadColumnB) {
  TMetody t;
  zg::ZG* pitzg = t.DodajPITZG();
  ASSERT_NE(pitzg, nullptr);
  // Ticked in column B only. Column A is left without an answer, so "several" on the return can
  // only have come from B.
  pitzg->IloscSPB->drugi->SetValue(true);  // several employments
  TDochodyStosunekPracy* praca = t.r.pit->DochodyStosunekPracy->GetDochody(1);
  WpiszJakoUzytkownik(praca->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr,
                      Zlote(3000));
  // The method has not been handed to the program here, and the costs, the options and the limit
  // are worked out all the same.
  t.r.Licz();
  TPIT36_ZagranicaSPBezAutors50ProcProporcjon* sp =
      t.Proporcja()
          ->PIT36_ZagranicaDochodSPMetProporcjon->PIT36_ZagranicaSPBezAutors50ProcProporcjon;
  TPIT36_ZagranicaKosztySPIloscSPMetProporcjon* ilosc =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon
          ->PIT36_ZagranicaKosztySPIloscSPMetProporcjon;
  // The amount before the limit stays visible in its own field, and the capped one stands beside
  // it.
  EXPECT_EQ(sp->PIT36_ZagranicaKosztySPKwMetProporcjon->Value(), Zlote(3000));
  EXPECT_TRUE(ilosc->ZWieluSP->Value());
  // several employments without commuting: 3 000 capped at 2 002,05
  EXPECT_EQ(sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon->Value(), Gr(200205));

  ilosc->ZJednegoSP->SetValue(true);
  t.r.zestaw.Sprawdz();
  // The position quoted must be that of column B, the column this method reads.
  EXPECT_EQ(
      Bledy(ilosc),
      (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                           pitzg->IloscSPB->NumerPola() +
                           " zaznaczono \"wiele\" stosunków pracy a w poz. " + ilosc->NumerPola() +
                           " zaznaczono \"jeden\" stosunek pracy - popraw "
                           "zaznaczenia."}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
