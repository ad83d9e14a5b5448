// A set's text written back into a set of the same forms: the fields kept
// equal across the forms of one person (names, birth dates, the strike-outs
// of the identifier) end as they were saved, as when the same text is
// written a line at a time, and a partner takes a group's value once
// however many forms the text fills.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/forms/info_returns/input_form_fields.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "support/input_form_test_support.h"

namespace calc::test::tekst_zestawu {
namespace {

using wejsciowe::Grosze;

constexpr int kPIT11NaOsobe = 6;

// A joint return of two spouses with six PIT-11 forms each, made in the same
// order every time, so that the same nodes have the same identifiers.
struct Zestaw {
  Zestaw() : zestaw(rroMalzonkowRazem) {
    zestaw.Dodaj<TPITSkala>(kdPod);
    for (TKogoDane kogo : {kdPod, kdMal})
      for (int i = 0; i < kPIT11NaOsobe; ++i) pit11.push_back(zestaw.Dodaj<TPIT11>(kogo));
    zestaw.Licz();
  }
  TPIT11* Podatnika(int i) const { return pit11[static_cast<std::size_t>(i)]; }
  TPIT11* Malzonka(int i) const { return pit11[static_cast<std::size_t>(kPIT11NaOsobe + i)]; }
  TFormNode* Korzen() const { return zestaw.set.get(); }

  wejsciowe::Zestaw zestaw;
  std::vector<TPIT11*> pit11;
};

// The saved set: each spouse's data typed on one of the spouse's forms
// (they reach the spouse's other forms), an identifier of a different kind
// for each spouse, a different row of the author's costs for each, and an
// amount on every form.
std::string TekstZrodla(Zestaw& z) {
  wspolne_pola::TDaneIdentOsFiz* podatnik = z.Podatnika(2)->DaneIdentOsFiz;
  podatnik->Nazwisko->SetValue("Żółkiewska");
  podatnik->Imie->SetValue("Łucja");
  podatnik->IdPESELLubNIP->SetValue("44051401359");
  wspolne_pola::TDaneIdentOsFiz* malzonek = z.Malzonka(4)->DaneIdentOsFiz;
  malzonek->Nazwisko->SetValue("Gęślowski");
  malzonek->Imie->SetValue("Jerzy");
  malzonek->IdPESELLubNIP->SetValue("5260250274");
  // The row of the author's costs: the upper one for the taxpayer, the lower
  // one for the spouse; the employment row stays unchosen on every form.
  z.Podatnika(1)->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->Check();
  z.Malzonka(3)->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->DolnePoz->Check();
  for (std::size_t i = 0; i < z.pit11.size(); ++i)
    z.pit11[i]->SPKraj->PrzychodSP->SetValue(Grosze(100000 + 1111 * static_cast<int>(i)));
  z.zestaw.Licz();
  return z.Korzen()->GetAsText();
}

std::vector<std::string_view> Linie(std::string_view pTekst) {
  std::vector<std::string_view> linie;
  while (!pTekst.empty()) {
    std::size_t koniec = pTekst.find("\r\n");
    if (koniec == std::string_view::npos) koniec = pTekst.size();
    linie.push_back(pTekst.substr(0, koniec));
    pTekst.remove_prefix(std::min(pTekst.size(), koniec + 2));
  }
  return linie;
}

// Every field of the branch as the user and the calculation see it.
void Pola(TFormNode* pWezel, std::vector<std::string>& vPola) {
  if (pWezel->Is<TPoleFormularza>()) {
    auto* pole = static_cast<TPoleFormularza*>(pWezel);
    vPola.push_back(std::string(pole->ClassName()) + "#" + std::to_string(pole->ID()) + " " +
                    (pole->Empty() ? "(puste)" : pole->AsVariant().AsString()) +
                    (pole->IsResultField() ? " wynik" : "") +
                    " kto:" + std::to_string(static_cast<int>(pole->LastUpdateBy())));
  }
  for (TFormNode* dziecko : pWezel->Childs()) Pola(dziecko, vPola);
}

std::vector<std::string> Pola(TFormNode* pWezel) {
  std::vector<std::string> pola;
  Pola(pWezel, pola);
  return pola;
}

TEST(SetTextPartners, TheTextEndsAsTheSavedSetAndAsItsLinesWrittenOneByOne) {
  Zestaw zrodlo;
  const std::string tekst = TekstZrodla(zrodlo);
  // The fixture shows what it is meant to: the spouses' data differ.
  ASSERT_EQ(zrodlo.Podatnika(0)->DaneIdentOsFiz->Nazwisko->AsVariant().AsString(), "Żółkiewska");
  ASSERT_EQ(zrodlo.Malzonka(0)->DaneIdentOsFiz->Nazwisko->AsVariant().AsString(), "Gęślowski");
  ASSERT_NE(zrodlo.Podatnika(5)->DaneIdentOsFiz->SkreslenieNIP->AsVariant().AsString(),
            zrodlo.Malzonka(5)->DaneIdentOsFiz->SkreslenieNIP->AsVariant().AsString());

  Zestaw calosc;
  calosc.Korzen()->SetAsText(tekst);
  calosc.zestaw.Licz();
  Zestaw linia;
  for (std::string_view l : Linie(tekst)) linia.Korzen()->SetAsText(std::string(l));
  linia.zestaw.Licz();

  // The return's own totals are worked out again from what the text holds;
  // the forms the text fills are the saved ones.
  EXPECT_EQ(calosc.Korzen()->GetAsText(), linia.Korzen()->GetAsText());
  for (std::size_t i = 0; i < zrodlo.pit11.size(); ++i) {
    SCOPED_TRACE("PIT-11 nr " + std::to_string(i));
    const std::vector<std::string> pola = Pola(calosc.pit11[i]);
    EXPECT_EQ(pola, Pola(linia.pit11[i]));
    EXPECT_EQ(calosc.pit11[i]->GetAsText(), zrodlo.pit11[i]->GetAsText());
  }
}

// The lines of the text that name a node of the form.
std::string LinieFormularza(const std::string& pTekst, TFormNode* pFormularz) {
  std::string wynik;
  for (std::string_view l : Linie(pTekst)) {
    const int id = std::stoi(std::string(l.substr(0, l.find('='))));
    TFormNode* wezel = pFormularz->GlobalSettings().NodeById(id);
    while (wezel != nullptr && wezel != pFormularz) wezel = wezel->Parent();
    if (wezel == nullptr) continue;
    if (!wynik.empty()) wynik += "\r\n";
    wynik += l;
  }
  return wynik;
}

TEST(SetTextPartners, APartnerTakesTheValueOfItsGroupOnceHoweverManyFormsTheTextFills) {
  Zestaw zrodlo;
  const std::string tekst = TekstZrodla(zrodlo);
  ASSERT_NE(zrodlo.Podatnika(1)->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GetAsText(),
            zrodlo.Malzonka(3)->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GetAsText());
  // The rows of the costs are kept equal on the person's forms; each box of
  // a row that the text writes passes the group's choice on. The writes
  // that reach the rows of one form: from its own lines alone, and from the
  // whole text of twelve forms.
  auto zapisy = [](Zestaw& pCel, const std::string& pTekst) {
    std::vector<TPoleFormularza*> wiersze = {
        pCel.Podatnika(0)->SP->WierszPrzychodKosztyZKosztamiFaktSP,
        pCel.Podatnika(0)->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor};
    std::vector<int> liczby(wiersze.size(), 0);
    for (std::size_t i = 0; i < wiersze.size(); ++i)
      wiersze[i]->OnSetValue = [&liczby, i](TPoleFormularza*) { ++liczby[i]; };
    pCel.Korzen()->SetAsText(pTekst);
    for (TPoleFormularza* pole : wiersze) pole->OnSetValue = nullptr;
    return liczby;
  };
  Zestaw wlasne;
  const std::vector<int> zWlasnych = zapisy(wlasne, LinieFormularza(tekst, wlasne.Podatnika(0)));
  Zestaw cel;
  const std::vector<int> zCalosci = zapisy(cel, tekst);
  // One more at most: the choice of the group's last form, not one for
  // every other form of the person.
  for (std::size_t i = 0; i < zCalosci.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(zWlasnych[i], 1);
    EXPECT_LE(zCalosci[i], zWlasnych[i] + 1);
  }
  for (std::size_t i = 0; i < cel.pit11.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cel.pit11[i]->SP->WierszPrzychodKosztyZKosztamiFaktSP->GetAsText(),
              zrodlo.pit11[i]->SP->WierszPrzychodKosztyZKosztamiFaktSP->GetAsText());
    EXPECT_EQ(cel.pit11[i]->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GetAsText(),
              zrodlo.pit11[i]->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GetAsText());
  }
  EXPECT_EQ(cel.Malzonka(0)->DaneIdentOsFiz->Nazwisko->AsVariant().AsString(), "Gęślowski");
}

}  // namespace
}  // namespace calc::test::tekst_zestawu
