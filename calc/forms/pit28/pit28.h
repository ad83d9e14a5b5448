#pragma once
// The PIT-28 return (lump sum on recorded revenue) and its variant PIT-28S,
// the return of an enterprise in inheritance, told apart by the strike-outs
// of the two titles. The return belongs to one person of the set; the
// spouse appears only where the PIT/D is attached to the spouse's return.
//
// The root builds the whole tree in printed order: the identification and
// header, the amount positions (pit28_amounts.h), the closing parts and the
// annex lists (pit28_attachments.h). It checks the positions each variant
// must leave empty, rebuilds its annexes from a saved return and answers
// whether it is a correction.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/large_family_card.h"
#include "calc/forms/common/opp.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit28/pit28_amounts.h"
#include "calc/forms/pit28/pit28_attachments.h"

namespace calc {

class TPIT28 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT28, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  // Filed as PIT-28S: "PIT-28" struck out and "PIT-28S" not.
  bool GetSTypeFormul() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;
  bool IsKorekta() override;
  std::string SymbolFormularza() override { return "PIT-28"; }
  void RecreateZalaczniki() override;

  TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* PIT28_DaneIdentyfikacyjne = nullptr;
  TPFTekst* PIT28_NrDokumentu = nullptr;
  TPIT28_Rok* PIT28_Rok = nullptr;
  TUrzadSkarbowy* PIT28_UrzadSkarbowy = nullptr;
  TCelZlozeniaFormularza* PIT28_CelZlozeniaFormularza = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT28_SkresleniePIT28* PIT28_SkresleniePIT28 = nullptr;
  TPIT28_SkresleniePIT28S* PIT28_SkresleniePIT28S = nullptr;
  // The members of the 12,5 % rate exist only in the years that have it.
  TPIT28_PrzychDG30* PIT28_PrzychDG30 = nullptr;
  TPIT28_PrzychDG55* PIT28_PrzychDG55 = nullptr;
  TPIT28_PrzychDG85* PIT28_PrzychDG85 = nullptr;
  TPIT28_PrzychDG100* PIT28_PrzychDG100 = nullptr;
  TPIT28_PrzychDG170* PIT28_PrzychDG170 = nullptr;
  TPIT28_PrzychDG200* PIT28_PrzychDG200 = nullptr;
  TPIT28_OgolemPrzychodDG* PIT28_OgolemPrzychodDG = nullptr;
  TPIT28_PrzychSP30* PIT28_PrzychSP30 = nullptr;
  TPIT28_PrzychSP55* PIT28_PrzychSP55 = nullptr;
  TPIT28_PrzychSP85* PIT28_PrzychSP85 = nullptr;
  TPIT28_PrzychSP100* PIT28_PrzychSP100 = nullptr;
  TPIT28_PrzychSP170* PIT28_PrzychSP170 = nullptr;
  TPIT28_PrzychSP200* PIT28_PrzychSP200 = nullptr;
  TPIT28_OgolemPrzychodSP* PIT28_OgolemPrzychodSP = nullptr;
  TPIT28_PrzychNajem85* PIT28_PrzychNajem85 = nullptr;
  TPIT28_PrzychNajem125* PIT28_PrzychNajem125 = nullptr;
  TPIT28_OgolemPrzychodNajem* PIT28_OgolemPrzychodNajem = nullptr;
  TPIT28_PrzychSprzedProdRosliZwierz20* PIT28_PrzychSprzedProdRosliZwierz20 = nullptr;
  TPIT28_OgolemPrzychodSprzedProdRosliZwierz* PIT28_OgolemPrzychodSprzedProdRosliZwierz = nullptr;
  TPIT28_PrzychRazem20* PIT28_PrzychRazem20 = nullptr;
  TPIT28_PrzychRazem30* PIT28_PrzychRazem30 = nullptr;
  TPIT28_PrzychRazem55* PIT28_PrzychRazem55 = nullptr;
  TPIT28_PrzychRazem85* PIT28_PrzychRazem85 = nullptr;
  TPIT28_PrzychRazem100* PIT28_PrzychRazem100 = nullptr;
  TPIT28_PrzychRazem125* PIT28_PrzychRazem125 = nullptr;
  TPIT28_PrzychRazem170* PIT28_PrzychRazem170 = nullptr;
  TPIT28_PrzychRazem200* PIT28_PrzychRazem200 = nullptr;
  TPIT28_RazemOgolemPrzychody* PIT28_RazemOgolemPrzychody = nullptr;
  TPIT28_Przych20art17* PIT28_Przych20art17 = nullptr;
  TPIT28_Przych30art17* PIT28_Przych30art17 = nullptr;
  TPIT28_Przych55art17* PIT28_Przych55art17 = nullptr;
  TPIT28_Przych85art17* PIT28_Przych85art17 = nullptr;
  TPIT28_Przych100art17* PIT28_Przych100art17 = nullptr;
  TPIT28_Przych125art17* PIT28_Przych125art17 = nullptr;
  TPIT28_Przych170art17* PIT28_Przych170art17 = nullptr;
  TPIT28_Przych200art17* PIT28_Przych200art17 = nullptr;
  TPIT28_Art17PrzychodyOgolem* PIT28_Art17PrzychodyOgolem = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem20* PIT28_UdzialProcentowyPrzychRazem20 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem30* PIT28_UdzialProcentowyPrzychRazem30 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem55* PIT28_UdzialProcentowyPrzychRazem55 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem85* PIT28_UdzialProcentowyPrzychRazem85 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem100* PIT28_UdzialProcentowyPrzychRazem100 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem125* PIT28_UdzialProcentowyPrzychRazem125 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem170* PIT28_UdzialProcentowyPrzychRazem170 = nullptr;
  TPIT28_UdzialProcentowyPrzychRazem200* PIT28_UdzialProcentowyPrzychRazem200 = nullptr;
  TPIT28_UdzialProcentowyPrzych20art17* PIT28_UdzialProcentowyPrzych20art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych30art17* PIT28_UdzialProcentowyPrzych30art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych55art17* PIT28_UdzialProcentowyPrzych55art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych85art17* PIT28_UdzialProcentowyPrzych85art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych100art17* PIT28_UdzialProcentowyPrzych100art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych125art17* PIT28_UdzialProcentowyPrzych125art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych170art17* PIT28_UdzialProcentowyPrzych170art17 = nullptr;
  TPIT28_UdzialProcentowyPrzych200art17* PIT28_UdzialProcentowyPrzych200art17 = nullptr;
  TPIT28_StratyZLatUbieglych* PIT28_StratyZLatUbieglych = nullptr;
  TPIT28_SkladkiZUS* PIT28_SkladkiZUS = nullptr;
  TPIT28_WtymSkladki* PIT28_WtymSkladki = nullptr;
  TPIT28_OdliczeniaPITOprzychodu* PIT28_OdliczeniaPITOprzychodu = nullptr;
  TPIT28_PrzychodPoOdliczeniach* PIT28_PrzychodPoOdliczeniach = nullptr;
  TPIT28_UlgaOdsetkowa* PIT28_UlgaOdsetkowa = nullptr;
  TPIT28_PrzychodPoOdliczeniuOdsetekMiesz* PIT28_PrzychodPoOdliczeniuOdsetekMiesz = nullptr;
  // The housing deduction from revenue: after the limit, or (in the years
  // that take the PIT/D amounts as they are) the amount of the PIT/D.
  TPIT28_OdliczMieszkOdPrzychPoLimicie* PIT28_OdliczMieszkOdPrzychPoLimicie = nullptr;
  TPIT28_OdliczeniaMieszkanioweOdPrzychodu* PIT28_OdliczeniaMieszkanioweOdPrzychodu = nullptr;
  TPIT28_OdliczeniaOgolem* PIT28_OdliczeniaOgolem = nullptr;
  TPIT28_OdliczenieOd20* PIT28_OdliczenieOd20 = nullptr;
  TPIT28_OdliczenieOd30* PIT28_OdliczenieOd30 = nullptr;
  TPIT28_OdliczenieOd55* PIT28_OdliczenieOd55 = nullptr;
  TPIT28_OdliczenieOd85* PIT28_OdliczenieOd85 = nullptr;
  TPIT28_OdliczenieOd100* PIT28_OdliczenieOd100 = nullptr;
  TPIT28_OdliczenieOd125* PIT28_OdliczenieOd125 = nullptr;
  TPIT28_OdliczenieOd170* PIT28_OdliczenieOd170 = nullptr;
  TPIT28_OdliczenieOd200* PIT28_OdliczenieOd200 = nullptr;
  TPIT28_OdliczenieOdArt17* PIT28_OdliczenieOdArt17 = nullptr;
  TPIT28_PodstawaOpodatkowania20* PIT28_PodstawaOpodatkowania20 = nullptr;
  TPIT28_PodstawaOpodatkowania30* PIT28_PodstawaOpodatkowania30 = nullptr;
  TPIT28_PodstawaOpodatkowania55* PIT28_PodstawaOpodatkowania55 = nullptr;
  TPIT28_PodstawaOpodatkowania85* PIT28_PodstawaOpodatkowania85 = nullptr;
  TPIT28_PodstawaOpodatkowania100* PIT28_PodstawaOpodatkowania100 = nullptr;
  TPIT28_PodstawaOpodatkowania125* PIT28_PodstawaOpodatkowania125 = nullptr;
  TPIT28_PodstawaOpodatkowania170* PIT28_PodstawaOpodatkowania170 = nullptr;
  TPIT28_PodstawaOpodatkowania200* PIT28_PodstawaOpodatkowania200 = nullptr;
  TPIT28_PodstawaOpodatkowaniaArt17* PIT28_PodstawaOpodatkowaniaArt17 = nullptr;
  TPIT28_PrzychodPoOdliczeniachLacznie* PIT28_PrzychodPoOdliczeniachLacznie = nullptr;
  TPIT28_Ryczalt20* PIT28_Ryczalt20 = nullptr;
  TPIT28_Ryczalt30* PIT28_Ryczalt30 = nullptr;
  TPIT28_Ryczalt55* PIT28_Ryczalt55 = nullptr;
  TPIT28_Ryczalt85* PIT28_Ryczalt85 = nullptr;
  TPIT28_Ryczalt100* PIT28_Ryczalt100 = nullptr;
  TPIT28_Ryczalt125* PIT28_Ryczalt125 = nullptr;
  TPIT28_Ryczalt170* PIT28_Ryczalt170 = nullptr;
  TPIT28_Ryczalt200* PIT28_Ryczalt200 = nullptr;
  TPIT28_RyczaltArt17* PIT28_RyczaltArt17 = nullptr;
  TPIT28_Ryczalt* PIT28_Ryczalt = nullptr;
  TPIT28_DoliczeniaDoRyczaltu* PIT28_DoliczeniaDoRyczaltu = nullptr;
  TPIT28_PodatekZaplaconyZaGranica* PIT28_PodatekZaplaconyZaGranica = nullptr;
  TPIT28_RyczaltOdPrzychodowEwidencjonowanych* PIT28_RyczaltOdPrzychodowEwidencjonowanych = nullptr;
  TPIT28_SkladkaZdrowotna* PIT28_SkladkaZdrowotna = nullptr;
  TPIT28_WtymSkladkaZdrowotnaZagraniczna* PIT28_WtymSkladkaZdrowotnaZagraniczna = nullptr;
  TPIT28_OdliczeniaRyczaltuPITO* PIT28_OdliczeniaRyczaltuPITO = nullptr;
  TPIT28_RyczaltPoOdliczeniach* PIT28_RyczaltPoOdliczeniach = nullptr;
  // The housing relief from the lump-sum tax, likewise.
  TPIT28_OdliczMieszkOdPodPoLimicie* PIT28_OdliczMieszkOdPodPoLimicie = nullptr;
  TPIT28_OdliczeniaMieszkanioweOdRyczaltu* PIT28_OdliczeniaMieszkanioweOdRyczaltu = nullptr;
  TPIT28_KwotaNaleznegoRyczaltu* PIT28_KwotaNaleznegoRyczaltu = nullptr;
  TPIT28_RokZaciagnieciaKredytuPodatkowego* PIT28_RokZaciagnieciaKredytuPodatkowego = nullptr;
  TPIT28_KwotaSplatyKredytuPodatkowego* PIT28_KwotaSplatyKredytuPodatkowego = nullptr;
  TPIT28_CzyZwolnienie* PIT28_CzyZwolnienie = nullptr;
  TPIT28_SumaZaliczekWplaconych* PIT28_SumaZaliczekWplaconych = nullptr;
  TPIT28_KwotaDoZaplaty* PIT28_KwotaDoZaplaty = nullptr;
  TPIT28_Nadplata* PIT28_Nadplata = nullptr;
  TPIT28_Zaliczka01* PIT28_Zaliczka01 = nullptr;
  TPIT28_Zaliczka02* PIT28_Zaliczka02 = nullptr;
  TPIT28_Zaliczka03* PIT28_Zaliczka03 = nullptr;
  TPIT28_Zaliczka04* PIT28_Zaliczka04 = nullptr;
  TPIT28_Zaliczka05* PIT28_Zaliczka05 = nullptr;
  TPIT28_Zaliczka06* PIT28_Zaliczka06 = nullptr;
  TPIT28_Zaliczka07* PIT28_Zaliczka07 = nullptr;
  TPIT28_Zaliczka08* PIT28_Zaliczka08 = nullptr;
  TPIT28_Zaliczka09* PIT28_Zaliczka09 = nullptr;
  TPIT28_Zaliczka10* PIT28_Zaliczka10 = nullptr;
  TPIT28_Zaliczka11* PIT28_Zaliczka11 = nullptr;
  TPIT28_SumaZaliczek* PIT28_SumaZaliczek = nullptr;
  TPIT28_Zaliczka12* PIT28_Zaliczka12 = nullptr;
  TOPP* PIT28_OPP = nullptr;
  TPIT28_TelFaxEmail* PIT28_TelFaxEmail = nullptr;
  TPIT28_IloscPITO* PIT28_IloscPITO = nullptr;
  TPIT28_IloscPITD* PIT28_IloscPITD = nullptr;
  TPIT28_IloscPIT2K* PIT28_IloscPIT2K = nullptr;
  TPIT28_IloscPIT28A* PIT28_IloscPIT28A = nullptr;
  TPIT28_IloscPIT28B* PIT28_IloscPIT28B = nullptr;
  TPIT28_ZalacznikPITDDolacza* PIT28_ZalacznikPITDDolacza = nullptr;
  TPIT28_KodFormularzaDlaPITD* PIT28_KodFormularzaDlaPITD = nullptr;
  TPIT28_InforOZalacznikachDaneMalzonka* PIT28_InforOZalacznikachDaneMalzonka = nullptr;
  TPIT28_IloscSprOUstalaniuCeny* PIT28_IloscSprOUstalaniuCeny = nullptr;
  TPIT28_PodpisPodatnika* PIT28_PodpisPodatnika = nullptr;
  TPIT28_ImieNazwiskoPelnomocnika* PIT28_ImieNazwiskoPelnomocnika = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT28_ImieNazwPodpisZarzadcySukcesyj* PIT28_ImieNazwPodpisZarzadcySukcesyj = nullptr;
  // Only in the years with the large family card.
  TPosiadaWaznKDR* PosiadaWaznKDR = nullptr;
  TVaxo28A* PIT28_Vaxo28A = nullptr;
  TVaxo28B* PIT28_Vaxo28B = nullptr;
  TVaxoO* PIT28_VaxoO = nullptr;
  TPIT28_VaxoD* PIT28_VaxoD = nullptr;
  TPIT28_Vaxo2K* PIT28_Vaxo2K = nullptr;
  TSPRMTy* PIT28_SPRMTy = nullptr;
  TORDZUy* PIT28_ORDZUy = nullptr;
  TUSPWy* PIT28_USPWy = nullptr;

 private:
  void UtworzListyNieWypelnianych();

  // The positions a return filed as PIT-28 must leave empty, and those a
  // PIT-28S must; they observe fields of the tree.
  std::vector<TFormNode*> FListaNIEwypenianychNaPIT28;
  std::vector<TFormNode*> FListaNIEwypenianychNaPIT28S;
};

// The PIT-28 the node lies on; nullptr outside one.
TPIT28* PIT28Wezla(const TFormNode* pNode);

}  // namespace calc
