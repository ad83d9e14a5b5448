#pragma once
// TKonwerterZestawu: converts a whole return to another settlement kind,
// after listing what prevents the change.
//
// The converter reads the source set and builds a new set of the kind asked
// for beside it; the caller replaces its set with the new one. The source is
// never written: a conversion that fails leaves it as it was and lets the
// half-built set go.
//
// Between individual, single-parent and separate filing the taxpayer's forms
// move whole. Into joint filing the spouses' two returns are merged into one
// (or one person's return becomes the joint one); out of it the joint return
// is split into one return per person, each person's column moving whole.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace calc {

class TCustomFormularzKogoData;
class TFormNode;
class TFormularz;
class TPITSkala;
class TPoleFormularza;
class TZestawFormularzy;
namespace pito {
class TPITO;
class TPITO_DaneIdentyfikacyjneDziecka;
class TPITO_InformacjaOObdarowanymIDarowiznie;
}  // namespace pito

class TKonwerterZestawu {
 public:
  // Called after each form of the source has been carried into the target
  // (the source form is passed); an exception thrown there ends the
  // conversion like any failure of a form model.
  using TPoKopiiFormularza = std::function<void(TFormularz& pZrodlo)>;

  // The converter reads pSource; the source set is left as it was.
  explicit TKonwerterZestawu(TDataTransferSet& pSource) : FSourceZestaw(pSource) {}

  // What prevents the conversion to pRodzajRozliczenia; empty when nothing
  // does. pAbsolute switches on the checks of leaving joint filing for
  // individual or single-parent filing.
  std::string CheckConversionTo(vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia,
                                bool pAbsolute);
  // The lines of what prevents it, without their heading and the notes on
  // the values the conversion leaves behind; empty when nothing does.
  std::string ObstaclesTo(vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia, bool pAbsolute);
  // A new set of that kind holding the converted return. Throws
  // vaxo::Exception when the return cannot be converted; the set being
  // built is then let go and the source is unchanged.
  vaxo::IPtr<vaxo::IDataTransferSet> KonwertujDo(
      vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia);

  void SetPoKopiiFormularza(TPoKopiiFormularza pPoKopii) { FPoKopii = std::move(pPoKopii); }

  // Row of a person in the getters of a data-transfer set: true (row 1) for
  // the spouse.
  static bool RowOfPerson(TKogoDane pKogoDane) { return pKogoDane == kdMal; }
  static TKogoDane OtherPerson(TKogoDane pKogoDane) { return pKogoDane == kdPod ? kdMal : kdPod; }
  // The user entered something in the node: a ticked box or a filled field
  // that is not a result (or is locked), itself or among its field children.
  static bool HasUserData(TFormNode* pNode);
  // Carries what the user entered in pSource into pTarget, a node built by
  // the same class (matched by the relative identifiers of their children).
  // pDocument is emptied first, so one document serves many copies.
  static void CopyNode(TFormNode& pSource, TFormNode& pTarget, pugi::xml_document& pDocument);
  // The person has data in a part of the joint return, or an annex, that a
  // PIT-37 cannot hold; and any data at all in the person's column.
  static bool PersonHasPIT36Data(TPITSkala& pPIT, TKogoDane pKogoDane);
  static bool PersonHasData(TPITSkala& pPIT, TKogoDane pKogoDane);
  // Adds the source's additions to tax into the target's: row by row when
  // either is itemised, as a sum of the plain values otherwise.
  static void MergeDoliczeniaDoPodatku(TPoleFormularza& pSource, TPoleFormularza& pTarget);
  // Whether the user typed the value of a position of the common
  // calculation (not the calculation, even on a position the user may type;
  // a figure typed over the calculation is the user's). A locked value is
  // not: it is the couple's.
  static bool WpisanaPrzezUzytkownika(TPoleFormularza& pPole);
  // A figure the user typed over a position the calculation works out (not
  // locked): it holds as the user's edit in progress.
  static bool WpisanaZamiastObliczonej(TPoleFormularza& pPole);
  // The positions of the common calculation the user typed: leaving joint
  // filing they go to the taxpayer's return only.
  static std::vector<TPoleFormularza*> WpisanePozycjeWspolne(TPITSkala& pPIT);
  // The notes naming the positions the user locked that the conversion to
  // pRodzajRozliczenia cannot carry locked (it converts a copy to find
  // them) and the typed ones of a joint return, empty when there are none.
  std::string LockedPositionsNote(vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia);
  // The obstacles' lines under their heading for the target kind.
  static std::string ObstaclesText(const std::string& text,
                                   vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia);

 private:
  // ---- Core (set_converter.cpp) ----
  void ConvertForms();
  void CopyPersons();
  TZestawFormularzy& Zrodlo() const;
  TZestawFormularzy& Cel() const;
  // The source kind and the target kind, as 1 to 4 (0 without a kind).
  vaxo::TDataTransfer_RodzajRozliczenia RodzajZrodla() const;
  vaxo::TDataTransfer_RodzajRozliczenia RodzajCelu() const;
  void ZgloszKopie(TFormularz& pZrodlo);
  // The fields keep the figures the user typed over their calculation.
  void ZachowajWpisane(const std::vector<TPoleFormularza*>& pPola);
  // Gives every form and annex carried into the target the wrapper that a
  // getter of the set would have made, held by the set and by nobody else,
  // with as many receipt views as the source's wrapper of the form had.
  void OpakujFormularzeCelu();

  // ---- Stand-alone forms (form_copies.cpp) ----
  void CopyPIT28(TKogoDane pKogoDane);
  void CopyPIT36L(TKogoDane pKogoDane);
  void CopyPIT38(TKogoDane pKogoDane);
  void CopyPIT39(TKogoDane pKogoDane);
  void CopyPITCFC(TKogoDane pKogoDane);
  void CopyPIT16A(TKogoDane pKogoDane);
  void CopyPIT19A(TKogoDane pKogoDane);
  void CopyPITTPNew(TKogoDane pKogoDane);
  void CopyPITOP(TKogoDane pKogoDane);
  void CopyOSDP(TKogoDane pKogoDane);
  void CopyZAP3(TKogoDane pKogoDane);
  void CopyPIT11(TKogoDane pKogoDane);
  void CopyPITR(TKogoDane pKogoDane);
  void CopyPIT40A11A(TKogoDane pKogoDane);
  void CopyPIT8C(TKogoDane pKogoDane);
  // Every form of the class (and, when given, of one of the versions, in
  // their order) of the person, carried whole with its annexes into a new
  // form of the target for the same person. pDoPierwszego: every such form
  // goes into the target's first one of the class. pZPotwierdzeniem: the
  // form's receipt data go with it.
  void KopiujFormularze(std::string_view pKlasa, TKogoDane pKogoDane,
                        std::initializer_list<std::string_view> pWersje, bool pDoPierwszego,
                        bool pZPotwierdzeniem);
  // One form whole: its own nodes, then its annexes as the target's return
  // rebuilds them from a saved element (an annex the target kind refuses is
  // left out). pOsoba limits the annexes to those of one person (kdUndef:
  // all).
  TCustomFormularzKogoData* KopiujFormularzZZalacznikami(TCustomFormularzKogoData& pZrodlo,
                                                         TKogoDane pOsoba);
  // The source annex with the annexes it holds, loaded into pNowy, an annex
  // just added to a list of the target (nothing when it is nullptr, as when
  // the list refused it). Returns pNowy.
  TFormularz* WczytajZalacznik(TFormularz& pZrodlo, TFormularz* pNowy);
  // The refund account and the proxy's name from one return to another, by
  // the rules of the pair of settlement kinds.
  void CopyRefundAccount(TPITSkala& pSource, TPITSkala& pTarget);

  // ---- Between individual, single-parent and separate filing
  // (single_person_directions.cpp) ----
  void ConvertSeparateToIndividual();
  void ConvertSeparateToSingleParent();
  void ConvertIndividualToSeparate();
  void ConvertIndividualToSingleParent();
  void ConvertSingleParentToSeparate();
  void ConvertSingleParentToIndividual();
  enum class TPoPITO { Nic, WyczyscDrugaOsobe, WybierzPonownieArt27g };
  // The sequence all six share: the taxpayer's stand-alone forms (without
  // the PIT-36L into single-parent filing), then the taxpayer's PIT-36 or
  // PIT-37 with the taxpayer's annexes.
  void ConvertTaxpayerForms(bool pZPIT36L, bool pZPotwierdzeniem, TPoPITO pPoPITO);
  void KopiujPITSkalaPodatnika(bool pZPotwierdzeniem, TPoPITO pPoPITO);

  // ---- Into joint filing from one person's filing
  // (joint_entry_directions.cpp) ----
  void ConvertIndividualToJoint();
  void ConvertSingleParentToJoint();
  void KopiujPITSkalaDoWspolnego(bool pZSumaWplaconychZaliczek);

  // ---- Merge of the spouses' returns (joint_merge.cpp, joint_merge_pito.cpp) ----
  void ConvertSeparateToJoint();
  void MergePITSkalaMalzonkow();
  void PrzeniesZwrotMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne,
                             pugi::xml_document& pDocument);
  void PrzeniesZalacznikiMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne,
                                  pugi::xml_document& pDocument);
  void MergePITOMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne, pugi::xml_document& pDocument);
  void MergeDarowiznaMalzonka(pito::TPITO_InformacjaOObdarowanymIDarowiznie& pRekord,
                              TPITSkala& pWspolne, pugi::xml_document& pDocument);
  void MergeDzieckoMalzonka(pito::TPITO_DaneIdentyfikacyjneDziecka& pRekord, TPITSkala& pWspolne,
                            pugi::xml_document& pDocument);

  // ---- Out of joint filing (joint_split.cpp, joint_split_pito.cpp) ----
  void ConvertJointToSeparate();
  void ConvertJointToIndividual();
  void ConvertJointToSingleParent();
  void KopiujSamodzielneOsoby(TKogoDane pKogoDane);
  void SplitJointReturn();
  void SplitJointIntoPIT36(TPITSkala& pSource, TKogoDane pKogoDane);
  void SplitJointIntoPIT37(TPITSkala& pSource, TKogoDane pKogoDane);
  void SplitJoint(TPITSkala& pSource, TKogoDane pKogoDane, bool pPIT36);
  void SplitZalacznikiOsoby(TPITSkala& pSource, TPITSkala& pCel, TKogoDane pKogoDane, bool pPIT36);
  void SplitPITO(TPITSkala& pSource, TPITSkala& pCel, TKogoDane pKogoDane,
                 pugi::xml_document& pDocument);
  void SplitSekcjeOsoby(TPITSkala& pSource, TPITSkala& pCel, TKogoDane pKogoDane, bool pPIT36,
                        pugi::xml_document& pDocument);

  // ---- Obstacles (conversion_obstacles.cpp) ----
  std::string CheckSeparateToIndividual();
  std::string CheckSeparateToSingleParent();
  std::string CheckSeparateToJoint();
  std::string CheckIndividualToSingleParent() { return CheckFlatRateForms(); }
  std::string CheckIndividualToJoint() { return CheckFlatRateForms(); }
  std::string CheckSingleParentToJoint() { return CheckFlatRateForms(); }
  std::string CheckJointToIndividual(bool pAbsolute) { return CheckSpouseData(pAbsolute); }
  std::string CheckJointToSingleParent(bool pAbsolute) { return CheckSpouseData(pAbsolute); }
  // The rule of the three checks into joint or single-parent filing: the
  // flat-rate and lump-sum forms, whoever owns them.
  std::string CheckFlatRateForms();
  // The rule of leaving joint filing for one person's filing.
  std::string CheckSpouseData(bool pAbsolute);
  std::string CheckChildReliefStatus();

  TDataTransferSet& FSourceZestaw;
  TDataTransferSet* FTargetZestaw = nullptr;  // owned by KonwertujDo's result
  TPoKopiiFormularza FPoKopii;
  // The main return's receipt goes with it in this direction.
  bool FPotwierdzenieZeznania = false;
  // Writes that must follow the loaded values (they would be loaded over
  // otherwise): run once the new set has applied what it loaded.
  std::vector<std::function<void()>> FPoWczytaniu;
  // The fields those writes gave a figure the user typed over a calculation.
  std::vector<TPoleFormularza*> FWpisaneZamiastObliczonych;
};

}  // namespace calc
