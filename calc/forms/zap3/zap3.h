#pragma once
// ZAP-3: a natural person identified by PESEL tells the tax office of new
// identification data (the parents' first names and a NIP, contact data, a
// correspondence address, the account for refunds, who signs). The form has
// no amounts: it stores the account number without blanks and dashes when
// that number checks, strikes out the words of the representative's
// identifier that do not match it, and checks what was typed.
#include <string>

#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/address.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"

namespace calc {

class TRejestrRodzajowFormularzy;

class TZAP3_NrDokumentu : public TPFTekst240 {
  VAXO_NODE_CLASS(TZAP3_NrDokumentu, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
};

// The parents' first names go together: one without the other is reported
// on the missing one.
class TZAP3_ImieOjca : public TPFTekst {
  VAXO_NODE_CLASS(TZAP3_ImieOjca, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TZAP3_ImieMatki : public TPFTekst {
  VAXO_NODE_CLASS(TZAP3_ImieMatki, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TZAP3_NumerIDNIP : public TNIP {
  VAXO_NODE_CLASS(TZAP3_NumerIDNIP, TNIP)
 public:
  using TNIP::TNIP;
  void DoCheckErrors() override;
};

class TZAP3_Telefon : public TPFTekst {
  VAXO_NODE_CLASS(TZAP3_Telefon, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  // The older edition prints sixteen boxes for the number.
  int GetMaxLen() override;
};

class TZAP3_Fax : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_Fax, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
};

class TZAP3_Email : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_Email, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_AdresElektroniczny : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_AdresElektroniczny, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
};

class TZAP3_RezygnacjaZAdresElektroniczny : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_RezygnacjaZAdresElektroniczny, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

// Not the person's residence: the set never fills it from the home address
// (address.h names this class).
class TZAP3_AdresDoKorespondencji : public TAdresZKrajem {
  VAXO_NODE_CLASS(TZAP3_AdresDoKorespondencji, TAdresZKrajem)
 public:
  using TAdresZKrajem::TAdresZKrajem;
  // The address checks once anything is typed, and an address that merely
  // repeats the home address.
  void DoCheckErrors() override;
};

class TZAP3_UtrataAktualnAdresDoKorespond : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_UtrataAktualnAdresDoKorespond, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

// The bank's country is given only for an account abroad.
class TZAP3_KrajSiedzibyBanku : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_KrajSiedzibyBanku, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

// The older edition asks for the bank's name beside its country.
class TZAP3_NazwaBanku : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_NazwaBanku, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_PosiadaczRachunku : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_PosiadaczRachunku, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_NumerIBAN : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_NumerIBAN, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  // An IBAN has 26 characters; the older edition keeps the text field's
  // own limit.
  int GetMaxLen() override;
  // A number that checks once its blanks and dashes are gone is stored
  // without them; any other text as it was typed, so that the user sees
  // what the check rejects.
  void SetValue(const std::string& Value) override;
  void DoCheckErrors() override;
};

class TZAP3_KodSWIFT : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_KodSWIFT, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_RezygnacjaZwrotNadplatyPodatku : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_RezygnacjaZwrotNadplatyPodatku, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

// A typed signature tells who must sign the paper form by hand.
class TZAP3_Podpis : public TPFTekst240 {
  VAXO_NODE_CLASS(TZAP3_Podpis, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  void DoCheckErrors() override;
};

// Striking out "składającego" means the representative signs; striking out
// "osoby reprezentującej składającego" means the submitter does. Exactly
// one of the two is expected.
class TZAP3_SkresleniePodpisSkladajacego : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_SkresleniePodpisSkladajacego, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TZAP3_SkresleniePodpisOsReprezentujSklad : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_SkresleniePodpisOsReprezentujSklad, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

// The representative's data are wanted when the representative signs and
// superfluous when the submitter does.
class TZAP3_ImieOsReprezentujacej : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_ImieOsReprezentujacej, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_AdresOsReprezentujacej : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_AdresOsReprezentujacej, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_NazwiskoOsReprezentujacej : public TPFTekst3500 {
  VAXO_NODE_CLASS(TZAP3_NazwiskoOsReprezentujacej, TPFTekst3500)
 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TZAP3_DataWypZgloszenia : public TPFData {
  VAXO_NODE_CLASS(TZAP3_DataWypZgloszenia, TPFData)
 public:
  using TPFData::TPFData;
  void DoCheckErrors() override;
};

// The representative's NIP or PESEL. Its calculation strikes out the word
// that does not match the number and reports what does not fit, so its
// findings come with the calculation rather than the check.
class TZAP3_NumerIDOsReprezentujacej : public TPFTekst240 {
  VAXO_NODE_CLASS(TZAP3_NumerIDOsReprezentujacej, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;

 private:
  void UstawSkreslenia();
  void KasujSkreslenia();
  void CheckIdentyfikator();
};

class TZAP3_SkreslenieNIPOsReprezentujacej : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_SkreslenieNIPOsReprezentujacej, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TZAP3_SkresleniePESELOsReprezentujacej : public TPFLogiczne {
  VAXO_NODE_CLASS(TZAP3_SkresleniePESELOsReprezentujacej, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TZAP3 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TZAP3, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;

  // The bank country is empty or Poland: the account is a domestic one.
  bool RachunekKrajowy();
  // The representative signs (the submitter is struck out), or the
  // submitter does (the representative is struck out).
  bool SkreslonoSkladajacego();
  bool SkreslonoOsobeReprezentujaca();
  // Any of the account's data other than the one asking is given: the
  // bank's country and name, the holder, the IBAN, the SWIFT code.
  bool PodanoDaneRachunku(const TFormNode* pPomin);

  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneIAdres = nullptr;
  TZAP3_NrDokumentu* NrDokumentu = nullptr;
  TNaczelnikAdresowaniaZgloszenia* NaczelnikAdresowaniaZgloszenia = nullptr;
  TZAP3_ImieOjca* ZAP3_ImieOjca = nullptr;
  TZAP3_ImieMatki* ZAP3_ImieMatki = nullptr;
  TZAP3_NumerIDNIP* ZAP3_NumerIDNIP = nullptr;
  TZAP3_Telefon* ZAP3_Telefon = nullptr;
  TZAP3_Fax* ZAP3_Fax = nullptr;
  TZAP3_Email* ZAP3_Email = nullptr;
  TZAP3_AdresElektroniczny* ZAP3_AdresElektroniczny = nullptr;
  TZAP3_RezygnacjaZAdresElektroniczny* ZAP3_RezygnacjaZAdresElektroniczny = nullptr;
  TZAP3_AdresDoKorespondencji* ZAP3_AdresDoKorespondencji = nullptr;
  TZAP3_UtrataAktualnAdresDoKorespond* ZAP3_UtrataAktualnAdresDoKorespond = nullptr;
  TZAP3_KrajSiedzibyBanku* ZAP3_KrajSiedzibyBanku = nullptr;
  // Only in the older edition; the parents' names, the NIP and the loss of
  // the correspondence address only in the newer.
  TZAP3_NazwaBanku* ZAP3_NazwaBanku = nullptr;
  TZAP3_PosiadaczRachunku* ZAP3_PosiadaczRachunku = nullptr;
  TZAP3_NumerIBAN* ZAP3_NumerIBAN = nullptr;
  TZAP3_KodSWIFT* ZAP3_KodSWIFT = nullptr;
  TZAP3_RezygnacjaZwrotNadplatyPodatku* ZAP3_RezygnacjaZwrotNadplatyPodatku = nullptr;
  TZAP3_Podpis* ZAP3_Podpis = nullptr;
  TZAP3_SkresleniePodpisSkladajacego* ZAP3_SkresleniePodpisSkladajacego = nullptr;
  TZAP3_SkresleniePodpisOsReprezentujSklad* ZAP3_SkresleniePodpisOsReprezentujSklad = nullptr;
  TZAP3_ImieOsReprezentujacej* ZAP3_ImieOsReprezentujacej = nullptr;
  TZAP3_AdresOsReprezentujacej* ZAP3_AdresOsReprezentujacej = nullptr;
  TZAP3_NazwiskoOsReprezentujacej* ZAP3_NazwiskoOsReprezentujacej = nullptr;
  TZAP3_DataWypZgloszenia* ZAP3_DataWypZgloszenia = nullptr;
  TZAP3_NumerIDOsReprezentujacej* ZAP3_NumerIDOsReprezentujacej = nullptr;
  TZAP3_SkreslenieNIPOsReprezentujacej* ZAP3_SkreslenieNIPOsReprezentujacej = nullptr;
  TZAP3_SkresleniePESELOsReprezentujacej* ZAP3_SkresleniePESELOsReprezentujacej = nullptr;
};

// The ZAP-3 of the edition before the year's, which last year's returns
// may still carry; the same form under a class of its own.
class TZAP3Old : public TZAP3 {
  VAXO_NODE_CLASS(TZAP3Old, TZAP3)
 public:
  using TZAP3::TZAP3;
  void InitializeChilds() override;
};

// Adds the ZAP-3 (and, in the library of the older edition, the TZAP3Old)
// to the library's kinds (form_kinds.cpp).
void RejestrujZAP3(TRejestrRodzajowFormularzy& pRejestr);

}  // namespace calc
