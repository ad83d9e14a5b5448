// The NIP-7 map over the library's model, the notification made through the
// set as the program makes it: every row found through its wrapper, texts
// written through items landing in the model's fields (the plain fields of
// the four addresses other than the residence among them), the check-box
// groups with their captions, the sub-fields, and the attachments, which the
// map leaves without items.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "calc/forms/nip7/nip7.h"
#include "calc/maps/nip7/nip7_maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

using nip7::TNIP7;

struct MapaNIP7Test : ::testing::Test {
  TestSet set;

  TDataTransferForm_* NIP7() {
    if (nip7 == nullptr) {
      set->SetinitializingValues(true);
      nip7 = UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::NIP7, kdPod);
    }
    return nip7;
  }
  TNIP7* Model() { return static_cast<TNIP7*>(NIP7()->Form()); }
  TDataTransferForm_* nip7 = nullptr;
};

TEST_F(MapaNIP7Test, EveryRowIsFoundThroughTheWrapper) {
  EXPECT_EQ(MapaNIP7().Blad(), "");
  // 94 numbered positions + 48 boxes + 3 sub-fields = 145 rows.
  EXPECT_EQ(MapaNIP7().TablicaPozycji().size(), 145u);
  ASSERT_NE(NIP7(), nullptr);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaNIP7(), 0, *NIP7());
  EXPECT_EQ(liczby.pozycje, 94);
  EXPECT_EQ(liczby.kratki, 48);
  EXPECT_EQ(liczby.podpozycje, 3);
  // The map opens no form part.
  EXPECT_EQ(NIP7()->FormPartCount(), 0);
}

// A text written through the item of a symbol and the model field it must
// land in.
struct TZapisNIP7 {
  const char* symbol;
  const char* tekst;
  std::function<TPFTekst*(TNIP7*)> pole;
};

TEST_F(MapaNIP7Test, ATextWrittenThroughAnItemLandsInItsField) {
  const TZapisNIP7 zapisy[] = {
      {"1", "5260250995", [](TNIP7* f) { return f->NIP7_IdNIP; }},
      {"8", "Wiśniewska", [](TNIP7* f) { return f->DaneIdentOsFiz->Nazwisko; }},
      {"10", "Zofia", [](TNIP7* f) { return f->DaneIdentOsFiz->Imie; }},
      {"12", "Jadwiga", [](TNIP7* f) { return f->PozostDaneIdentOsFiz->DrugieImie; }},
      {"20", "Łódź", [](TNIP7* f) { return f->PozostDaneIdentOsFiz->MiejsceUrodzenia; }},
      {"25", "dowód osobisty",
       [](TNIP7* f) {
         return f->PozostDaneIdentOsFiz->DokStwierdzTozsamosc->RodzDokStwierdzTozsamosc;
       }},
      {"31", "DE-123456", [](TNIP7* f) { return f->NrIdWInnychKrajach->NrIdInnyKraj; }},
      // The residence: the person's typed address fields.
      {"34", "łódzkie", [](TNIP7* f) { return f->AdresOsobyFizycznej->Wojewodztwo; }},
      {"40", "95-100", [](TNIP7* f) { return f->AdresOsobyFizycznej->KodPocztowy; }},
      {"41", "Zgierz", [](TNIP7* f) { return f->AdresOsobyFizycznej->Miejscowosc; }},
      {"45", "zofia@przykład.pl", [](TNIP7* f) { return f->AdresPocztyElektronicznej; }},
      // The four other addresses: their own plain fields.
      {"47", "Polska", [](TNIP7* f) { return f->NIP7_AdresDoKorespond->Kraj; }},
      {"49", "łódzki wschodni", [](TNIP7* f) { return f->NIP7_AdresDoKorespond->Powiat; }},
      {"54", "90-001", [](TNIP7* f) { return f->NIP7_AdresDoKorespond->KodPocztowy; }},
      {"55", "Łódź", [](TNIP7* f) { return f->NIP7_AdresDoKorespond->Miejscowosc; }},
      {"72", "Piotrkowska", [](TNIP7* f) { return f->AdresGlownProwadzDzialaln->Ulica; }},
      {"76", "Pabianice", [](TNIP7* f) { return f->AdresGlownProwadzDzialaln->Miejscowosc; }},
      {"83", "17", [](TNIP7* f) { return f->AdresPozostProwadzDzialaln->NrDomu; }},
      {"84", "4", [](TNIP7* f) { return f->AdresPozostProwadzDzialaln->NrLokalu; }},
      {"87", "stragan przy rynku",
       [](TNIP7* f) { return f->AdresPozostProwadzDzialaln->OkreslOpisAdresNietypow; }},
      {"94", "Ozorków", [](TNIP7* f) { return f->NIP7_AdresPrzechowDokumentRach->Gmina; }},
      {"99", "Ozorków", [](TNIP7* f) { return f->NIP7_AdresPrzechowDokumentRach->Miejscowosc; }},
      // The accounting office: 90 holds the name, 90a and 90b its parts.
      {"89", "7251801126",
       [](TNIP7* f) {
         return f->NIP7_BiuroRachLubInnyPodmProwadzDokumRach->NIP7_NIPProwadzDokumRachunk;
       }},
      {"1090", "Biuro Rachunkowe Żuraw",
       [](TNIP7* f) {
         return f->NIP7_BiuroRachLubInnyPodmProwadzDokumRach->NIP7_NazwaLubNazwProwadzDokumRachunk;
       }},
      {"2090", "Grzegorz",
       [](TNIP7* f) {
         return f->NIP7_BiuroRachLubInnyPodmProwadzDokumRach->NIP7_ImieProwadzDokumRachunk;
       }},
      {"102", "Zofia Wiśniewska", [](TNIP7* f) { return f->RachBankOsob->PosiadaczRachunku; }},
      {"107", "PL61109010140000071219812874",
       [](TNIP7* f) { return f->RachBankDoZwrotPodatNadpl->NrRachBank; }},
      {"109", "BPKOPLPW", [](TNIP7* f) { return f->RachBankPozostProwadzDzialaln->KodSWIFT; }},
      {"119", "Zofia Wiśniewska", [](TNIP7* f) { return f->NIP7_Podpis; }},
  };
  ASSERT_NE(NIP7(), nullptr);
  for (const TZapisNIP7& z : zapisy) {
    SCOPED_TRACE(z.symbol);
    TDataTransferItem* item = NIP7()->FindItem(std::string(z.symbol));
    ASSERT_NE(item, nullptr);
    item->SetAsString(z.tekst);
    EXPECT_EQ(z.pole(Model())->Value(), z.tekst);
    EXPECT_EQ(item->GetAsString(), z.tekst);
  }
  // The typed fields the base of a further address makes stay untouched.
  TAdresZKrajem* korespondencja = Model()->NIP7_AdresDoKorespond;
  EXPECT_EQ(korespondencja->TAdresZKrajem::Kraj->Value(), "");
  EXPECT_EQ(korespondencja->TAdres::Miejscowosc->Value(), "");
  EXPECT_EQ(korespondencja->TAdres::KodPocztowy->Value(), "");
}

TEST_F(MapaNIP7Test, TheBoxesFormTheGroupsOfThePrintedForm) {
  ASSERT_NE(NIP7(), nullptr);
  auto kratka = [this](const char* symbol) {
    auto* item = dynamic_cast<TDataTransferBool*>(NIP7()->FindItem(std::string(symbol)));
    EXPECT_NE(item, nullptr) << symbol;
    return item;
  };
  // The purpose: one of two options.
  kratka("5_2")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_PrzeznFormul->ZgloszenAktual->Value());
  kratka("5_1")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_PrzeznFormul->ZgloszenIdent->Value());
  EXPECT_FALSE(kratka("5_2")->GetAsBool());
  EXPECT_EQ(kratka("5_1")->Bits(), kratka("5_2")->Bits());
  EXPECT_EQ(kratka("5_1")->Bits(), NIP7()->FindItem(std::string("5")));

  // The foreign entrepreneur, printed as a third box of 62, is a group of
  // its own: choosing 62_1 leaves it as it was.
  kratka("262_1")->SetAsBool(true);
  kratka("62_1")->SetAsBool(true);
  EXPECT_TRUE(kratka("262_1")->GetAsBool());
  EXPECT_TRUE(Model()->NIP7_StatusSzczegDzialaln->NIP7_PrzedsiebiorZagranicz->Value());
  EXPECT_TRUE(
      Model()->NIP7_StatusSzczegDzialaln->NIP7_ZaklPracChronion->ProwadzZaklPracChronion->Value());
  EXPECT_NE(kratka("262_1")->Bits(), kratka("62_1")->Bits());
  kratka("62_2")->SetAsBool(true);
  EXPECT_FALSE(kratka("62_1")->GetAsBool());
  EXPECT_TRUE(kratka("262_1")->GetAsBool());

  // The registration status: six free boxes joined as group 4.
  kratka("4_3")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_StatusEwidenc->NIP7_PlatnikPodatkow->Value());
  EXPECT_EQ(kratka("4_1")->Bits(), kratka("4_6")->Bits());

  // Each "changed" box follows its field as a group of its own.
  kratka("9_1")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_ZmianaNazwisko->Value());
  EXPECT_NE(kratka("9_1")->Bits(), kratka("11_1")->Bits());
  kratka("22_1")->SetAsBool(true);
  EXPECT_TRUE(Model()->PozostDaneIdentOsFiz->Plec->Kobieta->Value());
  kratka("113_1")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_DolaczoneDokum->Pelnomocnictwo->Value());
  kratka("88_2")->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_ProwadzDokumRachunk->WeWlasnZakres->Value());
  kratka("77_2")->SetAsBool(true);
  EXPECT_TRUE(
      Model()->AdresPozostProwadzDzialaln->PowodZgloszeniaAdresu->ZakonczDzialalPodAdres->Value());
}

TEST_F(MapaNIP7Test, GroupsBeyondThePrintedNumbersNameThePositionTheyBelongTo) {
  ASSERT_NE(NIP7(), nullptr);
  const std::pair<const char*, const char*> podpisy[] = {
      {"201_1", "nag.skr.1"},
      {"202_1", "nag.skr.2"},
      {"262_1", "62_3"},
      {"266_1", "66a_1"},
      {"266_2", "66a_2"},
      {"301_1", "116.skr.1"},
      {"302_1", "116.skr.2"},
      {"401_1", "119.skr.1"},
      {"402_1", "119.skr.2"},
      // Boxes without a caption of their own show their symbol.
      {"56_1", "56_1"},
      {"111_1", "111_1"},
      {"4_1", "4_1"},
  };
  for (const auto& [symbol, podpis] : podpisy) {
    TDataTransferItem* item = NIP7()->FindItem(std::string(symbol));
    ASSERT_NE(item, nullptr) << symbol;
    EXPECT_EQ(item->GetUserSymbol(), podpis) << symbol;
  }
  EXPECT_EQ(NIP7()->FindItem(std::string("600"))->GetUserSymbol(), "2. Nr dok");
  NIP7()->FindItem(std::string("401_1"))->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7_SkresleniePodpisSkladajacego->Value());
}

TEST_F(MapaNIP7Test, OnlyPositionsSixtyEightAndNinetyHaveSubFields) {
  ASSERT_NE(NIP7(), nullptr);
  TDataTransferItem* brak = NIP7()->FindItem(std::uint16_t{1068});
  ASSERT_NE(brak, nullptr);
  EXPECT_EQ(brak->ParentItem(), NIP7()->FindItem(std::uint16_t{68}));
  EXPECT_NE(dynamic_cast<TDataTransferBool*>(brak), nullptr);
  brak->SetAsBool(true);
  EXPECT_TRUE(Model()->NIP7BrakAdresGlownProwadzDzialaln->Value());
  EXPECT_EQ(NIP7()->FindItem(std::uint16_t{68})->SubfieldCount(), 1);
  for (std::uint16_t nr = 69; nr <= 76; ++nr)
    EXPECT_EQ(NIP7()->FindItem(nr)->SubfieldCount(), 0) << nr;
  EXPECT_EQ(NIP7()->FindItem(std::uint16_t{90})->SubfieldCount(), 2);
  EXPECT_EQ(NIP7()->FindItem(std::uint16_t{1090})->ParentItem(),
            NIP7()->FindItem(std::uint16_t{90}));
  EXPECT_EQ(NIP7()->FindItem(std::uint16_t{2090})->ParentItem(),
            NIP7()->FindItem(std::uint16_t{90}));
}

// Each attachment kind the NIP-7 holds and the model's list it lands in.
struct TZalacznikNIP7 {
  TRodzajZalacznika rodzaj;
  const char* nazwa;
  std::function<int(TNIP7*)> liczba;
};

TEST_F(MapaNIP7Test, EachAttachmentLandsInItsListAndHasNoItems) {
  const TZalacznikNIP7 zalaczniki[] = {
      {TRodzajZalacznika::NIP7IdZagr, "TNIP7IdZagr",
       [](TNIP7* f) { return f->FNIP7IdZagrList->Count(); }},
      {TRodzajZalacznika::NIP7AdrDzial, "TNIP7AdrDzial",
       [](TNIP7* f) { return f->FNIP7AdrDzialList->Count(); }},
      {TRodzajZalacznika::NIP7RachDzial, "TNIP7RachDzial",
       [](TNIP7* f) { return f->FNIP7RachDzialList->Count(); }},
  };
  ASSERT_NE(NIP7(), nullptr);
  for (const TZalacznikNIP7& z : zalaczniki) {
    SCOPED_TRACE(z.nazwa);
    EXPECT_EQ(z.liczba(Model()), 0);
    TDataTransferForm_* pierwszy = NIP7()->Zalacznik(z.rodzaj, kdPod, 0, true);
    TDataTransferForm_* drugi = NIP7()->Zalacznik(z.rodzaj, kdPod, 1, true);
    ASSERT_NE(pierwszy, nullptr);
    ASSERT_NE(drugi, nullptr);
    EXPECT_NE(pierwszy, drugi);
    EXPECT_EQ(z.liczba(Model()), 2);
    EXPECT_EQ(pierwszy->Form()->ClassName(), z.nazwa);
    EXPECT_EQ(pierwszy->ItemCount(), 0);
    EXPECT_EQ(drugi->ItemCount(), 0);
    EXPECT_EQ(NIP7()->Zalacznik(z.rodzaj, kdPod, 0, false), pierwszy);
  }
  // The attachments bind nothing of the notification either.
  EXPECT_EQ(MapaNIP7IdZagr().TablicaPozycji().size(), 0u);
  EXPECT_EQ(MapaNIP7AdrDzial().TablicaPozycji().size(), 0u);
  EXPECT_EQ(MapaNIP7RachDzial().TablicaPozycji().size(), 0u);
}

}  // namespace
}  // namespace calc::test::maps
