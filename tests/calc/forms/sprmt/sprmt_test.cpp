// The SPR/MT annex: its period set for the tax year when it is made, and
// the checks that the report is complete and consistent.
#include "calc/forms/sprmt/sprmt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::sprmt_test {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using sprmt::TSPRMT;
using sprmt::TSPRMT_PodmiotPowiazany;

// A taxpayer's PIT-36 (or PIT-37) with one SPR/MT.
struct PIT36ZSPRMT {
  // The annex is added while the return is still a PIT-36, and the first Licz runs before that, so
  // AddSPRMT meets a return already recalculated as a PIT-36. With pPIT36 false the return turns
  // into a PIT-37 only afterwards, which gives a PIT-37 already holding an SPR/MT. The last Licz
  // recalculates for either variant before a test reads a value.
  explicit PIT36ZSPRMT(bool pPIT36 = true) : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
    s = static_cast<TSPRMT*>(pit->SPRMTy->SPRMTyOsoby(kdPod)->AddSPRMT());
    if (!pPIT36) pit->PITSkala_CzymJestem->JestemPIT37->Check();
    zestaw.Licz();
  }
  // Goes through s, so it may be called only once the constructor has set s to an annex.
  TSPRMT_PodmiotPowiazany* Podmiot() const { return s->SPRMT_PodmiotPowiazany; }

  // Built by the constructor's initialiser list. The two pointers below start as null and are
  // filled in the body with nodes fetched from this set, so a test must keep the fixture alive
  // while it uses them.
  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TSPRMT* s = nullptr;
};

// No date is set here and Sprawdz is not called: the period comes from making the annex and
// recalculating. The null check is an ASSERT because the lines after it dereference s.
TEST(SPRMT, ANewAnnexCoversTheTaxYear) {
  PIT36ZSPRMT z;
  ASSERT_NE(z.s, nullptr);
  EXPECT_EQ(z.s->Caption(), "SPR/MT");
  EXPECT_EQ(z.s->Version(), "1");
  // DecodeDate splits the stored value into year, month and day, so both ends are compared as
  // calendar dates: the first and the last day of 2018.
  EXPECT_EQ(DecodeDate(z.s->SPRMT_DataOd->Value()), (YearMonthDay{2018, 1, 1}));
  EXPECT_EQ(DecodeDate(z.s->SPRMT_DataDo->Value()), (YearMonthDay{2018, 12, 31}));
  EXPECT_EQ(z.s->SPRMT_OkrObowDecyzOd->Caption(), "Okres obowiązywania decyzji\r\nOd");
  // The caption quotes the position number of a sibling field. The expected text takes it from
  // NumerPola, so renumbering the form does not break the test as long as both agree.
  EXPECT_EQ(z.Podmiot()->SPRMT_KodKrajuIdentPodatPodmPowiaz->Caption(),
            "Kod kraju, o którym mowa w poz. " +
                z.Podmiot()->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->NumerPola());
}

// ---------------------------------------------------------------------------
// The period

struct PrzypadekOkresu {
  const char* opis;
  // nullopt stands for a cleared field, not for a field left as the new annex had it.
  std::optional<YearMonthDay> od, do_;
  bool pit36;
  // Compared as a whole with the messages found, so an empty list demands that there be none.
  TBledy bledy;  // of the "Do" date
};

class SPRMTOkres : public ::testing::TestWithParam<PrzypadekOkresu> {};

// The empty case must call SetEmpty and not just return. A new annex already has 1 January and 31
// December 2018 in its period, so in the "no end" case the old end date would stay and the missing
// date would not be reported.
void Ustaw(TPFData* pPole, const std::optional<YearMonthDay>& pData) {
  if (pData)
    pPole->SetValue(EncodeDate(pData->year, pData->month, pData->day));
  else
    pPole->SetEmpty(true);
}

// Shared by two checks: the annex's period and the term of the decision. In both the message
// belongs to the "Do" field.
const std::string kDoPrzedOd =
    "Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.";
// Expected when the period has no day in common with 2018, whether it lies before or after that
// year.
const std::string kPozaRokiem =
    "Podane daty \"Od\" - \"Do\" nie zawierają roku podatkowego, za który składane jest "
    "zeznanie.";

// The case's dates overwrite those the annex was made with, and the check runs after both are in
// place. Only the "Do" field is examined, as the messages about order, year and a missing end land
// there.
TEST_P(SPRMTOkres, ThePeriodIsOrderedAndCoversTheTaxYear) {
  const PrzypadekOkresu& p = GetParam();
  PIT36ZSPRMT z(p.pit36);
  Ustaw(z.s->SPRMT_DataOd, p.od);
  Ustaw(z.s->SPRMT_DataDo, p.do_);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.s->SPRMT_DataDo), p.bledy) << p.opis;
}

// Sharing some days with 2018 is enough: 1 July 2017 to 31 March 2018 passes, and so does the
// single day 1 May 2018. That last case also shows that equal dates count as ordered. The reversed
// pair, 1 May to 1 March 2018, must draw the order message alone, without the one about the tax
// year.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SPRMTOkres,
    ::testing::Values(
        PrzypadekOkresu{
            "the tax year", YearMonthDay{2018, 1, 1}, YearMonthDay{2018, 12, 31}, true, {}},
        PrzypadekOkresu{"across the turn of the year",
                        YearMonthDay{2017, 7, 1},
                        YearMonthDay{2018, 3, 31},
                        true,
                        {}},
        PrzypadekOkresu{"a later year",
                        YearMonthDay{2019, 1, 1},
                        YearMonthDay{2019, 12, 31},
                        true,
                        {{errMid, kPozaRokiem}}},
        PrzypadekOkresu{"an earlier year",
                        YearMonthDay{2017, 1, 1},
                        YearMonthDay{2017, 12, 31},
                        true,
                        {{errMid, kPozaRokiem}}},
        PrzypadekOkresu{"reversed",
                        YearMonthDay{2018, 5, 1},
                        YearMonthDay{2018, 3, 1},
                        true,
                        {{errMid, kDoPrzedOd}}},
        PrzypadekOkresu{"one day", YearMonthDay{2018, 5, 1}, YearMonthDay{2018, 5, 1}, true, {}},
        PrzypadekOkresu{"no end",
                        YearMonthDay{2018, 5, 1},
                        std::nullopt,
                        true,
                        {{errLow, "Nie podano daty \"Do\"."}}}));

// The decision's term is compared like the period, but it starts with no message on "Od", since
// the fault is reported on "Do" only. Clearing "Od" then asks for that date, with the lower weight
// errLow in place of errMid.
TEST(SPRMTOkresDecyzji, AReversedTermOfTheDecisionIsReported) {
  PIT36ZSPRMT z;
  Ustaw(z.s->SPRMT_OkrObowDecyzOd, YearMonthDay{2018, 6, 1});
  Ustaw(z.s->SPRMT_OkrObowDecyzDo, YearMonthDay{2018, 1, 1});
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.s->SPRMT_OkrObowDecyzDo), (TBledy{{errMid, kDoPrzedOd}}));
  EXPECT_EQ(Bledy(z.s->SPRMT_OkrObowDecyzOd), TBledy{});
  Ustaw(z.s->SPRMT_OkrObowDecyzOd, std::nullopt);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.s->SPRMT_OkrObowDecyzOd),
            (TBledy{{errLow, "Nie podano okresu obowiązywania decyzji: \"Od\"."}}));
}

// ---------------------------------------------------------------------------
// The related entity's identifiers

// "@nip", "@numer" and "@kod" in an expected text stand for the positions of
// the NIP, the foreign number and the country code.
struct PrzypadekIdentyfikatorow {
  const char* opis;
  const char* nip;
  const char* numer;
  const char* kod;
  // True runs Sprawdz, false only Licz. The pair separates messages about missing data from those
  // given on recalculation alone.
  bool pelne;  // with the full check
  // One list for the field of the NIP, one for the foreign number and one for the country code, so
  // a message landing on the wrong field fails the case.
  TBledy nipBledy, numerBledy, kodBledy;
};

class SPRMTIdentyfikatory : public ::testing::TestWithParam<PrzypadekIdentyfikatorow> {};

// The search resumes after the inserted text, so a position that contained the marker would not be
// replaced again without end. For "w poz. @kod." and position "7", the marker is found at index 7,
// four characters give way to one, and the search goes on from index 8. The marker must not be
// empty: find would match it at once every time and the loop would not finish.
void Zastap(std::string& pTekst, const std::string& pZnacznik, const std::string& pPozycja) {
  for (std::size_t at = pTekst.find(pZnacznik); at != std::string::npos;
       at = pTekst.find(pZnacznik, at + pPozycja.size()))
    pTekst.replace(at, pZnacznik.size(), pPozycja);
}

TEST_P(SPRMTIdentyfikatory, TheEntityIsNamedByANIPOrAForeignNumberWithItsCountry) {
  const PrzypadekIdentyfikatorow& p = GetParam();
  PIT36ZSPRMT z;
  TSPRMT_PodmiotPowiazany* podmiot = z.Podmiot();
  podmiot->SPRMT_IdPodatkNIPPodmPowiaz->SetAsText(p.nip);
  podmiot->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->SetAsText(p.numer);
  podmiot->SPRMT_KodKrajuIdentPodatPodmPowiaz->SetAsText(p.kod);
  // The fields are filled before this call, as the messages read below are those left by the last
  // run.
  if (p.pelne)
    z.zestaw.Sprawdz();
  else
    z.zestaw.Licz();
  // Takes the list by value because the test parameter is const and the markers are replaced in
  // place. No marker is the beginning of another, so the order of the three replacements does not
  // matter.
  auto pozycje = [&](TBledy b) {
    for (auto& [waga, tekst] : b) {
      Zastap(tekst, "@nip", podmiot->SPRMT_IdPodatkNIPPodmPowiaz->NumerPola());
      Zastap(tekst, "@numer", podmiot->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz->NumerPola());
      Zastap(tekst, "@kod", podmiot->SPRMT_KodKrajuIdentPodatPodmPowiaz->NumerPola());
    }
    return b;
  };
  EXPECT_EQ(Bledy(podmiot->SPRMT_IdPodatkNIPPodmPowiaz), pozycje(p.nipBledy)) << p.opis;
  EXPECT_EQ(Bledy(podmiot->SPRMT_NrIdentPodatkPodmZagrPodmPowiaz), pozycje(p.numerBledy)) << p.opis;
  EXPECT_EQ(Bledy(podmiot->SPRMT_KodKrajuIdentPodatPodmPowiaz), pozycje(p.kodBledy)) << p.opis;
}

// With both identifiers missing, a single message on the NIP field covers the two positions; the
// foreign number's own field stays silent.
const TBledy kBrakDanych = {{errLow, "Nie podano danych w poz. @nip i/lub @numer."}};
// Lands on the country code, the field left empty, and points back to the number that was filled.
// The next constant is its mirror image: it lands on the number and points to the code.
const TBledy kBrakKodu = {{errLow,
                           "Nie podano kodu kraju pomimo podania numeru identyfikacji podatkowej "
                           "podmiotu zagranicznego w poz. @numer."}};
const TBledy kBrakNumeru = {{errLow,
                             "Nie podano numeru identyfikacji podatkowej podmiotu zagranicznego "
                             "pomimo podania kodu kraju w poz. @kod."}};
const TBledy kBlednyNIP = {{errMid, "Wpisano błędny NIP."}};

// A NIP needs neither a number nor a country, while the foreign number and its country need each
// other. The two "nothing" cases differ only in the kind of run, which shows that missing data is
// asked for by the full check. The wrong NIP is already reported after Licz.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SPRMTIdentyfikatory,
    ::testing::Values(
        PrzypadekIdentyfikatorow{"nothing", "", "", "", true, kBrakDanych, {}, {}},
        PrzypadekIdentyfikatorow{"nothing, no full check", "", "", "", false, {}, {}, {}},
        PrzypadekIdentyfikatorow{"a valid NIP", pit_skala::kNip, "", "", true, {}, {}, {}},
        PrzypadekIdentyfikatorow{
            "a foreign number with its country", "", "DE123456789", "DE", true, {}, {}, {}},
        PrzypadekIdentyfikatorow{
            "a foreign number alone", "", "DE123456789", "", true, {}, {}, kBrakKodu},
        PrzypadekIdentyfikatorow{"a country code alone", "", "", "DE", true, {}, kBrakNumeru, {}},
        // 1·6+2·5+3·7+4·2+5·3+6·4+3·5+2·6+1·7 = 118 ≡ 8, not 9
        PrzypadekIdentyfikatorow{
            "a wrong NIP, no full check", "1234563219", "", "", false, kBlednyNIP, {}, {}}));

// ---------------------------------------------------------------------------
// The related entity's address

struct PrzypadekAdresu {
  const char* opis;
  const char* kraj;
  // The postal code here, not a country code as in the identifier cases.
  const char* kod;
  bool identyfikacja;  // identification messages on
  // The cases are initialised by position, so the order of these lists is part of the table:
  // country, voivodeship, county, commune, house number, town, postal code, post office. Swapping
  // two of them would compile and compare the wrong fields.
  std::vector<std::string> kraju, wojewodztwa, powiatu, gminy, domu, miejscowosci, kodu, poczty;
};

class SPRMTAdres : public ::testing::TestWithParam<PrzypadekAdresu> {};

// Drops the weight of each message and keeps their order, so the address cases pin down the
// wording but not the weight.
std::vector<std::string> Teksty(TFormNode* pNode) {
  std::vector<std::string> t;
  for (const auto& b : Bledy(pNode)) t.push_back(b.second);
  return t;
}

// The flag given to Sprawdz decides whether the identification messages are produced. Street and
// flat number have no list in the table, as they are expected to stay without messages in every
// case.
TEST_P(SPRMTAdres, APolishAddressAsksForMoreThanAForeignOne) {
  const PrzypadekAdresu& p = GetParam();
  PIT36ZSPRMT z;
  TSPRMT_PodmiotPowiazany* a = z.Podmiot();
  a->Kraj->SetAsText(p.kraj);
  a->KodPocztowy->SetAsText(p.kod);
  z.zestaw.Sprawdz(p.identyfikacja);
  EXPECT_EQ(Teksty(a->Kraj), p.kraju) << p.opis;
  EXPECT_EQ(Teksty(a->Wojewodztwo), p.wojewodztwa) << p.opis;
  EXPECT_EQ(Teksty(a->Powiat), p.powiatu) << p.opis;
  EXPECT_EQ(Teksty(a->Gmina), p.gminy) << p.opis;
  EXPECT_EQ(Teksty(a->NrDomu), p.domu) << p.opis;
  EXPECT_EQ(Teksty(a->Miejscowosc), p.miejscowosci) << p.opis;
  EXPECT_EQ(Teksty(a->KodPocztowy), p.kodu) << p.opis;
  EXPECT_EQ(Teksty(a->Poczta), p.poczty) << p.opis;
  EXPECT_EQ(Teksty(a->Ulica), std::vector<std::string>{}) << p.opis;
  EXPECT_EQ(Teksty(a->NrLokalu), std::vector<std::string>{}) << p.opis;
}

const std::vector<std::string> kDomu = {"Nie podano numeru domu."};
const std::vector<std::string> kMiejscowosci = {"Nie podano miejscowości."};
const std::vector<std::string> kKodu = {"Nie podano kodu pocztowego."};
// Unlike a missing code, a malformed one is reported even when identification messages are off.
const std::vector<std::string> kZlyKod = {"Wpisano niepoprawny kod pocztowy."};

// Voivodeship, county and commune are asked for once the country is Poland, in any of the three
// spellings used here, and even with identification messages off. With an empty country they are
// not asked for. House number, town and a missing postal code need the flag but not a Polish
// address; the post office needs both. "1234" is refused for Poland, while "12345" passes for
// Niemcy.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SPRMTAdres,
    ::testing::Values(
        PrzypadekAdresu{"empty",
                        "",
                        "",
                        true,
                        {"Nie podano kraju."},
                        {},
                        {},
                        {},
                        kDomu,
                        kMiejscowosci,
                        kKodu,
                        {}},
        PrzypadekAdresu{
            "empty, no identification messages", "", "", false, {}, {}, {}, {}, {}, {}, {}, {}},
        PrzypadekAdresu{"POLSKA",
                        "POLSKA",
                        "",
                        true,
                        {},
                        {"Nie podano województwa."},
                        {"Nie podano powiatu."},
                        {"Nie podano gminy."},
                        kDomu,
                        kMiejscowosci,
                        kKodu,
                        {"Nie podano poczty."}},
        PrzypadekAdresu{"polska, no identification messages",
                        "polska",
                        "1234",
                        false,
                        {},
                        {"Nie podano województwa."},
                        {"Nie podano powiatu."},
                        {"Nie podano gminy."},
                        {},
                        {},
                        kZlyKod,
                        {}},
        PrzypadekAdresu{"Polska, a valid code",
                        "Polska",
                        "00-001",
                        false,
                        {},
                        {"Nie podano województwa."},
                        {"Nie podano powiatu."},
                        {"Nie podano gminy."},
                        {},
                        {},
                        {},
                        {}},
        PrzypadekAdresu{
            "Niemcy", "Niemcy", "12345", true, {}, {}, {}, {}, kDomu, kMiejscowosci, {}, {}}));

// ---------------------------------------------------------------------------
// The rest of the report

TEST(SPRMTZmiana, TheThreeDataOfAChangeAskForEachOther) {
  // One filled field out of three makes the other two required. Clearing it leaves the group empty
  // again, and an empty group asks for nothing, so the messages must go.
  PIT36ZSPRMT z;
  z.s->SPRMT_PrzyczynaZmiany->SetAsText("Zmiana cen rynkowych");
  z.zestaw.Sprawdz();
  EXPECT_EQ(Teksty(z.s->SPRMT_RodzajZmiany),
            std::vector<std::string>{
                "Nie podano rodzaju zmiany pomimo podania innych informacji o zmianie."});
  EXPECT_EQ(Teksty(z.s->SPRMT_SkutkiFinansowe),
            std::vector<std::string>{
                "Nie podano skutków finansowych pomimo podania innych informacji o zmianie."});
  EXPECT_EQ(Teksty(z.s->SPRMT_PrzyczynaZmiany), std::vector<std::string>{});
  z.s->SPRMT_PrzyczynaZmiany->SetEmpty(true);
  z.zestaw.Sprawdz();
  EXPECT_EQ(Teksty(z.s->SPRMT_RodzajZmiany), std::vector<std::string>{});
}

// The same untouched annex is read after Licz and again after Sprawdz, so the difference comes
// from the full check alone.
TEST(SPRMTPozycje, TheRequiredPositionsAreAskedForUnderTheFullCheckOnly) {
  PIT36ZSPRMT z;
  z.zestaw.Licz();
  EXPECT_EQ(Teksty(z.s->SPRMT_NumerDecyzji), std::vector<std::string>{});
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.s->SPRMT_NumerDecyzji), (TBledy{{errLow, "Nie podano numeru decyzji."}}));
  EXPECT_EQ(Bledy(z.s->SPRMT_DataDecyzji), (TBledy{{errLow, "Nie podano daty decyzji."}}));
  EXPECT_EQ(Bledy(z.s->SPRMT_RodzajPorozumienia),
            (TBledy{{errLow, "Nie podano rodzaju porozumienia."}}));
  EXPECT_EQ(Bledy(z.s->SPRMT_WielkSprzedTowIUsługObjetDecyz),
            (TBledy{{errLow, "Nie podano wielkości sprzedaży towarów i usług objętych decyzją."}}));
  EXPECT_EQ(Bledy(z.Podmiot()->SPRMT_NazwaNazwiskoPodmPowiaz),
            (TBledy{{errLow,
                     "Nie podano nazwy pełnej podmiotu powiązanego, którego dotyczy decyzja lub "
                     "nazwiska."}}));
  EXPECT_EQ(Bledy(z.s->SPRMT_DataWypelnSprawozd),
            (TBledy{{errLow,
                     "Nie podano daty wypełnienia sprawozdania (dot. e-Deklaracji) lub daty "
                     "złożenia sprawozdania (dot. wersji papierowej)."}}));
  // These two steps answer two of the messages above. The completion date stays empty, yet its
  // message goes once the submission date is given: either date satisfies the check.
  z.s->SPRMT_RodzajPorozumienia->Porozumienie_Dwustronne->Check();
  z.s->SPRMT_DataZlozeniaSprawozd->SetValue(EncodeDate(2019, 4, 30));
  z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(z.s->SPRMT_RodzajPorozumienia), TBledy{});
  EXPECT_EQ(Bledy(z.s->SPRMT_DataWypelnSprawozd), TBledy{});
}

// The message is triggered by filling the field, not by leaving it empty, and Licz is enough to
// produce it.
TEST(SPRMTPodpis, ATypedSignatureIsAlwaysReported) {
  PIT36ZSPRMT z;
  z.s->SPRMT_PodpisOsobySkladajacejSprawozd->SetAsText("Jan Kowalski");
  z.zestaw.Licz();
  EXPECT_EQ(Bledy(z.s->SPRMT_PodpisOsobySkladajacejSprawozd),
            (TBledy{{errMid,
                     "Na formularzu papierowym osoba składająca sprawozdanie powinna złożyć "
                     "własnoręczny podpis."}}));
}

}  // namespace
}  // namespace calc::test::sprmt_test
