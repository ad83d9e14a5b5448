// The PIT-2K of the 2017 build: the same annex, version and rules, beside
// the 2017 PIT/D, whose completion year it is compared with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// Builds a one-taxpayer set whose return is marked as a PIT-37, then adds the PIT/D ahead of the
// PIT-2K, since the second annex depends on the first.
struct PIT2K2017 {
  PIT2K2017() : zestaw(TZestawFormularzy::Create(rroPodatnika)) {
    pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    d = static_cast<TPITD*>(pit->VaxoD->AddPITD());
    k = dynamic_cast<TPIT2K*>(pit->Vaxo2K->AddPIT2K());
  }
  // The flag is set first so that the calculation runs with it on; call this after the last value
  // is entered and before reading messages.
  void Sprawdz() const {
    zestaw->SetCheckAllErrors(true);
    zestaw->GlobalSettings().PerformCalculations();
  }
  // Keeps the node's own order and skips other weights, so comparing with a one-element vector
  // also proves there is no second message of that weight.
  static std::vector<std::string> Komunikaty(TFormNode* pNode, TErrorWeight pWaga) {
    std::vector<std::string> teksty;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
      if (pNode->Errors()->GetError(i)->Weight() == pWaga)
        teksty.push_back(pNode->Errors()->GetError(i)->Text());
    return teksty;
  }

  // Holds the set for the life of the fixture; the raw pointers below refer to forms inside it and
  // are not released here.
  TOwned<TZestawFormularzy> zestaw;
  TPITSkala* pit = nullptr;
  TPITD* d = nullptr;
  TPIT2K* k = nullptr;
};

TEST(PIT2K2017, TheAnnexOf2017) {
  PIT2K2017 z;
  ASSERT_NE(z.k, nullptr);
  EXPECT_EQ(z.k->GetCaption(), "PIT-2K");
  EXPECT_EQ(z.k->Version(), "8b");
  // One per set, and only beside the PIT/D.
  EXPECT_EQ(z.pit->Vaxo2K->AddPIT2K(), nullptr);
  EXPECT_EQ(z.pit->Vaxo2K->LastErrorMessage(),
            "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
}

TEST(PIT2K2017, TheLoanYearAndTheCompletionYearAreCheckedAsIn2018) {
  PIT2K2017 z;
  // One year past the accepted range of 2002-2006, which gives the errLow message.
  z.k->PIT2K_RokKredytu->SetValue(2007);
  z.k->PIT2K_RokZakonczeniaBudowy->SetValue(2016);
  TPITD_OdliczOdDoch_Odsetki* o = z.d->PITD_OdliczOdDoch_Odsetki;
  // Differs from the 2016 entered in the PIT-2K, so the errMid message appears on this PIT/D
  // field.
  o->PITD_ppRokZakonczeniaInwestycji->SetValue(2017);
  o->PITD_ppKwotaKredytu->SetValue(Zlote(100000));
  o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(5000));
  z.Sprawdz();
  EXPECT_EQ(PIT2K2017::Komunikaty(z.k->PIT2K_RokKredytu, errLow),
            std::vector<std::string>{"Rok udzielenia kredytu mieszkaniowego na realizację "
                                     "inwestycji nie zawiera się w przedziale 2002-2006."});
  TPoleFormularza* rok = o->PITD_ppRokZakonczeniaInwestycji;
  // The position number comes from the field itself, so the expected text follows the form's
  // numbering.
  EXPECT_EQ(
      PIT2K2017::Komunikaty(rok, errMid),
      std::vector<std::string>{"Rok zakończenia inwestycji wpisany w poz. " + rok->NumerPola() +
                               " jest niezgodny z podanym w załączniku PIT-2K."});
}

}  // namespace
}  // namespace calc
