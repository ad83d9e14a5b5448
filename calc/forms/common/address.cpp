#include "calc/forms/common/address.h"

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"

namespace calc {
namespace {

// The field lies in the residence address of an identification section.
bool WAdresieZamieszkania(const TFormNode* pPole) {
  const TFormNode* adres = pPole->Parent();
  const TFormNode* sekcja = adres != nullptr ? adres->Parent() : nullptr;
  if (sekcja == nullptr ||
      !sekcja->Is<TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>())
    return false;
  return static_cast<const TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania*>(sekcja)
             ->AdresZamieszkania == adres;
}

}  // namespace

bool JestPolska(std::string_view pKraj) {
  constexpr std::string_view kPolska = "POLSKA";
  if (pKraj.size() != kPolska.size()) return false;
  for (std::size_t i = 0; i < pKraj.size(); ++i) {
    char c = pKraj[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kPolska[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Address fields

void TPoleAdresu::DoCalculate() {
  TPFTekst240::DoCalculate();
  SetSynchronization(false);
}

std::string TPoleAdresu::GetContextData() { return KluczOsoby(this); }

bool TPoleAdresu::Synchronizowane() {
  const TFormularz* form = FormularzWezla(this);
  if (JestWezlemKlasy(form, klasy::kPIT19A)) return false;
  if (JestWezlemKlasy(form, klasy::kPITSkala))
    return WybranoRozliczenieMalzonkowRazem(this) || PodatnikOnFormSekcji(this);
  if (JestWezlemKlasy(form, klasy::kZAP3)) return WAdresieZamieszkania(this);
  // On a PIT-CFC the controlled company's address is not the person's.
  if (JestWezlemKlasy(form, klasy::kPITCFC) &&
      JestWezlemJednejZKlas(
          this, {"TKraj", "TUlica", "TNrDomu", "TNrLokalu", "TMiejscowosc", "TKodPocztowy"}))
    return WAdresieZamieszkania(this);
  return true;
}

bool TPoleAdresu::DoKopiiOsoby() {
  return !LezyWSekcji(this, kKlasaAdresuDoKorespondencjiZAP3) &&
         !LezyWSekcji(this, kKlasaSpolkiKontrolowanejPITCFC) &&
         !LezyWSekcji(this, kKlasaAdresuDuszpasterskiegoPIT19A);
}

void TPoleAdresu::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  if (!Value.empty() && DoKopiiOsoby())
    ZapiszDoKopiiOsoby(this, KluczRodzaju(), Variant::FromString(Value));
}

void TKraj::InitializeChilds() {
  TPoleAdresu::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Kraj");
}

bool TKraj::Synchronizowane() {
  const TFormularz* form = FormularzWezla(this);
  if (JestWezlemKlasy(form, "TOSDP")) return false;
  return TPoleAdresu::Synchronizowane();
}

bool TKraj::DoKopiiOsoby() { return TPoleAdresu::DoKopiiOsoby() && Synchronization(); }

void TMiejscowosc::InitializeChilds() {
  TPoleAdresu::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Miejscowość");
}

bool TPoczta::DoKopiiOsoby() {
  return TPoleAdresu::DoKopiiOsoby() && !JestWezlemKlasy(FormularzWezla(this), klasy::kZAP3);
}

// ---------------------------------------------------------------------------
// The spouse's same-address box

void TAdresZamieszMalzonkTakiSamJakPodatn::SetValue(bool Value) {
  TPFLogiczne::SetValue(Value);
  if (!GlobalSettings().LoadingData()) return;
  TZapytaniaOsoby* podatnik = OsobaZestawu(this, KogoDane());
  if (TPFLogiczne* kopia = podatnik != nullptr ? podatnik->AdresTakiSamJakPodatnika() : nullptr)
    kopia->SetValue(Value);
}

std::string TAdresZamieszMalzonkTakiSamJakPodatn::GetContextData() { return KluczOsoby(this); }

bool TAdresZamieszMalzonkTakiSamJakPodatn::Synchronizowane() {
  if (!JestWezlemKlasy(FormularzWezla(this), klasy::kPITSkala)) return false;
  return WybranoRozliczenieMalzonkowRazem(this) || PodatnikOnFormSekcji(this);
}

// ---------------------------------------------------------------------------
// Address sections

void TAdres::InitializeChilds() {
  TFormNode::InitializeChilds();
  Wojewodztwo = MakeNode<TWojewodztwo>(this, "Województwo");
  Powiat = MakeNode<TPowiat>(this, "Powiat");
  Gmina = MakeNode<TGmina>(this, "Gmina");
  Ulica = MakeNode<TUlica>(this, "Ulica");
  NrDomu = MakeNode<TNrDomu>(this, "Nr domu");
  NrLokalu = MakeNode<TNrLokalu>(this, "Nr lokalu");
  Miejscowosc = MakeNode<TMiejscowosc>(this, "Miejscowość");
  KodPocztowy = MakeNode<TKodPocztowy>(this, "Kod pocztowy");
  Poczta = MakeNode<TPoczta>(this, "Poczta");
  AdresZamieszMalzonkTakiSamJakPodatn = MakeNode<TAdresZamieszMalzonkTakiSamJakPodatn>(
      this,
      "Aktualny adres zamieszkania małżonka jest taki sam jak podatnika, więc nie chcę wykazywać "
      "go jeszcze raz.");
  if (JestWezlemKlasy(this, kKlasaAdresuDoKorespondencjiZAP3)) return;
  if (TZapytaniaZestawu* set = ZapytaniaZestawu(this))
    for (TFormNode* pole : Childs()) set->DodajDaneAdresowe(pole);
}

void TAdres::BeforeDestruction() {
  if (TZapytaniaZestawu* set = ZapytaniaZestawu(this))
    for (TFormNode* pole : Childs()) set->UsunDaneAdresowe(pole);
  TFormNode::BeforeDestruction();
}

bool TAdres::KomunikatyAdresu() {
  if (!KomunikatyDanychIdentyfikacyjnychAktywne()) return false;
  TZapytaniaZestawu* set = ZapytaniaZestawu(this);
  // The box leaves out the spouse's address only; the taxpayer's address,
  // which then stands for both, is still asked for.
  const bool pominiety = set != nullptr && set->AdresZamieszMalzonkTakiSamJakPodatn() &&
                         JestWezlemKlasy(FormularzWezla(this), klasy::kPITSkala) &&
                         KluczOsoby(this) == kKluczOsobyMalzonka;
  return !pominiety;
}

void TAdres::SprawdzBrak(TPoleFormularza* pPole, const char* pKomunikat) {
  if (pPole->Empty() && CheckAllErrors() && KomunikatyAdresu())
    pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

void TAdres::CheckKodPocztowy() { SprawdzBrak(KodPocztowy, "Nie podano kodu pocztowego."); }

void TAdres::CheckNrDomu() { SprawdzBrak(NrDomu, "Nie podano numeru domu."); }

void TAdres::CheckMiejscowosc() { SprawdzBrak(Miejscowosc, "Nie podano miejscowości."); }

void TAdresZKrajem::InitializeChilds() {
  Kraj = MakeNode<TKraj>(this, "Kraj");
  TAdres::InitializeChilds();
}

bool TAdresZKrajem::Polski() { return JestPolska(Kraj->Value()); }

void TAdresZKrajem::SprawdzBrakPolski(TPoleFormularza* pPole, const char* pKomunikat) {
  if (Polski()) SprawdzBrak(pPole, pKomunikat);
}

void TAdresZKrajem::CheckKodPocztowy() {
  TAdres::CheckKodPocztowy();
  if (CheckAllErrors() && Polski() && !KodPocztowy->Empty() &&
      !IsValidKodPocztowy(KodPocztowy->Value()))
    KodPocztowy->AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
}

void TAdresZKrajem::CheckKraj() { SprawdzBrak(Kraj, "Nie podano kraju."); }

void TAdresZKrajem::CheckWojewodztwo() {
  SprawdzBrakPolski(Wojewodztwo, "Nie podano województwa.");
}

void TAdresZKrajem::CheckPowiat() { SprawdzBrakPolski(Powiat, "Nie podano powiatu."); }

void TAdresZKrajem::CheckGmina() { SprawdzBrakPolski(Gmina, "Nie podano gminy."); }

void TAdresZKrajem::CheckPoczta() { SprawdzBrakPolski(Poczta, "Nie podano poczty."); }

}  // namespace calc
