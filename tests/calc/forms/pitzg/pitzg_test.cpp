// The PIT/ZG annex on a PIT-36: the employment costs capped by the number of
// employments and commuting, personal activity under art. 13 with its cost
// caps, rights with the art. 27g statement, other sources, one annex per
// country, the business amounts taken from PIT/B, a struck-out PIT-36 and
// the flat-return columns.
#include "calc/forms/pitzg/pitzg.h"

#include <gtest/gtest.h>

#include "calc/forms/pitb/pitb.h"
#include "support/business_annex_test_support.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace zalacznik_pitzg {

// Types amounts into a PIT/ZG attached to a PIT-36 and compares the computed incomes, totals and
// messages with figures worked out by hand. Every test starts from ZalacznikZG, which holds a
// return with one annex for Niemcy. Typed values reach the computed fields only through a
// calculation: Licz is the ordinary one, Sprawdz the full check that also gives the errLow prompts
// tested here. Several tests edit the same annex again after the first results, so later
// expectations rest on the values left by the earlier steps.
constexpr Currency Zlote(std::int64_t pZlote) { return Gr(pZlote * 100); }

struct ZalacznikZG {
  // The annex is added in the body because Dodaj goes through r, which must already be built. No
  // calculation follows, so a test has to run one before it reads a result.
  ZalacznikZG() : r(rroPodatnika, false) { zg = Dodaj("Niemcy"); }
  // Each call attaches one more annex to the list of the first person. A repeated country is
  // accepted at this point, which the test of duplicates relies on. The method can be const
  // because it changes the return behind r.pit and no member of this struct.
  TPITZG* Dodaj(const char* pPanstwo) const {
    auto* zalacznik = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    EXPECT_NE(zalacznik, nullptr);
    zalacznik->Panstwo->SetValue(pPanstwo);
    return zalacznik;
  }
  TPITZG_ADochodSP* PracaA() const { return zg->PIT36->StosunekPracy->PITZG_ADochodSP; }

  Rozliczenie r;
  TPITZG* zg = nullptr;
};

TEST(PITZG, TheAnnexHasItsSymbolVersionAndColumns) {
  ZalacznikZG t;
  EXPECT_EQ(t.zg->Caption(), "PIT/ZG");
  EXPECT_EQ(t.zg->Panstwo->Caption(), "Państwo uzyskania dochodu/ przychodu");
  EXPECT_EQ(t.zg->PIT36->Caption(),
            "Dochody/przychody i podatek rozliczane w zeznaniu podatkowym PIT-36 i PIT-36S");
  EXPECT_EQ(t.PracaA()->Caption(), "Dochód z art. 27 ust. 8 ustawy");
  // These positions are reached before anything is typed or calculated, so the columns exist from
  // the moment the annex is added.
  EXPECT_NE(t.zg->PIT36->DG->PITZG_APrzychDGArt27Ust8, nullptr);
  EXPECT_NE(t.zg->PIT36->InneZrodla->PITZG_pp9AInneZrodla, nullptr);
}

TEST(PITZG, EmploymentCostsAreCappedToTheLimitOfOneEmployment) {
  ZalacznikZG t;
  TPITZG_SPBezAutors50Proc* praca = t.PracaA()->BezAutors;
  praca->PrzychSP->SetValue(Zlote(10000));
  praca->KosztySPKw->SetValue(Zlote(3000));
  // The limit depends on this choice and the next: one employment without commuting gives the 1
  // 335 used below.
  praca->Informacje->KosztySPIloscSP->ZJednegoSP->Check();
  praca->Informacje->KosztySPInfoDojazd->BezDojazdu->Check();
  t.r.Licz();
  // 3 000 capped to 1 335; 10 000 − 1 335 = 8 665.
  EXPECT_EQ(praca->KosztySPKwPoLimicie->Value(), Zlote(1335));
  EXPECT_EQ(t.PracaA()->Value(), Zlote(8665));
  // The message stands on the typed field, while the reduced amount goes to a field of its own,
  // KosztySPKwPoLimicie.
  EXPECT_EQ(Bledy(praca->KosztySPKw),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego "
                     "limitu kosztów z jednego stosunku pracy w wysokości 1335 zł."}}));

  // Tickets of 2 000 above the capped 1 335: 10 000 − 2 000 = 8 000, no cap.
  praca->KosztySPBilety->SetValue(Zlote(2000));
  // Ticket costs replace the capped amount and are not added to it: adding would give 10 000 − 3
  // 335 = 6 665. With the cap out of use, its message must go too.
  t.r.Licz();
  EXPECT_EQ(t.PracaA()->Value(), Zlote(8000));
  EXPECT_EQ(Bledy(praca->KosztySPKw), TBledy{});

  // Costs above the revenue give 0.
  praca->PrzychSP->SetValue(Zlote(1000));
  // The tickets of 2 000 are still typed, so 1 000 − 2 000 = −1 000 is raised to 0.
  t.r.Licz();
  EXPECT_EQ(KwotaLubPusta(t.PracaA()), 0);
}

TEST(PITZG, PersonalActivityCostsFollowTheirStatutoryCaps) {
  ZalacznikZG t;
  TPITZG_ADochodDzialOsob* a = t.zg->PIT36->DzialOsob->PITZG_ADochodDzialOsob;
  a->PITZG_ppAPrzychDzialOsob->SetValue(Zlote(10000));
  a->PITZG_ppAKosztyDzialOsob_Art13Pkt5Kw->SetValue(Zlote(3000));
  // The number of relationships is chosen for pkt 7 only. It is left open for pkt 5 on purpose, to
  // show which limit applies without a choice.
  a->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych->Check();
  a->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw->SetValue(Zlote(1000));
  a->PITZG_ppAKosztyDzialOsob_Art13Pkt2i4i6i8Kw->SetValue(Zlote(500));
  t.r.zestaw.Sprawdz();
  // pkt 5: 3 000 capped to 1 335 (one relationship); pkt 7: 1 000 within
  // 2 002,05; 1 335 + 1 000 + 500 = 2 835; 10 000 − 2 835 = 7 165.
  EXPECT_EQ(a->PITZG_ppAKosztyDzialOsob->Value(), Zlote(2835));
  EXPECT_EQ(a->Value(), Zlote(7165));
  // The typed amount is printed with a no-break space between the thousands, while the limit is
  // printed without grouping; an ordinary space here would fail the comparison.
  EXPECT_EQ(Bledy(a->PITZG_ppAKosztyDzialOsob_Art13Pkt5Kw),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku "
                     "prawnego art. 13 pkt 5 ustawy (tj. kwotę 3\u00A0000,00 zł) ograniczono "
                     "do przysługującego limitu kosztów w wysokości 1335 zł."}}));
  // The missing choice does not stop the calculation: the costs are capped as for one
  // relationship, and the user is asked for the number as well.
  EXPECT_EQ(Bledy(a->PITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm),
            (TBledy{{errLow,
                     "Nie określono ilości stosunków prawnych dotyczących kosztów "
                     "uzyskania przychodu z tytułu źródeł przychodów wymienionych w art. "
                     "13 pkt 5 ustawy."}}));
}

TEST(PITZG, RightsAndTheStatementOfTheAbolitionRelief) {
  ZalacznikZG t;
  TPITZG_Prawa* prawa = t.zg->PIT36->Prawa;
  TPITZG_ADochodPrawa* a = prawa->PITZG_ADochodPrawa;
  a->PITZG_ppAPrzychPrawa->SetValue(Zlote(10000));
  a->PITZG_ppAKosztyPrawa->SetValue(Zlote(2000));
  a->PITZG_ppAPrzychPrawa50ProcKoszty->SetValue(Zlote(5000));
  a->PITZG_ppAKosztyPrawa50Proc->SetValue(Zlote(2500));
  TPITZG_BDochodPrawa* b = prawa->PITZG_BDochodPrawa;
  b->PITZG_ppBPrzychPrawa->SetValue(Zlote(4000));
  b->PITZG_ppBKosztyPrawa->SetValue(Zlote(800));
  prawa->PITZG_BPodatekPrawa->SetValue(Zlote(300));
  // The statement set through its copy in the tax column.
  auto* oswiadczenie = prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
  // The statement and its two copies act as one value: writing either copy changes the statement
  // and the other copy at the next calculation.
  oswiadczenie->Kopia_podatek->SetValue(true);
  t.r.Licz();
  // (10 000 + 5 000) − (2 000 + 2 500) = 10 500
  EXPECT_EQ(a->Value(), Zlote(10500));
  EXPECT_TRUE(oswiadczenie->Value());
  EXPECT_TRUE(oswiadczenie->Kopia_dochod->Value());
  // While the statement holds, the qualifying amounts are taken whole from their parent positions:
  // 4 000, 800 and the tax of 300. The revenue with 50 % costs was never typed, so its counterpart
  // stays empty and does not become 0.
  EXPECT_EQ(b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->Value(), Zlote(4000));
  EXPECT_EQ(b->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn->Value(), Zlote(800));
  EXPECT_TRUE(b->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn->Empty());
  EXPECT_EQ(prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn->Value(), Zlote(300));

  // Not so: the amounts are typed, and one above its parent is reported.
  oswiadczenie->Kopia_dochod->SetValue(false);
  // Withdrawn through the other copy this time. The amounts filled in by the statement are
  // emptied, so none is left looking as if the user had typed it.
  t.r.Licz();
  EXPECT_FALSE(oswiadczenie->Value());
  EXPECT_FALSE(oswiadczenie->Kopia_podatek->Value());
  EXPECT_TRUE(b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->Empty());
  b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->SetValue(Zlote(4500));
  t.r.Licz();
  // The 4 500 exceeds the parent's 4 000, yet it is kept as typed; the rule only reports it and
  // does not cut it down.
  EXPECT_EQ(b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->Value(), Zlote(4500));
  // Position numbers are read from the fields, so renumbering the form does not break the expected
  // text.
  EXPECT_EQ(
      Bledy(b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn),
      (TBledy{{errMid, "Kwota z poz. " + b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->NumerPola() +
                           " nie może być wyższa od kwoty z poz. " +
                           b->PITZG_ppBPrzychPrawa->NumerPola() + "."}}));
}

TEST(PITZG, OtherSourcesAndTheColumnTotals) {
  ZalacznikZG t;
  TPITZG_InneZrodlaIEmer* inne = t.zg->PIT36->InneZrodla;
  inne->PITZG_pp1BPrzychEmer->SetValue(Zlote(1000));
  inne->PITZG_pp2BPrzychEmer->SetValue(Zlote(2000));
  inne->PITZG_pp5BInneZrodla->SetValue(Zlote(500));
  inne->PITZG_pp6BInneZrodla->SetValue(Zlote(800));
  inne->PITZG_pp1PodatekEmerytury->SetValue(Zlote(150));
  inne->PITZG_pp3PodatekInneZrodla->SetValue(Zlote(50));
  t.r.Licz();
  // 1 000 + 2 000 + (500 − 800 → 0) = 3 000; taxes 150 + 50 = 200.
  EXPECT_EQ(inne->PITZG_BDochodInneZrodlaIEmer->Value(), Zlote(3000));
  EXPECT_EQ(inne->PITZG_PodatekInneZrodlaIEmer->Value(), Zlote(200));
  // No other source is filled, so the column totals equal those of this block. The art. 27 ust. 8
  // total is empty, not 0, as no part A amount was typed.
  EXPECT_EQ(t.zg->PIT36->PITZG_RazemPrzychArt27Ust9i9a->Value(), Zlote(3000));
  EXPECT_EQ(t.zg->PIT36->PITZG_RazemPodatekZaplaconyZaGranica->Value(), Zlote(200));
  EXPECT_TRUE(t.zg->PIT36->PITZG_RazemPrzychArt27Ust8->Empty());
  // A tax typed on a source without income is reported under the full check.
  t.zg->PIT36->Najem->PITZG_BPodatekNajem->SetValue(Zlote(10));
  t.r.zestaw.Sprawdz();
  // The tax was typed in one field, but the prompt stands on the empty revenue field, where the
  // amount is missing.
  EXPECT_EQ(Bledy(t.zg->PIT36->Najem->PITZG_ppBPrzychNajem),
            (TBledy{{errLow,
                     "Nie podano dochodu, o którym mowa w art. 27 ust. 9 i 9a ustawy, a "
                     "podano kwotę podatku zapłaconego za granicą."}}));
}

TEST(PITZG, OneAnnexPerCountryCaseOfTheLettersAZAside) {
  ZalacznikZG t;
  TPITZG* drugi = t.Dodaj("NIEMCY");
  TPITZG* trzeci = t.Dodaj("Niemcy ");
  // All three annexes are compared in one calculation, so the first two can clash while the third
  // stays free of the message.
  t.r.Licz();
  // This text names the taxpayer as well as the return, unlike the ones for a PIT-38 and a PIT-39,
  // so the wordings are not interchangeable.
  const std::string tekst =
      "Istnieje już PIT/ZG podatnika załączony do PIT-36 z taką samą nazwą państwa uzyskania "
      "dochodu - kwoty z jednego kraju należy podawać łącznie.";
  EXPECT_EQ(Bledy(t.zg->Panstwo), (TBledy{{errMid, tekst}}));
  EXPECT_EQ(Bledy(drugi->Panstwo), (TBledy{{errMid, tekst}}));
  // A trailing space makes another country.
  EXPECT_EQ(Bledy(trzeci->Panstwo), TBledy{});
}

TEST(PITZG, BusinessAmountsComeFromThePITBRowsOfTheCountry) {
  ZalacznikZG t;
  // The annex is in capitals and the PIT/B row below in small letters, so the amounts arrive only
  // if the countries are matched without regard to case.
  t.zg->Panstwo->SetValue("NIEMCY");
  TPITB* pitb = dg::TestZalacznikiDG::DodajPITB(t.r.pit);
  ASSERT_NE(pitb, nullptr);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dzialalnosc = pitb->Dzialalnosc(1);
  dzialalnosc->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("niemcy");
  dzialalnosc->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10000));
  dzialalnosc->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(4000));
  t.r.Licz();
  TPITZG_BDochodDG* b = t.zg->PIT36->DG->PITZG_BDochodDG;
  EXPECT_EQ(b->PITZG_ppBPrzychDG->Value(), Zlote(10000));
  EXPECT_EQ(b->PITZG_ppBKosztyDG->Value(), Zlote(4000));
  // 10 000 − 4 000 = 6 000
  EXPECT_EQ(b->Value(), Zlote(6000));
  EXPECT_EQ(Bledy(b->PITZG_ppBPrzychDG), TBledy{});
  EXPECT_EQ(Bledy(b->PITZG_ppBKosztyDG), TBledy{});

  // The row of another country: nothing is taken.
  dzialalnosc->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("Austria");
  // The row still holds 10 000 and 4 000; only its country changed. The annex must drop what it
  // took earlier, and its income becomes empty, not 0.
  t.r.Licz();
  EXPECT_TRUE(b->PITZG_ppBPrzychDG->Empty());
  EXPECT_TRUE(b->PITZG_ppBKosztyDG->Empty());
  EXPECT_TRUE(b->Empty());
}

TEST(PITZG, AStruckOutPIT36TakesNoPositionOfTheColumn) {
  ZalacznikZG t;
  t.r.pit->PITSkala_SkresleniePIT36->SetValue(true);
  TPITZG_SPBezAutors50Proc* praca = t.PracaA()->BezAutors;
  praca->Informacje->KosztySPIloscSP->ZJednegoSP->Check();
  // Only a choice has been made so far, and no amount.
  t.r.Licz();
  // "One employment" chosen is not a filled position.
  EXPECT_EQ(Bledy(praca->Informacje->KosztySPIloscSP->ZJednegoSP), TBledy{});
  praca->PrzychSP->SetValue(Zlote(100));
  t.r.Licz();
  // One typed amount fills two positions, the revenue of 100 and the income computed from it, so
  // the message lists both. It is reported once, on the revenue.
  EXPECT_EQ(
      Bledy(praca->PrzychSP),
      (TBledy{{errHigh, "Skreślono \"PIT-36\" i wypełniono poz. " + praca->PrzychSP->NumerPola() +
                            ", " + t.PracaA()->NumerPola() + " - popraw dane."}}));
}

TEST(PITZG, TheRealEstateColumnAddsTheWriteOffs) {
  ZalacznikZG t;
  TPITZG_DochodNieruchomosci* dochod = t.zg->PIT39->PITZG_DochodNieruchomosci;
  dochod->PITZG_ppBPrzychNieruchomosci->SetValue(Zlote(300000));
  dochod->PITZG_ppBKosztyNieruchomosci->SetValue(Zlote(250000));
  dochod->PITZG_ppBSumaOdpisowAmort->SetValue(Zlote(20000));
  // Write-offs are added back because they raise the income: without them the result would be 50
  // 000.
  t.r.Licz();
  // 300 000 − 250 000 + 20 000 = 70 000
  EXPECT_EQ(dochod->Value(), Zlote(70000));
  // On a PIT-36 the part C.4 says where it belongs, once, on the revenue.
  EXPECT_EQ(Bledy(dochod->PITZG_ppBPrzychNieruchomosci),
            (TBledy{{errHigh,
                     "Jeśli wypełniono część C.4 na PIT/ZG, załącznik PIT/ZG dołącza się "
                     "do zeznania PIT-39."}}));
  EXPECT_EQ(Bledy(dochod->PITZG_ppBKosztyNieruchomosci), TBledy{});
  // 100 000 − 150 000 + 10 000 < 0: 0
  dochod->PITZG_ppBPrzychNieruchomosci->SetValue(Zlote(100000));
  dochod->PITZG_ppBKosztyNieruchomosci->SetValue(Zlote(150000));
  dochod->PITZG_ppBSumaOdpisowAmort->SetValue(Zlote(10000));
  // 100 000 − 150 000 + 10 000 = −40 000. The floor applies to the final sum, after the write-offs
  // are added, and leaves 0.
  t.r.Licz();
  EXPECT_EQ(KwotaLubPusta(dochod), 0);
}

}  // namespace zalacznik_pitzg
}  // namespace calc::test::pit_skala
