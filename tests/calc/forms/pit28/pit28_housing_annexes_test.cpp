// The PIT/D and PIT-2K lists of a PIT-28: one PIT/D and one PIT-2K in the
// whole set, a PIT-2K only beside the return's own PIT/D, no last PIT/D
// while a PIT-2K needs it; the PIT/D's completion year against the PIT-2K
// of the PIT-28; and the return saved and loaded with both annexes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pitd/pitd.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::ryczalt {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

// A set with the taxpayer's PIT-28, its model registered as a kind of the
// set while the object lives (a saved set finds it by name).
struct ZeznanieRyczaltowe {
  explicit ZeznanieRyczaltowe(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit28 = static_cast<TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
    zestaw.Licz();
  }
  TPITD* DodajPITD() const {
    auto* pitd = static_cast<TPITD*>(pit28->PIT28_VaxoD->AddPITD());
    EXPECT_NE(pitd, nullptr) << pit28->PIT28_VaxoD->LastErrorMessage();
    return pitd;
  }
  TPIT2K* DodajPIT2K() const {
    auto* pit2k = static_cast<TPIT2K*>(pit28->PIT28_Vaxo2K->AddPIT2K());
    EXPECT_NE(pit2k, nullptr) << pit28->PIT28_Vaxo2K->LastErrorMessage();
    return pit2k;
  }
  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(false); }

  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT28>()};
  Zestaw zestaw;
  TPIT28* pit28 = nullptr;
};

// The outcome of an addition: made, or the list's refusal with its message.
template <typename TLista>
std::pair<int, std::string> Odmowa(TLista* pLista, TFormularz* pDodany) {
  EXPECT_EQ(pDodany, nullptr);
  return {pLista->LastError(), pLista->LastErrorMessage()};
}

TEST(PIT28Zalaczniki, APIT2KGoesOnlyBesideTheReturnsOwnPITD) {
  ZeznanieRyczaltowe z;
  TPIT28_Vaxo2K* lista_2k = z.pit28->PIT28_Vaxo2K;
  EXPECT_EQ(Odmowa(lista_2k, lista_2k->AddPIT2K()),
            (std::pair<int, std::string>{
                2, "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D."}));
  // The PIT/D attached to the taxpayer's PIT-37 instead.
  TPITSkala* pit37 = z.zestaw.PIT(kdPod);
  ASSERT_NE(pit37, nullptr);
  ASSERT_NE(pit37->VaxoD->AddPITD(), nullptr);
  EXPECT_EQ(Odmowa(lista_2k, lista_2k->AddPIT2K()),
            (std::pair<int, std::string>{2,
                                         "Załącznik PIT-2K należy dodać do tego samego zeznania "
                                         "do którego załączono PIT/D."}));
  TPIT28_VaxoD* lista_d = z.pit28->PIT28_VaxoD;
  EXPECT_EQ(Odmowa(lista_d, lista_d->AddPITD()),
            (std::pair<int, std::string>{
                2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D"}));
  EXPECT_EQ(lista_d->Count(), 0);
  EXPECT_EQ(lista_2k->Count(), 0);
}

TEST(PIT28Zalaczniki, OnePIT2KAndTheLastPITDStaysForIt) {
  ZeznanieRyczaltowe z;
  TPITD* pitd = z.DodajPITD();
  EXPECT_EQ(pitd->Caption(), "PIT/D");
  TPIT2K* pit2k = z.DodajPIT2K();
  EXPECT_EQ(pit2k->Caption(), "PIT-2K");
  EXPECT_EQ(pit2k->GetKogoForm(), kdPod);
  TPIT28_Vaxo2K* lista_2k = z.pit28->PIT28_Vaxo2K;
  EXPECT_EQ(Odmowa(lista_2k, lista_2k->AddPIT2K()),
            (std::pair<int, std::string>{
                2, "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K."}));

  TPIT28_VaxoD* lista_d = z.pit28->PIT28_VaxoD;
  EXPECT_FALSE(lista_d->RemoveItem(0));
  EXPECT_EQ(lista_d->LastError(), 2);
  EXPECT_EQ(lista_d->LastErrorMessage(), "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
  EXPECT_EQ(lista_d->Count(), 1);
  ASSERT_TRUE(lista_2k->RemoveItem(0));
  EXPECT_TRUE(lista_d->RemoveItem(0));
  EXPECT_EQ(lista_d->LastError(), 0);
  EXPECT_EQ(lista_d->Count(), 0);
}

// A loan of 200 000,00 for a home completed in 2015: within the limit of
// that year (325 990), so the whole interest paid, 8 000,00, is the relief.
void Odsetki(TPITD* pPITD, std::int32_t pRok) {
  TPITD_OdliczOdDoch_Odsetki* odsetki = pPITD->PITD_OdliczOdDoch_Odsetki;
  odsetki->PITD_ppRokZakonczeniaInwestycji->SetValue(pRok);
  odsetki->PITD_ppKwotaKredytu->SetValue(Zlote(200000));
  odsetki->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(8000));
}

TEST(PIT28Zalaczniki, ThePITDComparesItsCompletionYearWithThePIT2KOfThePIT28) {
  ZeznanieRyczaltowe z;
  TPITD* pitd = z.DodajPITD();
  TPIT2K* pit2k = z.DodajPIT2K();
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2014);
  Odsetki(pitd, 2015);
  z.Sprawdz();
  TPITD_OdliczOdDoch_Odsetki* odsetki = pitd->PITD_OdliczOdDoch_Odsetki;
  EXPECT_EQ(odsetki->Value(), Zlote(8000));  // 200 000 ≤ 325 990: the interest paid
  TPoleFormularza* rok = odsetki->PITD_ppRokZakonczeniaInwestycji;
  EXPECT_EQ(Bledy(rok),
            (TBledy{{errMid, "Rok zakończenia inwestycji wpisany w poz. " + rok->NumerPola() +
                                 " jest niezgodny z podanym w załączniku PIT-2K."}}));
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2015);
  z.Sprawdz();
  EXPECT_EQ(rok->ErrorCount(), 0);
}

TEST(PIT28Zapis, TheReturnIsLoadedBackWithItsPITDAndPIT2K) {
  ZeznanieRyczaltowe z;
  TPITD* pitd = z.DodajPITD();
  TPIT2K* pit2k = z.DodajPIT2K();
  Odsetki(pitd, 2015);
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2015);
  pit2k->PIT2K_KwotaKredytu->SetValue(Zlote(200000));
  z.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  TPIT28* pit28 = nullptr;
  for (TFormNode* wezel : wczytany->Childs()) {
    if (auto* znaleziony = dynamic_cast<TPIT28*>(wezel)) pit28 = znaleziony;
    for (TFormNode* dziecko : wezel->Childs())
      if (auto* znaleziony = dynamic_cast<TPIT28*>(dziecko)) pit28 = znaleziony;
  }
  ASSERT_NE(pit28, nullptr);
  ASSERT_EQ(pit28->PIT28_VaxoD->Count(), 1);
  ASSERT_EQ(pit28->PIT28_Vaxo2K->Count(), 1);
  auto* pitd2 = pit28->PIT28_VaxoD->ItemAs<TPITD>(0);
  auto* pit2k2 = pit28->PIT28_Vaxo2K->ItemAs<TPIT2K>(0);
  ASSERT_NE(pitd2, nullptr);
  ASSERT_NE(pit2k2, nullptr);
  EXPECT_EQ(pitd2->PITD_OdliczOdDoch_Odsetki->Value(), Zlote(8000));
  EXPECT_EQ(pit2k2->PIT2K_RokZakonczeniaBudowy->Value(), 2015);
  EXPECT_EQ(pit2k2->PIT2K_KwotaKredytu->Value(), Zlote(200000));
}

}  // namespace
}  // namespace calc::test::ryczalt
