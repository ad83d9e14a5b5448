/*
 * Builds the PIT/ZG annex, which reports income earned in one foreign country, as a tree of nodes,
 * and runs the checks that need more than one field. Creation goes from TPITZG::InitializeChilds
 * into the PIT-36 part, which wires its column totals to the rows it has just made; the list of
 * positions barred once PIT-36 is crossed out can be gathered only after that. The checks climb
 * from a field to its annex, then to the other annexes of the list or to the return. Several
 * captions and messages, and that list, depend on the year's flag ZeznaniaPrzedsiebiorstwaWSpadku.
 */
#include "calc/forms/pitzg/pitzg.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/field_selection.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// Position placeholders joined by ", ", with " i " before the last.
std::string ListaPozycji(const std::vector<TPoleFormularza*>& pPola) {
  std::string tekst;
  for (std::size_t i = 0; i < pPola.size(); ++i) {
    // The separator goes in front of each item but the first: three fields give "a, b i c", two
    // give "a i b", one gives "a" alone and an empty list gives empty text.
    if (i > 0) tekst += i + 1 == pPola.size() ? " i " : ", ";
    tekst += pPola[i]->NumerPola();
  }
  return tekst;
}

// The return's name for the duplicate-country message. An unrecognised return gives "" and not
// nullptr, because the caller builds a std::string from the result and that must not receive a
// null pointer.
const char* NazwaZeznaniaPITZG(const TFormNode* pNode) {
  switch (ZeznaniePITZG(pNode)) {
    case TZeznaniePITZG::PITSkala:
      return "PIT-36";
    case TZeznaniePITZG::PIT36L:
      return "PIT-36L";
    case TZeznaniePITZG::PIT38:
      return "PIT-38";
    case TZeznaniePITZG::PIT39:
      return "PIT-39";
    default:
      return "";
  }
}

}  // namespace

// The caption follows the year: the shorter wording when the flag is set, the longer one
// otherwise. The column totals take it while the tree is being built.
std::string PodpisWierszaPITZG(TWierszPITZG pWiersz) {
  const bool nowe = ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku;
  switch (pWiersz) {
    case TWierszPITZG::DochodA:
      return nowe ? "Dochód z art. 27 ust. 8 ustawy"
                  : "Dochód, o którym mowa w art. 27 ust. 8 ustawy";
    case TWierszPITZG::DochodB:
      return nowe ? "Dochód z art. 27 ust. 9 i 9a ustawy"
                  : "Dochód, o którym mowa w art. 27 ust. 9 i 9a ustawy";
    case TWierszPITZG::PodatekB:
      return nowe ? "Podatek zapłacony za granicą od dochodów z art. 27 ust. 9 i 9a ustawy"
                  : "Podatek zapłacony za granicą od dochodów, o których mowa w art. 27 ust. 9 i "
                    "9a ustawy";
  }
  // A value matching none of the cases gets an empty caption.
  return {};
}

// Shared text, so the wording about the return stays the same wherever part C.1 is checked. It
// names PIT-36S only in years that have the flag set.
const char* KomunikatCzesciC1PITZG() {
  return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku
             ? "Jeśli wypełniono część C.1 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania "
               "PIT-36/PIT-36S."
             : "Jeśli wypełniono część C.1 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania "
               "PIT-36.";
}

// Checks the 50% costs of one annex against the yearly limit. It is meant to be run for each of
// the fields from Koszty50Proc, and lets just one of them report: the last filled one. With fields
// 0 and 3 filled and their sum over the limit, the run for field 0 stays silent and the run for
// field 3 names both positions. Other annexes in the list are not added in.
void SprawdzLimit50ProcPITZG(TPoleFormularza* pPole) {
  TPITZG* zg = PITZGWezla(pPole);
  if (zg == nullptr) return;
  const std::vector<TPoleFormularza*> pola = zg->Koszty50Proc();
  std::vector<TPoleFormularza*> wypelnione;
  // Indexes into pola, kept in step with wypelnione; they tell later which kinds of costs are
  // involved and so which legal basis the message quotes.
  std::vector<std::size_t> miejsca;
  Currency suma = 0;
  for (std::size_t i = 0; i < pola.size(); ++i) {
    if (!PITZGWypelniona(pola[i])) continue;
    wypelnione.push_back(pola[i]);
    miejsca.push_back(i);
    suma = AmountAdd(suma, FieldAmount(pola[i]));
  }
  if (wypelnione.empty()) return;
  TGlobalSettings& ustawienia = pPole->GlobalSettings();
  const long double limit =
      ustawienia.LimitPodatkowy(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  // The no-limit value is tested first, so it is never converted to Currency. A sum exactly equal
  // to the limit is still accepted.
  if (limit >= kBrakLimitu || suma <= ExtendedToCurrency(limit)) return;
  const std::string tekst_limitu =
      ustawienia.LimitPodatkowyAsText(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  if (wypelnione.size() == 1) {
    // The sum covers the whole annex, so this run may be for an empty field; only the filled one
    // carries the message.
    if (wypelnione.front() != pPole) return;
    if (miejsca.front() < 2)
      pPole->AddErr(errLow,
                    TUserMsg{"Przekroczono limit " + tekst_limitu +
                                 " dla kosztów uzyskania przychodów, dla których można zastosować "
                                 "50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt "
                                 "3 ustawy - wpisana kwota może pozostać w poz. " +
                                 pPole->NumerPola() +
                                 ", jeśli są to koszty uzyskania przychodów faktycznie poniesione.",
                             {}});
    else
      pPole->AddErr(errLow,
                    TUserMsg{"Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla "
                             "których można zastosować 50%% koszty uzyskania przychodów na "
                             "podstawie art. 22 ust. 9 pkt 1-3 ustawy - wpisana kwota może "
                             "pozostać w poz. %s, jeśli są to koszty uzyskania przychodów "
                             "faktycznie poniesione.",
                             {}},
                    {tekst_limitu, pPole->NumerPola()});
    return;
  }
  // With several fields filled the last one reports, so the user gets one message and not one for
  // each field.
  if (wypelnione.back() != pPole) return;
  if (wypelnione.size() == 2 && miejsca[0] == 0 && miejsca[1] == 1) {
    pPole->AddErr(errLow,
                  TUserMsg{"Przekroczono limit " + tekst_limitu +
                               " dla kosztów uzyskania przychodów, dla których można zastosować "
                               "50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 "
                               "ustawy - wpisane kwoty mogą pozostać w poz. " +
                               pola[0]->NumerPola() + " i " + pola[1]->NumerPola() +
                               ", jeśli są to koszty uzyskania przychodów faktycznie poniesione.",
                           {}});
    return;
  }
  pPole->AddErr(errLow,
                TUserMsg{"Przekroczono limit " + tekst_limitu +
                             " dla kosztów uzyskania przychodów, dla których można zastosować 50% "
                             "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 "
                             "ustawy - wpisane kwoty mogą pozostać w poz. " +
                             ListaPozycji(wypelnione) +
                             ", jeśli są to koszty uzyskania przychodów faktycznie poniesione.",
                         {}});
}

// ---------------------------------------------------------------------------
// Country

void TPITZG_Panstwo::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  // An unassigned field is treated as empty text, and Value() is read only when something was
  // given.
  const std::string panstwo = AsVariant().IsUnassigned() ? std::string() : Value();
  if (panstwo.empty()) {
    // A missing country is reported only under the full check; in either case there is nothing to
    // compare, so the method ends here.
    if (CheckAllErrors())
      AddErr(errLow, TUserMsg{"Nie podano nazwy państwa uzyskania dochodu.", {}});
    return;
  }
  TPITZG* zg = PITZGWezla(this);
  if (zg == nullptr) return;
  // Names are compared by the key from PanstwoDoPorownania, not as typed, so both sides must go
  // through that function.
  const std::string klucz = PanstwoDoPorownania(panstwo);
  for (TPITZG* inny : zg->PITZGListy()) {
    // PITZGListy includes this annex itself, which would otherwise match its own country.
    if (inny == zg) continue;
    const std::string tekst =
        inny->Panstwo->AsVariant().IsUnassigned() ? std::string() : inny->Panstwo->Value();
    if (PanstwoDoPorownania(tekst) != klucz) continue;
    std::string osoba;
    // Only the scale return distinguishes the taxpayer's annexes from the spouse's. The leading
    // space belongs to the word because the message puts %s directly after "PIT/ZG"; for other
    // returns the text stays empty and leaves no double space.
    if (ZeznaniePITZG(this) == TZeznaniePITZG::PITSkala)
      osoba = inny->GetKogoForm() == kdMal ? " małżonka" : " podatnika";
    AddErr(errMid,
           TUserMsg{"Istnieje już PIT/ZG%s załączony do %s z taką samą nazwą państwa uzyskania "
                    "dochodu - kwoty z jednego kraju należy podawać łącznie.",
                    {}},
           {osoba, std::string(NazwaZeznaniaPITZG(this))});
    // One message is enough even if three annexes share the country. The other annexes report the
    // clash from their own country fields.
    return;
  }
}

// ---------------------------------------------------------------------------
// Column totals

void TPITZG_RazemKolumnyPIT36::DoCheckErrors() {
  TPITZG_Suma::DoCheckErrors();
  // There is nothing to object to when the node lies in no form, or when the annex is attached to
  // a PIT-36, where part C.1 belongs.
  if (GetContextKind(TNodeKind::nkFormularz) == nullptr || PITZGNaPIT36(this)) return;
  if (!PITZGWypelniona(this)) return;
  // Leaves the message to a filled total further right, so it appears once. With both income
  // totals filled and the tax empty, the first income total finds the second in NaPrawo and stays
  // silent, and the second reports.
  for (TPoleFormularza* pole : NaPrawo)
    if (PITZGWypelniona(pole)) return;
  AddErr(errHigh, TUserMsg{KomunikatCzesciC1PITZG(), {}});
}

// The order of steps matters: the rows come first, then the caption that quotes them, then the
// totals, and last the links between them, which read pointers held by the rows.
void TDochodyZG_PIT36::InitializeChilds() {
  TFormNode::InitializeChilds();
  StosunekPracy = MakeNode<TPITZG_StosunekPracy>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy");
  DG = MakeNode<TPITZG_DG>(this, "Pozarolnicza działalność gospodarcza");
  DzialOsob = MakeNode<TPITZG_DzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)");
  Najem = MakeNode<TPITZG_Najem>(this, "Najem lub dzierżawa");
  Prawa =
      MakeNode<TPITZG_Prawa>(this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy");
  std::string inne = "Inne źródła, niewymienione w wierszach:";
  // The caption of the last row is assembled from the captions of the rows above it, so these five
  // must already exist. Changing one of their captions changes this text too.
  TFormNode* poprzednie[] = {StosunekPracy, DG, DzialOsob, Najem, Prawa};
  for (std::size_t i = 0; i < std::size(poprzednie); ++i) {
    inne += "\r\n- " + poprzednie[i]->Caption();
    // A comma follows each quoted caption but the fifth.
    if (i + 1 < std::size(poprzednie)) inne += ",";
  }
  inne += "\r\n\r\n(w tym emerytury - renty, stypendia z zagranicy)";
  InneZrodla = MakeNode<TPITZG_InneZrodlaIEmer>(this, inne);
  PITZG_RazemPrzychArt27Ust8 =
      MakeNode<TPITZG_RazemPrzychArt27Ust8>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  PITZG_RazemPrzychArt27Ust9i9a =
      MakeNode<TPITZG_RazemPrzychArt27Ust9i9a>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  PITZG_RazemPodatekZaplaconyZaGranica = MakeNode<TPITZG_RazemPodatekZaplaconyZaGranica>(
      this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // Each total gets one component from each of the six rows. A new source of income needs an entry
  // in all three lists, or it will be missing from a column sum.
  PITZG_RazemPrzychArt27Ust8->Skladniki = {
      StosunekPracy->PITZG_ADochodSP,    DG->PITZG_ADochodDG,
      DzialOsob->PITZG_ADochodDzialOsob, Najem->PITZG_ADochodNajem,
      Prawa->PITZG_ADochodPrawa,         InneZrodla->PITZG_ADochodInneZrodlaIEmer};
  PITZG_RazemPrzychArt27Ust9i9a->Skladniki = {
      StosunekPracy->PITZG_BDochodSP,    DG->PITZG_BDochodDG,
      DzialOsob->PITZG_BDochodDzialOsob, Najem->PITZG_BDochodNajem,
      Prawa->PITZG_BDochodPrawa,         InneZrodla->PITZG_BDochodInneZrodlaIEmer};
  PITZG_RazemPodatekZaplaconyZaGranica->Skladniki = {
      StosunekPracy->PITZG_PodatekSP,     DG->PITZG_BPodatekDG,
      DzialOsob->PITZG_BPodatekDzialOsob, Najem->PITZG_BPodatekNajem,
      Prawa->PITZG_BPodatekPrawa,         InneZrodla->PITZG_PodatekInneZrodlaIEmer};
  // NaPrawo drives the choice of the reporting total in DoCheckErrors. The tax total is the
  // rightmost and gets no list here.
  PITZG_RazemPrzychArt27Ust8->NaPrawo = {PITZG_RazemPrzychArt27Ust9i9a,
                                         PITZG_RazemPodatekZaplaconyZaGranica};
  PITZG_RazemPrzychArt27Ust9i9a->NaPrawo = {PITZG_RazemPodatekZaplaconyZaGranica};
}

// ---------------------------------------------------------------------------
// The annex

void TPITZG::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/ZG");
  SetVersion("5b");
  const bool nowe = ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku;
  DaneIdentyfikacyjne =
      MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne osoby fizycznej");
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  RokPodatkowy = MakeNode<TPITZG_Rok>(this, "Rok");
  Panstwo = MakeNode<TPITZG_Panstwo>(
      this, nowe ? "Państwo uzyskania dochodu/ przychodu" : "Państwo uzyskania dochodu");
  PIT36 = MakeNode<TDochodyZG_PIT36>(
      this, nowe ? "Dochody/przychody i podatek rozliczane w zeznaniu podatkowym PIT-36 i PIT-36S"
                 : "Dochody i podatek rozliczane w zeznaniu podatkowym PIT-36");
  PIT36L = MakeNode<TDochodyZG_PIT36L>(
      this, "Dochody i podatek rozliczane w zeznaniu podatkowym PIT-36L");
  PIT38 =
      MakeNode<TDochodyZG_PIT38>(this, "Dochody i podatek rozliczane w zeznaniu podatkowym PIT-38");
  PIT39 =
      MakeNode<TDochodyZG_PIT39>(this, "Dochody i podatek rozliczane w zeznaniu podatkowym PIT-39");
  // Must stay after PIT36 is made, because the list takes pointers from deep inside that part. In
  // years without the flag the list stays empty.
  if (nowe) UtworzListePIT36S();
}

// Gathers the positions of the PIT-36 part that must not be filled when PIT-36 is crossed out.
// Entries are only appended, so a second call would double them. The business row DG is left out
// on purpose of the list: its positions are not barred. A new position in another row has to be
// added here by hand.
void TPITZG::UtworzListePIT36S() {
  std::vector<TFormNode*>& lista = FListaNieWypelnianychPolPITZGPIT36S;
  // Both employment columns share the base TPITZG_DochodSP, which lets one loop body serve them;
  // the casts give the initializer list a single element type.
  for (TPITZG_DochodSP* dochod :
       {static_cast<TPITZG_DochodSP*>(PIT36->StosunekPracy->PITZG_ADochodSP),
        static_cast<TPITZG_DochodSP*>(PIT36->StosunekPracy->PITZG_BDochodSP)}) {
    TPITZG_SPBezAutors50Proc* bez = dochod->BezAutors;
    TPITZG_InformacjeKosztowSP* informacje = bez->Informacje;
    // Tick boxes and choices are listed along with amounts, and the column's own result comes
    // after its parts.
    lista.insert(lista.end(),
                 {bez->PrzychSP, bez->KosztySPKw, informacje->KosztySPIloscSP->ZWieluSP,
                  informacje->KosztySPInfoDojazd->ZDojazdem,
                  informacje->KosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake,
                  bez->KosztySPBilety, bez->KosztySPAutorskie,
                  dochod->ZAutors->PrzychSP50ProcKoszty, dochod->ZAutors->KosztySP50Proc, dochod});
    // The row has a single tax position, added once after the second column.
    if (dochod == PIT36->StosunekPracy->PITZG_BDochodSP)
      lista.push_back(PIT36->StosunekPracy->PITZG_PodatekSP);
  }
  TPITZG_DzialOsob* dzial = PIT36->DzialOsob;
  TPITZG_ADochodDzialOsob* a = dzial->PITZG_ADochodDzialOsob;
  // The same pattern as above: the parts first, then the result a itself.
  lista.insert(lista.end(),
               {a->PITZG_ppAPrzychDzialOsob, a->PITZG_ppAKosztyDzialOsob_Art13Pkt2i4i6i8Kw,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm->ZKilkuStosunkowPrawnych,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt5Kw,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm->ZKilkuStosunkowPrawnych,
                a->PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw, a});
  TPITZG_BDochodDzialOsob* b = dzial->PITZG_BDochodDzialOsob;
  // Here the row's tax follows the result, closing the group.
  lista.insert(lista.end(),
               {b->PITZG_ppBPrzychDzialOsob, b->PITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm->ZKilkuStosunkowPrawnych,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt5Kw,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm->ZKilkuStosunkowPrawnych,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm->ZKilkuStosunkowPrawnych,
                b->PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw, b, dzial->PITZG_BPodatekDzialOsob});
  TPITZG_Najem* najem = PIT36->Najem;
  lista.insert(lista.end(),
               {najem->PITZG_ppAPrzychNajem, najem->PITZG_ppAKosztyNajem, najem->PITZG_ADochodNajem,
                najem->PITZG_ppBPrzychNajem, najem->PITZG_ppBKosztyNajem, najem->PITZG_BDochodNajem,
                najem->PITZG_BPodatekNajem});
  TPITZG_Prawa* prawa = PIT36->Prawa;
  TPITZG_ADochodPrawa* pa = prawa->PITZG_ADochodPrawa;
  TPITZG_BDochodPrawa* pb = prawa->PITZG_BDochodPrawa;
  // The second column and the tax also have separate amounts ending in WTymDoUlgiAbolicyjn, which
  // are barred as well.
  lista.insert(
      lista.end(),
      {pa->PITZG_ppAPrzychPrawa, pa->PITZG_ppAKosztyPrawa, pa->PITZG_ppAPrzychPrawa50ProcKoszty,
       pa->PITZG_ppAKosztyPrawa50Proc, pa, pb->PITZG_ppBPrzychPrawa, pb->PITZG_ppBKosztyPrawa,
       pb->PITZG_ppBPrzychPrawa50ProcKoszty, pb->PITZG_ppBKosztyPrawa50Proc,
       pb->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn, pb->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn,
       pb->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn,
       pb->PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn, pb, prawa->PITZG_BPodatekPrawa,
       prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn});
  TPITZG_InneZrodlaIEmer* inne = PIT36->InneZrodla;
  // The tax of this row is split into parts too, so these and their total follow the two income
  // columns.
  lista.insert(lista.end(), {inne->PITZG_pp1APrzychEmer,
                             inne->PITZG_pp4AInneZrodla,
                             inne->PITZG_pp5AInneZrodla,
                             inne->PITZG_pp9AInneZrodla,
                             inne->PITZG_pp10AInneZrodla,
                             inne->PITZG_pp6AInneZrodla,
                             inne->PITZG_pp7AInneZrodla,
                             inne->PITZG_ADochodInneZrodlaIEmer,
                             inne->PITZG_pp1BPrzychEmer,
                             inne->PITZG_pp2BPrzychEmer,
                             inne->PITZG_pp5BInneZrodla,
                             inne->PITZG_pp6BInneZrodla,
                             inne->PITZG_pp9BInneZrodla,
                             inne->PITZG_pp10BInneZrodla,
                             inne->PITZG_pp7BInneZrodla,
                             inne->PITZG_pp8BInneZrodla,
                             inne->PITZG_BDochodInneZrodlaIEmer,
                             inne->PITZG_pp1PodatekEmerytury,
                             inne->PITZG_pp2PodatekOdplatneZbycie,
                             inne->PITZG_pp3PodatekInneZrodla,
                             inne->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba,
                             inne->PITZG_PodatekInneZrodlaIEmer});
}

// Applies only on a PIT-36 whose PIT-36 box is marked as crossed out. The box pointer may be null,
// so it is tested before its value is read.
void TPITZG::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || !pit->JestPIT36() || pit->PITSkala_SkresleniePIT36 == nullptr ||
      !pit->PITSkala_SkresleniePIT36->Value())
    return;
  AddErrorToFirstChecked(FListaNieWypelnianychPolPITZGPIT36S,
                         TUserMsg{"Skreślono \"PIT-36\" i wypełniono poz. %s - popraw dane.", {}});
}

// The country as typed, or empty text when none was given; it is not brought to the comparison
// key.
std::string TPITZG::PanstwoUzyskaniaDochodu() {
  return Panstwo->AsVariant().IsUnassigned() ? std::string() : Panstwo->Value();
}

// This and the following getters return the live field, not a copy of its amount. They walk
// through nodes made by InitializeChilds, so they can be called only after it has run. The tax
// field lies directly in the return's part, while revenue and costs lie under its income node.
TPFKwotowe* TPITZG::PrzychodDGLiniowy() { return PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin; }

TPFKwotowe* TPITZG::KosztyDGLiniowy() { return PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLin; }

TPFKwotowe* TPITZG::PodatekDGLiniowy() { return PIT36L->PITZG_PodatekDGLin; }

TPFKwotowe* TPITZG::PrzychodPapiery() { return PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery; }

TPFKwotowe* TPITZG::KosztyPapiery() { return PIT38->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery; }

TPFKwotowe* TPITZG::PodatekPapiery() { return PIT38->PITZG_PodatekPapiery; }

TPFKwotowe* TPITZG::PrzychodNieruchomosci() {
  return PIT39->PITZG_DochodNieruchomosci->PITZG_ppBPrzychNieruchomosci;
}

TPFKwotowe* TPITZG::KosztyNieruchomosci() {
  return PIT39->PITZG_DochodNieruchomosci->PITZG_ppBKosztyNieruchomosci;
}

// Only the PIT-39 part has this extra amount next to revenue and costs.
TPFKwotowe* TPITZG::OdpisyNieruchomosci() {
  return PIT39->PITZG_DochodNieruchomosci->PITZG_ppBSumaOdpisowAmort;
}

TPFKwotowe* TPITZG::PodatekNieruchomosci() { return PIT39->PITZG_PodatekNieruchomosci; }

// All annexes of the list this one lies in, itself included, in list order. The pointers are not
// owned by the caller.
std::vector<TPITZG*> TPITZG::PITZGListy() const {
  auto* lista = dynamic_cast<TFormulDataList*>(Parent());
  // Outside a list the annex is its own only member, so callers can loop without a special case.
  // The const_cast is needed because the method is const but hands out modifiable annexes.
  if (lista == nullptr) return {const_cast<TPITZG*>(this)};
  std::vector<TPITZG*> wynik;
  for (int i = 0; i < lista->Count(); ++i)
    if (auto* zg = dynamic_cast<TPITZG*>(lista->GetItem(i))) wynik.push_back(zg);
  return wynik;
}

std::vector<TPoleFormularza*> TPITZG::Koszty50Proc() const {
  return {PIT36->StosunekPracy->PITZG_ADochodSP->ZAutors->KosztySP50Proc,
          PIT36->StosunekPracy->PITZG_BDochodSP->ZAutors->KosztySP50Proc,
          PIT36->Prawa->PITZG_ADochodPrawa->PITZG_ppAKosztyPrawa50Proc,
          PIT36->Prawa->PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa50Proc};
}

}  // namespace calc
