/*
 * Calculates and checks the header fields that the forms share. During calculation a field takes
 * its computed value or sets whether it keeps in step with its partners; during checking it adds
 * errors to itself. Overrides that extend a step run the base version first, so inherited work and
 * messages precede their own. Messages about missing entries appear only under the full check, and
 * the tax office additionally needs the identification messages to be active.
 */
#include "calc/forms/common/header_fields.h"

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"

namespace calc {

// ---------------------------------------------------------------------------
// Tax office

void TUrzadSkarbowy::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  // The qualified call reads the caption held by the node itself, so the default applies only
  // where the owner gave none.
  if (TFormNode::GetCaption().empty()) SetCaption("Nazwa Urzędu Skarbowego");
  KodUS = MakeNode<TKodUS>(this, "Kod urzędu skarbowego");
}

void TUrzadSkarbowy::DoCalculate() {
  TPFTekst240::DoCalculate();
  const TFormularz* form = FormularzWezla(this);
  const bool wspolny =
      OpodatkowanieWspolneZZyjacymMalzonkiem(form) || JestWezlemKlasy(form, klasy::kPIT16A);
  // Set again on each calculation, so leaving joint taxation turns the switch back on.
  SetSynchronization(!wspolny);
}

void TUrzadSkarbowy::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  if (Empty() && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
    AddErr(errLow, TUserMsg{"Nie podano urzędu, do którego jest adresowane zeznanie.", {}});
}

std::string TUrzadSkarbowy::GetContextData() { return KluczOsoby(this); }

void TUrzadSkarbowy::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  // An empty value is not passed on, so it cannot blank an office already in the person's copy.
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczRodzaju, Variant::FromString(Value));
}

void TUrzadSkarbowy::WstawValue(const Variant& pValue) {
  // An unassigned variant is never read as a string; it empties the field instead.
  if (pValue.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(pValue.AsString());
}

void TNIP::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Identyfikator podatkowy NIP");
}

void TPesel::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("numer PESEL");
}

void TNaczelnikAdresowaniaZgloszenia::DoCheckErrors() {
  TPFTekst3500::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(
        errLow,
        TUserMsg{"Nie podano naczelnika urzędu skarbowego, do którego jest adresowane zgłoszenie.",
                 {}});
}

// ---------------------------------------------------------------------------
// Tax year

void TABSRok::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  // A missing year is no range error; descendants decide whether it is required.
  if (Empty()) return;
  const std::int32_t rok = Value();
  // Both bounds are valid: 1000 and 9999 pass, 999 and 10000 are reported.
  if (rok < 1000 || rok > 9999)
    AddErr(errMid, TUserMsg{"Wprowadzony rok nie jest prawidłowy.", {}});
}

void TRok::DoCalculate() {
  TABSRok::DoCalculate();
  UstawWartoscWyliczona(RokPodatkowy());
}

const char* TRok::KomunikatBrakRoku() const {
  return "Nie podano roku podatkowego, za który dokonywane jest rozliczenie.";
}

const char* TRok::KomunikatInnyRok() const {
  return "Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. Formularz "
         "służy do rozliczenia %d roku.";
}

// The text comes from a virtual method, so a descendant changes the wording without rebuilding the
// error.
TOwned<TError> TRok::DataRequiredError() {
  return NewObject<TError>(errLow, TUserMsg{KomunikatBrakRoku(), {}});
}

void TRok::DoCheckErrors() {
  TABSRok::DoCheckErrors();
  // Only the first PIT/O of a return carries the year.
  auto* pito = ZapytaniaZalacznika<TZapytaniaPITO>(this);
  // A null query means the field is not on a PIT/O, and the checks go on. On a second PIT/O both
  // the missing and the differing year are skipped, but the range check above has already run.
  if (pito != nullptr && pito->NrZalacznikaPITO() != 1) return;
  if (!Empty()) {
    if (Value() != RokPodatkowy())
      AddErr(errHigh, TUserMsg{KomunikatInnyRok(), {}}, {RokPodatkowy()});
  } else if (CheckAllErrors()) {
    AddErr(DataRequiredError());
  }
}

const char* TRok_NowaAnaliza::KomunikatBrakRoku() const { return "Nie podano roku podatkowego."; }

// Keeps exactly one %d, which DoCheckErrors fills with the tax year.
const char* TRok_NowaAnaliza::KomunikatInnyRok() const {
  return "Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych dotyczących %d "
         "roku.";
}

// ---------------------------------------------------------------------------
// Purpose of filing

void TCustomCelZlozeniaFormularza::InitializeChilds() {
  TPFEnum::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Cel złożenia formularza");
  ZlozenieZeznania = AddEnum<TZlozenieZeznania>();
  ZlozenieZeznania->SetCaption("Złożenie zeznania");
  KorektaZeznania = AddEnum<TKorektaZeznania>();
  KorektaZeznania->SetCaption("Korekta zeznania");
}

void TCelZlozeniaFormularza::DoCalculate() {
  TCustomCelZlozeniaFormularza::DoCalculate();
  if (Empty() && CheckAllErrors())
    AddErr(errLow, TUserMsg{"Nie podano celu złożenia formularza.", {}});
}

void TCelZlozeniaFormularza::DoCheckErrors() {
  TCustomCelZlozeniaFormularza::DoCheckErrors();
  if (!CheckAllErrors()) return;
  // Goes on only for a first return not also marked as a correction; with no purpose chosen
  // nothing is added here.
  if (!ZlozenieZeznania->Value() || KorektaZeznania->Value()) return;
  TFormularz* form = FormularzWezla(this);
  if (!JestWezlemJednejZKlas(form, {klasy::kPITSkala, klasy::kPIT28, klasy::kPIT36L, klasy::kPIT38,
                                    klasy::kPIT39, klasy::kPIT16A, klasy::kPIT19A, klasy::kPITCFC}))
    return;
  if (PierwszyZalacznikKlasy(form, "TORDZU") != nullptr)
    AddErr(errLow,
           TUserMsg{"Załączono ORD-ZU a nie określono korekty jako celu złożenia formularza.", {}});
}

}  // namespace calc
