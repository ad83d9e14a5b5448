// The address synchronisation of the set: an address typed anywhere reaches
// every address of the same person; on a joint PIT-36/PIT-37 the spouse's
// same-address box makes the spouse's address elsewhere the taxpayer's;
// new forms take the persons' addresses; the assistant's path; and the
// checks of the spouse's address on the joint return.
#include "calc/forms/set/address_sync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "support/person_flags_test_support.h"

namespace calc::test::flagi {
namespace {

std::string Tekst(TPoleFormularza* pPole) { return pPole->AsVariant().AsString(); }

TEST(AddressSync, AnAddressTypedOnOneFormReachesEveryFormOfThePerson) {
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  auto* pit38 = z.Dodaj<TPIT38>(kdPod);
  z.Licz();
  TDaneIdentyfikacyjnePodatnika* dane = z.Dane(kdPod);

  z.Wpisz(pit38->Adres()->Miejscowosc, "Radom");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(dane->Miejscowosc), "Radom");
  // A copied address is the person's data, not a computed value.
  EXPECT_FALSE(AdresPIT(pit, 1)->Miejscowosc->IsResultField());
  // Only the same kind, and only the same person.
  EXPECT_TRUE(AdresPIT(pit, 1)->Ulica->Empty());
  EXPECT_TRUE(z.Dane(kdMal)->Miejscowosc->Empty());
  EXPECT_TRUE(AdresPIT(pit, 2)->Miejscowosc->Empty());

  // Typed in the person's own data, it reaches the forms as well.
  z.Wpisz(dane->Ulica, "Długa");
  EXPECT_EQ(Tekst(pit38->Adres()->Ulica), "Długa");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Ulica), "Długa");
  EXPECT_EQ(Tekst(pit38->Adres()->Miejscowosc), "Radom");
}

TEST(AddressSync, SeparateReturnsKeepEachPersonsAddressToThatPerson) {
  ZestawFlag z(rroMalzonkowOsobno);
  TPITSkala* pit_pod = z.PIT(kdPod);
  TPITSkala* pit_mal = z.PIT(kdMal);
  auto* pit38_mal = z.Dodaj<TPIT38>(kdMal);
  z.Licz();

  z.Wpisz(pit38_mal->Adres()->Kraj, "Polska");
  z.Wpisz(pit38_mal->Adres()->Miejscowosc, "Gdynia");
  // The spouse's return shows the spouse in its first column.
  EXPECT_EQ(Tekst(AdresPIT(pit_mal, 1)->Miejscowosc), "Gdynia");
  EXPECT_EQ(Tekst(AdresPIT(pit_mal, 1)->Kraj), "Polska");
  EXPECT_EQ(Tekst(z.Dane(kdMal)->Miejscowosc), "Gdynia");
  // Nothing of the taxpayer's, and the spouse's column of the taxpayer's
  // separate return takes no part.
  EXPECT_TRUE(z.Dane(kdPod)->Miejscowosc->Empty());
  EXPECT_TRUE(AdresPIT(pit_pod, 1)->Miejscowosc->Empty());
  EXPECT_TRUE(AdresPIT(pit_pod, 2)->Miejscowosc->Empty());

  // The taxpayer's address stays the taxpayer's.
  z.Wpisz(AdresPIT(pit_pod, 1)->Miejscowosc, "Radom");
  EXPECT_EQ(Tekst(z.Dane(kdPod)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Gdynia");
  EXPECT_TRUE(AdresPIT(pit_mal, 2)->Miejscowosc->Empty());
  EXPECT_FALSE(z->AdresZamieszMalzonkTakiSamJakPodatn());
}

TEST(AddressSync, AFieldThatTakesNoPartIsEmptiedInsteadOfTakingTheCopy) {
  ZestawFlag z(rroMalzonkowOsobno);
  TPITSkala* pit_pod = z.PIT(kdPod);
  auto* pit38_mal = z.Dodaj<TPIT38>(kdMal);
  z.Licz();
  // Typed into the spouse's column of the taxpayer's separate return: the
  // spouse's address elsewhere follows.
  TAdresZKrajem* kolumna = AdresPIT(pit_pod, 2);
  ASSERT_FALSE(kolumna->Miejscowosc->Synchronizowane());
  z.Wpisz(kolumna->Miejscowosc, "Sopot");
  EXPECT_EQ(Tekst(z.Dane(kdMal)->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Sopot");

  // The spouse's own data changed: that column is emptied, the others take
  // the new value.
  z.Wpisz(z.Dane(kdMal)->Miejscowosc, "Gdańsk");
  EXPECT_TRUE(kolumna->Miejscowosc->Empty());
  EXPECT_FALSE(kolumna->Miejscowosc->IsResultField());
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Gdańsk");
}

// A joint return whose taxpayer lives in Radom, Polska, and whose spouse
// has typed Kraków on it and also files a PIT-38.
struct WspolnyPIT {
  WspolnyPIT() : z(rroMalzonkowRazem) {
    pit = z.PIT(kdPod);
    pit38_mal = z.Dodaj<TPIT38>(kdMal);
    z.Licz();
    z.Wpisz(Podatnika()->Kraj, "Polska");
    z.Wpisz(Podatnika()->Miejscowosc, "Radom");
    z.Wpisz(Malzonka()->Miejscowosc, "Kraków");
  }
  TAdresZKrajem* Podatnika() const { return AdresPIT(pit, 1); }
  TAdresZKrajem* Malzonka() const { return AdresPIT(pit, 2); }
  TAdresZamieszMalzonkTakiSamJakPodatn* Przelacznik() const {
    return Malzonka()->AdresZamieszMalzonkTakiSamJakPodatn;
  }
  TDaneIdentyfikacyjnePodatnika* M() const { return z.Dane(kdMal); }

  ZestawFlag z;
  TPITSkala* pit = nullptr;
  TPIT38* pit38_mal = nullptr;
};

TEST(AddressSync, TheSpousesBoxMakesTheSpousesAddressTheTaxpayersEverywhereElse) {
  WspolnyPIT w;
  // Before the box: the spouse's own address.
  EXPECT_EQ(Tekst(w.M()->Miejscowosc), "Kraków");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Miejscowosc), "Kraków");
  EXPECT_EQ(Tekst(w.z.Dane(kdPod)->Miejscowosc), "Radom");

  w.z.Zaznacz(w.Przelacznik(), true);
  EXPECT_TRUE(w.z->AdresZamieszMalzonkTakiSamJakPodatn());
  // The spouse's address on the return is left blank ...
  EXPECT_TRUE(w.Malzonka()->Miejscowosc->Empty());
  // ... and everywhere else it is the taxpayer's.
  for (TPFTekst* pole : {static_cast<TPFTekst*>(w.M()->Miejscowosc),
                         static_cast<TPFTekst*>(w.pit38_mal->Adres()->Miejscowosc)})
    EXPECT_EQ(Tekst(pole), "Radom");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Kraj), "Polska");
  EXPECT_TRUE(w.M()->AdresZamieszMalzonkTakiSamJakPodatn->Value());

  // The taxpayer's later edits reach the spouse too, the blank part of the
  // return aside.
  w.z.Wpisz(w.Podatnika()->Ulica, "Długa");
  EXPECT_EQ(Tekst(w.M()->Ulica), "Długa");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Ulica), "Długa");
  EXPECT_TRUE(w.Malzonka()->Ulica->Empty());
  w.z.Sprawdz();
  for (TFormNode* pole : w.Malzonka()->Childs()) EXPECT_EQ(pole->ErrorCount(), 0);

  // Switched off again with nothing typed there: the spouse's address is
  // the blank one of the return.
  w.z.Zaznacz(w.Przelacznik(), false);
  EXPECT_FALSE(w.M()->AdresZamieszMalzonkTakiSamJakPodatn->Value());
  EXPECT_TRUE(w.M()->Miejscowosc->Empty());
  EXPECT_TRUE(w.pit38_mal->Adres()->Ulica->Empty());
}

TEST(AddressSync, TypingIntoTheBlankSpouseAddressIsReportedAndCopied) {
  WspolnyPIT w;
  w.z.Zaznacz(w.Przelacznik(), true);
  w.z.Wpisz(w.Podatnika()->Ulica, "Długa");

  w.z.Wpisz(w.Malzonka()->NrDomu, "7");
  // What is typed there is the spouse's address everywhere else ...
  EXPECT_EQ(Tekst(w.M()->NrDomu), "7");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->NrDomu), "7");
  EXPECT_TRUE(w.M()->Miejscowosc->Empty());
  // ... and reported on the first part filled in.
  w.z.Wpisz(w.Malzonka()->Ulica, "Krótka");
  w.z.Sprawdz();
  const TBledyFlag blad{
      {errHigh,
       "Zaznaczono przełącznik \"Aktualny adres zamieszkania małżonka jest taki sam jak "
       "podatnika, więc nie chcę wykazywać go jeszcze raz\" i podano adres małżonka - popraw "
       "dane."}};
  EXPECT_EQ(BledyFlag(w.Malzonka()->Ulica), blad);
  EXPECT_EQ(w.Malzonka()->NrDomu->ErrorCount(), 0);

  // Emptied again, the section gives the taxpayer's address.
  w.Malzonka()->Ulica->SetEmpty(true);
  w.z.Licz();
  w.Malzonka()->NrDomu->SetEmpty(true);
  w.z.Licz();
  EXPECT_EQ(Tekst(w.M()->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Ulica), "Długa");
  EXPECT_TRUE(w.pit38_mal->Adres()->NrDomu->Empty());
  EXPECT_EQ(w.Malzonka()->Ulica->ErrorCount(), 0);
}

TEST(AddressSync, TheSpousesIdentityEditedCopiesTheSpousesOwnAddressNotTheTaxpayers) {
  WspolnyPIT w;
  w.z.Zaznacz(w.Przelacznik(), true);
  // The spouse's own address made different from the taxpayer's.
  w.z.Wpisz(w.M()->Miejscowosc, "Sopot");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Miejscowosc), "Sopot");
  EXPECT_TRUE(w.Malzonka()->Miejscowosc->Empty());

  // A value put on the PIT-38 without an edit of its own, then the
  // spouse's surname edited.
  w.pit38_mal->Adres()->Miejscowosc->SetValue("Gdynia");
  w.M()->Nazwisko->SetValue("Nowak");
  w.z.Licz();
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Miejscowosc), "Sopot");
  EXPECT_TRUE(w.Malzonka()->Miejscowosc->Empty());
}

TEST(AddressSync, AddressesThatAreNotAResidenceAreNeverTheSource) {
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  auto* zap3 = z.Dodaj<TZAP3>(kdPod);
  auto* cfc = z.Dodaj<TPITCFC>(kdPod);
  z.Licz();

  z.Wpisz(zap3->AdresDoKorespondencji->Miejscowosc, "Poznań");
  z.Wpisz(cfc->Spolka->Adres->Miejscowosc, "Valletta");
  EXPECT_TRUE(z.Dane(kdPod)->Miejscowosc->Empty());
  EXPECT_TRUE(AdresPIT(pit, 1)->Miejscowosc->Empty());
  EXPECT_TRUE(cfc->Adres()->Miejscowosc->Empty());

  // The residence typed on those forms counts; the other addresses keep
  // what was typed into them.
  z.Wpisz(zap3->Adres()->Miejscowosc, "Radom");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(cfc->Adres()->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(cfc->Spolka->Adres->Miejscowosc), "Valletta");
  EXPECT_EQ(Tekst(zap3->AdresDoKorespondencji->Miejscowosc), "Poznań");
}

TEST(AddressSync, ANewFormTakesThePersonsAddresses) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  z.Licz();
  z.Wpisz(z.Dane(kdPod)->Miejscowosc, "Radom");
  z.Wpisz(z.Dane(kdMal)->Miejscowosc, "Kraków");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(AdresPIT(pit, 2)->Miejscowosc), "Kraków");

  auto* pit38_pod = z.Dodaj<TPIT38>(kdPod);
  auto* pit38_mal = z.Dodaj<TPIT38>(kdMal);
  z.Licz();
  EXPECT_EQ(Tekst(pit38_pod->Adres()->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Kraków");
  EXPECT_FALSE(pit38_mal->Adres()->Miejscowosc->IsResultField());
}

TEST(AddressSync, ANewAnnexTakesThePersonsAddress) {
  TestZalacznikiFlag zalaczniki;
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  z.Licz();
  z.Wpisz(z.Dane(kdPod)->Miejscowosc, "Radom");
  // No edit in progress any more: nothing but the new annex is news.
  z.gs().SetShortLockField(nullptr);
  z.Licz();
  auto* pitd = static_cast<TPITD*>(pit->VaxoD->AddPITD());
  ASSERT_NE(pitd, nullptr) << pit->VaxoD->LastErrorMessage();
  z.Licz();
  EXPECT_EQ(Tekst(pitd->Dane->AdresZamieszkania->Miejscowosc), "Radom");
  // From then on it keeps in step like any other.
  z.Wpisz(pitd->Dane->AdresZamieszkania->Ulica, "Długa");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Ulica), "Długa");
}

TEST(AddressSync, ANewFormOfTheSpouseTakesTheTaxpayersAddressWhileTheBoxIsOn) {
  WspolnyPIT w;
  w.z.Zaznacz(w.Przelacznik(), true);
  auto* pit39_mal = w.z.Dodaj<TPIT39>(kdMal);
  w.z.Licz();
  EXPECT_EQ(Tekst(pit39_mal->Adres()->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(pit39_mal->Adres()->Kraj), "Polska");
  // The blank section stays blank, its box stays on.
  EXPECT_TRUE(w.Malzonka()->Miejscowosc->Empty());
  EXPECT_TRUE(w.Przelacznik()->Value());
  // The spouse's other forms carry the box only as the person's value;
  // outside a PIT-36/PIT-37 it takes no part.
  EXPECT_TRUE(pit39_mal->Adres()->AdresZamieszMalzonkTakiSamJakPodatn->Empty());
}

TEST(AddressSync, ANewFormKeepsTheSpousesOwnAddressAndTheBlankSectionWhileTheBoxIsOn) {
  WspolnyPIT w;
  w.z.Zaznacz(w.Przelacznik(), true);
  // The spouse's own data given an address of its own with the box on.
  w.z.Wpisz(w.M()->Miejscowosc, "Sopot");
  ASSERT_EQ(Tekst(w.pit38_mal->Adres()->Miejscowosc), "Sopot");

  auto* pit39_mal = w.z.Dodaj<TPIT39>(kdMal);
  w.z.Licz();
  // What the user typed stays, and the spouse's forms take it ...
  EXPECT_EQ(Tekst(w.M()->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(w.pit38_mal->Adres()->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(pit39_mal->Adres()->Miejscowosc), "Sopot");
  // ... while the spouse's part of the return stays blank: no address
  // there, and so no message about one the user never typed.
  for (TFormNode* pole : w.Malzonka()->Childs()) {
    if (pole == w.Przelacznik()) continue;
    EXPECT_TRUE(pole->Empty()) << pole->ClassName() << ": "
                               << Tekst(static_cast<TPoleFormularza*>(pole));
  }
  EXPECT_TRUE(w.Przelacznik()->Value());
  w.z.Sprawdz();
  for (TFormNode* pole : w.Malzonka()->Childs()) EXPECT_EQ(pole->ErrorCount(), 0);

  // Cleared, the box gives the spouse's own address back to the return.
  w.z.Zaznacz(w.Przelacznik(), false);
  EXPECT_EQ(Tekst(w.Malzonka()->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(w.Malzonka()->Kraj), Tekst(w.M()->Kraj));
  EXPECT_EQ(Tekst(w.M()->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(pit39_mal->Adres()->Miejscowosc), "Sopot");
  EXPECT_EQ(Tekst(w.Podatnika()->Miejscowosc), "Radom");
}

TEST(AddressSync, ALoadedBoxOfTheReturnSetsThePersonsBox) {
  std::string zapis;
  {
    ZestawFlag z(rroMalzonkowRazem);
    TPITSkala* pit = z.PIT(kdPod);
    // Ticked without a calculation: the person's own box is still off.
    AdresPIT(pit, 2)->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
    EXPECT_FALSE(z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
    zapis = SaveToXmlText(*z.set);
  }
  ZestawFlag z(rroMalzonkowRazem);
  z.gs().SetLoadingData(true);
  LoadFromXmlText(*z.set, zapis);
  z.gs().SetLoadingData(false);
  EXPECT_TRUE(z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
  EXPECT_FALSE(z.Dane(kdPod)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
}

TEST(AddressSync, TheBoxesAnswerTheirKeysPersonsAndWhereTheyTakePart) {
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  auto* pit38 = z.Dodaj<TPIT38>(kdPod);
  TAdrZamieszMalzonkTakiSamJakPodatn* osoby = z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn;
  const std::string klucz = "{5ED71028-EAC7-4B12-9989-9366DB2DA956}";
  EXPECT_EQ(osoby->SynchroTypes(), klucz);
  EXPECT_EQ(osoby->GetContextData(), std::string(kKluczOsobyMalzonka));
  EXPECT_TRUE(osoby->Synchronizowane());
  TAdresZamieszMalzonkTakiSamJakPodatn* kolumna2 =
      AdresPIT(pit, 2)->AdresZamieszMalzonkTakiSamJakPodatn;
  EXPECT_EQ(kolumna2->SynchroTypes(), klucz);
  EXPECT_EQ(kolumna2->GetContextData(), std::string(kKluczOsobyMalzonka));
  // On the return: the own person's column, or the spouse's when jointly.
  EXPECT_TRUE(AdresPIT(pit, 1)->AdresZamieszMalzonkTakiSamJakPodatn->Synchronizowane());
  EXPECT_FALSE(kolumna2->Synchronizowane());
  EXPECT_FALSE(pit38->Adres()->AdresZamieszMalzonkTakiSamJakPodatn->Synchronizowane());
  z->RodzajRozliczenia->SetValue(static_cast<std::uint8_t>(rroMalzonkowRazem));
  EXPECT_TRUE(kolumna2->Synchronizowane());
  // The person's boxes are in the list of address data.
  const std::vector<TFormNode*>& lista = z->ListaDanychAdresowych();
  EXPECT_NE(std::find(lista.begin(), lista.end(), osoby), lista.end());
}

TEST(AddressSync, TheAssistantFillsTheSpousesBlankAddressFromTheTaxpayers) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  auto* pit38_mal = z.Dodaj<TPIT38>(kdMal);
  z.Licz();
  z->SetAsystentAktywny(true);
  z.Wpisz(z.Dane(kdPod)->Miejscowosc, "Radom");
  z.Zaznacz(z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn, true);
  EXPECT_EQ(Tekst(z.Dane(kdMal)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(AdresPIT(pit, 1)->Miejscowosc), "Radom");
  // The return's spouse address stays blank and its box follows the
  // person's.
  EXPECT_TRUE(AdresPIT(pit, 2)->Miejscowosc->Empty());
  EXPECT_TRUE(AdresPIT(pit, 2)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
  EXPECT_FALSE(AdresPIT(pit, 1)->AdresZamieszMalzonkTakiSamJakPodatn->Value());

  // Switched off by the assistant: the copied address goes.
  z.Zaznacz(z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn, false);
  EXPECT_TRUE(z.Dane(kdMal)->Miejscowosc->Empty());
  EXPECT_TRUE(pit38_mal->Adres()->Miejscowosc->Empty());
  EXPECT_FALSE(AdresPIT(pit, 2)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
  EXPECT_EQ(Tekst(z.Dane(kdPod)->Miejscowosc), "Radom");
}

TEST(AddressSync, TheAssistantKeepsTheSpousesAddressWhenTheBoxGoesOnOverAnEqualOne) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  auto* pit38_mal = z.Dodaj<TPIT38>(kdMal);
  z.Licz();
  z->SetAsystentAktywny(true);
  z.Wpisz(z.Dane(kdPod)->Miejscowosc, "Radom");
  z.Wpisz(z.Dane(kdMal)->Miejscowosc, "Radom");
  z.Zaznacz(z.Dane(kdMal)->AdresZamieszMalzonkTakiSamJakPodatn, true);
  z.Licz();
  EXPECT_EQ(Tekst(z.Dane(kdMal)->Miejscowosc), "Radom");
  EXPECT_EQ(Tekst(pit38_mal->Adres()->Miejscowosc), "Radom");
  EXPECT_TRUE(AdresPIT(pit, 2)->AdresZamieszMalzonkTakiSamJakPodatn->Value());
}

// ---------------------------------------------------------------------------
// A joint return with a deceased spouse shows no address of the spouse.

struct ZmarlyMalzonek : WspolnyPIT {
  ZmarlyMalzonek() {
    z.Zaznacz(M()->MalzonekZmarl, true);
    EXPECT_TRUE(pit->OpodatkowanieZMalzonkiemZmarlym());
    // Nothing typed in the spouse's address of the return.
    Malzonka()->Miejscowosc->SetEmpty(true);
    z.Licz();
  }
};

const TBledyFlag kAdresZmarlego{
    {errHigh,
     "Danych dotyczących adresu małżonka nie podaje się, jeśli wybrano sposób opodatkowania \"w "
     "sposób przewidziany dla wdów i wdowców\"."}};

TEST(AddressSync, TheDeceasedSpousesAddressIsReportedOnItsFirstFilledPart) {
  ZmarlyMalzonek w;
  w.z.Sprawdz();
  for (TFormNode* pole : w.Malzonka()->Childs()) EXPECT_EQ(pole->ErrorCount(), 0);

  w.z.Wpisz(w.Malzonka()->Gmina, "Kłodawa");
  w.z.Wpisz(w.Malzonka()->Miejscowosc, "Kłodawa");
  EXPECT_EQ(BledyFlag(w.Malzonka()->Gmina), kAdresZmarlego);
  EXPECT_EQ(w.Malzonka()->Miejscowosc->ErrorCount(), 0);
  // The country comes first, then the box, then the other parts.
  w.z.Zaznacz(w.Przelacznik(), true);
  w.z.Wpisz(w.Malzonka()->Miejscowosc, "Kłodawa");
  EXPECT_EQ(BledyFlag(w.Przelacznik()), kAdresZmarlego);
  EXPECT_EQ(w.Malzonka()->Gmina->ErrorCount(), 0);
  w.z.Wpisz(w.Malzonka()->Kraj, "Polska");
  EXPECT_EQ(w.Przelacznik()->ErrorCount(), 0);
  // With the box on, the same-address message comes first on the field.
  ASSERT_EQ(w.Malzonka()->Kraj->ErrorCount(), 2);
  EXPECT_EQ(BledyFlag(w.Malzonka()->Kraj)[1], kAdresZmarlego[0]);
}

TEST(AddressSync, TheDeceasedSpousesPostOfficeCountsOnlyOnAPIT36) {
  ZmarlyMalzonek w;
  w.z.Wpisz(w.Malzonka()->Poczta, "Kłodawa");
  w.z.Sprawdz();
  ASSERT_TRUE(w.pit->JestPIT36());
  EXPECT_EQ(BledyFlag(w.Malzonka()->Poczta), kAdresZmarlego);
  w.pit->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
  w.z.Licz();
  ASSERT_TRUE(w.pit->JestPIT37());
  EXPECT_EQ(w.Malzonka()->Poczta->ErrorCount(), 0);
}

}  // namespace
}  // namespace calc::test::flagi
