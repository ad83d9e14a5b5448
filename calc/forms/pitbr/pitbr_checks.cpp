// The checks of the PIT/BR annex: the positions a further annex must leave
// empty, the centre status and kind of research, the limits of the
// additional deductions, the company data, the art. 26ea and carried-forward
// amounts against the PIT-36, and the research units.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitbr/pitbr.h"

namespace calc {
namespace {

bool WypelnionoBR(TPoleFormularza* pPole) { return !pPole->Empty(); }

// False means that the question has not been answered, which is different from "Nie". Checks for a
// missing answer use this, while the others read one box.
bool WybranoBR(TPoleLogiczneTakNie* pPytanie) {
  return pPytanie->Tak->Value() || pPytanie->Nie->Value();
}

// Attaches a message with its arguments to a field. The number and order of the arguments must
// match the %s marks in the text.
void BladBR(TPoleFormularza* pPole, TErrorWeight pWaga, const char* pTekst,
            std::initializer_list<TFormatArg> pArgumenty = {}) {
  pPole->AddErr(pWaga, TUserMsg{pTekst, {}}, pArgumenty);
}

std::string AsciiWielkieBR(std::string pTekst) {
  // The parameter is unsigned char because toupper is undefined for negative values, which the
  // bytes of Polish letters can be where char is signed. The text goes byte by byte, so it suits
  // comparison with plain words such as POLSKA.
  std::transform(pTekst.begin(), pTekst.end(), pTekst.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return pTekst;
}

Currency PolowaBR(Currency pKwota) {
  // Rounded to the grosz like the amounts it is compared with: half of 1 001,00 is 500,50.
  return RoundCurrencyByType(rtNearest, 0.01, CurrencyToExtended(pKwota) * 0.5L);
}

Currency SumaBR(std::initializer_list<TPoleFormularza*> pPola) {
  Currency suma = 0;
  for (TPoleFormularza* pole : pPola) suma = AmountAdd(suma, FieldAmount(pole));
  return suma;
}

// Used for the own and for the company's deductions. The five positions are the first and last
// deduction, the two amounts added and the one subtracted, in the order of the sum A below.
const char* const kOdliczeniaPonadA =
    "Kwota odliczeń wykazanych w poz. %s-%s nie może przekroczyć sumy kwot z poz. %s i %s "
    "pomniejszonej o kwotę z poz. %s.";

}  // namespace

void TPITBR::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  // A further annex ends inside this block, so none of the checks after it run there. The research
  // units have a DoCheckErrors of their own.
  if (!CzyJestToPierwszyZalacznik()) {
    // A further annex carries only its NIP, document number and research
    // units.
    for (TFormNode* wezel : FFieldList) {
      auto* pole = dynamic_cast<TPoleFormularza*>(wezel);
      // The list also holds nodes that are not form fields, for which the cast gives null; these
      // and the enum fields are passed over.
      if (pole == nullptr || pole->IsEnum() || !pole->Wypelniono()) continue;
      BladBR(pole, errLow, "W kolejnych załącznikach PIT/BR nie należy wypełniać poz. %s.",
             {pole->NumerPola()});
    }
    return;
  }
  // Stands before the choice of model because the number of annexes is checked in the same way for
  // both.
  SprawdzLacznaLiczbe();
  // From here on the code uses positions of the newer model, such as the centre status. Years
  // without it get the checks of version 2 and must return before those positions are read.
  if (!ThisYear().ModelPITBR) {
    DoCheckErrorsWersji2();
    return;
  }

  TPITBR_PodatPosiadStatusCBR* cbr = PITBR_PodatPosiadStatusCBR;
  // Both values can be false when the question is unanswered, so !tak_cbr is not the same as
  // nie_cbr. The checks below choose between them on purpose; swapping one for the other changes
  // what an unanswered form reports.
  const bool tak_cbr = cbr->Tak->Value();
  const bool nie_cbr = cbr->Nie->Value();
  // Checks for missing or mismatched entries wait for this flag, while the comparisons of amounts
  // with their limits mostly run without it.
  const bool pelne = CheckAllErrors();
  TPoleFormularza* prace = PITBR_KwOdliczZTytPracRozwoj;
  TPoleFormularza* patent = PITBR_KwOdliczZTytPatenWzor;

  // Own deductions of a centre.
  if (pelne && !tak_cbr)
    for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
             prace, PITBR_KwOdliczZTytBadPodstaw, PITBR_KwOdliczZTytBadAplikac, patent})
      if (WypelnionoBR(pole)) {
        // The error goes to the first filled field, but the text names the whole range of
        // positions, so one message covers all four.
        BladBR(pole, errMid,
               "Poz. %s-%s wypełniają podatnicy, którzy w poz. %s zaznaczyli \"tak\".",
               {prace->NumerPola(), patent->NumerPola(), cbr->NumerPola()});
        break;
      }

  // Centre status and its period.
  TPFData* od = PITBR_PodatPosiadStatusCBROd;
  TPFData* do_ = PITBR_PodatPosiadStatusCBRDo;
  TPITBR_PodatnikMikroprzedsiebiorMalySredni* msp = PITBR_PodatnikMikroprzedsiebiorMalySredni;
  if (pelne) {
    // An unanswered status gives only this message; the four date checks below need a definite
    // "tak" or "nie" and stay silent.
    if (!tak_cbr && !nie_cbr)
      BladBR(cbr, errMid,
             "Nie określono czy podatnik posiadał w roku podatkowym status centrum "
             "badawczo-rozwojowego w rozumieniu art. 17 ustawy z dnia 30 maja 2008 r. o "
             "niektórych formach wspierania działalności innowacyjnej.");
    if (tak_cbr && od->Empty())
      BladBR(od, errLow, "Nie podano daty \"od\" pomimo zaznaczenia \"tak\" w poz. %s.",
             {cbr->NumerPola()});
    if (nie_cbr && !od->Empty())
      BladBR(od, errLow, "Podano datę \"od\" pomimo zaznaczenia \"nie\" w poz. %s.",
             {cbr->NumerPola()});
    if (tak_cbr && do_->Empty())
      BladBR(do_, errLow, "Nie podano daty \"do\" pomimo zaznaczenia \"tak\" w poz. %s.",
             {cbr->NumerPola()});
    if (nie_cbr && !do_->Empty())
      BladBR(do_, errLow, "Podano datę \"do\" pomimo zaznaczenia \"nie\" w poz. %s.",
             {cbr->NumerPola()});
    // Both dates must be present to be compared. A period of one day, with equal dates, passes.
    if (!od->Empty() && !do_->Empty() && od->Value() > do_->Value())
      BladBR(do_, errLow, "Data \"do\" jest wcześniejsza od daty \"od\".");
    // The SME question is required of a centre and must stay empty on "nie". When the status
    // itself is unanswered, neither check speaks.
    if (tak_cbr && !WybranoBR(msp))
      BladBR(msp, errMid,
             "Nie określono czy podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub "
             "średnim przedsiębiorcą w rozumieniu odrębnych przepisów.");
    if (nie_cbr && WybranoBR(msp))
      BladBR(msp, errLow,
             "Podano czy podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim "
             "przedsiębiorcą w rozumieniu odrębnych przepisów pomimo zaznaczenia \"nie\" w poz. "
             "%s.",
             {cbr->NumerPola()});
    if (!WybranoBR(PITBR_BadaniaNaukowe))
      BladBR(PITBR_BadaniaNaukowe, errLow,
             "Nie określono czy koszty kwalifikowane ponoszone są w ramach badań naukowych.");
    if (!WybranoBR(PITBR_PraceRozwojowe))
      BladBR(PITBR_PraceRozwojowe, errLow,
             "Nie określono czy koszty kwalifikowane ponoszone są w ramach prac rozwojowych.");
  }

  // Kind of research.
  TPFLogiczne* podstawowe = PITBR_RodzBadaniaPodstawowe;
  TPFLogiczne* aplikacyjne = PITBR_RodzBadaniaAplikacyjne;
  // The kind is required only of a taxpayer who is not a centre and who marked research.
  // Development work alone does not call for it.
  if (nie_cbr && !podstawowe->Value() && !aplikacyjne->Value() &&
      PITBR_BadaniaNaukowe->Tak->Value())
    BladBR(podstawowe, errLow, "Nie określono rodzaju prowadzonych badań naukowych.");
  // An unanswered status is included here, so a marked kind needs an explicit "nie". If both kinds
  // are marked, the error goes to the first of them only.
  if (!nie_cbr && (podstawowe->Value() || aplikacyjne->Value()))
    BladBR(podstawowe->Value() ? podstawowe : aplikacyjne, errMid,
           "Rodzaj badań naukowych określa się tylko w przypadku zaznaczenia \"nie\" w poz. %s - "
           "popraw zaznaczenia.",
           {cbr->NumerPola()});

  // Costs of a centre and the additional deductions within their limits.
  TPoleFormularza* razem_z = PITBR_RazemKKZCBR;
  if (WypelnionoBR(razem_z) && nie_cbr)
    BladBR(razem_z, errMid,
           "Podano koszty kwalifikowane przypadające na podatnika posiadającego status centrum "
           "badawczo-rozwojowego a w poz. %s zaznaczono \"nie\".",
           {cbr->NumerPola()});
  TPoleFormularza* pkt1 = PITBR_DodatKwOdliczArt26eUst7Pkt1;
  // With centre costs of 10 000,00 in razem_z, a deduction of 5 000,00 passes and 5 000,01 is
  // reported.
  if (WypelnionoBR(pkt1) && FieldAmount(pkt1) > PolowaBR(FieldAmount(razem_z)))
    BladBR(pkt1, errMid,
           "Kwota odliczenia z poz. %s nie może przekroczyć 50%% kwoty wykazanej w poz. %s.",
           {pkt1->NumerPola(), razem_z->NumerPola()});
  // The centre's patent costs do not raise the limit of pkt 2.
  const std::initializer_list<TPoleFormularza*> limit_pkt2 = {
      PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR,    PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR,
      PITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR, PITBR_KKEkspOpiArt26eUst2Pkt3ZCBR,
      PITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR,  PITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR,
      PITBR_KKAmortKosztRozwArt26eUst2aZCBR,   PITBR_KKAmortArt26eUst3ZCBR};
  // Take centre costs of 10 000, of which 2 000 are for patents. The first deduction may reach 5
  // 000 and this one 4 000, half of the remaining 8 000. Each may pass alone, yet 3 000 and 3 000
  // together exceed 5 000 and are caught by the sum check that follows.
  TPoleFormularza* pkt2 = PITBR_DodatKwOdliczArt26eUst7Pkt2;
  if (WypelnionoBR(pkt2) && FieldAmount(pkt2) > PolowaBR(SumaBR(limit_pkt2))) {
    // The deduction comes first and the eight costs follow in list order, nine arguments for the
    // nine %s marks. Adding a cost to limit_pkt2 means adding a mark to the text. The vector must
    // live until AddErr returns, because the arguments are passed by pointer and size.
    std::vector<TFormatArg> argumenty;
    argumenty.emplace_back(pkt2->NumerPola());
    for (TPoleFormularza* koszt : limit_pkt2) argumenty.emplace_back(koszt->NumerPola());
    pkt2->AddErr(errMid,
                 TUserMsg{"Kwota odliczenia z poz. %s nie może przekroczyć 50%% sumy kosztów z "
                          "poz. %s, %s, %s, %s, %s, %s, %s i %s.",
                          {}},
                 TFormatArgs(argumenty.data(), argumenty.size()));
  }
  // The costs of pkt 2 are among those of pkt 1: one cost earns one extra
  // half at most, so the two together stay within half of the centre's costs.
  if (WypelnionoBR(pkt1) && WypelnionoBR(pkt2) &&
      SumaBR({pkt1, pkt2}) > PolowaBR(FieldAmount(razem_z)))
    BladBR(pkt2, errMid,
           "Suma kwot odliczeń z poz. %s i %s nie może przekroczyć 50%% kwoty wykazanej w poz. %s.",
           {pkt1->NumerPola(), pkt2->NumerPola(), razem_z->NumerPola()});
  TPoleFormularza* dodatkowe = PITBR_RazemDodatkOdlicz;
  // Data or amounts of a company justify the additional deductions as well as the centre status
  // does, so the error needs all of these to be absent.
  if (pelne && WypelnionoBR(dodatkowe) && !tak_cbr && PITBR_DaneSpolka->DanePuste() &&
      PITBR_SpolkaKwOdliczen->KwotyPuste())
    BladBR(dodatkowe, errMid,
           "Dodatkowe odliczenia podają podatnicy, którzy w poz. %s zaznaczyli \"tak\" lub "
           "wypełnili część D - popraw dane.",
           {cbr->NumerPola()});

  // The own and the company's deductions within A.
  TPoleFormularza* nieodliczone = PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk;
  TPoleFormularza* pozostale = PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk;
  // With additional deductions of 5 000, earlier costs of 1 000 and 2 000 carried to later years,
  // A is 4 000: the most that may be shown as deducted this year.
  const Currency A = AmountSub(AmountAdd(FieldAmount(dodatkowe), FieldAmount(nieodliczone)),
                               FieldAmount(pozostale));
  // The same four fields as in the check of the centre's own deductions above; a new kind of own
  // deduction has to be added in both places.
  const Currency wlasne =
      SumaBR({prace, PITBR_KwOdliczZTytBadPodstaw, PITBR_KwOdliczZTytBadAplikac, patent});
  TPITBR_SpolkaKwOdliczen* s = PITBR_SpolkaKwOdliczen;
  TPoleFormularza* s_prace = s->PITBR_SpolkaKwOdliczZTytPracRozwoj;
  TPoleFormularza* s_patent = s->PITBR_SpolkaKwOdliczZTytPatenWzor;
  const Currency spolki = SumaBR({s_prace, s->PITBR_SpolkaKwOdliczZTytBadPodstaw,
                                  s->PITBR_SpolkaKwOdliczZTytBadAplikac, s_patent});
  // The test against zero keeps a form without own deductions free of this error if A is negative.
  // The same holds for the company's sum below.
  if (wlasne > 0 && wlasne > A)
    BladBR(patent, errMid, kOdliczeniaPonadA,
           {prace->NumerPola(), patent->NumerPola(), dodatkowe->NumerPola(),
            nieodliczone->NumerPola(), pozostale->NumerPola()});
  if (spolki > 0 && spolki > A)
    BladBR(s_patent, errMid, kOdliczeniaPonadA,
           {s_prace->NumerPola(), s_patent->NumerPola(), dodatkowe->NumerPola(),
            nieodliczone->NumerPola(), pozostale->NumerPola()});
  // Each sum can fit on its own while the two together do not: with A at 4 000, own deductions of
  // 3 000 and a company's 2 000 pass the two tests above and fail here.
  if (wlasne > 0 && spolki > 0 && AmountAdd(wlasne, spolki) > A)
    BladBR(s_patent, errMid,
           "\"W przypadku wykazania kwot w poz. %s-%s oraz poz. %s-%s, ogólna kwota odliczeń nie "
           "może przekroczyć sumy kwot z poz. %s i %s pomniejszonej o kwotę z poz. %s.",
           {prace->NumerPola(), patent->NumerPola(), s_prace->NumerPola(), s_patent->NumerPola(),
            dodatkowe->NumerPola(), nieodliczone->NumerPola(), pozostale->NumerPola()});

  // The company data.
  TPITBR_DaneSpolka* spolka = PITBR_DaneSpolka;
  if (pelne) {
    TPoleFormularza* nazwa = spolka->PITBR_NazwaPelna;
    TPoleFormularza* nip = spolka->PITBR_IdPodatkNIP;
    TPITBR_SpolkaJestMikroMalySredniPrzeds* msp_spolki =
        spolka->PITBR_SpolkaJestMikroMalySredniPrzeds;
    // This check and the next are mirror images: company amounts need company data, and company
    // data need amounts. The error is placed on the block that is empty.
    if (spolka->DanePuste() && !s->KwotyPuste())
      spolka->AddErr(errLow,
                     TUserMsg{"Podano kwoty odliczeń według prowadzonych badań naukowych, prac "
                              "rozwojowych lub poniesionych wydatków, o których mowa w art. 26e "
                              "ust. 2 pkt 5 a nie podano danych spółki.",
                              {}});
    if (!spolka->DanePuste() && s->KwotyPuste())
      s->AddErr(errLow,
                TUserMsg{"Nie podano kwot odliczeń według prowadzonych badań naukowych, prac "
                         "rozwojowych lub poniesionych wydatków, o których mowa w art. 26e ust. 2 "
                         "pkt 5 pomimo podania danych spółki.",
                         {}});
    // The name, the NIP and the SME answer are required as a set. Any one of them makes the other
    // two necessary, and with none given these three checks report nothing.
    if (nazwa->Empty() && (WypelnionoBR(nip) || WybranoBR(msp_spolki)))
      BladBR(nazwa, errLow, "Nie podano nazwy pełnej pomimo podania innych danych spółki.");
    if (nip->Empty() && (WypelnionoBR(nazwa) || WybranoBR(msp_spolki)))
      BladBR(nip, errLow,
             "Nie podano identyfikatora podatkowego NIP pomimo podania innych danych spółki.");
    if (!WybranoBR(msp_spolki) && (WypelnionoBR(nazwa) || WypelnionoBR(nip)))
      BladBR(msp_spolki, errLow,
             "Nie określono czy spółka jest mikroprzedsiębiorcą, małym lub średnim "
             "przedsiębiorcą w rozumieniu odrębnych przepisów pomimo podania innych danych "
             "spółki.");
  }

  // The art. 26ea amount and the carried-forward costs against the PIT-36.
  TPITSkala* pit = PITSkalaWezla(this);
  // What follows compares the annex with the PIT-36, so it ends here without a return or with a
  // PIT-37. A check that does not need the return belongs above this line.
  if (pit == nullptr || pit->JestPIT37()) return;
  // A joint return holds the data of both spouses; this picks the boxes and the column of the
  // person the annex belongs to.
  const TKogoDane osoba = GetKogoForm();
  TPoleFormularza* art26ea = PITBR_KwArt26eaUst1I2;
  TPoleFormularza* kwadrat = pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(osoba)
                                 ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  if (pelne && art26ea->Empty() && kwadrat->Wypelniono())
    BladBR(art26ea, errLow,
           "Nie wypełniono poz. %s a zaznaczono kwadrat w poz. %s na PIT-36/PIT-36S.",
           {art26ea->NumerPola(), kwadrat->NumerPola()});
  TPoleFormularza* podst = PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst;
  TPoleFormularza* pit36 = pit->OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(osoba)
                               ->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
  // The remaining checks all need this field, so without it there is nothing left to compare.
  if (pit36 == nullptr) return;
  // One filled position of the two is enough to count as a carried amount.
  const bool przeniesione = WypelnionoBR(podst) || WypelnionoBR(pozostale);
  // The PIT-36 amount may be larger than the sum but not smaller: 700 and 400 here against 1 000
  // on the return give the error, and against 1 100 they do not.
  if (przeniesione && FieldAmount(pit36) < SumaBR({podst, pozostale}))
    BladBR(podst, errLow,
           "Suma kwot z poz. %s i %s jest większa od kwoty z poz. %s z PIT-36/PIT-36S.",
           {podst->NumerPola(), pozostale->NumerPola(), pit36->NumerPola()});
  // The opposite case, an amount on the return with nothing to match it here. An art. 26ea amount
  // above zero keeps this check silent.
  if (pelne && !przeniesione && FieldAmount(art26ea) <= 0 && WypelnionoBR(pit36))
    BladBR(podst, errLow,
           "Nie podano kwoty kosztów kwalifikowanych pozostających do odliczenia w latach "
           "następnych na podstawie art. 26e ust. 8 ustawy (poz. %s i/lub poz. %s), a na "
           "PIT-36/PIT-36S wypełniono poz. %s.",
           {podst->NumerPola(), pozostale->NumerPola(), pit36->NumerPola()});
}

void TPITBR::SprawdzLacznaLiczbe() {
  TPITBR_LacznaLiczbaPITBR* liczba = PITBR_LacznaLiczbaPITBR;
  // A missing number is reported only in a full check, while one that is too long is reported at
  // any time: 99 passes and 100 does not.
  if (liczba->Empty()) {
    if (CheckAllErrors())
      BladBR(liczba, errLow, "Nie podano łącznej liczby składanych załączników PIT/BR.");
  } else if (liczba->Value() >= 100) {
    liczba->AddErr(errLow,
                   TUserMsg{"W poz. " + liczba->NumerPola() +
                                " tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.",
                            {}});
  }
}

void TPITBR_DaneJednostkiNaukowej::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  TPITBR* pitbr = PITBRWezla(this);
  // Without an annex there is no kind of research to check against, so the unit's data are left
  // unchecked.
  if (pitbr == nullptr) return;
  // The kind of research is stated on the first annex of the list.
  TPITBR* pierwszy = pitbr;
  // On a further annex the kind of research has to stay empty, so reading it there would reject
  // each unit listed on it. If the parent is not such a list, the annex itself is used.
  if (auto* lista = dynamic_cast<TFormulDataList*>(pitbr->Parent()))
    if (auto* zalacznik = lista->ItemAs<TPITBR>(0)) pierwszy = zalacznik;
  const bool podstawowe = pierwszy->PITBR_RodzBadaniaPodstawowe->Value();

  TPITBR_AdresSiedzibyJednostkiNaukowej* adres = PITBR_AdresSiedzibyJednostkiNaukowej;
  TPFTekst* nazwa = PITBR_NazwaPelnaJednostkiNaukowej;
  std::vector<TPFTekst*> pola = adres->Pola();
  // Any single address field makes the address count as started, and from then on each missing
  // part is reported separately.
  const bool adres_pusty =
      std::none_of(pola.begin(), pola.end(), [](TPFTekst* p) { return WypelnionoBR(p); });
  if (!podstawowe) {
    // The name goes to the front so that it takes the error first when both it and the address are
    // filled.
    pola.insert(pola.begin(), nazwa);
    for (TPFTekst* pole : pola)
      if (WypelnionoBR(pole)) {
        BladBR(pole, errLow,
               "Nie wybrano \"badań podstawowych\" jako rodzaju badań naukowych - w takim "
               "przypadku nie podaje się danych jednostki(-ek) naukowej(-ych).");
        // One message per unit is enough, since it concerns the unit's data as a whole.
        break;
      }
    return;
  }
  // The checks from here on concern missing or badly written entries and wait for a full check.
  // The one above, on data that should not be there, does not.
  if (!CheckAllErrors()) return;
  // A unit with neither name nor address is simply unused and passes. With a name alone, one
  // message on the country field stands for the whole address and replaces one for each missing
  // part.
  if (adres_pusty) {
    if (WypelnionoBR(nazwa))
      BladBR(adres->PITBR_Kraj, errLow, "Nie podano adresu siedziby jednostki naukowej.");
    return;
  }
  if (nazwa->Empty()) BladBR(nazwa, errLow, "Nie podano nazwy pełnej.");
  const std::string kraj = adres->PITBR_Kraj->Value();
  // Folding the case lets "Polska" and "polska" match. An empty country is not Poland, so it gets
  // its own message but not those on the Polish administrative units.
  const bool polska = AsciiWielkieBR(kraj) == "POLSKA";
  if (adres->PITBR_Kraj->Empty()) BladBR(adres->PITBR_Kraj, errLow, "Nie podano kraju.");
  if (polska) {
    if (adres->PITBR_Wojewodztwo->Empty())
      BladBR(adres->PITBR_Wojewodztwo, errLow, "Nie podano województwa.");
    if (adres->PITBR_Powiat->Empty()) BladBR(adres->PITBR_Powiat, errLow, "Nie podano powiatu.");
    if (adres->PITBR_Gmina->Empty()) BladBR(adres->PITBR_Gmina, errLow, "Nie podano gminy.");
  }
  // The house number and the town are asked for in any country, unlike the administrative units
  // above.
  if (adres->PITBR_NrDomu->Empty()) BladBR(adres->PITBR_NrDomu, errLow, "Nie podano numeru domu.");
  if (adres->PITBR_Miejscowosc->Empty())
    BladBR(adres->PITBR_Miejscowosc, errLow, "Nie podano miejscowości.");
  TPFTekst* kod = adres->PITBR_KodPocztowy;
  // A postal code is required everywhere, but its form is tested only for Poland, since foreign
  // codes follow other patterns.
  if (kod->Empty())
    BladBR(kod, errLow, "Nie podano kodu pocztowego.");
  else if (polska && !IsValidKodPocztowy(kod->Value()))
    BladBR(kod, errMid, "Wpisano niepoprawny kod pocztowy.");
  if (adres->PITBR_Poczta->Empty() && AsciiWielkieBR(kraj).find("POLSKA") != std::string::npos)
    BladBR(adres->PITBR_Poczta, errLow, "Nie podano poczty.");
}

}  // namespace calc
