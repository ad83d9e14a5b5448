// The identification of a person on the information returns: the kind of
// the identifier, the strike-outs and birth date it fills in, its checks,
// the missing data the input forms do not ask for, and the person's data
// kept equal across forms.
#include "calc/forms/info_returns/input_form_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

using wspolne_pola::TDaneIdentOsFiz;

// 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+4·1+5·3 = 102, check digit 8: born 14 May 1944
constexpr const char* kPesel = "44051401458";
// 5·6+2·5+6·7+1·2+0·3+4·4+0·5+8·6+2·7 = 162, 162 mod 11 = 8
constexpr const char* kNip = "5261040828";

// A statement that names a person (its class name is the PIT-OP's) and
// another form that does; neither is an input form.
class TPITOP : public TFormularzKogoData {
  // Apart from this name the class matches TTestZgloszenie member for member, so when the two
  // forms get different messages below, the class name is what sets them apart.
  VAXO_NODE_CLASS(TPITOP, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    // The base builds its children first, so Dane comes after whatever the base has made.
    TFormularzKogoData::InitializeChilds();
    Dane = MakeNode<TDaneIdentOsFiz>(this, std::string());
  }
  // Null until InitializeChilds has run. The node is made with this form as its parent.
  TDaneIdentOsFiz* Dane = nullptr;
};

class TTestZgloszenie : public TFormularzKogoData {
  VAXO_NODE_CLASS(TTestZgloszenie, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Dane = MakeNode<TDaneIdentOsFiz>(this, std::string());
  }
  // Set in InitializeChilds, as in TPITOP.
  TDaneIdentOsFiz* Dane = nullptr;
};

// JestNIP and JestPESEL are tried on bare text, with no set or form. Each text is put to both,
// which shows that no text in the table passes as both kinds.
TEST(InputFormFieldsTest, TheFormOfAnIdentifier) {
  struct Case {
    const char* text;
    bool nip, pesel;
  };
  // Only the shape counts here, not the check digit. 1234567890 passes as a NIP although its
  // weighted sum is 230 and 230 mod 11 = 10, which no single digit can match. Hyphens must split
  // the digits 3-3-2-2 or 3-2-2-3: 12-3456-78-90 also has ten digits and is refused.
  const Case cases[] = {
      {"1234567890", true, false},
      {"123-456-78-90", true, false},
      {"123-45-67-890", true, false},
      {"12-3456-78-90", false, false},
      {"12345678901", false, true},
      {"1234567890a", false, false},
      {"", false, false},
      {"123456789012", false, false},
      {"123-4567890", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wspolne_pola::JestNIP(c.text), c.nip) << c.text;
    EXPECT_EQ(wspolne_pola::JestPESEL(c.text), c.pesel) << c.text;
  }
}

// One form gets a PESEL, then a NIP, then a text that is neither, with a calculation after each.
// The strike-outs must follow the latest identifier, so a value left over from the step before
// would fail the test.
TEST(InputFormFieldsTest, TheIdentifierStrikesOutTheOtherWordAndFillsTheBirthDate) {
  Zestaw set(rroPodatnika);
  TPIT8C* form = set.Dodaj<TPIT8C>(kdPod);
  TDaneIdentOsFiz* dane = form->DaneIdentOsFiz;
  dane->IdPESELLubNIP->SetValue(kPesel);
  set.Licz();
  EXPECT_EQ(dane->IdPESELLubNIP->RodzajIdentyfikatora(), wspolne_pola::riPesel);
  // A ticked strike-out crosses its word out: with a PESEL entered, "NIP" is the word that goes.
  EXPECT_TRUE(dane->SkreslenieNIP->Value());
  EXPECT_FALSE(dane->SkresleniePESEL->Value());
  // The first six digits of the PESEL, 440514, give year 44, month 05 and day 14.
  EXPECT_EQ(dane->DataUrodzenia->Value(), DateSerial(1944, 5, 14));
  // The date has been filled in by the calculation, yet the position does not count as a result
  // field.
  EXPECT_FALSE(dane->DataUrodzenia->IsResultField());

  dane->IdPESELLubNIP->SetValue(kNip);
  set.Licz();
  EXPECT_EQ(dane->IdPESELLubNIP->RodzajIdentyfikatora(), wspolne_pola::riNip);
  EXPECT_FALSE(dane->SkreslenieNIP->Value());
  EXPECT_TRUE(dane->SkresleniePESEL->Value());

  // With an unrecognised text neither word is struck out, so the strike-out of the PESEL made in
  // the step before has to be withdrawn.
  dane->IdPESELLubNIP->SetValue("x");
  set.Licz();
  EXPECT_EQ(dane->IdPESELLubNIP->RodzajIdentyfikatora(), wspolne_pola::riUndefined);
  EXPECT_FALSE(dane->SkreslenieNIP->Value());
  EXPECT_FALSE(dane->SkresleniePESEL->Value());
}

TEST(InputFormFieldsTest, ABirthDateOtherThanThePeselsIsKeptAndReported) {
  Zestaw set(rroPodatnika);
  TPIT8C* form = set.Dodaj<TPIT8C>(kdPod);
  TDaneIdentOsFiz* dane = form->DaneIdentOsFiz;
  // The date is entered before the calculation sees the PESEL. The filling-in must therefore leave
  // a position that already has a value alone, and report the conflict instead.
  dane->DataUrodzenia->SetValue(DateSerial(1950, 1, 1));
  dane->IdPESELLubNIP->SetValue(kPesel);
  set.Licz();
  EXPECT_EQ(dane->DataUrodzenia->Value(), DateSerial(1950, 1, 1));
  // The messages of the whole form are compared, so this one must be the only one. It is attached
  // to the birth date and points to the identifier by its position number.
  EXPECT_EQ(Komunikaty(form),
            (std::vector<Komunikat>{{dane->DataUrodzenia, errMid,
                                     "Data urodzenia i numer PESEL podany w poz. " +
                                         dane->IdPESELLubNIP->NumerPola() + " są niezgodne."}}));
}

// Each case uses a fresh set, so neither locks nor values carry over from one case to the next.
TEST(InputFormFieldsTest, TheIdentifierIsCheckedAgainstItsStrikeOuts) {
  struct Case {
    const char* text;
    int nip;               // -1: as computed; 0 or 1: kept by the user
    int pesel;             // the same
    std::string expected;  // "%s" stands for the identifier's position
  };
  // The strike-outs decide how an unrecognised text is judged: with only "NIP" struck out, "abc"
  // is a wrong PESEL, and with only "PESEL" struck out, a wrong NIP. A recognised number is judged
  // by its own kind. 12345678901 has the sum 217, so its check digit should be 3 and not 1;
  // 5261040829 ends in 9 where 162 mod 11 gives 8.
  const Case cases[] = {
      {"abc", -1, -1,
       "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL."},
      {"abc", 1, 1,
       "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\"."},
      {"abc", 1, 0, "Wpisano błędny numer PESEL."},
      {"abc", 0, 1, "Wpisano błędny NIP."},
      {"12345678901", -1, -1, "Wpisano błędny numer PESEL."},
      {kPesel, -1, -1, ""},
      {kPesel, 1, 1, "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL."},
      {"5261040829", -1, -1, "Wpisano błędny NIP."},
      {kNip, -1, -1, ""},
      {kNip, 1, 1, "Przekreślono napis \"NIP\", mimo że chociaż w poz. %s wpisano NIP."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.nip) + std::to_string(c.pesel));
    Zestaw set(rroPodatnika);
    TDaneIdentOsFiz* dane = set.Dodaj<TPITR>(kdPod)->DaneIdentOsFiz;
    dane->IdPESELLubNIP->SetValue(c.text);
    // The casts to the common base give both pairs one type, which the braced list needs for its
    // element type to be deduced.
    for (auto [pole, wartosc] :
         {std::pair{static_cast<TPFLogiczne*>(dane->SkreslenieNIP), c.nip},
          std::pair{static_cast<TPFLogiczne*>(dane->SkresleniePESEL), c.pesel}}) {
      // Without a value or a lock the strike-out stays with the calculation, which sets it from
      // the identifier.
      if (wartosc < 0) continue;
      pole->SetValue(wartosc == 1);
      // The lock must be there before Licz. Without it the calculation would set the strike-outs
      // from the identifier again, and a case such as kPesel with both words struck out could not
      // arise.
      pole->SetCalcLockByUser(true);
    }
    set.Licz();
    std::string expected = c.expected;
    // The position number is read from the form, so the table does not depend on the numbering.
    // Texts without "%s" are left as they are.
    if (const std::size_t at = expected.find("%s"); at != std::string::npos)
      expected.replace(at, 2, dane->IdPESELLubNIP->NumerPola());
    // Only the identifier's own messages are read. An empty expected text means that there must be
    // none, not that there is one with no text.
    EXPECT_EQ(Teksty(dane->IdPESELLubNIP),
              expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
  }
}

TEST(InputFormFieldsTest, MissingNamesAndIdentifiersAreAskedOnlyOutsideTheInputForms) {
  const std::string nazwisko = "Nie podano nazwiska.";
  const std::string imie = "Nie podano pierwszego imienia.";
  const std::string data = "Nie podano daty urodzenia.";
  const std::string identyfikator = "Nie podano identyfikatora podatkowego NIP / numer PESEL.";
  // Both settings of the identification messages are run on the same three blank forms.
  for (const bool komunikaty : {true, false}) {
    SCOPED_TRACE(komunikaty);
    Zestaw set(rroPodatnika);
    set.PelneSprawdzenie(true);
    set->SetKomunikatyDanychIdentyfikacyjnychAktywne(komunikaty);
    TPITR* pitr = set.Dodaj<TPITR>(kdPod);
    TPITOP* pitop = set.Dodaj<TPITOP>(kdPod);
    TTestZgloszenie* inny = set.Dodaj<TTestZgloszenie>(kdPod);
    set.Licz();
    // The PIT-R is an input form, so its blank data raises nothing under either setting.
    EXPECT_EQ(Komunikaty(pitr->DaneIdentOsFiz), std::vector<Komunikat>{});

    std::vector<Komunikat> expected_pitop;
    std::vector<Komunikat> expected_inny;
    if (komunikaty) {
      // The messages are expected in this order: identifier, surname, first name, birth date. The
      // vectors are compared element by element, so the order matters.
      for (auto [dane, lista] :
           {std::pair{pitop->Dane, &expected_pitop}, std::pair{inny->Dane, &expected_inny}}) {
        lista->push_back({dane->IdPESELLubNIP, errLow, identyfikator});
        lista->push_back({dane->Nazwisko, errLow, nazwisko});
        lista->push_back({dane->Imie, errLow, imie});
        lista->push_back({dane->DataUrodzenia, errLow, data});
      }
    } else {
      // Only the statements leave the identifier to the identification
      // messages.
      expected_inny.push_back({inny->Dane->IdPESELLubNIP, errLow, identyfikator});
    }
    EXPECT_EQ(Komunikaty(pitop->Dane), expected_pitop);
    EXPECT_EQ(Komunikaty(inny->Dane), expected_inny);
  }
}

TEST(InputFormFieldsTest, ThePersonsNameIsKeptEqualOnThePersonsForms) {
  Zestaw set(rroMalzonkowOsobno);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  TPIT8C* malzonka = set.Dodaj<TPIT8C>(kdMal);
  // A first calculation runs while all the forms are blank, so the data below arrives as a later
  // change on one form.
  set.Licz();
  pit11->DaneIdentOsFiz->Nazwisko->SetValue("Kowalska");
  pit11->DaneIdentOsFiz->IdPESELLubNIP->SetValue(kPesel);
  // The data entered on the PIT-11 reaches the same person's PIT-8C here. The spouse's PIT-8C is
  // of the same class and must stay empty, which shows that the sharing goes by person.
  set.Licz();
  EXPECT_EQ(pit8c->DaneIdentOsFiz->Nazwisko->Value(), "Kowalska");
  EXPECT_EQ(pit8c->DaneIdentOsFiz->IdPESELLubNIP->Value(), kPesel);
  EXPECT_TRUE(malzonka->DaneIdentOsFiz->Nazwisko->Empty());
  EXPECT_TRUE(malzonka->DaneIdentOsFiz->IdPESELLubNIP->Empty());

  // A form added later takes the person's data.
  TPITR* pitr = set.Dodaj<TPITR>(kdPod);
  // The name was entered before this form existed, so it has to be taken over from the person's
  // other forms and not only passed on at the moment of entry.
  set.Licz();
  EXPECT_EQ(pitr->DaneIdentOsFiz->Nazwisko->Value(), "Kowalska");
}

}  // namespace
}  // namespace calc::test::wejsciowe
