/*
 * Builds the employment section of the annex as a tree of nodes and supplies its calculated
 * amounts and error checks. The section makes an income node for each of parts A and B and one tax
 * field; an income node makes a branch for pay without the 50 % costs and a branch for pay with
 * them, and the branches make the input fields. The entered costs and the choices feed the limited
 * costs, and these feed the income of the part. The calculations sit in base classes shared by
 * both parts and reach other fields through pointers set by the per-part InitializeChilds, so the
 * tree must be complete before they run.
 */
#include "calc/forms/pitzg/pitzg_employment.h"

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc {
namespace {

// The captions here are used inside the per-part macro below, so a change of wording shows in part
// A and part B alike.
const char* const kPrzychSP = "Przychód - należności ze stosunku pracy ...";
const char* const kBilety =
    "Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do zakładu lub "
    "zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub komunikacji "
    "miejskiej";
const char* const kAutorskie =
    "Faktycznie poniesione koszty uzyskania przychodów (art. 22 ust. 9 pkt 3 ustawy) z tytułu "
    "korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
    "rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami";
const char* const kBezAutors =
    "Należności ze stosunku pracy ..., do których osoba NIE stosuje 50% kosztów uzyskania "
    "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy";
const char* const kZAutors =
    "Przychody, do których osoba stosuje 50% koszty uzyskania przychodów na podstawie art. 22 "
    "ust. 9 pkt 3 ustawy";
const char* const kPrzychSP50 =
    "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
    "9 pkt 3 ustawy - należności ze stosunku pracy ...";
const char* const kKosztySP50 =
    "Koszty uzyskania przychodu, do których można zastosować odliczenie kosztów uzyskania "
    "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy, tj. z tytułu korzystania przez "
    "twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w rozumieniu odrębnych "
    "przepisów, lub rozporządzania przez nich tymi prawami";

// Finds the income node of the part that pNode lies in. The caller tests the result for null, as a
// field need not lie under such a node.
TPITZG_DochodSP* DochodCzesci(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITZG_DochodSP>();
}

}  // namespace

// The two options are kept as members as well as added to the choice, because OpcjeKosztow hands
// each of them on separately.
void TPITZG_IloscSP::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoSP = AddEnum<TZJednegoSP>();
  ZJednegoSP->SetCaption("Z jednego stosunku pracy");
  ZWieluSP = AddEnum<TZWieluSP>();
  ZWieluSP->SetCaption("Z wielu stosunków pracy");
}

void TPITZG_InfoDojazd::InitializeChilds() {
  TPFEnum::InitializeChilds();
  BezDojazdu = AddEnum<TBezDojazdu>();
  BezDojazdu->SetCaption("Bez dojazdu z innej miejscowości");
  ZDojazdem = AddEnum<TZDojazdem>();
  ZDojazdem->SetCaption("Dojazd z innej miejscowości");
}

// This choice is not part of OpcjeKosztow, so it does not reach the limit helpers;
// TPITZG_DochodSP::DoCheckErrors reads it directly.
void TPITZG_DodatekZaRozlake::InitializeChilds() {
  TPFEnum::InitializeChilds();
  NieBylWyplDodatekZaRozlake = AddEnum<TNieBylWyplDodatekZaRozlake>();
  NieBylWyplDodatekZaRozlake->SetCaption("Nie był wypłacany dodatek za rozłąkę");
  BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
  BylWyplDodatekZaRozlake->SetCaption("Był wypłacany dodatek za rozłąkę");
}

// Bundles the employment and commuting choices for the shared cost helpers. Both choice nodes are
// dereferenced here, so it may be called only after the per-part InitializeChilds has made them.
TWyborKosztowPracowniczych TPITZG_InformacjeKosztowSP::OpcjeKosztow() const {
  return {.InfoDojazd = KosztySPInfoDojazd,
          .IloscSP = KosztySPIloscSP,
          .ZJednegoSP = KosztySPIloscSP->ZJednegoSP,
          .ZWieluSP = KosztySPIloscSP->ZWieluSP,
          .ZDojazdem = KosztySPInfoDojazd->ZDojazdem,
          .BezDojazdu = KosztySPInfoDojazd->BezDojazdu};
}

void TPITZG_KosztySPKwPoLimicie::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The cast is unchecked: this field must be a direct child of a TPITZG_SPBezAutors50Proc, which
  // is where the macro below makes it.
  auto* sekcja = static_cast<TPITZG_SPBezAutors50Proc*>(Parent());
  UstawKosztyZLimitu(sekcja->Informacje->OpcjeKosztow(), GlobalSettings(), this,
                     sekcja->KosztySPKw);
}

void TPITZG_KosztySP50Proc::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITZG_DochodSP* dochod = DochodCzesci(this);
  // The authors' costs lie in the other branch of the same part, so the two fields meet only
  // through the common income node. Part A is therefore never compared with part B here.
  if (dochod != nullptr) SprawdzDwieKwotyNaraz(dochod->BezAutors->KosztySPAutorskie, this, dochod);
  // Runs even when no income node was found, since the yearly cap covers the whole annex and not
  // one part.
  SprawdzLimit50ProcPITZG(this);
}

void TPITZG_DochodSP::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The entered costs and the limited costs are separate arguments, as are the two revenues, so
  // the order of the arguments matters.
  WyliczKwoteZSzesciuKwot(BezAutors->PrzychSP, BezAutors->KosztySPKw, BezAutors->KosztySPBilety,
                          this, BezAutors->KosztySPKwPoLimicie, ZAutors->KosztySP50Proc,
                          ZAutors->PrzychSP50ProcKoszty, BezAutors->KosztySPAutorskie);
}

void TPITZG_DochodSP::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITZG_InformacjeKosztowSP* informacje = BezAutors->Informacje;
  OgraniczKosztyDoLimitu(informacje->OpcjeKosztow(), GlobalSettings(), BezAutors->KosztySPKw,
                         BezAutors->KosztySPKwPoLimicie, BezAutors->KosztySPBilety,
                         BezAutors->KosztySPKw);
  TPITZG_InfoDojazd* dojazd = informacje->KosztySPInfoDojazd;
  // The conflict is reported on the commuting choice and does not depend on CheckAllErrors. With
  // commuting ticked and the allowance paid there is an error; with either one not ticked there is
  // none.
  if (dojazd->ZDojazdem->Value() &&
      informacje->KosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->Value())
    dojazd->AddErr(errHigh,
                   TUserMsg{"Ponieważ był wypłacany dodatek za rozłąkę, nie można zastosować "
                            "podwyższonych kosztów z tytułu dojazdów! Zmień zaznaczenie na \"bez "
                            "dojazdu\" z innej miejscowości (tj. program nie uwzględni dojazdu z "
                            "innej miejscowości) lub zaznacz kwadrat \"nie był wypłacany\" dodatek "
                            "za rozłąkę (jeśli chcesz skorzystać z podwyższenia limitu kosztów ze "
                            "względu na dojazd).",
                            {}});
  // Read once, so that the three checks of the choices below work under the same setting. Each
  // also gets the entered costs next to the choice it concerns.
  const bool sprawdzaj = CheckAllErrors();
  SprawdzWyborOpcjiKosztow1(sprawdzaj, BezAutors->KosztySPKw, informacje->KosztySPIloscSP);
  SprawdzWyborOpcjiKosztow2(sprawdzaj, BezAutors->KosztySPKw, dojazd);
  // The allowance check also takes the commuting option, as the allowance matters only in relation
  // to commuting.
  SprawdzWyborOpcjiKosztow3(sprawdzaj, BezAutors->KosztySPKw, informacje->KosztySPDodatekZaRozlake,
                            dojazd->ZDojazdem);
}

// Defines the InitializeChilds bodies of the classes that the header declares with its own macro
// of this name. X becomes part of each class name: A gives TPITZG_ppAKosztySPKw and
// TPITZG_ADochodSP. Distinct names let a field be found by class name without mixing the parts,
// while the members keep the base types so that the shared calculations work on both.
#define VAXO_PITZG_CZESC_SP(X)                                                              \
  void TPITZG_pp##X##KosztySPBezAutorskDodatkInf::InitializeChilds() {                      \
    TPITZG_InformacjeKosztowSP::InitializeChilds();                                         \
    KosztySPIloscSP = MakeNode<TPITZG_pp##X##KosztySPIloscSP>(this, std::string());         \
    KosztySPInfoDojazd = MakeNode<TPITZG_pp##X##KosztySPInfoDojazd>(this, std::string());   \
    KosztySPDodatekZaRozlake =                                                              \
        MakeNode<TPITZG_pp##X##KosztySPDodatekZaRozlake>(this, std::string());              \
  }                                                                                         \
  void TPITZG_pp##X##SPBezAutors50Proc::InitializeChilds() {                                \
    TPITZG_SPBezAutors50Proc::InitializeChilds();                                           \
    PrzychSP = MakeNode<TPITZG_pp##X##PrzychSP>(this, kPrzychSP);                           \
    KosztySPKw = MakeNode<TPITZG_pp##X##KosztySPKw>(this, "Koszty uzyskania przychodów");   \
    KosztySPKwPoLimicie = MakeNode<TPITZG_pp##X##KosztySPKwPoLimicie>(this, std::string()); \
    Informacje = MakeNode<TPITZG_pp##X##KosztySPBezAutorskDodatkInf>(                       \
        this, "Informacje dotyczące kosztów uzyskania przychodów");                         \
    KosztySPBilety = MakeNode<TPITZG_pp##X##KosztySPBilety>(this, kBilety);                 \
    KosztySPAutorskie = MakeNode<TPITZG_pp##X##KosztySPAutorskie>(this, kAutorskie);        \
  }                                                                                         \
  void TPITZG_pp##X##SPZAutors50Proc::InitializeChilds() {                                  \
    TPITZG_SPZAutors50Proc::InitializeChilds();                                             \
    PrzychSP50ProcKoszty = MakeNode<TPITZG_pp##X##PrzychSP50ProcKoszty>(this, kPrzychSP50); \
    KosztySP50Proc = MakeNode<TPITZG_pp##X##KosztySP50Proc>(this, kKosztySP50);             \
  }                                                                                         \
  void TPITZG_##X##DochodSP::InitializeChilds() {                                           \
    TPITZG_DochodSP::InitializeChilds();                                                    \
    BezAutors = MakeNode<TPITZG_pp##X##SPBezAutors50Proc>(this, kBezAutors);                \
    ZAutors = MakeNode<TPITZG_pp##X##SPZAutors50Proc>(this, kZAutors);                      \
  }

// A class added to the header macro with its own InitializeChilds needs its body in this one too,
// for both parts.
VAXO_PITZG_CZESC_SP(A)
VAXO_PITZG_CZESC_SP(B)
#undef VAXO_PITZG_CZESC_SP

void TPITZG_StosunekPracy::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_ADochodSP = MakeNode<TPITZG_ADochodSP>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  PITZG_BDochodSP = MakeNode<TPITZG_BDochodSP>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  // There is one tax field, and it belongs to part B; part A has no counterpart.
  PITZG_PodatekSP = MakeNode<TPITZG_PodatekSP>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // Part B: the tax is asked for with the income, the income with the tax.
  TPITZG_PrzychodB* przychod = PITZG_BDochodSP->BezAutors->PrzychSP;
  // Uses BezAutors and PrzychSP straight after the income node is made, so MakeNode must already
  // have built its children. The revenue of part A has the same base type, but these links are not
  // set for it, as it has no tax to be paired with.
  przychod->Dochod = {PITZG_BDochodSP};
  przychod->Podatek = PITZG_PodatekSP;
  // The reverse link, from the tax to the income of part B; both directions must be set for each
  // side to ask for the other.
  PITZG_PodatekSP->Zrodla = {PITZG_BDochodSP};
}

}  // namespace calc
