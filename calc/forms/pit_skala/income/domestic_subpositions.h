#pragma once
// The domestic sub-positions, advances and additions of the PIT-36/PIT-37
// that gather their amounts from the person's information returns.
#include <cstdint>
#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppPrzychSPKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztySPKrajBilety, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztySPKwKraj, TKwota2Nieujemna)

// The advance of the person's PIT-11 forms; its caption follows the form
// kind.
class TPIT36PIT37_ZalSP : public TPozycjaZInformacji<TKwotaCNieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalSP, TKwotaCNieujemna)

 public:
  using TPozycjaZInformacji<TKwotaCNieujemna>::TPozycjaZInformacji;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKrajPrzychDzialOsob, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj, TKwota2Nieujemna)

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj, TKwota2Nieujemna)

// The advance of the person's PIT-11 forms; its caption follows the form
// kind. Under the full check an advance left empty beside a revenue is asked
// for.
class TPIT36PIT37_ZalDzialOsob : public TPozycjaZInformacji<TKwotaCNieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalDzialOsob, TKwotaCNieujemna)

 public:
  using TPozycjaZInformacji<TKwotaCNieujemna>::TPozycjaZInformacji;
  void DoCheckErrors() override;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_ppKrajPrzychPrawa, TKwota2Nieujemna)

// The advance of the person's PIT-11 forms; its caption follows the form
// kind. Under the full check an advance left empty beside a revenue is asked
// for.
class TPIT36PIT37_ZalPrawa : public TPozycjaZInformacji<TKwotaCNieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalPrawa, TKwotaCNieujemna)

 public:
  using TPozycjaZInformacji<TKwotaCNieujemna>::TPozycjaZInformacji;
  void DoCheckErrors() override;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

// The person's domestic pensions of his PIT-40A forms, then of his PIT-11A
// forms.
VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_PrzychEmer, TKwota2Nieujemna)

// The costs of the activation agreements of the person's PIT-11 forms; its
// caption follows the form kind.
class TPIT36PIT37_ppKrajKosztyInneZrodla : public TPozycjaZInformacji<TKwota2Nieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKrajKosztyInneZrodla, TKwota2Nieujemna)

 public:
  using TPozycjaZInformacji<TKwota2Nieujemna>::TPozycjaZInformacji;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

// The advances of other sources: the advance on cash benefits of the
// person's PIT-11A forms, the advances of other sources of his PIT-11 forms
// and the scholarship advance of his PIT-8C forms; its caption follows the
// form kind.
class TPIT36PIT37_ZalInneZrodla : public TPozycjaZInformacji<TKwotaCNieujemna> {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalInneZrodla, TKwotaCNieujemna)

 public:
  using TPozycjaZInformacji<TKwotaCNieujemna>::TPozycjaZInformacji;

 protected:
  void UstawPodpis() override;
  void DodajZInformacji() override;
};

// The additions to the tax: the health contributions the pension
// authority refunded, from the PIT-40A and then the PIT-11A forms of the
// return's person and, filing jointly, of the spouse.
VAXO_POZYCJA_Z_INFORMACJI(TPIT36PIT37_DoliczeniaDoPodatku, TKwota2Nieujemna)

}  // namespace calc
