// The transfer-map mechanism over a small model: resolving analytic paths
// to fields, binding the kinds of rows, rows that wait for their field, the
// check of a map's rows, and the library's own maps passing that check.
#include "calc/maps/transfer_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/maps/analytic_paths.h"
#include "calc/maps/maps.h"
#include "calc/transfer/forms/form_parts.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/transfer_global_lists.h"
#include "calc/transfer/wrappers/wrapper_objects.h"
#include "shared/exception.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

using namespace calc::wiersze;

// ---------------------------------------------------------------------------
// The model: a spouses' pair whose columns hold an amount with a
// sub-position, a name, an option group, a box and three months; a form
// section with a box of its own; a text that two columns would both hold.

VAXO_POZYCJA(TMapaTest_ppKwota, TKwota2)
class TMapaTest_Kwota : public TKwota2 {
  VAXO_NODE_CLASS(TMapaTest_Kwota, TKwota2)
 public:
  using TKwota2::TKwota2;
  void InitializeChilds() override {
    TKwota2::InitializeChilds();
    ppKwota = MakeNode<TMapaTest_ppKwota>(this, "Część");
  }
  TMapaTest_ppKwota* ppKwota = nullptr;
};
VAXO_POZYCJA(TMapaTest_Nazwa, TPFTekst)
VAXO_ELEMENT_WYBORU(TMapaTest_Tak)
VAXO_ELEMENT_WYBORU(TMapaTest_Nie)
class TMapaTest_Wybor : public TPFEnum {
  VAXO_NODE_CLASS(TMapaTest_Wybor, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    Tak = AddEnum<TMapaTest_Tak>();
    Nie = AddEnum<TMapaTest_Nie>();
  }
  TMapaTest_Tak* Tak = nullptr;
  TMapaTest_Nie* Nie = nullptr;
};
VAXO_POZYCJA(TMapaTest_Pole, TPFLogiczne)
// A field some forms of the model gain later (the rows for it wait).
VAXO_POZYCJA(TMapaTest_ppPrzyszla, TKwota2)
class TMapaTest_Przyszla : public TKwota2 {
  VAXO_NODE_CLASS(TMapaTest_Przyszla, TKwota2)
 public:
  using TKwota2::TKwota2;
  void InitializeChilds() override {
    TKwota2::InitializeChilds();
    ppPrzyszla = MakeNode<TMapaTest_ppPrzyszla>(this, "Część przyszła");
  }
  TMapaTest_ppPrzyszla* ppPrzyszla = nullptr;
};

class TMapaTest_Osoba : public TFormulKogoData {
  VAXO_NODE_CLASS(TMapaTest_Osoba, TFormulKogoData)
 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override {
    TFormulKogoData::InitializeChilds();
    Kwota = MakeNode<TMapaTest_Kwota>(this, "Kwota");
    Nazwa = MakeNode<TMapaTest_Nazwa>(this, "Nazwa");
    Wybor = MakeNode<TMapaTest_Wybor>(this, "Wybór");
    Pole = MakeNode<TMapaTest_Pole>(this, "Pole");
    for (TKwota2*& miesiac : Miesiace) miesiac = MakeNode<TKwota2>(this, "Miesiąc");
  }
  TMapaTest_Kwota* Kwota = nullptr;
  TMapaTest_Nazwa* Nazwa = nullptr;
  TMapaTest_Wybor* Wybor = nullptr;
  TMapaTest_Pole* Pole = nullptr;
  TKwota2* Miesiace[3] = {};
};

class TMapaTest_Osoby : public TParaMalzonkow<TMapaTest_Osoba> {
  VAXO_NODE_CLASS(TMapaTest_Osoby, TFormulKogoData)
 public:
  using TParaMalzonkow::TParaMalzonkow;
};

VAXO_POZYCJA(TMapaTest_Sekcja, TFormNode)
VAXO_POZYCJA(TMapaTest_Zgoda, TPFLogiczne)

class TMapaTest_Formularz : public TFormularzKogoData {
  VAXO_NODE_CLASS(TMapaTest_Formularz, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Osoby = MakeNode<TMapaTest_Osoby>(this, "Osoby");
    Sekcja = MakeNode<TMapaTest_Sekcja>(this, "Sekcja");
    Zgoda = MakeNode<TMapaTest_Zgoda>(Sekcja, "Zgoda");
    Opis = MakeNode<TPFTekst>(this, "Opis");
    OpisSekcji = MakeNode<TPFTekst>(Sekcja, "Opis sekcji");
  }
  TMapaTest_Osoba* Osoba(int pMiejsce) const { return Osoby->Kolumna(pMiejsce); }
  TMapaTest_Osoby* Osoby = nullptr;
  TMapaTest_Sekcja* Sekcja = nullptr;
  TMapaTest_Zgoda* Zgoda = nullptr;
  // Two texts of the plain text class: the form's own and the section's.
  TPFTekst* Opis = nullptr;
  TPFTekst* OpisSekcji = nullptr;
};

constexpr TAliasSciezki kAliasyTestowe[] = {
    {"Miesiac##", "TKwota2[##]"},
    {"ZgodaWSekcji", "TMapaTest_Sekcja>TMapaTest_Zgoda"},
    {"Tak", "TMapaTest_Tak"},
    {"Nie", "TMapaTest_Nie"},
    {"Opis", "^TPFTekst"},
    {"Rola", "="},
    {"OpisLubNazwa", "^TPFTekst;TMapaTest_Nazwa"},
};

// A form of the model in a set, with a wrapper for it.
struct MapaTestowa : ::testing::Test {
  TestSet set;
  TMapaTest_Formularz* form = static_cast<TMapaTest_Formularz*>(
      set->Zestaw().AddForm(FormularzKogoDataClass<TMapaTest_Formularz>(), kdPod));
  TDataTransferForm_* wrapper = NewDataTransferORDZU(set.set, form, 0);
  TRozwiazywaczSciezek sciezki{form, kAliasyTestowe};

  TPoleFormularza* PoleElementu(std::string_view ASymbol) const {
    auto* item = dynamic_cast<TDataTransferItemWithPF*>(wrapper->FindItem(ASymbol));
    return item != nullptr ? item->PF() : nullptr;
  }
};

// A form of the test model in a set of its own, with its wrapper.
struct TInnyFormularz {
  TestSet zestaw;
  TMapaTest_Formularz* form = static_cast<TMapaTest_Formularz*>(
      zestaw->Zestaw().AddForm(FormularzKogoDataClass<TMapaTest_Formularz>(), kdPod));
  TDataTransferForm_* wrapper = NewDataTransferORDZU(zestaw.set, form, 0);

  TPoleFormularza* PoleElementu(std::string_view ASymbol) const {
    auto* item = dynamic_cast<TDataTransferItemWithPF*>(wrapper->FindItem(ASymbol));
    return item != nullptr ? item->PF() : nullptr;
  }
};

// The message of an operation that fails.
template <typename F>
std::string Blad(F&& AOperacja) {
  try {
    AOperacja();
  } catch (const vaxo::Exception& e) {
    return e.Message();
  }
  return "<bez błędu>";
}

// ---------------------------------------------------------------------------
// Paths

TEST_F(MapaTestowa, APersonSegmentChoosesTheColumnOfEveryPair) {
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Kwota.Kwota"), form->Osoba(1)->Kwota);
  EXPECT_EQ(sciezki.Pole("Malzonek.MapaTest_Kwota.Kwota"), form->Osoba(2)->Kwota);
  // Nodes the path leaves out (the pair, the column) are passed over; a
  // named node is searched below the one before it.
  EXPECT_EQ(sciezki.Pole("Malzonek.MapaTest_Kwota.MapaTest_ppKwota.Kwota"),
            form->Osoba(2)->Kwota->ppKwota);
  EXPECT_EQ(sciezki.Pole("Malzonek.MapaTest_ppKwota.Kwota"), form->Osoba(2)->Kwota->ppKwota);
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Wybor.Nie.Logiczny"), form->Osoba(1)->Wybor->Nie);
}

TEST_F(MapaTestowa, AliasesWalkClassesAndCountRepeatedNodes) {
  EXPECT_EQ(sciezki.Pole("ZgodaWSekcji.Logiczny"), form->Zgoda);
  EXPECT_EQ(sciezki.Pole("Malzonek.Miesiac01.Kwota"), form->Osoba(2)->Miesiace[0]);
  EXPECT_EQ(sciezki.Pole("Malzonek.Miesiac03.Kwota"), form->Osoba(2)->Miesiace[2]);
  // There is no fourth month.
  EXPECT_EQ(sciezki.Pole("Malzonek.Miesiac04.Kwota"), nullptr);
}

TEST_F(MapaTestowa, AClassMarkedAsAChildIsNotSearchedDeeper) {
  // Both texts are of one class; the form's own is its child.
  EXPECT_EQ(sciezki.Pole("Opis.Tekst"), form->Opis);
}

TEST_F(MapaTestowa, AlternativeClassesAreTriedInTurn) {
  // The section's own plain text, where it has one ...
  EXPECT_EQ(sciezki.Pole("MapaTest_Sekcja.OpisLubNazwa.Tekst"), form->OpisSekcji);
  // ... else the named text of the person's column, which has no plain one.
  EXPECT_EQ(sciezki.Pole("Malzonek.OpisLubNazwa.Tekst"), form->Osoba(2)->Nazwa);
  // Neither below the consent box: the path names nothing.
  EXPECT_EQ(sciezki.Pole("MapaTest_Sekcja.MapaTest_Zgoda.OpisLubNazwa.Tekst"), nullptr);
}

TEST_F(MapaTestowa, AnOptionGroupNamedTwiceIsTheGroupItself) {
  // The group by its node, then again by its role: with the kind, without
  // it, and on the way to one of its options.
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Wybor.Rola.Wyliczeniowy"), form->Osoba(1)->Wybor);
  EXPECT_EQ(sciezki.Pole("Malzonek.MapaTest_Wybor.Rola"), form->Osoba(2)->Wybor);
  EXPECT_EQ(sciezki.Pole("Malzonek.MapaTest_Wybor.Rola.Nie.Logiczny"), form->Osoba(2)->Wybor->Nie);
  // The path names the same field as without the repetition.
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Wybor.Rola.Tak.Logiczny"),
            sciezki.Pole("Podatnik.MapaTest_Wybor.Tak.Logiczny"));
  // A group the model lacks is still no error: the row waits.
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Brak.Rola.Wyliczeniowy"), nullptr);
}

TEST_F(MapaTestowa, OnlyAnOptionGroupMayBeNamedTwice) {
  // An amount named twice, the form named twice (nothing before the
  // repetition) and an option named twice are faults of the map.
  EXPECT_EQ(Blad([&] { sciezki.Pole("Podatnik.MapaTest_Kwota.Rola.Kwota"); }),
            "Klasa analityczna powtarza węzeł, który nie jest grupą opcji: "
            "Podatnik.MapaTest_Kwota.Rola.Kwota");
  EXPECT_EQ(Blad([&] { sciezki.Pole("Rola.Opis.Tekst"); }),
            "Klasa analityczna powtarza węzeł, który nie jest grupą opcji: Rola.Opis.Tekst");
  EXPECT_EQ(Blad([&] { sciezki.Pole("Podatnik.MapaTest_Wybor.Tak.Rola.Logiczny"); }),
            "Klasa analityczna powtarza węzeł, który nie jest grupą opcji: "
            "Podatnik.MapaTest_Wybor.Tak.Rola.Logiczny");
}

TEST_F(MapaTestowa, APathWithoutFieldInTheModelNamesNothing) {
  EXPECT_EQ(sciezki.Pole("Podatnik.MapaTest_Brak.Kwota"), nullptr);
  EXPECT_EQ(sciezki.Pole("MapaTest_Sekcja.MapaTest_Kwota.Kwota"), nullptr);
}

TEST_F(MapaTestowa, AFaultyPathStopsWithItsMessage) {
  // Both columns hold a name: without a person the path names two fields.
  EXPECT_EQ(Blad([&] { sciezki.Pole("MapaTest_Nazwa.Tekst"); }),
            "Niejednoznaczna klasa analityczna: MapaTest_Nazwa.Tekst");
  EXPECT_EQ(Blad([&] { sciezki.Pole("Podatnik.MapaTest_Nazwa.Kwota"); }),
            "Pole klasy analitycznej Podatnik.MapaTest_Nazwa.Kwota nie jest polem rodzaju Kwota.");
  EXPECT_EQ(Blad([&] { sciezki.Pole("MapaTest_Sekcja.Tekst"); }),
            "Klasa analityczna nie wskazuje pola formularza: MapaTest_Sekcja.Tekst");
  EXPECT_EQ(Blad([&] { sciezki.Pole("Podatnik.MapaTest_Nazwa"); }),
            "Klasa analityczna bez rodzaju wartości: Podatnik.MapaTest_Nazwa");
}

// ---------------------------------------------------------------------------
// Binding

constexpr TWierszMapy kWierszeTestowe[] = {
    Pozycja(12, "Podatnik.MapaTest_Kwota.Kwota"),
    Podpozycja("12", "12a", "Podatnik.MapaTest_Kwota.MapaTest_ppKwota.Kwota"),
    SamaSiebie("12"),
    Alias("12", "KwotaPodatnika"),
    Pozycja(13, "Nr 13", "Podatnik.MapaTest_Nazwa.Tekst"),
    // An option group as a sub-position, its boxes under its number.
    PodpozycjaBezWiersza("12", "12b", "Podatnik.MapaTest_Wybor.Wyliczeniowy"),
    Kratka("2012_1", "12b_1", "Podatnik.MapaTest_Wybor.Tak.Logiczny", TWartoscPoczatkowa::Zawsze),
    Kratka("2012_2", "12b_2", "Podatnik.MapaTest_Wybor.Nie.Logiczny"),
    PodpozycjaBezWiersza("12", "12c", "Malzonek.MapaTest_Wybor.Wyliczeniowy"),
    Kratka("3012_1", "12c_1", "Malzonek.MapaTest_Wybor.Tak.Logiczny",
           TWartoscPoczatkowa::MalzonkowieRazem),
    Kratka("3012_2", "12c_2", "Malzonek.MapaTest_Wybor.Nie.Logiczny"),
    // Independent boxes of both persons in one group made for them.
    KratkaZPodpisem("20_1", "20", "Podatnik.MapaTest_Pole.Logiczny"),
    KratkaZPodpisem("20_2", "20a", "Malzonek.MapaTest_Pole.Logiczny"),
    Alias("20", "Pola"),
    // A field the model has not yet, with what hangs on it.
    Pozycja(30, "Podatnik.MapaTest_Przyszla.Kwota"),
    Podpozycja("30", "30a", "Podatnik.MapaTest_Przyszla.MapaTest_ppPrzyszla.Kwota"),
    Alias("30", "Przyszla"),
    Pozycja(31, "Malzonek.Miesiac02.Kwota"),
};

const TMapaTransferu& MapaTestowaTransferu() {
  static const TMapaTransferu mapa("TransferTest", {{"TEST.", {kWierszeTestowe}}}, kAliasyTestowe);
  return mapa;
}

TEST_F(MapaTestowa, RowsBecomeItemsOnTheFieldsTheirPathsName) {
  set->SetinitializingValues(true);
  ASSERT_EQ(MapaTestowaTransferu().Blad(), "");
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);

  TDataTransferItem* kwota = wrapper->FindItem(std::uint16_t{12});
  ASSERT_NE(kwota, nullptr);
  EXPECT_EQ(PoleElementu("12"), form->Osoba(1)->Kwota);
  EXPECT_EQ(kwota->GetAnalytic(), "TEST.Podatnik.MapaTest_Kwota.Kwota");
  // A numbered row of the table with empty symbol and caption: the caption
  // reads as the number.
  EXPECT_EQ(kwota->UserSymbol(), "");
  EXPECT_EQ(kwota->GetUserSymbol(), "12");
  EXPECT_EQ(wrapper->FindItem("KwotaPodatnika"), kwota);

  // "12a" under 12 is 1012, captioned by its row's symbol.
  EXPECT_EQ(PoleElementu("1012"), form->Osoba(1)->Kwota->ppKwota);
  EXPECT_EQ(wrapper->FindItem("1012")->GetUserSymbol(), "12a");
  EXPECT_EQ(wrapper->FindItem("1012")->ParentItem(), kwota);
  // The item lists itself after its sub-position.
  ASSERT_EQ(kwota->SubfieldCount(), 4);
  EXPECT_EQ(kwota->GetSubField(1), kwota);

  EXPECT_EQ(wrapper->FindItem("13")->GetUserSymbol(), "Nr 13");

  // The option group keeps the caption the map gives; its boxes keep their
  // symbols and take the captions of their rows.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("2012"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "12b");
  auto* tak = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("2012_1"));
  ASSERT_NE(tak, nullptr);
  EXPECT_EQ(tak->GetUserSymbol(), "12b_1");
  EXPECT_EQ(tak->Bits(), grupa);
  EXPECT_EQ(tak->GetnrPola(), 0);

  // The free-standing boxes share the group their first box made.
  auto* pola = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("20"));
  ASSERT_NE(pola, nullptr);
  EXPECT_EQ(wrapper->FindItem("Pola"), pola);
  EXPECT_EQ(pola->GetAnalytic(), "TEST.Podatnik.MapaTest_Pole.Logiczny_parent");
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("20_2"))->Bits(), pola);
  EXPECT_EQ(wrapper->FindItem("20_2")->GetUserSymbol(), "20a");

  EXPECT_EQ(PoleElementu("31"), form->Osoba(2)->Miesiace[1]);
}

// A sub-position is known by its own path and by its path under its
// parent's, in any letter case, in every form of the kind the map fills;
// the forms' items hold the one kept copy of the path.
TEST_F(MapaTestowa, ASubPositionIsFoundByItsPathUnderItsParentsInEveryFormOfTheKind) {
  TInnyFormularz drugi;
  TDataTransferForm_* drugiWrapper = drugi.wrapper;
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);
  MapaTestowaTransferu().Uruchom(0, drugi.form, drugiWrapper, false);

  for (TDataTransferForm_* w : {wrapper, drugiWrapper}) {
    TDataTransferItem* pod = w->FindItem("1012");
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->GetAnalytic(), "TEST.Podatnik.MapaTest_Kwota.MapaTest_ppKwota.Kwota");
    EXPECT_EQ(w->FindItemByAnalytic("TEST.Podatnik.MapaTest_Kwota.MapaTest_ppKwota.Kwota"), pod);
    EXPECT_EQ(w->FindItemByAnalytic("test.podatnik.mapatest_kwota.kwota/"
                                    "TEST.PODATNIK.MAPATEST_KWOTA.MAPATEST_PPKWOTA.KWOTA"),
              pod);
  }
  EXPECT_EQ(&wrapper->FindItem("1012")->GetAnalytic(),
            &drugiWrapper->FindItem("1012")->GetAnalytic());
  EXPECT_EQ(&wrapper->FindItem(std::uint16_t{12})->GetAnalytic(),
            &drugiWrapper->FindItem(std::uint16_t{12})->GetAnalytic());
}

TEST_F(MapaTestowa, EveryFormOfTheKindSharesTheMapsPositionTable) {
  // The same kind in another set.
  TInnyFormularz drugi;
  TDataTransferForm_* drugiWrapper = drugi.wrapper;
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);
  MapaTestowaTransferu().Uruchom(0, drugi.form, drugiWrapper, false);

  // One table, made with the map, for both forms: nothing copied per form.
  ASSERT_EQ(wrapper->TransferTables().size(), 1u);
  ASSERT_EQ(drugiWrapper->TransferTables().size(), 1u);
  EXPECT_EQ(wrapper->TransferTables().front(), drugiWrapper->TransferTables().front());
  EXPECT_EQ(&wrapper->TransferTables().front()->Rows(), &MapaTestowaTransferu().TablicaPozycji());
  // Each form's items are its own, captioned from the shared rows.
  TDataTransferItem* pierwsza = wrapper->FindItem("1012");
  TDataTransferItem* druga = drugiWrapper->FindItem("1012");
  ASSERT_NE(pierwsza, nullptr);
  ASSERT_NE(druga, nullptr);
  EXPECT_NE(pierwsza, druga);
  EXPECT_EQ(druga->GetUserSymbol(), "12a");
  vaxo::TNrPola_Analytic_Record wiersz;
  ASSERT_TRUE(drugiWrapper->FindTransferRec("test.podatnik.mapatest_kwota.KWOTA", wiersz));
  EXPECT_EQ(wiersz.nrPola, 12);
}

// What each kind of segment stands for, read from the aliases, and the same
// kept once per list of aliases: asked in any order, after segments of
// another list, each answer is what reading the segment with the list
// asked gives.
TEST(KrokiSegmentow, ASegmentStandsForTheStepsItsAliasGivesUnderTheListAsked) {
  static constexpr TAliasSciezki kInne[] = {{"Miesiac##", "TInny[##]"}, {"Tak", ""}};
  using K = TKrokSciezki;
  const std::span<const TAliasSciezki> testowe(kAliasyTestowe);
  const std::span<const TAliasSciezki> inne(kInne);
  struct TPrzypadek {
    std::span<const TAliasSciezki> aliasy;
    std::string segment;
    TKrokiSegmentow::TWarianty kroki;
  };
  const std::vector<TPrzypadek> przypadki = {
      {testowe, "MapaTest_Kwota", {{K{"TMapaTest_Kwota", 0, false, false}}}},
      {testowe, "Miesiac02", {{K{"TKwota2", 2, false, false}}}},
      {testowe, "Miesiac2x", {{K{"TMiesiac2x", 0, false, false}}}},
      {testowe,
       "ZgodaWSekcji",
       {{K{"TMapaTest_Sekcja", 0, false, false}, K{"TMapaTest_Zgoda", 0, false, false}}}},
      {testowe, "Opis", {{K{"TPFTekst", 0, true, false}}}},
      {testowe, "Rola", {{K{"", 0, false, true}}}},
      {testowe,
       "OpisLubNazwa",
       {{K{"TPFTekst", 0, true, false}}, {K{"TMapaTest_Nazwa", 0, false, false}}}},
      {inne, "Miesiac11", {{K{"TInny", 11, false, false}}}},
      {inne, "Tak", {{}}},
      {inne, "Opis", {{K{"TOpis", 0, false, false}}}},
  };
  for (const TPrzypadek& p : przypadki)
    EXPECT_EQ(TKrokiSegmentow::Czytaj(p.segment, p.aliasy), p.kroki) << p.segment;

  TKrokiSegmentow kept;
  std::mt19937 los(143);
  for (int i = 0; i < 200; ++i) {
    const TPrzypadek& p = przypadki[los() % przypadki.size()];
    EXPECT_EQ(kept.Kroki(p.segment, p.aliasy), p.kroki) << p.segment << " (ask " << i << ")";
  }
}

TEST_F(MapaTestowa, EveryFormOfTheKindBindsItsOwnFields) {
  // A map of its own: nothing resolved for this model before.
  const TMapaTransferu mapa("TransferTest", {{"TEST.", {kWierszeTestowe}}}, kAliasyTestowe);
  TInnyFormularz drugi;
  TInnyFormularz trzeci;
  mapa.Uruchom(0, form, wrapper, false);
  mapa.Uruchom(0, drugi.form, drugi.wrapper, false);
  mapa.Uruchom(0, trzeci.form, trzeci.wrapper, false);

  for (const TInnyFormularz* inny : {&drugi, &trzeci}) {
    TMapaTest_Formularz* f = inny->form;
    EXPECT_EQ(inny->PoleElementu("12"), f->Osoba(1)->Kwota);
    EXPECT_EQ(inny->PoleElementu("1012"), f->Osoba(1)->Kwota->ppKwota);
    EXPECT_EQ(inny->PoleElementu("13"), f->Osoba(1)->Nazwa);
    EXPECT_EQ(inny->PoleElementu("2012"), f->Osoba(1)->Wybor);
    EXPECT_EQ(inny->PoleElementu("3012_2"), f->Osoba(2)->Wybor->Nie);
    EXPECT_EQ(inny->PoleElementu("20_1"), f->Osoba(1)->Pole);
    EXPECT_EQ(inny->PoleElementu("20_2"), f->Osoba(2)->Pole);
    EXPECT_EQ(inny->PoleElementu("31"), f->Osoba(2)->Miesiace[1]);
    EXPECT_EQ(inny->wrapper->FindItem("Przyszla"), nullptr);
    // The same items, captioned alike, as on the first form.
    ASSERT_EQ(inny->wrapper->ItemCount(), wrapper->ItemCount());
    for (std::int32_t i = 0; i < wrapper->ItemCount(); ++i) {
      EXPECT_EQ(inny->wrapper->GetItem(i)->GetSymbol(), wrapper->GetItem(i)->GetSymbol());
      EXPECT_EQ(inny->wrapper->GetItem(i)->GetUserSymbol(), wrapper->GetItem(i)->GetUserSymbol());
      EXPECT_EQ(inny->wrapper->GetItem(i)->GetAnalytic(), wrapper->GetItem(i)->GetAnalytic());
    }
  }
  // The first form's items stay on its own fields.
  EXPECT_EQ(PoleElementu("12"), form->Osoba(1)->Kwota);
  EXPECT_EQ(PoleElementu("3012_2"), form->Osoba(2)->Wybor->Nie);
}

TEST_F(MapaTestowa, AFormBuiltOtherwiseBindsTheFieldsItHas) {
  const TMapaTransferu mapa("TransferTest", {{"TEST.", {kWierszeTestowe}}}, kAliasyTestowe);
  // Forms of the kind before and after one that gained the awaited field.
  TInnyFormularz pelny;
  auto* przyszla = MakeNode<TMapaTest_Przyszla>(pelny.form->Osoba(1), "Przyszła");
  TInnyFormularz zwykly;
  mapa.Uruchom(0, form, wrapper, false);
  mapa.Uruchom(0, pelny.form, pelny.wrapper, false);
  mapa.Uruchom(0, zwykly.form, zwykly.wrapper, false);

  EXPECT_EQ(pelny.PoleElementu("30"), przyszla);
  EXPECT_EQ(pelny.PoleElementu("1030"), przyszla->ppPrzyszla);
  EXPECT_EQ(pelny.wrapper->FindItem("Przyszla"), pelny.wrapper->FindItem("30"));
  EXPECT_EQ(pelny.PoleElementu("31"), pelny.form->Osoba(2)->Miesiace[1]);
  for (const TInnyFormularz* bez : {&zwykly}) {
    EXPECT_EQ(bez->wrapper->FindItem("30"), nullptr);
    EXPECT_EQ(bez->wrapper->FindItem("1030"), nullptr);
    EXPECT_EQ(bez->PoleElementu("31"), bez->form->Osoba(2)->Miesiace[1]);
  }
  EXPECT_EQ(wrapper->FindItem("30"), nullptr);
  EXPECT_EQ(PoleElementu("31"), form->Osoba(2)->Miesiace[1]);
}

// What a wrapper's items are, as text: each item's names, its number, the
// classes from its form down to its field, and where the lookups by its
// symbol, path and field identifier lead.
std::vector<std::string> OpisElementow(const TDataTransferForm* AWrapper) {
  auto miejsce = [AWrapper](const TDataTransferItem* AItem) {
    for (std::int32_t i = 0; i < AWrapper->ItemCount(); ++i)
      if (AWrapper->GetItem(i) == AItem) return std::to_string(i);
    return std::string("-");
  };
  std::vector<std::string> opis;
  for (std::int32_t i = 0; i < AWrapper->ItemCount(); ++i) {
    const TDataTransferItem* item = AWrapper->GetItem(i);
    std::string tekst = item->GetSymbol() + " | " + item->UserSymbol() + " | " +
                        item->GetAnalytic() + " | " + std::to_string(item->GetnrPola()) + " |";
    const auto* zPolem = item->AsItemWithPF();
    const TFormNode* pole = zPolem != nullptr ? zPolem->PF() : nullptr;
    for (const TFormNode* w = pole; w != nullptr && w != AWrapper->Form(); w = w->Parent())
      tekst += " " + std::string(w->ClassName());
    tekst += " | " + miejsce(AWrapper->FindItem(item->GetSymbol())) + " " +
             miejsce(AWrapper->FindItemByAnalytic(item->GetAnalytic()));
    if (pole != nullptr)
      tekst += " " + miejsce(AWrapper->FindItemByItemID(std::string(pole->ClassName()) + "_id" +
                                                        std::to_string(pole->ID())));
    if (item->ParentItem() != nullptr)
      tekst += " " + miejsce(AWrapper->FindItemByAnalytic(item->ParentItem()->GetAnalytic() + "/" +
                                                          item->GetAnalytic()));
    opis.push_back(std::move(tekst));
  }
  return opis;
}

// A box some forms of the model gain later: the first box of a group of
// free boxes, whose group the next box makes on a form without it.
VAXO_POZYCJA(TMapaTest_PrzyszlePole, TPFLogiczne)

constexpr TWierszMapy kWierszePrzyszlejGrupy[] = {
    Pozycja(12, "Podatnik.MapaTest_Kwota.Kwota"),
    KratkaZPodpisem("40_1", "40", "Podatnik.MapaTest_PrzyszlePole.Logiczny"),
    KratkaZPodpisem("40_2", "40a", "Malzonek.MapaTest_Pole.Logiczny"),
    Alias("40", "Grupa40"),
    Pozycja(13, "Nr 13", "Podatnik.MapaTest_Nazwa.Tekst"),
};

// Forms of one kind filled in turn, the kind learnt from the first, some
// with a field the others lack (so that a row of theirs registers other
// items, or none): each gets what a map that never filled another form
// gives its twin.
TEST_F(MapaTestowa, AFormThatDiffersFromItsKindGetsWhatItWouldGetAlone) {
  struct TRodzaj {
    const char* opis;
    std::span<const TWierszMapy> wiersze;
    void (*dodajPole)(TMapaTest_Formularz*);
    // The item of the field only some forms have.
    const char* symbolPola;
  };
  const TRodzaj rodzaje[] = {
      {"rows waiting for a field", kWierszeTestowe,
       [](TMapaTest_Formularz* AForm) {
         MakeNode<TMapaTest_Przyszla>(AForm->Osoba(1), "Przyszła");
       },
       "30"},
      {"a group made by another box", kWierszePrzyszlejGrupy,
       [](TMapaTest_Formularz* AForm) {
         MakeNode<TMapaTest_PrzyszlePole>(AForm->Osoba(1), "Przyszłe pole");
       },
       "40_1"},
  };
  for (const TRodzaj& rodzaj : rodzaje)
    for (const bool pierwszyPelny : {true, false}) {
      SCOPED_TRACE(std::string(rodzaj.opis) + (pierwszyPelny
                                                   ? ", the kind learnt from a form with the field"
                                                   : ", the kind learnt from a form without it"));
      const TMapaTransferu mapa("TransferTest", {{"TEST.", {rodzaj.wiersze}}}, kAliasyTestowe);
      ASSERT_EQ(mapa.Blad(), "");
      const std::vector<bool> pelne = {pierwszyPelny, !pierwszyPelny, pierwszyPelny, true, false};
      std::vector<std::unique_ptr<TInnyFormularz>> formy;
      std::vector<std::unique_ptr<TInnyFormularz>> blizniaki;
      for (const bool pelny : pelne) {
        for (auto* lista : {&formy, &blizniaki}) {
          lista->push_back(std::make_unique<TInnyFormularz>());
          if (pelny) rodzaj.dodajPole(lista->back()->form);
        }
        mapa.Uruchom(0, formy.back()->form, formy.back()->wrapper, false);
        const TMapaTransferu sama("TransferTest", {{"TEST.", {rodzaj.wiersze}}}, kAliasyTestowe);
        sama.Uruchom(0, blizniaki.back()->form, blizniaki.back()->wrapper, false);
      }
      for (std::size_t i = 0; i < pelne.size(); ++i) {
        SCOPED_TRACE("form " + std::to_string(i));
        EXPECT_EQ(formy[i]->wrapper->FindItem(rodzaj.symbolPola) != nullptr, pelne[i]);
        EXPECT_EQ(OpisElementow(formy[i]->wrapper), OpisElementow(blizniaki[i]->wrapper));
      }
    }
}

TEST_F(MapaTestowa, AFaultyRowStopsEveryFormOfTheKind) {
  static constexpr TWierszMapy wiersze[] = {
      Pozycja(12, "Podatnik.MapaTest_Kwota.Kwota"),
      // Both columns hold a name: the path names two fields.
      Pozycja(13, "MapaTest_Nazwa.Tekst"),
  };
  const TMapaTransferu mapa("TransferNiejednoznaczny", {{"TEST.", {wiersze}}}, kAliasyTestowe);
  TInnyFormularz drugi;
  EXPECT_EQ(Blad([&] { mapa.Uruchom(0, form, wrapper, false); }),
            "Niejednoznaczna klasa analityczna: MapaTest_Nazwa.Tekst");
  EXPECT_EQ(Blad([&] { mapa.Uruchom(0, drugi.form, drugi.wrapper, false); }),
            "Niejednoznaczna klasa analityczna: MapaTest_Nazwa.Tekst");
  EXPECT_EQ(drugi.PoleElementu("12"), drugi.form->Osoba(1)->Kwota);
}

TEST_F(MapaTestowa, RowsWaitForTheFieldsTheModelHasNot) {
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{30}), nullptr);
  EXPECT_EQ(wrapper->FindItem("1030"), nullptr);
  EXPECT_EQ(wrapper->FindItem("Przyszla"), nullptr);
  EXPECT_EQ(
      MapaTestowaTransferu().Oczekujace(0, form),
      (std::vector<std::string>{"TEST.Podatnik.MapaTest_Przyszla.Kwota",
                                "TEST.Podatnik.MapaTest_Przyszla.MapaTest_ppPrzyszla.Kwota"}));
}

TEST_F(MapaTestowa, DefaultsApplyWhileTheSetFillsInInitialValues) {
  set->SetinitializingValues(true);
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);
  EXPECT_TRUE(form->Osoba(1)->Wybor->Tak->Value());
  // The spouse's default waits for joint settlement.
  EXPECT_TRUE(form->Osoba(2)->Wybor->Empty());
}

TEST_F(MapaTestowa, DefaultsGatedOnJointSettlementApplyWithIt) {
  set->SetinitializingValues(true);
  MapaTestowaTransferu().Uruchom(0, form, wrapper, true);
  EXPECT_TRUE(form->Osoba(1)->Wybor->Tak->Value());
  EXPECT_TRUE(form->Osoba(2)->Wybor->Tak->Value());
}

TEST_F(MapaTestowa, NoDefaultsOutsideTheFillingOfInitialValues) {
  MapaTestowaTransferu().Uruchom(0, form, wrapper, true);
  EXPECT_TRUE(form->Osoba(1)->Wybor->Empty());
  EXPECT_TRUE(form->Osoba(2)->Wybor->Empty());
}

TEST_F(MapaTestowa, AValueWrittenThroughAnItemReachesTheModelsField) {
  MapaTestowaTransferu().Uruchom(0, form, wrapper, false);
  wrapper->FindItem("1012")->SetAsCurr(1234500);  // 123,45 zł
  EXPECT_EQ(form->Osoba(1)->Kwota->ppKwota->Value(), 1234500);
  wrapper->FindItem(std::uint16_t{13})->SetAsString("Kowalski");
  EXPECT_EQ(form->Osoba(1)->Nazwa->Value(), "Kowalski");
  wrapper->FindItem("20_2")->SetAsBool(true);
  EXPECT_TRUE(form->Osoba(2)->Pole->Value());
}

constexpr TWierszMapy kWierszeInne[] = {
    CzescFormularza("A", "Część A"),
    // An option group as one item; its boxes join it by its symbol.
    Grupa("40", "Podatnik.MapaTest_Wybor.Wyliczeniowy"),
    Kratka("40_1", "Podatnik.MapaTest_Wybor.Tak.Logiczny"),
    Kratka("40_2", "Podatnik.MapaTest_Wybor.Nie.Logiczny"),
    KoniecCzesci(),
    Kratka("41_1", "ZgodaWSekcji.Logiczny"),
    Pozycja(42, "Podatnik.MapaTest_Kwota.Kwota"),
    // The same field shown again under another number.
    Duplikat("42", "42a", "42", "Podatnik.MapaTest_Kwota.Kwota/Kopia"),
    Wolna("43", "Wolna.Tekst"),
    LiczbaSekcji(3, "cTEST.Osoba_%N"),
};

TEST_F(MapaTestowa, GroupsDuplicatesFreeItemsPartsAndSectionCounts) {
  const TMapaTransferu mapa("TransferInne", {{"TEST.", {kWierszeInne}}}, kAliasyTestowe);
  ASSERT_EQ(mapa.Blad(), "");
  mapa.Uruchom(0, form, wrapper, false);

  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("40"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->PF(), form->Osoba(1)->Wybor);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("40_2"))->Bits(), grupa);

  // Only the boxes bound while the part was open are recorded in it.
  ASSERT_EQ(wrapper->FormPartCount(), 1);
  TFormPartRec* czesc = wrapper->GetFormParts(0);
  EXPECT_EQ(czesc->GetCaptionLong(), "Część A");
  ASSERT_EQ(czesc->AnalyticsIDCount(), 2);
  EXPECT_EQ(czesc->GetAnalyticsID(1), "TEST.Podatnik.MapaTest_Wybor.Nie.Logiczny");

  TDataTransferItem* kopia = wrapper->FindItem("1042");
  ASSERT_NE(kopia, nullptr);
  EXPECT_TRUE(kopia->GetIsDuplikat());
  EXPECT_EQ(kopia->SourceItem(), wrapper->FindItem("42"));

  TDataTransferItem* wolna = wrapper->FindItem("43");
  ASSERT_NE(wolna, nullptr);
  wolna->SetAsString("tekst");
  EXPECT_EQ(wolna->GetAsString(), "tekst");

  std::int32_t liczba = 0;
  ASSERT_TRUE(GlobalIntegerValuesList().Find("cTEST.Osoba_%N", liczba));
  EXPECT_EQ(liczba, 3);
}

// ---------------------------------------------------------------------------
// The check of the rows

TEST(SprawdzenieMapy, ARepeatedSymbolStopsTheMapWithItsMessage) {
  static constexpr TWierszMapy wiersze[] = {
      Pozycja(12, "A.Kwota"),
      Podpozycja("12", "12a", "B.Kwota"),
      // "1012" again, written as a number.
      Podpozycja("12", "1012", "C.Kwota"),
  };
  const TMapaTransferu mapa("TransferZla", {{"T.", {wiersze}}}, {});
  EXPECT_EQ(mapa.Blad(), "TransferZla: Powtórzenie symbolu: 1012");
  EXPECT_EQ(Blad([&] { mapa.Uruchom(0, nullptr, nullptr, false); }),
            "TransferZla: Powtórzenie symbolu: 1012");
}

TEST(SprawdzenieMapy, AGroupOfBoxesMayNotTakeTheNumberOfAPosition) {
  static constexpr TWierszMapy wiersze[] = {
      Kratka("7_1", "A.Logiczny"),
      Pozycja(7, "B.Kwota"),
  };
  EXPECT_EQ(TMapaTransferu("T", {{"T.", {wiersze}}}, {}).Blad(), "T: Powtórzenie symbolu: 7");
}

TEST(SprawdzenieMapy, AnAliasSharesTheSymbolsNamespace) {
  static constexpr TWierszMapy wiersze[] = {
      Pozycja(1, "A.Kwota"),
      Pozycja(2, "B.Kwota"),
      Alias("2", "1"),
  };
  EXPECT_EQ(TMapaTransferu("T", {{"T.", {wiersze}}}, {}).Blad(), "T: Powtórzenie symbolu: 1");
}

TEST(SprawdzenieMapy, APathRepeatedInThePositionTableIsRefused) {
  static constexpr TWierszMapy pit36[] = {Pozycja(1, "Wspolna.Kwota")};
  static constexpr TWierszMapy pit37[] = {Pozycja(1, "wspolna.KWOTA")};
  // The parts' prefixes make the paths differ; the same prefix does not.
  EXPECT_EQ(TMapaTransferu("T", {{"A.", {pit36}}, {"B.", {pit37}}}, {}).Blad(), "");
  EXPECT_EQ(TMapaTransferu("T", {{"A.", {pit36}}, {"A.", {pit37}}}, {}).Blad(),
            "T: Powtórzenie klasy analitycznej: A.wspolna.KWOTA");
}

TEST(SprawdzenieMapy, ARowHangingOnNoPositionIsRefused) {
  static constexpr TWierszMapy wiersze[] = {
      Pozycja(1, "A.Kwota"),
      Podpozycja("2", "2a", "B.Kwota"),
  };
  EXPECT_EQ(TMapaTransferu("T", {{"T.", {wiersze}}}, {}).Blad(),
            "T: Brak pozycji 2 dla: T.B.Kwota");
}

TEST(SprawdzenieMapy, TheLibrarysMapsPassTheCheck) {
  for (const TMapaTransferu* mapa : MapyBiblioteki()) EXPECT_EQ(mapa->Blad(), "") << mapa->Nazwa();
}

}  // namespace
}  // namespace calc::test::maps
