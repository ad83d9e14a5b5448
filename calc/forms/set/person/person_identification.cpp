/*
 * Builds the person's identification data and checks it against the forms he has. Each field
 * reaches its person and the data node through its context, and its check asks the person's walk
 * over the set whether some form makes the field necessary, so the same empty field may be
 * reported or passed over depending on the set. The birth date is filled from the identifier when
 * that is a PESEL. Address fields are also enrolled in the set's address data from construction
 * until destruction.
 */
#include "calc/forms/set/person/person_identification.h"

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

// ---------------------------------------------------------------------------
// The common part of the fields

template <typename Base>
std::string TPolePodatnika<Base>::GetContextData() {
  return KluczOsoby(this);
}

template <typename Base>
TCalcPodatnik* TPolePodatnika<Base>::Podatnik() const {
  return this->template GetContextClass<TCalcPodatnik>();
}

template <typename Base>
TDaneIdentyfikacyjnePodatnika* TPolePodatnika<Base>::Dane() const {
  return this->template GetContextClass<TDaneIdentyfikacyjnePodatnika>();
}

// The template's members are defined in this source file, so a field built on another base type
// needs its own instantiation line here, or linking fails.
template class TPolePodatnika<TPFTekst>;
template class TPolePodatnika<TPFData>;

namespace {

bool JestPITSkalaOsoby(const TFormNode* pForm) {
  return KlasaDziedziczyPoNazwie(pForm->ClassType(), klasy::kPITSkala);
}

// A form of the person: a return whose person is his, or, for the spouse,
// a PIT-36/PIT-37 of spouses filing jointly.
bool FormularzOsobyPodatnika(TCustomFormularzKogoData* pForm, TKogoDane pKogoDane, bool pRazem) {
  if (!pForm->Is<TFormularzKogoData>()) return false;
  if (pForm->KogoDane() == pKogoDane) return true;
  // The rule is one-sided. With a joint PIT-36 kept under the taxpayer, both persons have a form:
  // the taxpayer by the line above, the spouse by this one. A joint return kept under the spouse
  // would not count for the taxpayer.
  return pKogoDane == kdMal && pRazem && JestPITSkalaOsoby(pForm);
}

bool RozliczenieRazemZestawu(TZestawFormularzy* pZestaw) {
  return pZestaw->RodzajRozliczenia->RozliczenieMalzonkowRazem->Value();
}

// Some form of the set is a form of the person.
bool OsobaMaFormularz(TCalcPodatnik* pPodatnik) {
  TZestawFormularzy* zestaw = pPodatnik->Zestaw();
  if (zestaw == nullptr) return false;
  // Read once ahead of the walk, as the kind of settlement is the same for each form.
  const bool razem = RozliczenieRazemZestawu(zestaw);
  return pPodatnik->PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    return FormularzOsobyPodatnika(form, pPodatnik->KogoDane(), razem);
  });
}

// An annex carries the data of the other spouse of its return.
bool ZalacznikZDanymiMalzonka(TFormularz* pZalacznik) {
  // The caller passes on the first annex of a kind, which is null when the return has none.
  if (pZalacznik == nullptr) return false;
  TFormNode* node = pZalacznik;
  // The annex is known here only as a general form, so the question interfaces are looked up at
  // run time; an annex that offers neither of them ends in false.
  if (auto* pito = dynamic_cast<TZapytaniaPITO*>(node))
    return !pito->NieWypelniamDanychMalzonkaNaPITO() &&
           pito->DaneIdentyfikacyjneDrugiejOsobyWypelnione();
  if (auto* pitd = dynamic_cast<TZapytaniaPITD*>(node))
    return !pitd->OrzeczenieSeparacji() && pitd->DaneIdentyfikacyjneDrugiejOsobyWypelnione();
  return false;
}

// Some PIT-36/PIT-37 or PIT-28 carries the other spouse's data on its first
// PIT/O or its first PIT/D.
bool DaneMalzonkaNaZalacznikach(TCalcPodatnik* pPodatnik) {
  // Returns of both persons are looked at, with no test of KogoDane, because the spouse's data may
  // stand on the taxpayer's annexes.
  return pPodatnik->PrzejdzFormularze([](TCustomFormularzKogoData* form) {
    if (!JestPITSkalaOsoby(form) && !KlasaDziedziczyPoNazwie(form->ClassType(), klasy::kPIT28))
      return false;
    return ZalacznikZDanymiMalzonka(PierwszyZalacznikKlasy(form, klasy::kPITO)) ||
           ZalacznikZDanymiMalzonka(PierwszyZalacznikKlasy(form, klasy::kPITD));
  });
}

// The identity fields: an empty field under the full check is reported when
// the person has a form and the identification messages are on, or when
// the person is the spouse whose data a return's annexes carry.
void SprawdzWymaganeDaneTozsamosci(TPoleFormularza* pPole, TCalcPodatnik* pPodatnik,
                                   const char* pKomunikat) {
  if (pPodatnik == nullptr || !pPole->Empty() || !pPole->CheckAllErrors()) return;
  // The second condition does not depend on the identification messages being on: a spouse with no
  // form of his own is still asked for his data once an annex carries it.
  const bool wymagane =
      (pPole->KomunikatyDanychIdentyfikacyjnychAktywne() && OsobaMaFormularz(pPodatnik)) ||
      (pPodatnik->KogoDane() == kdMal && DaneMalzonkaNaZalacznikach(pPodatnik));
  if (wymagane) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

}  // namespace

// ---------------------------------------------------------------------------
// Identification

bool TNumerIdentyfikacyjnyPodatnika::JestPESEL() { return CheckPESEL(Value()); }

void TNumerIdentyfikacyjnyPodatnika::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzWymaganeDaneTozsamosci(this, Podatnik(),
                                "Nie podano identyfikatora podatkowego NIP / numer PESEL.");
  // An empty identifier has had its message above; without this exit it would also be reported as
  // unrecognised.
  if (Empty()) return;
  const std::string numer = Value();
  // Passing either check is enough; the error needs both to fail.
  if (!CheckPESEL(numer) && !CheckNIP(numer))
    AddErr(errMid, TUserMsg{"Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub "
                            "numer PESEL.",
                            {}});
}

void TDataUrodzeniaPodatnika::DoCalculate() {
  TPFData::DoCalculate();
  TDaneIdentyfikacyjnePodatnika* dane = Dane();
  // Only a valid PESEL yields a birth date; with a NIP the date is left as it is.
  if (dane == nullptr || !dane->NrIdent->JestPESEL()) return;
  DataUrodzeniaZPESELPoOtwarciu(this, PESELToBirthDate(dane->NrIdent->Value()));
  // A date already present is never overwritten here, so a wrong one stays and is left for the
  // check below to report.
  if (!Empty() || ShortLock()) return;
  SetValue(PESELToBirthDate(dane->NrIdent->Value()));
  // Taken from the PESEL, the date is data of the person, not a result.
  SetIsResultField(false);
}

void TDataUrodzeniaPodatnika::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzWymaganeDaneTozsamosci(this, Podatnik(), "Nie podano daty urodzenia.");
  TDaneIdentyfikacyjnePodatnika* dane = Dane();
  // The comparison needs a filled, well-formed date and a valid PESEL. The order matters:
  // emptiness is ruled out before the format is tested, and the format before the two are
  // compared.
  if (dane == nullptr || Empty() || AddErrorBadFormat() || !dane->NrIdent->JestPESEL()) return;
  if (!PESELZgodnyZDataUrodzenia(dane->NrIdent->Value(), Value()))
    AddErr(errLow,
           TUserMsg{"Data urodzenia i numer PESEL podany w poz. %s są niezgodne.",
                    "Data urodzenia i numer PESEL są niezgodne."},
           {dane->NrIdent->NumerPola()});
}

void TNazwiskoPodatnika::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzWymaganeDaneTozsamosci(this, Podatnik(), "Nie podano nazwiska.");
}

void TPierwszeImiePodatnika::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzWymaganeDaneTozsamosci(this, Podatnik(), "Nie podano pierwszego imienia.");
}

// ---------------------------------------------------------------------------
// Residence address

void TPoleAdresuPodatnika::AfterConstruction() {
  TPolePodatnika::AfterConstruction();
  // Has to be paired with the removal in BeforeDestruction, so that the set's address data lists
  // only living fields.
  if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->DodajDaneAdresowe(this);
}

void TPoleAdresuPodatnika::BeforeDestruction() {
  if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->UsunDaneAdresowe(this);
  TPolePodatnika::BeforeDestruction();
}

void TPoleAdresuPodatnika::DoCalculate() {
  TPolePodatnika::DoCalculate();
  // An address copied in from a form is the person's data, not a result.
  SetIsResultField(false);
}

void TPoleAdresuPodatnika::DoCheckErrors() {
  TPolePodatnika::DoCheckErrors();
  // A field with no text for the missing value is optional and is never reported as empty.
  const char* komunikat = KomunikatBraku();
  if (komunikat == nullptr || !Empty() || !CheckAllErrors()) return;
  TCalcPodatnik* podatnik = Podatnik();
  TDaneIdentyfikacyjnePodatnika* dane = Dane();
  // A person whose forms are all PIT-16A, PIT-19A, PIT-36L or PIT-OP, or who has none, is not
  // asked for an address.
  if (podatnik == nullptr || dane == nullptr || podatnik->NoneFormsOr16_19_36L_OP_Only()) return;
  // Some address parts are required only in Poland; for them a foreign country ends the check.
  if (TylkoAdresPolski() && !dane->AdresPolski()) return;
  if (!KomunikatyDanychIdentyfikacyjnychAktywne()) return;
  TZestawFormularzy* zestaw = podatnik->Zestaw();
  if (zestaw == nullptr) return;
  // One setting of the year governs two exceptions: the deceased spouse just below, and forms with
  // STypeFormul set in the walk further down. In other years neither applies.
  const bool pomijaj = ThisYear().AdresOsobyPomijaSpadekIZmarlego;
  // A deceased spouse's address is not asked for.
  if (pomijaj && podatnik->KogoDane() != kdPod && dane->MalzonekZmarl->Value()) return;
  const bool razem = RozliczenieRazemZestawu(zestaw);
  // One form that calls for an address is enough, and the walk stops there. A PIT-36L is never
  // that form: with a PIT-36L and a PIT-37 it is the PIT-37 that makes the address required.
  const bool wymagany = podatnik->PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    if (KlasaDziedziczyPoNazwie(form->ClassType(), klasy::kPIT36L)) return false;
    if (!FormularzOsobyPodatnika(form, podatnik->KogoDane(), razem)) return false;
    return !pomijaj || !form->STypeFormul();
  });
  if (wymagany) AddErr(errLow, TUserMsg{komunikat, {}});
}

// ---------------------------------------------------------------------------
// Tax office

void TUrzadSkarbowyPodatnika::DoCheckErrors() {
  TPolePodatnika::DoCheckErrors();
  if (!Empty() || !CheckAllErrors()) return;
  TCalcPodatnik* podatnik = Podatnik();
  // The list differs from the address check: a ZAP-3 alone does not call for the office, whereas a
  // PIT-36L does.
  if (podatnik == nullptr || podatnik->NoneFormsOr16_19_ZAP3_Only()) return;
  if (KomunikatyDanychIdentyfikacyjnychAktywne() && OsobaMaFormularz(podatnik))
    AddErr(errLow, TUserMsg{"Nie podano urzędu, do którego jest adresowane zeznanie.", {}});
}

// ---------------------------------------------------------------------------
// The person's data

void TDaneIdentyfikacyjnePodatnika::InitializeChilds() {
  TFormNode::InitializeChilds();
  NrIdent = MakeNode<TNumerIdentyfikacyjnyPodatnika>(this, std::string());
  DataUrodzenia = MakeNode<TDataUrodzeniaPodatnika>(this, std::string());
  Nazwisko = MakeNode<TNazwiskoPodatnika>(this, std::string());
  PierwszeImie = MakeNode<TPierwszeImiePodatnika>(this, std::string());
  Kraj = MakeNode<TKrajPodatnika>(this, std::string());
  Wojewodztwo = MakeNode<TWojewodztwoPodatnika>(this, std::string());
  Powiat = MakeNode<TPowiatPodatnika>(this, std::string());
  Gmina = MakeNode<TGminaPodatnika>(this, std::string());
  Ulica = MakeNode<TUlicaPodatnika>(this, std::string());
  NrDomu = MakeNode<TNrDomuPodatnika>(this, std::string());
  NrLokalu = MakeNode<TNrLokaluPodatnika>(this, std::string());
  Miejscowosc = MakeNode<TMiejscowoscPodatnika>(this, std::string());
  KodPocztowy = MakeNode<TKodPocztowyPodatnika>(this, std::string());
  Poczta = MakeNode<TPocztaPodatnika>(this, std::string());
  // The tax year goes into the captions as text when the nodes are made, so the captions do not
  // follow a later change of the year.
  const std::string rok = std::to_string(RokPodatkowy());
  PodatnikBezMalzonek = MakeNode<TPodatnBezMalzonk>(this, std::string());
  MalzonekZmarl =
      MakeNode<TMalzonekZmarl>(this, "Zmarł(-a) w trakcie " + rok + " r. lub po upływie " + rok +
                                         " r. przed złożeniem zeznania podatkowego");
  BrakWspolnMajatkow = MakeNode<TBrakWspolnMajatkow>(
      this, "Między małżonkami NIE było wspólności majątkowej przez cały " + rok + " r.");
  AdresZamieszMalzonkTakiSamJakPodatn =
      MakeNode<TAdrZamieszMalzonkTakiSamJakPodatn>(this, std::string());
  // In other years this node is not made, so code that reads KwotyTylkoNa36 must allow for its
  // absence.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku)
    KwotyTylkoNa36 = MakeNode<TKwotyTylkoNa36>(this, std::string());
}

bool TDaneIdentyfikacyjnePodatnika::AdresPolski() { return JestPolska(Kraj->Value()); }

void TDaneIdentyfikacyjnePodatnika::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  // The format is checked only for a Polish address, since foreign codes follow other patterns. An
  // empty code is left to the field's own check.
  if (!CheckAllErrors() || !AdresPolski() || KodPocztowy->Empty()) return;
  if (!IsValidKodPocztowy(KodPocztowy->Value()))
    KodPocztowy->AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
}

// Finds the person's field that shares a synchronisation key with a form's field; the first match
// wins and an unknown key gives null. Only the identification and address fields are searched, so
// the flags, the same-address box among them, are not found this way. A new field has to be added
// to this list to be found.
TPoleFormularza* TDaneIdentyfikacyjnePodatnika::PoleRodzaju(std::string_view pKluczRodzaju) const {
  for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
           NrIdent, DataUrodzenia, Nazwisko, PierwszeImie, Kraj, Wojewodztwo, Powiat, Gmina, Ulica,
           NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta})
    if (pole->SynchroTypes() == pKluczRodzaju) return pole;
  return nullptr;
}

}  // namespace calc
