/*
 * Builds the quarterly declaration, calculates its two totals and checks its address and amounts.
 * InitializeChilds creates the quarter fields and then hands them to the totals, which read them
 * on each calculation. The deducted total in turn serves as the limit for the art. 27b field. The
 * accessors translate a quarter number into its field, both for that wiring and for the shared
 * paid-against-deducted check. Registration of both declaration kinds is also kept here.
 */
#include "calc/forms/pit16a19a/pit19a.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit16a19a/pit16a.h"

namespace calc {

// The checks of the single address parts are called one by one after the inherited ones, so this
// form decides here which parts it asks about.
void TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim::DoCheckErrors() {
  TAdresZKrajem::DoCheckErrors();
  CheckKraj();
  CheckWojewodztwo();
  CheckPowiat();
  CheckGmina();
  CheckNrDomu();
  CheckMiejscowosc();
  CheckKodPocztowy();
  CheckPoczta();
}

void TPIT19A_SumaKwartalow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The result is stored as a variant so that four empty quarters can leave the total empty
  // instead of showing zero. Quarters of 100, empty, 50 and empty give 150.
  SetAsVariant(EmptyAwareSum({Kwartaly[0], Kwartaly[1], Kwartaly[2], Kwartaly[3]}));
}

void TPIT19A_SkladkaArt27bUst1Pkt2::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The limit is read from the total field and not added up again, so it reflects the quarters as
  // of the last calculation of that total.
  if (auto* pit = GetContextClass<TPIT19A>())
    SprawdzSkladkeArt27b(this, FieldAmount(pit->PIT19A_OdliczonaKwotaSkladkiRazem));
}

void TPIT19A::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-19A");
  SetVersion("8");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TPIT19A_Rok>(this, "Rok");
  UrzadSkarbowy = MakeNode<TPIT19A_US>(this, "Urząd, do którego jest adresowana deklaracja");
  CelZlozenia = MakeNode<TPIT19A_CelZlozeniaFormularza>(this, "Cel złożenia formularza");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
      "Identyfikator podatkowy NIP");
  PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim =
      MakeNode<TPIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim>(this, std::string());
  // The line break inside the shared prefix puts the period on a second line of the caption, below
  // the kind of amount.
  const std::string zaplacona = "Zapłacona kwota składki\r\n";
  PIT19A_ZaplaconaKwotaSkladkiIKw =
      MakeNode<TPIT19A_ZaplaconaKwotaSkladkiIKw>(this, zaplacona + "I kwartał");
  PIT19A_ZaplaconaKwotaSkladkiIIKw =
      MakeNode<TPIT19A_ZaplaconaKwotaSkladkiIIKw>(this, zaplacona + "II kwartał");
  PIT19A_ZaplaconaKwotaSkladkiIIIKw =
      MakeNode<TPIT19A_ZaplaconaKwotaSkladkiIIIKw>(this, zaplacona + "III kwartał");
  PIT19A_ZaplaconaKwotaSkladkiIVKw =
      MakeNode<TPIT19A_ZaplaconaKwotaSkladkiIVKw>(this, zaplacona + "IV kwartał");
  PIT19A_ZaplaconaKwotaSkladkiRazem =
      MakeNode<TPIT19A_ZaplaconaKwotaSkladkiRazem>(this, zaplacona + "Razem");
  const std::string odliczona = "Odliczona kwota składki\r\n";
  PIT19A_OdliczonaKwotaSkladkiIKw =
      MakeNode<TPIT19A_OdliczonaKwotaSkladkiIKw>(this, odliczona + "I kwartał");
  PIT19A_OdliczonaKwotaSkladkiIIKw =
      MakeNode<TPIT19A_OdliczonaKwotaSkladkiIIKw>(this, odliczona + "II kwartał");
  PIT19A_OdliczonaKwotaSkladkiIIIKw =
      MakeNode<TPIT19A_OdliczonaKwotaSkladkiIIIKw>(this, odliczona + "III kwartał");
  PIT19A_OdliczonaKwotaSkladkiIVKw =
      MakeNode<TPIT19A_OdliczonaKwotaSkladkiIVKw>(this, odliczona + "IV kwartał");
  PIT19A_OdliczonaKwotaSkladkiRazem =
      MakeNode<TPIT19A_OdliczonaKwotaSkladkiRazem>(this, odliczona + "Razem");
  PIT19A_SkladkaArt27bUst1Pkt2 = MakeNode<TPIT19A_SkladkaArt27bUst1Pkt2>(
      this,
      "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy z dnia 26 lipca 1991 r. o "
      "podatku dochodowym od osób fizycznych (Dz. U. z 2018 r. poz. 1509, z późn. zm.) w "
      "związku z art. 44 ust. 5 ustawy, odliczona od ryczałtu");
  PodpisPodatnika = MakeNode<TPIT19A_PodpisPodatnika>(this, "Podpis podatnika");
  ImieNazwiskoPelnomocnika =
      MakeNode<TPIT19A_ImieNazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
  // This has to follow the creation of the quarter fields and of both totals. Run earlier, the
  // accessors would return pointers that are still null, and the totals would keep those nulls.
  // Quarter 1 goes to Kwartaly[0] and quarter 4 to Kwartaly[3].
  for (int q = 1; q <= 4; ++q) {
    PIT19A_ZaplaconaKwotaSkladkiRazem->Kwartaly[q - 1] = ZaplaconaKwotaSkladki(q);
    PIT19A_OdliczonaKwotaSkladkiRazem->Kwartaly[q - 1] = OdliczonaKwotaSkladki(q);
  }
}

// Each quarter has a class of its own, so the fields cannot share a typed array as the months of
// the PIT-16A do; the switch returns them through their common base. A number outside 1 to 4 gives
// nullptr.
TPFKwotowe* TPIT19A::ZaplaconaKwotaSkladki(int q) const {
  switch (q) {
    case 1:
      return PIT19A_ZaplaconaKwotaSkladkiIKw;
    case 2:
      return PIT19A_ZaplaconaKwotaSkladkiIIKw;
    case 3:
      return PIT19A_ZaplaconaKwotaSkladkiIIIKw;
    case 4:
      return PIT19A_ZaplaconaKwotaSkladkiIVKw;
    default:
      return nullptr;
  }
}

// The numbering must match ZaplaconaKwotaSkladki, since the shared check compares the two fields
// returned for the same number. Swapping two cases here would measure a deduction against another
// quarter's payment.
TPFKwotowe* TPIT19A::OdliczonaKwotaSkladki(int q) const {
  switch (q) {
    case 1:
      return PIT19A_OdliczonaKwotaSkladkiIKw;
    case 2:
      return PIT19A_OdliczonaKwotaSkladkiIIKw;
    case 3:
      return PIT19A_OdliczonaKwotaSkladkiIIIKw;
    case 4:
      return PIT19A_OdliczonaKwotaSkladkiIVKw;
    default:
      return nullptr;
  }
}

// Declared in pit16a.h and defined here, which is why this source includes both declarations. A
// set can create either kind through the registry only after this call.
void RejestrujDeklaracjeSkladki(TRejestrRodzajowFormularzy& pRejestr) {
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT16A>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT19A>());
}

}  // namespace calc
