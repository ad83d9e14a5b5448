// The ORD-ZU annex: one per return, the entities it names kept in step
// with the persons' identification while they concern the return, the
// strike-outs and birth date taken from the identifier, the checks, and
// an ORD-ZU of a corrected PIT-37 saved and loaded back.
#include "calc/forms/ordzu/ordzu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::ordzu {
namespace {

using pit_skala::Bledy;
using pit_skala::kNip;
using pit_skala::kPesel;
using pit_skala::TBledy;

// A taxpayer's corrected PIT-37 with its ORD-ZU, in a set of the kind.
struct KorektaPIT37 {
  // The return is made a correction and given its way of taxation before the first Licz. The annex
  // is added to the calculated set, and the second Licz lets the tests start from a state in which
  // the annex has been calculated too.
  explicit KorektaPIT37(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    pit->CelZlozenia->KorektaZeznania->Check();
    // The kind of the set and the return's own choice of taxation are set together, so a joint set
    // never holds a return marked as individual. The tests of the spouse's entity depend on this
    // pair.
    if (pRodzaj == rroMalzonkowRazem)
      pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
    else
      pit->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->Check();
    zestaw.Licz();
    // A refused AddORDZU gives a null pointer, which the cast passes on unchanged. The constructor
    // does not stop on it; the first test asserts that ord is not null.
    ord = static_cast<TORDZU*>(pit->ORDZUy->AddORDZU());
    zestaw.Licz();
  }
  // Counted from 1: entity 1 is the taxpayer, entity 2 the spouse. Both can be reached whatever
  // the kind of the set.
  TORDZU_Podmiot* Podmiot(int i) const { return ord->ORDZU_Podmioty->GetPodmiotByIndex(i); }
  // pKolumna follows the numbering of Podmiot, so Dane(2) is the return's side of Podmiot(2).
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* Dane(int pKolumna) const {
    return pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pKolumna);
  }

  pit_skala::Zestaw zestaw;
  // Both pointers refer to nodes reached through zestaw and are not deleted here.
  TPITSkala* pit = nullptr;
  TORDZU* ord = nullptr;
};

// Drops the severity of each message and keeps the wording, in order. An empty result means that
// the node has no messages.
std::vector<std::string> Teksty(TFormNode* pNode) {
  std::vector<std::string> t;
  for (const auto& b : Bledy(pNode)) t.push_back(b.second);
  return t;
}

TEST(ORDZU, AttachedToACorrectedPIT37) {
  KorektaPIT37 z;
  ASSERT_NE(z.ord, nullptr);
  EXPECT_EQ(z.ord->Caption(), "ORD-ZU");
  EXPECT_EQ(z.ord->Version(), "2");
  EXPECT_EQ(z.pit->ORDZUy->Count(), 1);
  EXPECT_EQ(z.Podmiot(1)->Caption(), "Dane podatnika");
  EXPECT_EQ(z.Podmiot(2)->Caption(), "Dane małżonka");
  // The lookup by person has to give the same objects as the lookup by index, even for the spouse
  // on an individual return.
  EXPECT_EQ(z.ord->ORDZU_Podmioty->PodmiotByKogoData(kdMal), z.Podmiot(2));
  EXPECT_EQ(z.ord->ORDZU_Podmioty->PodmiotByKogoData(kdPod), z.Podmiot(1));

  // The return's correction is explained: the return does not ask for it.
  z.zestaw.Sprawdz();
  EXPECT_EQ(Teksty(z.pit->CelZlozenia), std::vector<std::string>{});
  EXPECT_EQ(Bledy(z.ord->ORDZU_UzasadnPrzyczynZlozeniaKorekty),
            (TBledy{{errLow, "Nie podano treści uzasadnienia przyczyn złożenia korekty."}}));
  z.ord->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetAsText("Pominięto PIT-11 drugiego płatnika.");
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.ord->ORDZU_UzasadnPrzyczynZlozeniaKorekty), TBledy{});
}

TEST(ORDZU, ASecondAnnexIsRefusedWithoutAMessage) {
  KorektaPIT37 z;
  // The null pointer is the sole sign of the refusal: LastError stays 0 and the message empty, so
  // a caller has to test the result itself.
  EXPECT_EQ(z.pit->ORDZUy->AddORDZU(), nullptr);
  EXPECT_EQ(z.pit->ORDZUy->LastError(), 0);
  EXPECT_EQ(z.pit->ORDZUy->LastErrorMessage(), "");
  EXPECT_EQ(z.pit->ORDZUy->Count(), 1);
}

TEST(ORDZU, TheOwnersEntityKeepsInStepWithTheReturnsIdentification) {
  KorektaPIT37 z;
  z.Dane(1)->Nazwisko->SetValue("Kowalski");
  z.Dane(1)->PierwszeImie->SetValue("Jan");
  // Nothing here sets the annex's birth date, so it has to come from this number. The leading
  // digits 44 05 14 are year, month and day; a month from 01 to 12 means the 1900s.
  z.Dane(1)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(kPesel);
  z.zestaw.Licz();
  EXPECT_EQ(z.Podmiot(1)->ORDZU_NazwaPelnaNazwisko->Value(), "Kowalski");
  EXPECT_EQ(z.Podmiot(1)->ORDZU_NazwaSkrocPierwszeImie->Value(), "Jan");
  EXPECT_EQ(z.Podmiot(1)->ORDZU_NumerID->Value(), kPesel);
  // 44051401359: born 14 May 1944.
  EXPECT_EQ(DecodeDate(z.Podmiot(1)->ORDZU_DataUrodzenia->Value()), (YearMonthDay{1944, 5, 14}));
  // ... and the other way round.
  z.Podmiot(1)->ORDZU_NazwaPelnaNazwisko->SetValue("Nowak");
  // Before this calculation the return still says Kowalski and the annex Nowak. The side changed
  // last has to win; copying from the return every time would undo the typed name.
  z.zestaw.Licz();
  EXPECT_EQ(z.Dane(1)->Nazwisko->Value(), "Nowak");
}

TEST(ORDZU, OnAnIndividualReturnTheSpousesEntityIsNeedless) {
  KorektaPIT37 z;
  z.Podmiot(2)->ORDZU_NazwaPelnaNazwisko->SetValue("Nowak");
  // A strike-out counts as filling in the entity just as a text does, so it is reported under its
  // own field number.
  z.Podmiot(2)->ORDZU_SkreslenieNIP->SetValue(true);
  z.zestaw.Sprawdz();
  // The %s takes the number the field itself gives through NumerPola, so the expectation does not
  // repeat the form's numbering.
  const std::string zbedne =
      "Zbędnie wypełniono poz. %s - formularza nie załączono do wspólnego zeznania małżonków.";
  EXPECT_EQ(Bledy(z.Podmiot(2)->ORDZU_NazwaPelnaNazwisko),
            (TBledy{{errLow,
                     pit_skala::Z(zbedne, z.Podmiot(2)->ORDZU_NazwaPelnaNazwisko->NumerPola())}}));
  EXPECT_EQ(
      Bledy(z.Podmiot(2)->ORDZU_SkreslenieNIP),
      (TBledy{{errLow, pit_skala::Z(zbedne, z.Podmiot(2)->ORDZU_SkreslenieNIP->NumerPola())}}));
  // The empty spouse's entity asks for nothing.
  EXPECT_EQ(Bledy(z.Podmiot(2)->ORDZU_NumerID), TBledy{});
  EXPECT_EQ(Bledy(z.Podmiot(2)->ORDZU_NazwaSkrocPierwszeImie), TBledy{});
  // Nor is it taken from the spouse's data.
  EXPECT_EQ(z.Dane(2)->Nazwisko->Value(), "");
}

TEST(ORDZU, OnAJointReturnTheSpousesEntityKeepsInStepWithTheSpouse) {
  KorektaPIT37 z(rroMalzonkowRazem);
  z.Dane(2)->Nazwisko->SetValue("Kowalska");
  z.Dane(2)->PierwszeImie->SetValue("Anna");
  z.zestaw.Licz();
  EXPECT_EQ(z.Podmiot(2)->ORDZU_NazwaPelnaNazwisko->Value(), "Kowalska");
  EXPECT_EQ(z.Podmiot(2)->ORDZU_NazwaSkrocPierwszeImie->Value(), "Anna");
  z.zestaw.Sprawdz();
  // The same field that is needless on an individual return passes here, because the return is a
  // joint one.
  EXPECT_EQ(Bledy(z.Podmiot(2)->ORDZU_NazwaPelnaNazwisko), TBledy{});
  // The spouse's entity is asked for like the owner's.
  EXPECT_EQ(Teksty(z.Podmiot(2)->ORDZU_NumerID),
            std::vector<std::string>{"Nie podano identyfikatora podatkowego NIP / numer PESEL."});
}

// ---------------------------------------------------------------------------
// The identifier

struct PrzypadekNumeru {
  const char* opis;
  const char* numer;
  // True means that the word is crossed out, so the flags read inversely: a PESEL strikes out NIP
  // and leaves PESEL standing. With both false the identifier was not recognised or not given.
  bool skreslNIP, skreslPESEL;  // the strike-outs after the calculation
  TBledy bledy;
};

class ORDZUNumer : public ::testing::TestWithParam<PrzypadekNumeru> {};

TEST_P(ORDZUNumer, TheStrikeOutsFollowTheIdentifierAndItIsChecked) {
  const PrzypadekNumeru& p = GetParam();
  KorektaPIT37 z;
  TORDZU_Podmiot* o = z.Podmiot(1);
  o->ORDZU_NumerID->SetAsText(p.numer);
  // No Licz stands between the typing and this call, so the check must also bring the strike-outs
  // up to date.
  z.zestaw.Sprawdz();
  EXPECT_EQ(o->ORDZU_SkreslenieNIP->Value(), p.skreslNIP) << p.opis;
  EXPECT_EQ(o->ORDZU_SkresleniePESEL->Value(), p.skreslPESEL) << p.opis;
  EXPECT_EQ(Bledy(o->ORDZU_NumerID), p.bledy) << p.opis;
}

// A wrong control digit does not change the kind: 1234563219 still strikes out PESEL and
// 44051401358 still strikes out NIP, each with its own message. The dashed NIP is the digits
// 1234563218, whose control digit 8 agrees with the sum worked out below.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ORDZUNumer,
    ::testing::Values(
        PrzypadekNumeru{"a PESEL", kPesel, true, false, {}},
        PrzypadekNumeru{"a NIP", kNip, false, true, {}},
        PrzypadekNumeru{"a NIP with dashes", "123-456-32-18", false, true, {}},
        // 1·6+2·5+3·7+4·2+5·3+6·4+3·5+2·6+1·7 = 118 ≡ 8, not 9
        PrzypadekNumeru{
            "a wrong NIP", "1234563219", false, true, {{errMid, "Wpisano błędny NIP."}}},
        // 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+3·1+5·3 = 101, 10 − 1 = 9, not 8
        PrzypadekNumeru{
            "a wrong PESEL", "44051401358", true, false, {{errMid, "Wpisano błędny numer PESEL."}}},
        PrzypadekNumeru{"neither",
                        "ABC",
                        false,
                        false,
                        {{errMid,
                          "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub "
                          "numer PESEL."}}},
        PrzypadekNumeru{"nothing",
                        "",
                        false,
                        false,
                        {{errLow, "Nie podano identyfikatora podatkowego NIP / numer PESEL."}}}));

TEST(ORDZUNumer, EmptyingTheIdentifierTakesBackItsStrikeOut) {
  KorektaPIT37 z;
  TORDZU_Podmiot* o = z.Podmiot(1);
  o->ORDZU_NumerID->SetAsText(kPesel);
  z.zestaw.Licz();
  // Without this the later expectations would also pass if the strike-out had never been set.
  ASSERT_TRUE(o->ORDZU_SkreslenieNIP->Value());
  o->ORDZU_NumerID->SetEmpty(true);
  // The return's number is kept in step with the annex's, so both are emptied; otherwise a copy
  // would remain from which the identifier could be filled in again.
  z.Dane(1)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetEmpty(true);
  z.zestaw.Licz();
  EXPECT_FALSE(o->ORDZU_SkreslenieNIP->Value());
  EXPECT_FALSE(o->ORDZU_SkresleniePESEL->Value());
}

// ---------------------------------------------------------------------------
// Birth date, REGON and names

TEST(ORDZUDataUrodzenia, ABirthDateAndARegonTogetherAreReported) {
  KorektaPIT37 z;
  TORDZU_Podmiot* o = z.Podmiot(1);
  o->ORDZU_DataUrodzenia->SetValue(EncodeDate(1970, 1, 2));
  // 1·8+2·9+3·2+4·3+5·4+6·5+7·6+8·7 = 192 ≡ 5 (mod 11)
  o->ORDZU_REGON->SetAsText("123456785");
  z.zestaw.Sprawdz();
  // The clash is reported at the birth date alone; the REGON, correct in itself, stays without a
  // message.
  EXPECT_EQ(Bledy(o->ORDZU_DataUrodzenia),
            (TBledy{{errLow, "Podano jednocześnie datę urodzenia i REGON."}}));
  EXPECT_EQ(Bledy(o->ORDZU_REGON), TBledy{});
  // The first eight digits are the same, so the control digit is still 5 and the final 9 is wrong.
  o->ORDZU_REGON->SetAsText("123456789");
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(o->ORDZU_REGON), (TBledy{{errMid, "Wpisano błędny REGON."}}));
}

TEST(ORDZUDataUrodzenia, ADateThatDisagreesWithThePESELIsReported) {
  KorektaPIT37 z;
  TORDZU_Podmiot* o = z.Podmiot(1);
  o->ORDZU_NumerID->SetAsText(kPesel);
  // One day later than the 14 May in the PESEL. The typed date must survive the calculation, since
  // replacing it with the identifier's would hide the disagreement.
  o->ORDZU_DataUrodzenia->SetValue(EncodeDate(1944, 5, 15));
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(o->ORDZU_DataUrodzenia),
            (TBledy{{errLow, pit_skala::Z("Data urodzenia i numer PESEL podany w poz. %s są "
                                          "niezgodne.",
                                          o->ORDZU_NumerID->NumerPola())}}));
}

TEST(ORDZUNazwy, AMissingNameUsesThePersonsWordingOnAPIT37) {
  KorektaPIT37 z;
  z.zestaw.Sprawdz();
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_NazwaPelnaNazwisko),
            std::vector<std::string>{"Nie podano nazwiska."});
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_NazwaSkrocPierwszeImie),
            std::vector<std::string>{"Nie podano pierwszego imienia."});
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_DataUrodzenia),
            std::vector<std::string>{"Nie podano daty urodzenia."});
  // Without the identification messages the wording that allows a firm.
  z.zestaw.Sprawdz(false);
  // The second check replaces the first one's messages: the list holds the new wording alone.
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_NazwaPelnaNazwisko),
            std::vector<std::string>{"Nie podano nazwy pełnej lub nazwiska."});
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_NazwaSkrocPierwszeImie),
            std::vector<std::string>{"Nie podano nazwy skróconej lub pierwszego imienia."});
  // Here the message disappears instead of changing its wording.
  EXPECT_EQ(Teksty(z.Podmiot(1)->ORDZU_DataUrodzenia), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// Saved and loaded

TEST(ORDZUZapis, TheAnnexOfACorrectedPIT37IsSavedAndLoadedBack) {
  KorektaPIT37 z;
  z.Dane(1)->Nazwisko->SetValue("Kowalski");
  z.Dane(1)->PierwszeImie->SetValue("Jan");
  z.ord->NrDokumentu->SetAsText("2/2019");
  // XML parsers turn a plain CR LF into LF, so the CR comes back only if saving writes it in a
  // form that survives reading.
  z.ord->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetAsText("Pominięto PIT-11.\r\nDruga linia.");
  z.Podmiot(1)->ORDZU_REGON->SetAsText("123456785");
  z.zestaw.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  // The set starts without a kind, so nothing of the first set is carried over except the text.
  pit_skala::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  wczytany.Licz();
  ASSERT_EQ(pit->ORDZUy->Count(), 1);
  auto* ord = static_cast<TORDZU*>(pit->ORDZUy->GetItem(0));
  // The static_cast above does not check the type, so this has to hold before the fields are read.
  ASSERT_TRUE(ord->Is<TORDZU>());
  EXPECT_EQ(ord->NrDokumentu->Value(), "2/2019");
  EXPECT_EQ(ord->ORDZU_UzasadnPrzyczynZlozeniaKorekty->Value(),
            "Pominięto PIT-11.\r\nDruga linia.");
  TORDZU_Podmiot* o = ord->ORDZU_Podmioty->GetPodmiotByIndex(1);
  EXPECT_EQ(o->ORDZU_NazwaPelnaNazwisko->Value(), "Kowalski");
  EXPECT_EQ(o->ORDZU_NazwaSkrocPierwszeImie->Value(), "Jan");
  // The names could also be filled in again from the return by Licz, but the REGON was typed on
  // the annex alone, so it shows that the annex's own fields are saved.
  EXPECT_EQ(o->ORDZU_REGON->Value(), "123456785");
  EXPECT_TRUE(pit->CelZlozenia->KorektaZeznania->Value());
}

}  // namespace
}  // namespace calc::test::ordzu
