// The identity of a child in part E of the PIT/O: whether the child counts
// for the relief, the birth date the relief uses, and the checks of a block
// (identity against the marked months, the PESEL, the birth dates). The
// blocks serve the PIT-36/PIT-37 only: under another return their values stay
// empty and their checks are silent.
#include <cmath>
#include <optional>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pito/child_relief_context.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {
namespace {

TPITO_DaneIdentyfikacyjneDziecka* BlokPolaDziecka(const TFormNode* pNode) {
  return static_cast<TPITO_DaneIdentyfikacyjneDziecka*>(pNode->Parent());
}

// A date field holds a date (not the zero date).
bool PodanoDateDziecka(TPFData* pData) { return !pData->Empty() && pData->Value() > 0; }

// The block's checks apply: PIT-36/PIT-37 and the node in scope.
bool BlokDzieckaLiczony(TFormNode* pNode) {
  return NaZeznaniuSkala(RodzajZeznaniaGlownego(pNode)) && WezelLiczony(pNode);
}

// The birth date the relief uses: with a valid PESEL its date when no date
// is entered, the entered date when it agrees with the PESEL, none when it
// does not; without a valid PESEL the entered date, if any.
std::optional<TDateTime> DataUrodzeniaDlaUlgi(TPITO_DaneIdentyfikacyjneDziecka* pBlok) {
  const std::string pesel = pBlok->PITO_PESELDziecka->Value();
  TPITO_DataUrDziecka* data = pBlok->PITO_DataUrDziecka;
  const bool podano_date = PodanoDateDziecka(data);
  if (CheckPESEL(pesel)) {
    if (!podano_date) return PESELToBirthDate(pesel);
    if (PESELZgodnyZDataUrodzenia(pesel, data->Value())) return data->Value();
    return std::nullopt;
  }
  if (podano_date) return data->Value();
  return std::nullopt;
}

// A child born after the tax year: the relief is due only for children born
// before or during it.
bool UrodzonePoRokuPodatkowym(std::optional<TDateTime> pData) {
  return pData && *pData > 0 && DecodeDate(*pData).year > RokPodatkowy();
}

}  // namespace

// ---------------------------------------------------------------------------
// The months of one person

TPoleFormularza* TPITO_OdliczeniePITOsoby::FirstCheckedYearOrMonth() const {
  if (PITO_OdliczenieCalyRok->Value()) return PITO_OdliczenieCalyRok;
  return PITO_OdliczenieMiesiacami->FirstCheckedMounth();
}

bool TPITO_OdliczeniePITOsoby::ZaznaczonoMiesiac(int pMiesiac) const {
  return PITO_OdliczenieCalyRok->Value() ||
         PITO_OdliczenieMiesiacami->GetMiesiac(pMiesiac)->Value();
}

void TPITO_OdliczeniePITOsoby::DoCalculate() {
  TFormulKogoData::DoCalculate();
  if (!WezelLiczony(this) || !PITO_OdliczenieCalyRok->Value()) return;
  // The mark the user made last wins over the other kind.
  if (PITO_OdliczenieCalyRok->ShortLock()) {
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      TPITO_OdliczenieMiesiac* pole = PITO_OdliczenieMiesiacami->GetMiesiac(miesiac);
      if (pole->Value()) pole->SetValue(false);
    }
    return;
  }
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    TPITO_OdliczenieMiesiac* pole = PITO_OdliczenieMiesiacami->GetMiesiac(miesiac);
    if (pole->Value() && pole->ShortLock()) {
      PITO_OdliczenieCalyRok->SetValue(false);
      return;
    }
  }
}

void TPITO_OdliczeniePITOsoby::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  if (!BlokDzieckaLiczony(this)) return;
  auto* blok = GetContextClass<TPITO_DaneIdentyfikacyjneDziecka>();
  if (blok == nullptr || !blok->PITO_WymaganeDaneDziecka->Value()) return;
  TPITO_DefDataUrodzeniaDziecka* urodzenie = blok->PITO_DefDataUrodzeniaDziecka;
  if (!PodanoDateDziecka(urodzenie)) return;
  const YearMonthDay data = DecodeDate(urodzenie->Value());
  if (data.year != RokPodatkowy()) return;
  const TUserMsg komunikat{"Zaznaczono miesiąc(-e) wcześniejsze od dnia urodzenia dziecka.", {}};
  if (PITO_OdliczenieCalyRok->Value()) {
    if (data.month != 1) PITO_OdliczenieCalyRok->AddErr(errMid, komunikat);
    return;
  }
  for (int miesiac = 1; miesiac < data.month; ++miesiac) {
    TPITO_OdliczenieMiesiac* pole = PITO_OdliczenieMiesiacami->GetMiesiac(miesiac);
    if (pole->Value()) {
      pole->AddErr(errMid, komunikat);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// The block

bool TPITO_DaneIdentyfikacyjneDziecka::PodanoDaneDziecka() {
  return !PITO_PESELDziecka->Empty() || !PITO_NazwiskoDziecka->Empty() ||
         !PITO_ImieDziecka->Empty() || PodanoDateDziecka(PITO_DataUrDziecka);
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstNotEmptyIdentyficationField() {
  if (!PITO_PESELDziecka->Empty()) return PITO_PESELDziecka;
  if (!PITO_ImieDziecka->Empty()) return PITO_ImieDziecka;
  if (!PITO_NazwiskoDziecka->Empty()) return PITO_NazwiskoDziecka;
  if (PodanoDateDziecka(PITO_DataUrDziecka)) return PITO_DataUrDziecka;
  return nullptr;
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstCheckedYearOrMountIdx(int pKolumna) {
  if (pKolumna == 1 || pKolumna == 2)
    return PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pKolumna)->FirstCheckedYearOrMonth();
  if (TPoleFormularza* pole = FirstCheckedYearOrMountIdx(1)) return pole;
  return FirstCheckedYearOrMountIdx(2);
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstCheckedYearOrMountOso(TKogoDane pKogoDane) {
  if (pKogoDane == kdUndef) return FirstCheckedYearOrMountIdx(0);
  return PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(pKogoDane)->FirstCheckedYearOrMonth();
}

void TPITO_DaneIdentyfikacyjneDziecka::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  if (!CheckAllErrors() || !BlokDzieckaLiczony(this)) return;
  const bool wspolnie = OpodatkowanieWspolneZeznania(this);
  const bool osobno = OpodatkowanieIndywidualneLubSamotnegoRodzica(this);
  if (!wspolnie && !osobno) return;
  TPoleFormularza* zaznaczone1 = FirstCheckedYearOrMountIdx(1);
  TPoleFormularza* zaznaczone2 = FirstCheckedYearOrMountIdx(2);
  const bool m1 = zaznaczone1 != nullptr;
  const bool m2 = zaznaczone2 != nullptr;
  const bool pesel = !PITO_PESELDziecka->Empty();
  const bool nazwisko = !PITO_NazwiskoDziecka->Empty();
  const bool imie = !PITO_ImieDziecka->Empty();
  const bool data = PodanoDateDziecka(PITO_DataUrDziecka);
  const bool zaznaczono = wspolnie ? (m1 || m2) : m1;

  if (zaznaczono) {
    if ((imie || data) && !pesel && !nazwisko)
      PITO_NazwiskoDziecka->AddErr(errLow, TUserMsg{"Nie podano nazwiska dziecka.", {}});
    if ((nazwisko || data) && !pesel && !imie)
      PITO_ImieDziecka->AddErr(errLow, TUserMsg{"Nie podano imienia dziecka.", {}});
    if ((nazwisko || imie) && !pesel && !data)
      PITO_DataUrDziecka->AddErr(errLow, TUserMsg{"Nie podano daty urodzenia dziecka.", {}});
    if (!nazwisko && !imie && !pesel && !data) {
      TPoleFormularza* pierwsze = wspolnie && !m1 ? zaznaczone2 : zaznaczone1;
      pierwsze->AddErr(
          errLow,
          TUserMsg{"W poz. %s zaznaczono miesiąc(-e), za które przysługuje odliczenie a nie "
                   "wpisano danych dziecka. Wpisz numer PESEL, a w przypadku braku tego numeru "
                   "imię, nazwisko oraz datę urodzenia albo usuń zaznaczenie(-a).",
                   {}},
          {pierwsze->NumerPola()});
    }
  } else if (pesel || imie || nazwisko || data) {
    PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->AddErr(
        errMid,
        TUserMsg{"Nie określono miesięcy, za które przysługuje odliczenie (zaznacz odpowiedni(-e) "
                 "kwadrat(-y)).",
                 "Nie określono miesięcy, za które przysługuje odliczenie ulgi na dziecko."});
  }

  // An amount typed for a child that neither counts nor has months marked.
  TPITO_pp1UlgaNaDzieci* sposob = SposobUlgiNaDzieciListy(this);
  if (sposob == nullptr || !sposob->Samodzielnie() || PITO_WymaganeDaneDziecka->Value()) return;
  TPFKwotowe* kwota1 =
      PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  TPFKwotowe* kwota2 =
      PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
  TPFKwotowe* zgloszona = nullptr;
  if (osobno && !m1 && !kwota1->Empty()) zgloszona = kwota1;
  if (wspolnie && !m1 && !m2 && (!kwota1->Empty() || !kwota2->Empty()))
    zgloszona = kwota1->Empty() ? kwota2 : kwota1;
  if (zgloszona != nullptr)
    zgloszona->AddErr(
        errMid, TUserMsg{"Podano kwotę przysługującego odliczenia z tytułu ulgi na dzieci a nie "
                         "określono wymaganych danych dziecka i liczby miesięcy, za które "
                         "przysługuje odliczenie (zaznacz odpowiedni(-e) kwadrat(-y)).",
                         {}});
}

// ---------------------------------------------------------------------------
// The identity fields

void TPITO_WymaganeDaneDziecka::DoCalculate() {
  TPFLogiczne::DoCalculate();
  if (!WezelLiczony(this) || ZeznanieGlowne(this) == nullptr) return;
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this))) {
    SetEmpty(true);
    return;
  }
  TPITO_DaneIdentyfikacyjneDziecka* blok = BlokPolaDziecka(this);
  // Whatever else is given, a child born after the tax year never counts.
  if (UrodzonePoRokuPodatkowym(DataUrodzeniaDlaUlgi(blok))) {
    SetValue(false);
    return;
  }
  if (!blok->PITO_PESELDziecka->Empty() ||
      (!blok->PITO_ImieDziecka->Empty() && !blok->PITO_NazwiskoDziecka->Empty() &&
       PodanoDateDziecka(blok->PITO_DataUrDziecka))) {
    SetValue(true);
    return;
  }
  SetValue(blok->FirstCheckedYearOrMountIdx(OpodatkowanieWspolneZeznania(this) ? 0 : 1) != nullptr);
}

void TPITO_DefDataUrodzeniaDziecka::DoCalculate() {
  TPFData::DoCalculate();
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this))) return;
  if (!WezelLiczony(this)) {
    SetEmpty(true);
    return;
  }
  if (const std::optional<TDateTime> data = DataUrodzeniaDlaUlgi(BlokPolaDziecka(this)))
    SetValue(*data);
  else
    SetEmpty(true);
}

void TPITO_DefDataUrodzeniaDziecka::DoCheckErrors() {
  TPFData::DoCheckErrors();
  // Not only under the full check: such a child does not count for the
  // relief, and the filer must learn why.
  if (!BlokDzieckaLiczony(this) || !PodanoDateDziecka(this)) return;
  if (!UrodzonePoRokuPodatkowym(Value())) return;
  TPITO_DaneIdentyfikacyjneDziecka* blok = BlokPolaDziecka(this);
  TPoleFormularza* miejsce = nullptr;
  if (PodanoDateDziecka(blok->PITO_DataUrDziecka))
    miejsce = blok->PITO_DataUrDziecka;
  else if (!blok->PITO_PESELDziecka->Empty())
    miejsce = blok->PITO_PESELDziecka;
  if (miejsce != nullptr)
    miejsce->AddErr(errMid,
                    TUserMsg{"Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który "
                             "dokonywane jest rozliczenie; odliczenie przysługuje na dzieci "
                             "urodzone \"przed rokiem podatkowym\" lub \"w trakcie roku "
                             "podatkowego\".",
                             {}});
}

void TPITO_PESELDziecka::DoCheckErrors() {
  TPesel::DoCheckErrors();
  if (!NaZeznaniuSkala(RodzajZeznaniaGlownego(this)) || Empty()) return;
  if (!CheckPESEL(Value())) AddErr(errMid, TUserMsg{"Wpisano błędny numer PESEL dziecka.", {}});
  TPITO_DaneIdentyfikacyjneDziecka* blok = BlokPolaDziecka(this);
  if (!blok->PITO_NazwiskoDziecka->Empty() || !blok->PITO_ImieDziecka->Empty() ||
      PodanoDateDziecka(blok->PITO_DataUrDziecka))
    AddErr(errLow,
           TUserMsg{"W części E wystarczy wpisać numer PESEL dziecka albo imię, nazwisko i datę "
                    "urodzenia.",
                    "W odniesieniu do danego dziecka wystarczy podać jego numer PESEL albo imię, "
                    "nazwisko i datę urodzenia dziecka (w przypadku braku tego numeru)."});
}

TDateTime TPITO_DataUrDziecka::Min() { return NajwczesniejszaDataUrodzenia(); }
TDateTime TPITO_DataUrDziecka::Max() { return NajpozniejszaDataUrodzenia(); }

void TPITO_DataUrDziecka::DoCheckErrors() {
  TPFData::DoCheckErrors();
  // Not only under the full check, like the date after the tax year: the
  // date decides whether the child counts. A date after the tax year is
  // told by that message alone.
  if (BlokDzieckaLiczony(this) && !Empty() && std::floor(Value()) <= std::floor(Max()))
    SprawdzZakresDaty(*this, "Data urodzenia dziecka");
  if (!CheckAllErrors() || !BlokDzieckaLiczony(this) || !PodanoDateDziecka(this)) return;
  TPITO_PESELDziecka* pesel = BlokPolaDziecka(this)->PITO_PESELDziecka;
  if (!CheckPESEL(pesel->Value()) || PESELZgodnyZDataUrodzenia(pesel->Value(), Value())) return;
  AddErr(errLow,
         TUserMsg{"Data urodzenia dziecka i numer PESEL podany w poz. %s są niezgodne.", {}},
         {pesel->NumerPola()});
}

}  // namespace calc::pito
