#pragma once
// TNIP7: the NIP-7 notification with which a natural person gives the tax
// office his identification data for the first time (identification) or
// tells it of a change (update): identity, registration status, addresses,
// business data, places of business, bookkeeping, bank accounts and a
// representative. It computes nothing; it collects the data and asks for
// what is missing or wrong.
//
// Three kinds of attachment list what does not fit on the form (further
// foreign identification numbers, places of business and bank accounts).
// They are forms of their own held in the notification's three lists; they
// carry no fields, so only how many there are counts.
#include <pugixml.hpp>
#include <string>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/input_form_fields.h"
#include "calc/forms/nip7/nip7_parts.h"

namespace calc {

class TRejestrRodzajowFormularzy;

// Registers the notification when the library's year has the form.
void RejestrujNIP7(TRejestrRodzajowFormularzy& pRejestr);

namespace nip7 {

// ---------------------------------------------------------------------------
// Attachments and their lists

// An attachment: a form of its own in its list, captioned as the
// notification, with no fields.
class TNIP7Zalacznik : public TFormularzKogoData {
  VAXO_NODE_CLASS(TNIP7Zalacznik, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
};

VAXO_NIP7_POLE(TNIP7IdZagr, TNIP7Zalacznik)
VAXO_NIP7_POLE(TNIP7AdrDzial, TNIP7Zalacznik)
VAXO_NIP7_POLE(TNIP7RachDzial, TNIP7Zalacznik)

// The caption every attachment is made with.
inline constexpr const char* kSymbolNIP7 = "NIP-7";

class TNIP7IdZagrList : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TNIP7IdZagrList, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  // Never refuses.
  virtual TNIP7IdZagr* AddNIP7IdZagr() { return CreateItem<TNIP7IdZagr>(kSymbolNIP7); }
};

class TNIP7AdrDzialList : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TNIP7AdrDzialList, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  virtual TNIP7AdrDzial* AddNIP7AdrDzial() { return CreateItem<TNIP7AdrDzial>(kSymbolNIP7); }
};

class TNIP7RachDzialList : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TNIP7RachDzialList, TFormulDataListKogoData)
 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;
  virtual TNIP7RachDzial* AddNIP7RachDzial() { return CreateItem<TNIP7RachDzial>(kSymbolNIP7); }
};

// ---------------------------------------------------------------------------
// Fields of the root

VAXO_NIP7_POLE_Z_REGULA(TNIP7_IdNIP, TPFTekst)
VAXO_NIP7_POLE(TNrDokumentu, TPFTekst)
VAXO_NIP7_POLE(TNIP7_ZgloszenIdentSkr, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZgloszenAktualSkr, TPFLogiczne)
VAXO_NIP7_POLE(TNaczelnikAdresowaniaZgloszenia, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TNIP7_PESEL, TPFTekst)

// The "Zmiana" marks of the identity data.
VAXO_NIP7_POLE(TNIP7_ZmianaNazwisko, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaImie, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaDrugieImie, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaImieOjca, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaImieMatki, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaDataUrodzenia, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaMiejsceUrodzenia, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaNazwiskoRodowe, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaRodzDokStwierdzTozsamosc, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc, TPFLogiczne)

VAXO_NIP7_POLE(TTelefon, TPFTekst)
VAXO_NIP7_POLE(TFax, TPFTekst)
VAXO_NIP7_POLE(TEmail, TPFTekst)
VAXO_NIP7_POLE(TAdresPocztyElektronicznej, TPFTekst)
VAXO_NIP7_POLE(TNIP7_RezygnZAdresElektroniczn, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_UtrataAktualnOstWskAdresDoKorespond, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_DataDzialaln, TPFData)
VAXO_NIP7_POLE(TNIP7_NrIdentREGON, TPFTekst)
VAXO_NIP7_POLE(TNIP7_RodzPrzewazajDzialaln, TPFTekst)
VAXO_NIP7_POLE(TNIP7_KodPKD, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwaPelna, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwOrgProwEwidLubRejestr, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwEwidLubRejestr, TPFTekst)
VAXO_NIP7_POLE(TNIP7_DataRejestLubDataZmian, TPFData)
VAXO_NIP7_POLE(TNIP7_NrWEwidLubWRejestr, TPFTekst)
VAXO_NIP7_POLE(TNIP7BrakAdresGlownProwadzDzialaln, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_ImieOsReprezentujacej, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwiskoOsReprezentujacej, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NumerIDOsReprezentujacej, TPFTekst)
VAXO_NIP7_POLE(TNIP7_SkreslenieNIPOsReprezentujacej, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_SkresleniePESELOsReprezentujacej, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_AdresOsReprezentujacej, TPFTekst)
VAXO_NIP7_POLE(TNIP7_DataWypZgloszenia, TPFData)
VAXO_NIP7_POLE(TNIP7_Podpis, TPFTekst)
VAXO_NIP7_POLE(TNIP7_SkresleniePodpisSkladajacego, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_SkresleniePodpisOsReprezentujSklad, TPFLogiczne)

// ---------------------------------------------------------------------------
// The notification

class TNIP7 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TNIP7, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  // Rebuilds the three attachment lists from the saved element.
  void RecreateZalaczniki() override;

  // An identification notification: its purpose chosen, the update not.
  bool Identyfikacyjne();
  // The person has no PESEL (the status box says so).
  bool BezPESEL();

  TNIP7IdZagrList* FNIP7IdZagrList = nullptr;
  TNIP7AdrDzialList* FNIP7AdrDzialList = nullptr;
  TNIP7RachDzialList* FNIP7RachDzialList = nullptr;
  TNIP7_IdNIP* NIP7_IdNIP = nullptr;
  TNrDokumentu* NrDokumentu = nullptr;
  TNIP7_ZgloszenIdentSkr* NIP7_ZgloszenIdentSkr = nullptr;
  TNIP7_ZgloszenAktualSkr* NIP7_ZgloszenAktualSkr = nullptr;
  TNIP7_StatusEwidenc* NIP7_StatusEwidenc = nullptr;
  TNIP7_PrzeznFormul* NIP7_PrzeznFormul = nullptr;
  TNaczelnikAdresowaniaZgloszenia* NaczelnikAdresowaniaZgloszenia = nullptr;
  TNIP7_PESEL* NIP7_PESEL = nullptr;
  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  TPozostDaneIdentOsFiz* PozostDaneIdentOsFiz = nullptr;
  TNIP7_ZmianaNazwisko* NIP7_ZmianaNazwisko = nullptr;
  TNIP7_ZmianaImie* NIP7_ZmianaImie = nullptr;
  TNIP7_ZmianaDrugieImie* NIP7_ZmianaDrugieImie = nullptr;
  TNIP7_ZmianaImieOjca* NIP7_ZmianaImieOjca = nullptr;
  TNIP7_ZmianaImieMatki* NIP7_ZmianaImieMatki = nullptr;
  TNIP7_ZmianaDataUrodzenia* NIP7_ZmianaDataUrodzenia = nullptr;
  TNIP7_ZmianaMiejsceUrodzenia* NIP7_ZmianaMiejsceUrodzenia = nullptr;
  TNIP7_ZmianaNazwiskoRodowe* NIP7_ZmianaNazwiskoRodowe = nullptr;
  TNIP7_ZmianaRodzDokStwierdzTozsamosc* NIP7_ZmianaRodzDokStwierdzTozsamosc = nullptr;
  TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc* NIP7_ZmianaSeriaINrDokStwierdzTozsamosc = nullptr;
  TAdresZKrajem* AdresOsobyFizycznej = nullptr;
  TNrIdWInnychKrajach* NrIdWInnychKrajach = nullptr;
  TTelefon* Telefon = nullptr;
  TFax* Fax = nullptr;
  TEmail* Email = nullptr;
  TAdresPocztyElektronicznej* AdresPocztyElektronicznej = nullptr;
  TNIP7_RezygnZAdresElektroniczn* NIP7_RezygnZAdresElektroniczn = nullptr;
  TNIP7_AdresDoKorespond* NIP7_AdresDoKorespond = nullptr;
  TNIP7_UtrataAktualnOstWskAdresDoKorespond* NIP7_UtrataAktualnOstWskAdresDoKorespond = nullptr;
  TNIP7_RodzajDaty* NIP7_RodzajDaty = nullptr;
  TNIP7_DataDzialaln* NIP7_DataDzialaln = nullptr;
  TNIP7_NrIdentREGON* NIP7_NrIdentREGON = nullptr;
  TNIP7_RodzPrzewazajDzialaln* NIP7_RodzPrzewazajDzialaln = nullptr;
  TNIP7_KodPKD* NIP7_KodPKD = nullptr;
  TNIP7_StatusSzczegDzialaln* NIP7_StatusSzczegDzialaln = nullptr;
  TNIP7_NazwaPelna* NIP7_NazwaPelna = nullptr;
  TNIP7_NazwOrgProwEwidLubRejestr* NIP7_NazwOrgProwEwidLubRejestr = nullptr;
  TNIP7_NazwEwidLubRejestr* NIP7_NazwEwidLubRejestr = nullptr;
  TNIP7_RodzDatRejestLubZmian* NIP7_RodzDatRejestLubZmian = nullptr;
  TNIP7_DataRejestLubDataZmian* NIP7_DataRejestLubDataZmian = nullptr;
  TNIP7_NrWEwidLubWRejestr* NIP7_NrWEwidLubWRejestr = nullptr;
  TNIP7BrakAdresGlownProwadzDzialaln* NIP7BrakAdresGlownProwadzDzialaln = nullptr;
  TAdresGlownProwadzDzialaln* AdresGlownProwadzDzialaln = nullptr;
  TAdresPozostProwadzDzialaln* AdresPozostProwadzDzialaln = nullptr;
  TNIP7_ProwadzDokumRachunk* NIP7_ProwadzDokumRachunk = nullptr;
  TNIP7_BiuroRachLubInnyPodmProwadzDokumRach* NIP7_BiuroRachLubInnyPodmProwadzDokumRach = nullptr;
  TNIP7_AdresPrzechowDokumentRach* NIP7_AdresPrzechowDokumentRach = nullptr;
  TRachBankOsob* RachBankOsob = nullptr;
  TRachBankDoZwrotPodatNadpl* RachBankDoZwrotPodatNadpl = nullptr;
  TRachBankPozostProwadzDzialaln* RachBankPozostProwadzDzialaln = nullptr;
  TNIP7_ListaOKtorejMowaWCzesci* NIP7_ListaOKtorejMowaWCzesci = nullptr;
  TNIP7_DolaczoneDokum* NIP7_DolaczoneDokum = nullptr;
  TNIP7_ImieOsReprezentujacej* NIP7_ImieOsReprezentujacej = nullptr;
  TNIP7_NazwiskoOsReprezentujacej* NIP7_NazwiskoOsReprezentujacej = nullptr;
  TNIP7_NumerIDOsReprezentujacej* NIP7_NumerIDOsReprezentujacej = nullptr;
  TNIP7_SkreslenieNIPOsReprezentujacej* NIP7_SkreslenieNIPOsReprezentujacej = nullptr;
  TNIP7_SkresleniePESELOsReprezentujacej* NIP7_SkresleniePESELOsReprezentujacej = nullptr;
  TNIP7_AdresOsReprezentujacej* NIP7_AdresOsReprezentujacej = nullptr;
  TNIP7_DataWypZgloszenia* NIP7_DataWypZgloszenia = nullptr;
  TNIP7_Podpis* NIP7_Podpis = nullptr;
  TNIP7_SkresleniePodpisSkladajacego* NIP7_SkresleniePodpisSkladajacego = nullptr;
  TNIP7_SkresleniePodpisOsReprezentujSklad* NIP7_SkresleniePodpisOsReprezentujSklad = nullptr;
};

}  // namespace nip7
}  // namespace calc

#undef VAXO_NIP7_POLE
#undef VAXO_NIP7_POLE_Z_REGULA
