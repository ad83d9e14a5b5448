// The checks of the SSE-R information. Missing data are asked for under the
// full check only; contradictory entries are told on every check.
#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/sse/sser.h"

namespace calc {
namespace {

// errLow with pKomunikat on an empty position under the full check.
void BrakDanejSSER(TPoleFormularza* pPole, const char* pKomunikat) {
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

bool WypelnionePoleSSER(TPoleFormularza* pPole) { return !pPole->AsVariant().IsUnassigned(); }

// Any of the three amounts of other aid is given.
bool InnaPomocKwotowoSSER(TSSER& pSSER) {
  return WypelnionePoleSSER(pSSER.SSER_InnaPomocWOkresieOdDo) ||
         WypelnionePoleSSER(pSSER.SSER_InnaPomocRokPodatkowy) ||
         WypelnionePoleSSER(pSSER.SSER_InnaPomocRokZlozeniaInformacji);
}

TSSER& SSERSprawdzanegoPola(const TFormNode* pPole) {
  TSSER* sser = SSERWezla(pPole);
  if (sser == nullptr) throw vaxo::Exception("Pozycja informacji SSE-R poza informacją");
  return *sser;
}

}  // namespace

void TSSER_ZaRokPodatkowyOd::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDanejSSER(this, "Nie podano daty \"Od\".");
}

void TSSER_ZaRokPodatkowyDo::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDanejSSER(this, "Nie podano daty \"Do\".");
  if (!CheckAllErrors() || Empty()) return;
  TSSER_ZaRokPodatkowyOd* od = SSERSprawdzanegoPola(this).SSER_ZaRokPodatkowyOd;
  if (!od->Empty() && od->Value() > Value())
    AddErr(errMid, TUserMsg{"Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone "
                            "dane.",
                            {}});
}

void TSSER_InformacjaOSkaladajacym::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (CheckAllErrors() && NothingChosen())
    AddErr(errLow, TUserMsg{"Nie podano czy składający informację jest podatnikiem podatku "
                            "dochodowego od osób fizycznych / prawnych.",
                            {}});
}

void TSSER_InformacjaOPrzedsiebiorcy::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (!CheckAllErrors() || !NothingChosen()) return;
  if (SSERSprawdzanegoPola(this).SSER_InformacjaOSkaladajacym->Fizycznych->Value())
    AddErr(errLow, TUserMsg{"Nie podano czy składana informacja dotyczy przedsiębiorcy będącego w "
                            "dniu wejścia w życie ustawy małym / średnim / dużym przedsiębiorcą.",
                            {}});
}

void TSSER_KodStrefyEkonomicznejDG::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  BrakDanejSSER(this,
                "Nie podano kodu strefy ekonomicznej, na której terenie podatnik prowadzi "
                "działalność gospodarczą.");
}

void TSSER_NumerZezwolenia::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  BrakDanejSSER(this, "Nie podano numeru zezwolenia.");
}

void TSSER_DataWydaniaZezwolenia::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDanejSSER(this, "Nie podano daty wydania zezwolenia.");
}

void TSSER_DataRozpoczeciaDzialalnosci::DoCheckErrors() {
  TPFData::DoCheckErrors();
  BrakDanejSSER(this, "Nie podano daty rozpoczęcia działalności.");
}

void TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  if (CheckAllErrors() && NothingChosen())
    AddErr(errLow, TUserMsg{"Nie podano czy podatnik prowadzi działalność w sektorze "
                            "motoryzacyjnym w rozumieniu art. 5 ust. 5 ustawy.",
                            {}});
}

void TSSER_InnaPomoc::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (CheckAllErrors() && Empty() && InnaPomocKwotowoSSER(SSERSprawdzanegoPola(this)))
    AddErr(errLow, TUserMsg{"Nie wymieniono innych form pomocy.", {}});
}

void TSSER_InnaPomocRokZlozeniaInformacji::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors()) return;
  TSSER& s = SSERSprawdzanegoPola(this);
  if (!s.SSER_InnaPomoc->Empty() && !InnaPomocKwotowoSSER(s))
    AddErr(errLow, TUserMsg{"Wymieniono inne formy pomocy a nie podano kwot w poz. %s - %s.", {}},
           {s.SSER_InnaPomocWOkresieOdDo->NumerPola(), NumerPola()});
}

void TSSER_WartoscPomocyDoWykorzystania::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (CheckAllErrors() && Empty() && WypelnionePoleSSER(SSER_ppWartoscPomocyDoWykorzystania))
    AddErr(errLow, TUserMsg{"Nie wpisano wartości pomocy do wykorzystania.", {}});
}

void TSSER_PoniesioneStratyNieodliczoneWSSER::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPoleFormularza* wpisane = SSER_ppPoniesioneStratyNieodliczoneWSSER;
  TPoleFormularza* dochod = SSERSprawdzanegoPola(this).SSER_DochodSSENaPodstZezwolenia;
  if (!CheckAllErrors() || !WypelnionePoleSSER(wpisane) ||
      FieldAmount(dochod) >= FieldAmount(wpisane))
    return;
  AddInfo(TUserMsg{"Równowartość strat poniesionych na tej działalności nieodliczonych w "
                   "informacjach SSE-R składanych za poprzednie lata podatkowe (tj. kwota %f zł) "
                   "została ograniczona do wartości wykazanej w poz. %s.",
                   {}},
          {TFormatArg::Amount(FieldAmount(wpisane)), dochod->NumerPola()});
}

void TSSER_pp1PodatekOdDochodu::DoCheckErrors() {
  TFormaOpodatkowaniaSSER::DoCheckErrors();
  if (CheckAllErrors() && NothingChosen() &&
      WypelnionePoleSSER(
          SSERSprawdzanegoPola(this).SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty))
    AddErr(errLow, TUserMsg{"Nie wybrano sposobu opodatkowania.", {}});
}

void TSSER_pp1Podatek::DoCheckErrors() {
  TFormaOpodatkowaniaSSER::DoCheckErrors();
  if (CheckAllErrors() && NothingChosen() &&
      WypelnionePoleSSER(SSERSprawdzanegoPola(this).SSER_PodstawaOpodatkowania))
    AddErr(errLow, TUserMsg{"Nie wybrano sposobu opodatkowania.", {}});
}

void TSSER_WielkoscZwolnieniaKwotowo::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (Empty() || SSERSprawdzanegoPola(this).SSER_WielkoscZwolnieniaProcentowo->Empty()) return;
  AddErr(errLow,
         TUserMsg{"Podano wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na "
                  "podstawie przepisów o specjalnych strefach ekonomicznych w brzmieniu "
                  "obowiązującym w dniu 31 grudnia 2000 r. zarówno kwotowo jak i procentowo. Nie "
                  "wypełnia się jednocześnie obu pozycji.",
                  {}});
}

// The claimed amount is on the capped position's sub-item: it was cut when
// it exceeds the position's value.
void TKwotaOgraniczanaSSER::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  auto* ograniczona = static_cast<TPoleFormularza*>(Parent());
  if (!CheckAllErrors() || Empty() || FieldAmount(this) <= FieldAmount(ograniczona)) return;
  AddInfo(TUserMsg{KomunikatOgraniczenia(), {}}, {TFormatArg::Amount(FieldAmount(this))});
}

}  // namespace calc
