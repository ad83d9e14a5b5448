#include "calc/forms/pit_skala/income/employment.h"

#include <optional>
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/pit11_entries.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

void TPIT36PIT37_PrzychSP::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(PIT36PIT37_ppPrzychSPKraj, "Przychód - uzyskany na terytorium RP",
                 PIT36_ppPrzychSPZagr,
                 "Przychód - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_PrzychSP50ProcKoszty::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppPrzychSP50ProcKosztyKraj,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 3 ustawy - uzyskany na terytorium RP",
      PIT36_ppPrzychSP50ProcKosztyZagr,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 3 ustawy - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_ppKosztySPIloscSP::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z jednego stosunku pracy");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption("Z wielu stosunków pracy");
}

void TPIT36PIT37_ppKosztySPInfoDojazd::InitializeChilds() {
  TPFEnum::InitializeChilds();
  BezDojazdu = AddEnum<TBezDojazdu>();
  BezDojazdu->SetCaption("Bez dojazdu z innej miejscowości");
  ZDojazdem = AddEnum<TZDojazdem>();
  ZDojazdem->SetCaption("Dojazd z innej miejscowości");
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::InitializeChilds() {
  TPFEnum::InitializeChilds();
  NieBylWyplDodatekZaRozlake = AddEnum<TNieBylWyplDodatekZaRozlake>();
  NieBylWyplDodatekZaRozlake->SetCaption("Nie był wypłacany dodatek za rozłąkę");
  BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
  BylWyplDodatekZaRozlake->SetCaption("Był wypłacany dodatek za rozłąkę");
}

void TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztySPIloscSP = MakeNode<TPIT36PIT37_ppKosztySPIloscSP>(this, std::string());
  PIT36PIT37_ppKosztySPInfoDojazd = MakeNode<TPIT36PIT37_ppKosztySPInfoDojazd>(this, std::string());
  PIT36PIT37_ppKosztySPDodatekZaRozlake =
      MakeNode<TPIT36PIT37_ppKosztySPDodatekZaRozlake>(this, std::string());
}

void TPIT36PIT37_ppKosztySPAutorskie::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKosztySPAutorskieKraj,
      "Faktycznie poniesione koszty uzyskania przychodów z Polski (art. 22 ust. 9 pkt 3 ustawy) z "
      "tytułu korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, "
      "w rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami",
      PIT36_ppKosztySPAutorskieZagr,
      "Faktycznie poniesione koszty uzyskania przychodów z zagranicy (art. 22 ust. 9 pkt 3 ustawy) "
      "z tytułu korzystania przez twórców z praw autorskich i artystów wykonawców z praw "
      "pokrewnych, w rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
}

void TPIT36PIT37_ppKosztySPBilety::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKosztySPKrajBilety,
      "Wydatki z Polski (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
      "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub "
      "komunikacji miejskiej",
      PIT36PIT37_ppKosztySPZagrBilety,
      "Wydatki z zagranicy (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
      "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub "
      "komunikacji miejskiej");
}

void TPIT36PIT37_ppKosztySPKw::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(PIT36PIT37_ppKosztySPKwKraj, "Koszty uzyskania przychodów z Polski",
                 PIT36_ppKosztySPKwZagr, "Koszty uzyskania przychodów z zagranicy");
}

void TPIT36PIT37_KosztySP::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKosztySPBezAutorskDodatkInf = MakeNode<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf>(
      this, "Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów");
  PIT36PIT37_ppKosztySPAutorskie = MakeNode<TPIT36PIT37_ppKosztySPAutorskie>(this, std::string());
  PIT36PIT37_ppKosztySPBilety = MakeNode<TPIT36PIT37_ppKosztySPBilety>(this, std::string());
  PIT36PIT37_ppKosztySPKw = MakeNode<TPIT36PIT37_ppKosztySPKw>(this, std::string());
  PIT36PIT37_ppKosztySPKwPoLimicie =
      MakeNode<TPIT36PIT37_ppKosztySPKwPoLimicie>(this, std::string());
}

void TPIT36PIT37_KosztySP50Proc::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKosztySP50ProcKraj,
      "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy - poniesione "
      "w celu osiągnięcia przychodów z kraju",
      PIT36_ppKosztySP50ProcZagr,
      "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy - poniesione "
      "w celu osiągnięcia przychodów z zagranicy wykazanych w informacji PIT/ZG");
}

void TDochodyStosunekPracy::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychSP = MakeNode<TPIT36PIT37_PrzychSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nPrzychód");
  PIT36PIT37_PrzychSP50ProcKoszty = MakeNode<TPIT36PIT37_PrzychSP50ProcKoszty>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nPrzychód, do "
      "którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 "
      "ustawy");
  PIT36PIT37_KosztySP = MakeNode<TPIT36PIT37_KosztySP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nKoszty "
      "uzyskania przychodów");
  PIT36PIT37_KosztySP50Proc = MakeNode<TPIT36PIT37_KosztySP50Proc>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nKoszty "
      "uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy, tj. z tytułu "
      "korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
      "rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
  PIT36PIT37_DochodSP = MakeNode<TPIT36PIT37_DochodSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nDochód");
  PIT36PIT37_StrataSP = MakeNode<TPIT36PIT37_StrataSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy\r\nStrata");
  PIT36PIT37_ZalSP = MakeNode<TPIT36PIT37_ZalSP>(this, std::string());
}

// ---------------------------------------------------------------------------
// Rules

namespace {

TDochodyStosunekPracy* SekcjaStosunkuPracy(const TFormNode* pNode) {
  return pNode->GetContextClass<TDochodyStosunekPracy>();
}

// The advance's words in the messages of the section.
const char* SlowoZaliczkiSP(const TFormNode* pNode) {
  return SlowoZaliczki(ZeznanieJestPIT37(pNode));
}

// The node of the class named below pWezel, depth first; nullptr when none.
TFormNode* WezelKlasyPITZG(TFormNode* pWezel, std::string_view pKlasa) {
  for (TFormNode* child : pWezel->Childs()) {
    if (JestWezlemKlasy(child, pKlasa)) return child;
    if (TFormNode* found = WezelKlasyPITZG(child, pKlasa)) return found;
  }
  return nullptr;
}

// The option group of a PIT/ZG's employment costs under the proportional
// method that holds an item of the class named; nullptr when the annex has
// none.
TPFEnum* GrupaKosztowSPPITZG(TFormularz* pPITZG, std::string_view pElement) {
  TFormNode* informacje = WezelKlasyPITZG(pPITZG, "TPITZG_ppBKosztySPBezAutorskDodatkInf");
  if (informacje == nullptr) return nullptr;
  for (TFormNode* child : informacje->Childs())
    if (child->Is<TPFEnum>() && ElementGrupy(static_cast<TPFEnum*>(child), pElement) != nullptr)
      return static_cast<TPFEnum*>(child);
  return nullptr;
}

// The person's PIT/ZG annexes are walked in order to the first one whose
// group of employment costs has the item chosen; when this group holds the
// opposite item, it is told which positions disagree. Not on PIT-37 and only
// while this group is filled.
void SprawdzZgodnoscZPITZG(TPFEnum* pGrupa, std::string_view pElementPITZG,
                           TEnumItem* pElementPrzeciwny, const char* pKomunikat) {
  if (ZeznanieJestPIT37(pGrupa) || pGrupa->Empty()) return;
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(pGrupa))) {
    TPFEnum* grupa_pitzg = GrupaKosztowSPPITZG(pitzg, pElementPITZG);
    TEnumItem* element = ElementGrupy(grupa_pitzg, pElementPITZG);
    if (element == nullptr || !element->Value()) continue;
    if (pElementPrzeciwny->Value())
      pGrupa->AddErr(errMid, TUserMsg{pKomunikat, {}},
                     {grupa_pitzg->NumerPola(), pGrupa->NumerPola()});
    return;
  }
}

// The facts of the PIT-11 forms, when the group may take its choice from
// them: the group's person is the return's (or the spouses file jointly),
// has information forms that matter, a PIT-36 or a PIT-37 and a PIT-11.
std::optional<TKosztySPZPIT11> KosztySPZPIT11(TFormNode* pGrupa) {
  TDochodyStosunekPracy* sekcja = SekcjaStosunkuPracy(pGrupa);
  TPITSkala* pit = PITSkalaWezla(pGrupa);
  if (sekcja == nullptr || pit == nullptr) return std::nullopt;
  const TKogoDane osoba = sekcja->KogoDane();
  TFormSetQueries* zestaw = FormSetOf(pGrupa);
  if (osoba != pit->KogoDane() &&
      (zestaw == nullptr || zestaw->_RodzajRozliczenia() != rroMalzonkowRazem))
    return std::nullopt;
  TZapytaniaOsoby* podatnik = OsobaZestawu(pGrupa, osoba);
  if (podatnik == nullptr || !podatnik->InformacjePlatnikaIstotne() ||
      !(podatnik->PIT36Istnieje() || podatnik->PIT37Istnieje()) || !podatnik->PIT11Istnieje())
    return std::nullopt;
  TWpisyPIT11Osoby* wpisy = WpisyPIT11(podatnik, TZakresWpisowPIT11::KosztySP);
  if (wpisy == nullptr) return std::nullopt;
  return wpisy->KosztySPFormZDanymi();
}

// A choice taken from the PIT-11 forms is a proposal the user may change:
// the group's result mark is the same after it as before.
class TPropozycjaWyboru {
 public:
  explicit TPropozycjaWyboru(TPFEnum* pGrupa) : FGrupa(pGrupa), FWynik(pGrupa->IsResultField()) {}
  ~TPropozycjaWyboru() { FGrupa->SetIsResultField(FWynik); }
  TPropozycjaWyboru(const TPropozycjaWyboru&) = delete;
  TPropozycjaWyboru& operator=(const TPropozycjaWyboru&) = delete;

  void Wybierz(TEnumItem* pElement) {
    if (!pElement->Value()) pElement->Check();
  }

 private:
  TPFEnum* FGrupa;
  bool FWynik;
};

bool WybranaPrzezUzytkownikaSP(TPoleFormularza* pPole) {
  return pPole->LastUpdateBy() == lubExternal;
}

}  // namespace

void TPIT36PIT37_PrzychSP::DoCheckErrors() {
  TSumaKrajZagr::DoCheckErrors();
  TDochodyStosunekPracy* sekcja = SekcjaStosunkuPracy(this);
  if (!KolumnaOtwarta(sekcja)) SprawdzPoleMalzonka(this);
  if (!CheckAllErrors() || !Empty() || !sekcja->PIT36PIT37_PrzychSP50ProcKoszty->Empty()) return;
  if (!sekcja->PIT36PIT37_KosztySP->Empty() || !sekcja->PIT36PIT37_KosztySP50Proc->Empty())
    PIT36PIT37_ppPrzychSPKraj->AddErr(
        errLow, TUserMsg{"Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. Jeśli "
                         "przychodu nie było, wpisz 0,00.",
                         {}});
  else if (!sekcja->PIT36PIT37_ZalSP->Empty())
    PIT36PIT37_ppPrzychSPKraj->AddErr(errLow,
                                      TUserMsg{"Podano kwotę %s, a nie podano kwoty przychodu. "
                                               "Jeśli przychodu nie było, wpisz 0,00.",
                                               {}},
                                      {SlowoZaliczkiSP(this)});
}

void TPIT36PIT37_ppKosztySPIloscSP::DoCalculate() {
  TPFEnum::DoCalculate();
  if (!FazaObliczen(this)) return;
  const std::optional<TKosztySPZPIT11> fakty = KosztySPZPIT11(this);
  if (!fakty || !fakty->IloscPodana) return;
  TPropozycjaWyboru propozycja(this);
  const bool blokada = DeepShortLock();
  if (fakty->Wiele) {
    // The user's fresh "one" or fresh emptying stands (and is reported).
    if (!(blokada && ZJednegoSP->Value()) && !(blokada && Empty())) propozycja.Wybierz(ZWieluSP);
  } else if (fakty->Jeden) {
    if (!(ZWieluSP->Value() && WybranaPrzezUzytkownikaSP(this)) && !(blokada && Empty()))
      propozycja.Wybierz(ZJednegoSP);
  }
}

void TPIT36PIT37_ppKosztySPInfoDojazd::DoCalculate() {
  TPFEnum::DoCalculate();
  if (!FazaObliczen(this)) return;
  const std::optional<TKosztySPZPIT11> fakty = KosztySPZPIT11(this);
  auto* informacje = static_cast<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf*>(Parent());
  if (!fakty || WybranaPrzezUzytkownikaSP(informacje->PIT36PIT37_ppKosztySPDodatekZaRozlake) ||
      WybranaPrzezUzytkownikaSP(this))
    return;
  TPropozycjaWyboru propozycja(this);
  // Commuting costs are not raised while a separation allowance is paid.
  if (fakty->ZDojazdem)
    propozycja.Wybierz(fakty->ZDodatkiem ? static_cast<TEnumItem*>(BezDojazdu) : ZDojazdem);
  else if (fakty->BezDojazdu)
    propozycja.Wybierz(BezDojazdu);
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::DoCalculate() {
  TPFEnum::DoCalculate();
  if (!FazaObliczen(this)) return;
  const std::optional<TKosztySPZPIT11> fakty = KosztySPZPIT11(this);
  auto* informacje = static_cast<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf*>(Parent());
  if (!fakty || !fakty->DodatekPodany ||
      WybranaPrzezUzytkownikaSP(informacje->PIT36PIT37_ppKosztySPInfoDojazd) ||
      WybranaPrzezUzytkownikaSP(this))
    return;
  TPropozycjaWyboru propozycja(this);
  if (fakty->ZDodatkiem)
    propozycja.Wybierz(BylWyplDodatekZaRozlake);
  else if (fakty->BezDodatku)
    propozycja.Wybierz(NieBylWyplDodatekZaRozlake);
}

void TPIT36PIT37_ppKosztySPIloscSP::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TDochodyStosunekPracy* sekcja = SekcjaStosunkuPracy(this);
  SprawdzWyborOpcjiKosztow1(CheckAllErrors(), sekcja->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw,
                            this);
  SprawdzZgodnoscZPITZG(
      this, TZWieluSP::StaticClass().name, ZJednegoSP,
      "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"wiele\" stosunków pracy a "
      "w poz. %s zaznaczono \"jeden\" stosunek pracy - popraw zaznaczenia.");
  SprawdzZgodnoscZPIT11();
}

void TPIT36PIT37_ppKosztySPIloscSP::SprawdzZgodnoscZPIT11() {
  const std::optional<TKosztySPZPIT11> fakty = KosztySPZPIT11(this);
  if (!fakty || !fakty->IloscPodana) return;
  const bool blokada = DeepShortLock();
  // A choice left to be made, unless the costs already ask for it.
  const bool brak_wyboru =
      CheckAllErrors() && blokada && Empty() &&
      SekcjaStosunkuPracy(this)->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->Empty();
  if (fakty->Wiele && !ZWieluSP->Value()) {
    if (blokada && ZJednegoSP->Value())
      AddErr(errHigh,
             TUserMsg{"Wskazano, że koszty w ramach stosunku pracy uzyskano z tytułu \"jednego\" "
                      "stosunku pracy, a przynajmniej na jednym PIT-11 z wykazaną kwotą przychodu "
                      "lub/i kosztów z tego źródła określono \"wiele\".",
                      {}});
    else if (brak_wyboru)
      AddErr(errLow,
             TUserMsg{"Nie określono ilości stosunków pracy a przynajmniej na jednym PIT-11 z "
                      "wykazaną kwotą przychodu lub/i kosztów ze stosunku pracy zaznaczono, że "
                      "koszty z tego źródła przysługują\" z więcej niż jednego stosunku pracy\".",
                      {}});
  } else if (!fakty->Wiele && CheckAllErrors() && fakty->Jeden && !ZJednegoSP->Value()) {
    if (ZWieluSP->Value() && WybranaPrzezUzytkownikaSP(this)) return;
    if (brak_wyboru)
      AddErr(errLow,
             TUserMsg{"Nie określono ilości stosunków pracy a przynajmniej na jednym PIT-11 z "
                      "wykazaną kwotą przychodu lub/i kosztów ze stosunku pracy wskazano, że "
                      "koszty z tego źródła przysługują z jednego stosunku pracy.",
                      {}});
  }
}

void TPIT36PIT37_ppKosztySPInfoDojazd::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TDochodyStosunekPracy* sekcja = SekcjaStosunkuPracy(this);
  SprawdzWyborOpcjiKosztow2(CheckAllErrors(), sekcja->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw,
                            this);
  SprawdzZgodnoscZPITZG(this, TZDojazdem::StaticClass().name, BezDojazdu,
                        "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"z "
                        "dojazdem\" z innej miejscowości a w poz. %s zaznaczono \"bez dojazdu\" z "
                        "innej miejscowości - popraw zaznaczenia.");
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPIT36PIT37_KosztySP* koszty = SekcjaStosunkuPracy(this)->PIT36PIT37_KosztySP;
  SprawdzWyborOpcjiKosztow3(
      CheckAllErrors(), koszty->PIT36PIT37_ppKosztySPKw, this,
      koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem);
  SprawdzZgodnoscZPITZG(this, TBylWyplDodatekZaRozlake::StaticClass().name,
                        NieBylWyplDodatekZaRozlake,
                        "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"był "
                        "wypłacany\" dodatek za rozłąkę a w poz. %s zaznaczono \"nie był "
                        "wypłacany\" dodatek za rozłąkę - popraw zaznaczenia.");
}

void TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::DoCalculate() {
  TFormNode::DoCalculate();
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr) return;
  if (pit->JestPIT36())
    SetCaption("Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów");
  else if (pit->JestPIT37())
    SetCaption("Informacje dotyczące kosztów uzyskania przychodów");
}

TWyborKosztowPracowniczych TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::OpcjeKosztow() const {
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = PIT36PIT37_ppKosztySPInfoDojazd;
  return {.InfoDojazd = dojazd,
          .IloscSP = ilosc,
          .ZJednegoSP = ilosc->ZJednegoSP,
          .ZWieluSP = ilosc->ZWieluSP,
          .ZDojazdem = dojazd->ZDojazdem,
          .BezDojazdu = dojazd->BezDojazdu};
}

void TPIT36PIT37_ppKosztySPKwPoLimicie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* koszty = static_cast<TPIT36PIT37_KosztySP*>(Parent());
  UstawKosztyZLimitu(koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->OpcjeKosztow(),
                     GlobalSettings(), this, koszty->PIT36PIT37_ppKosztySPKw);
}

void TPIT36PIT37_KosztySP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!KolumnaOtwarta(SekcjaStosunkuPracy(this))) return;
  // The tickets take the place of the capped costs when they are higher.
  TPoleFormularza* ustawowe = PIT36PIT37_ppKosztySPKwPoLimicie;
  if (PIT36PIT37_ppKosztySPBilety->Value() > PIT36PIT37_ppKosztySPKwPoLimicie->Value())
    ustawowe = PIT36PIT37_ppKosztySPBilety;
  SetAsVariant(EmptyAwareSum({ustawowe, PIT36PIT37_ppKosztySPAutorskie}));
}

void TPIT36PIT37_KosztySP::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* informacje = PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  OgraniczKosztyDoLimitu(informacje->OpcjeKosztow(), GlobalSettings(),
                         PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj,
                         PIT36PIT37_ppKosztySPKwPoLimicie, PIT36PIT37_ppKosztySPBilety,
                         PIT36PIT37_ppKosztySPKw);
  if (!KolumnaOtwarta(SekcjaStosunkuPracy(this))) return;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = informacje->PIT36PIT37_ppKosztySPInfoDojazd;
  if (dojazd->ZDojazdem->Value() &&
      informacje->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->Value())
    dojazd->AddErr(errHigh,
                   TUserMsg{"Ponieważ był wypłacany dodatek za rozłąkę, nie można zastosować "
                            "podwyższonych kosztów z tytułu dojazdów! Zmień zaznaczenie na \"bez "
                            "dojazdu\" z innej miejscowości (tj. program nie uwzględni dojazdu z "
                            "innej miejscowości) lub zaznacz kwadrat \"nie był wypłacany\" dodatek "
                            "za rozłąkę (jeśli chcesz skorzystać z podwyższenia limitu kosztów ze "
                            "względu na dojazd).",
                            {}});
}

void TPIT36PIT37_KosztySP50Proc::DoCheckErrors() {
  TSumaKrajZagr::DoCheckErrors();
  TDochodyStosunekPracy* sekcja = SekcjaStosunkuPracy(this);
  TPIT36PIT37_ppKosztySPAutorskie* autorskie =
      sekcja->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie;
  if (autorskie->Wypelniono() && Wypelniono())
    PIT36PIT37_ppKosztySP50ProcKraj->AddErr(
        errLow,
        TUserMsg{"Należy wypełnić tylko jedną pozycję dot. kosztów uzyskania przychodów z tytułu "
                 "praw autorskich w ramach stosunku pracy, tj. podpole %s albo pole %s.",
                 {}},
        {autorskie->PIT36PIT37_ppKosztySPAutorskieKraj->NumerPola(), NumerPola()});

  // Filled together with the property rights' 50 % costs, the joint limit
  // is checked there.
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || !Wypelniono() ||
      pit->DochodyPrawa->DochodyOsoby(sekcja->KogoDane())
          ->PIT36PIT37_KosztyPrawa50Proc->Wypelniono())
    return;
  const long double limit =
      GlobalSettings().LimitPodatkowy(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  if (limit >= kBrakLimitu || Value() <= ExtendedToCurrency(limit)) return;
  PIT36PIT37_ppKosztySP50ProcKraj->AddErr(
      errLow,
      TUserMsg{"Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla których można "
               "zastosować 50%% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 "
               "ustawy - wpisana kwota może pozostać w poz. %s, jeśli są to koszty uzyskania "
               "przychodów faktycznie poniesione.",
               {}},
      {GlobalSettings().LimitPodatkowyAsText(lpLimitRocznyKUPPrawaAutorskieIPokrewne,
                                             RokPodatkowy()),
       NumerPola()});
}

void TPIT36PIT37_DochodSP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* sekcja = static_cast<TDochodyStosunekPracy*>(Parent());
  UstawDochodZrodla(this, {sekcja->PIT36PIT37_PrzychSP, sekcja->PIT36PIT37_PrzychSP50ProcKoszty},
                    {sekcja->PIT36PIT37_KosztySP, sekcja->PIT36PIT37_KosztySP50Proc});
}

void TPIT36PIT37_StrataSP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  auto* sekcja = static_cast<TDochodyStosunekPracy*>(Parent());
  UstawStrateZrodla(this, {sekcja->PIT36PIT37_PrzychSP, sekcja->PIT36PIT37_PrzychSP50ProcKoszty},
                    {sekcja->PIT36PIT37_KosztySP, sekcja->PIT36PIT37_KosztySP50Proc});
}

void TDochodyStosunekPracy::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  if (!CheckAllErrors() || !PIT36PIT37_ZalSP->Empty()) return;
  if (!PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->Wypelniono() &&
      !PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj->Wypelniono())
    return;
  const char* slowo = SlowoZaliczkiSP(this);
  PIT36PIT37_ZalSP->AddErr(
      errLow, TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
      {slowo, slowo});
}

// ---------------------------------------------------------------------------
// Foreign sub-positions from the PIT/ZG annexes

TCechyPozycjiZPITZG TPIT36_ppPrzychSPZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychSP",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .ZeroJakoPuste = true,
          .KontrolaMalzonka = TKontrolaMalzonkaPITZG::kmPrzedSuma,
          .Komunikaty = TFormaPITZG::fpDowolna};
}

TCechyPozycjiZPITZG TPIT36_ppPrzychSP50ProcKosztyZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychSP50ProcKoszty",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .ZeroJakoPuste = true,
          .KontrolaMalzonka = TKontrolaMalzonkaPITZG::kmPoSumie,
          .Komunikaty = TFormaPITZG::fpDowolna};
}

TCechyPozycjiZPITZG TPIT36_ppKosztySPKwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztySPKw",
          .Przychod = false,
          .PustaPozaForma = true,
          .Komunikat = TKomunikatPITZG::kpObokOgolnego};
}

TCechyPozycjiZPITZG TPIT36PIT37_ppKosztySPZagrBilety::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztySPBilety", .Przychod = false, .ZawszeZmienna = true};
}

TCechyPozycjiZPITZG TPIT36_ppKosztySPAutorskieZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztySPAutorskie", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztySP50ProcZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztySP50Proc", .Przychod = false};
}

}  // namespace calc
