// The PIT/D of the 2017 build: the same annex and version, the years of
// 2017 in its captions and messages, and completion years up to 2017.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// Builds a fresh set holding a return ticked as PIT-37 with a PIT/D annex, then tests the annex's
// version, a caption, the interest deduction and the completion-year message. Tests type values
// into the annex's fields, call Sprawdz, and only then read amounts and messages. The raw pointers
// pit and d are obtained through zestaw, which the fixture holds for the whole test.
struct PITD2017 {
  PITD2017() : zestaw(TZestawFormularzy::Create(rroPodatnika)) {
    // The cast is unchecked, so the form name and the target type must agree.
    pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    d = static_cast<TPITD*>(pit->VaxoD->AddPITD());
  }
  void Sprawdz() const {
    // Set before the calculation so that this pass already runs with it.
    zestaw->SetCheckAllErrors(true);
    zestaw->GlobalSettings().PerformCalculations();
  }
  // The messages of a node of one weight.
  static std::vector<std::string> Komunikaty(TFormNode* pNode, TErrorWeight pWaga) {
    std::vector<std::string> teksty;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
      if (pNode->Errors()->GetError(i)->Weight() == pWaga)
        teksty.push_back(pNode->Errors()->GetError(i)->Text());
    return teksty;
  }

  TOwned<TZestawFormularzy> zestaw;
  TPITSkala* pit = nullptr;
  TPITD* d = nullptr;
};

TEST(PITD2017, TheAnnexOf2017) {
  PITD2017 z;
  ASSERT_NE(z.d, nullptr);
  EXPECT_EQ(z.d->Version(), "25");
  EXPECT_EQ(z.d->PITD_WydatkiMieszkaniowe->PITD_ppWykorzystanyLimitOdliczen->GetCaption(),
            "Limit odliczeń wykorzystany w latach 1992-2016");
}

TEST(PITD2017, InterestOnABuildingCompletedIn2017UsesThe2017Limit) {
  PITD2017 z;
  TPITD_OdliczOdDoch_Odsetki* o = z.d->PITD_OdliczOdDoch_Odsetki;
  o->PITD_ppRokZakonczeniaInwestycji->SetValue(2017);
  // The loan exceeds 325 990, so only that share of the interest counts.
  o->PITD_ppKwotaKredytu->SetValue(Zlote(400000));
  o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(10000));
  // Amounts are in ten-thousandths of a złoty, so the 7500 expected below is 75 groszy.
  z.Sprawdz();
  // 325 990 × 10 000 / 400 000 = 8 149,75
  EXPECT_EQ(o->Value(), Zlote(8149) + 7500);
  EXPECT_TRUE(PITD2017::Komunikaty(o->PITD_ppRokZakonczeniaInwestycji, errMid).empty());
}

TEST(PITD2017, ACompletionYearAfter2017IsReported) {
  PITD2017 z;
  TPITD_OdliczOdDoch_Odsetki* o = z.d->PITD_OdliczOdDoch_Odsetki;
  o->PITD_ppRokZakonczeniaInwestycji->SetValue(2018);
  o->PITD_ppKwotaKredytu->SetValue(Zlote(100000));
  o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(5000));
  z.Sprawdz();
  // Comparing whole vectors also fails on a second errMid message; other weights are filtered out.
  EXPECT_EQ(PITD2017::Komunikaty(o->PITD_ppRokZakonczeniaInwestycji, errMid),
            std::vector<std::string>{
                "Odliczenie stosuje się, jeżeli inwestycja dotyczy budynku mieszkalnego lub "
                "lokalu mieszkalnego, którego budowa została zakończona w latach 2002-2017."});
}

}  // namespace
}  // namespace calc
