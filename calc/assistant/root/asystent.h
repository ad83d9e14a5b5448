#pragma once
// TAsystent: the root of the assistant's tree and the one object the host
// holds (through IAsystent). It owns the form holders of one return, makes
// every module, refreshes them from the forms in a fixed order, hands out
// identifiers to the nodes, marks the answer the user changed last, and
// answers every accepted change by rewriting the return's forms from the
// answers, recalculating it and reading the results back. It also adds and
// removes the input forms the host manages, generates advances and
// contributions on request and asks the host through its dialogs.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/asy_node.h"
#include "shared/assistant_interfaces.h"

namespace calc::assistant {

class TAsyField;
class THZestaw;
class TAstObslugatorFormularzyWejsciowych;
class TFormInfo;
class TPodzialKwot;
class TAsyDaneIdentyfikacyjneCol;
class TDarowiznaCol;
class TDzialGospRyczaltCol;
class TDzialGospZasadyOgolneCol;
class TDzialalnoscNierejestrowanaCol;
class TDzialalnoscOsobistaCol;
class TDzialySpecjalneProdukcjiRolnejCol;
class TDzialySpecjalneProdukcjiRolnej_BezKsiagCol;
class TEmeryturaCol;
class TIKZECol;
class TInneOdliczeniaOdDochoduCol;
class TInneOdliczeniaOdPodatkuCol;
class TInneZrodlaCol;
class TInternetCol;
class TNajemRyczaltCol;
class TNajemSkalaCol;
class TNoweTechnologieCol;
class TOdplatneZbycieRzeczyArt10Col;
class TOsobaKorzystaZeZwolnieniaArt21RyczaltCol;
class TPodatekZaplaconyZaGranicaCol;
class TPrawaAutorskieCol;
class TRehabilitacjaCol;
class TSkladkiSpolGospCol;
class TSkladkiZusCol;
class TSprzPrzetProdRosZwierzRyczaltCol;
class TStosunekPracyCol;
class TUlgaAbolicyjnaCol;
class TUlgaNaDzieciCol;
class TWyszkolUczniowCol;
class TZaliczkiPIT28Col;
class TZaliczkiPIT36LCol;
class TZaliczkiPIT38Col;
class TZaliczkiPIT39Col;
class TZaliczkiSkalaCol;
class TZrodloPIT38Col;
class TZrodloPIT39Col;
class TZwrotNienalezniePobranychSwiadczenCol;

class TAsystent : public TRootNode {
 public:
  ~TAsystent() override;

  std::uint32_t GetNextFreeId() noexcept { return ++FIdCounter; }
  THZestaw* Holder() const noexcept { return FHolder.get(); }
  bool Reconstruction() const noexcept { return FReconstruction; }
  // Set while the root refreshes its modules or synchronises.
  bool InNodeUpdating() const noexcept { return FInNodesUpdating; }
  TAsyField* GetModifiedField() const noexcept { return FModifiedField; }
  void SetModifiedField(TAsyField* Value) noexcept { FModifiedField = Value; }
  TEnumRodzajRozliczenia TargetRR() const noexcept { return FTargetRR; }

  // The children; nullptr once the host has deleted one.
  TFormInfo* FI() const noexcept { return FFormInfo; }
  TAsyDaneIdentyfikacyjneCol* DaneIdentyfikacyjne() const noexcept { return FDaneIdentyfikacyjne; }
  TDzialGospZasadyOgolneCol* DGZasadyOgolne() const noexcept { return FDGZasadyOgolne; }
  TDzialGospRyczaltCol* DGRyczalt() const noexcept { return FDGRyczalt; }
  TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* ZwolnienieRyczalt() const noexcept {
    return FZwolnienieRyczalt;
  }
  TStosunekPracyCol* StosunekPracy() const noexcept { return FStosunekPracy; }
  TEmeryturaCol* Emerytura() const noexcept { return FEmerytura; }
  TDzialalnoscOsobistaCol* DzialalnoscOsobista() const noexcept { return FDzialalnoscOsobista; }
  TPrawaAutorskieCol* PrawaAutorskie() const noexcept { return FPrawaAutorskie; }
  TDzialySpecjalneProdukcjiRolnejCol* DzialySpecjalneProdukcjiRolnej() const noexcept {
    return FDzialySpecjalneProdukcjiRolnej;
  }
  TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* DzialySpecjalneProdukcjiRolnejBezKsiag()
      const noexcept {
    return FDzialySpecjalneProdukcjiRolnejBezKsiag;
  }
  TOdplatneZbycieRzeczyArt10Col* OdplatneZbycieRzeczyArt10() const noexcept {
    return FOdplatneZbycieRzeczyArt10;
  }
  TInneZrodlaCol* InneZrodla() const noexcept { return FInneZrodla; }
  TDzialalnoscNierejestrowanaCol* DzialalnoscNierejestrowana() const noexcept {
    return FDzialalnoscNierejestrowana;
  }
  TNajemSkalaCol* NajemSkala() const noexcept { return FNajemSkala; }
  TNajemRyczaltCol* NajemRyczalt() const noexcept { return FNajemRyczalt; }
  TSprzPrzetProdRosZwierzRyczaltCol* SprzPrzetProdRosZwierzRyczal() const noexcept {
    return FSprzPrzetProdRosZwierzRyczal;
  }
  TZrodloPIT38Col* ZrodlaPIT38() const noexcept { return FZrodlaPIT38; }
  TZrodloPIT39Col* ZrodlaPIT39() const noexcept { return FZrodlaPIT39; }
  TZaliczkiSkalaCol* ZaliczkiSkala() const noexcept { return FZaliczkiSkala; }
  TZaliczkiPIT36LCol* ZaliczkiPIT36L() const noexcept { return FZaliczkiPIT36L; }
  TZaliczkiPIT38Col* ZaliczkiPIT38() const noexcept { return FZaliczkiPIT38; }
  TZaliczkiPIT39Col* ZaliczkiPIT39() const noexcept { return FZaliczkiPIT39; }
  TZaliczkiPIT28Col* ZaliczkiPIT28() const noexcept { return FZaliczkiPIT28; }
  TPodatekZaplaconyZaGranicaCol* PodatekZaplaconyZaGranica() const noexcept {
    return FPodatekZaplaconyZaGranica;
  }
  TSkladkiZusCol* SkladkiZus() const noexcept { return FSkladkiZus; }
  TUlgaNaDzieciCol* UlgaNaDzieci() const noexcept { return FUlgaNaDzieci; }
  TDarowiznaCol* Darowizny() const noexcept { return FDarowizny; }
  TRehabilitacjaCol* Rehabilitacja() const noexcept { return FRehabilitacja; }
  TInternetCol* Internet() const noexcept { return FInternet; }
  TNoweTechnologieCol* NoweTechnologie() const noexcept { return FNoweTechnologie; }
  TIKZECol* IKZE() const noexcept { return FIKZE; }
  TWyszkolUczniowCol* WyszkolUczniow() const noexcept { return FWyszkolUczniow; }
  TSkladkiSpolGospCol* SkladkiSpolGosp() const noexcept { return FSkladkiSpolGosp; }
  TUlgaAbolicyjnaCol* UlgaAbolicyjna() const noexcept { return FUlgaAbolicyjna; }
  TInneOdliczeniaOdDochoduCol* InneOdliczeniaOdDochodu() const noexcept {
    return FInneOdliczeniaOdDochodu;
  }
  TInneOdliczeniaOdPodatkuCol* InneOdliczeniaOdPodatku() const noexcept {
    return FInneOdliczeniaOdPodatku;
  }
  TZwrotNienalezniePobranychSwiadczenCol* ZwrotNienalezniePobranychSwiadczen() const noexcept {
    return FZwrotNienalezniePobranychSwiadczen;
  }
  TAstObslugatorFormularzyWejsciowych* ObslugatorFormularzyWejsciowych() const noexcept {
    return FObslugatorFormularzyWejsciowych;
  }
  TPodzialKwot* PodzialKwot() const noexcept { return FPodzialKwot; }

  vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() const;
  // The first set held starts the rebuilding of the answers from the forms.
  void SetZestaw(vaxo::IDataTransferSet* pZestaw);
  void ReleseZestaw();
  vaxo::IPtr<vaxo::IAsystentDialogs> AsystentDialogs() const { return FAsystentDialogsIntf; }
  void SetAsystentDialogs(vaxo::IAsystentDialogs* Value) { FAsystentDialogsIntf = Value; }

  // The settlement kind the answers require: the return's, stated on by
  // every child twice over.
  virtual TEnumRodzajRozliczenia RequiredRodzajRozliczenia();
  using TAsyNode::RequiredRodzajRozliczenia;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  // The return must be a spouses' settlement before a form of the spouse
  // is added: asks the host and converts it; false when it stays as it is.
  bool CheckRequiredConversionForMalzonek();
  // The input forms the host manages; a new form is the user's own.
  bool DodajPIT11(std::string_view version, TKogoDane kogo);
  bool DodajPITR(TKogoDane kogo);
  bool DodajPITRdoPIT11(TKogoDane kogo, std::int32_t index);
  bool DodajPIT40A11A(TKogoDane kogo);
  bool DodajPIT8C(TKogoDane kogo);
  bool DodajPITOP(TKogoDane kogo);
  void UsunPIT11(TKogoDane kogo, std::int32_t index) {
    UsunFormularz(THolderKind::PIT11, kogo, index);
  }
  void UsunPITR(TKogoDane kogo, std::int32_t index) {
    UsunFormularz(THolderKind::PITR, kogo, index);
  }
  void UsunPITRzPIT11(TKogoDane kogo, std::int32_t index);
  void UsunPIT40A11A(TKogoDane kogo, std::int32_t index) {
    UsunFormularz(THolderKind::PIT40A11A, kogo, index);
  }
  void UsunPIT8C(TKogoDane kogo, std::int32_t index) {
    UsunFormularz(THolderKind::PIT8C, kogo, index);
  }
  void UsunPITSkala(TKogoDane kogo, std::int32_t index);
  // Items of the advances modules for the persons whose income modules
  // hold data, and the contributions.
  void WygenerujZaliczki();
  void WygenerujSkladkiZUS();
  // The user moved to another page: the PIT-40A question.
  void DoOnChangeBookmark();

  // Refreshes every module from the forms.
  void Update() override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
  void RemoveChild(TSysNode* AObject) override;

 protected:
  TAsystent();
  void CreateChildren() override;

 private:
  bool SettlementAccepted();
  bool DodajFormularz(THolderKind kind, TKogoDane kogo, bool version_23);
  void UsunFormularz(THolderKind kind, TKogoDane kogo, std::int32_t index);
  // Every lump-sum taxpayer answers the art. 21 exemption question.
  void DodajZwolnieniaRyczaltu();
  // The person's PIT-40A forms (PIT-40A/11A with the PIT-11A part struck out).
  std::int32_t IlePIT40A(TKogoDane kogo) const;
  // The person's only income is one PIT-40A that a PIT-OP can stand for.
  bool TestPIT40A(TKogoDane kogo);
  void ZapytajOPIT40A(TKogoDane kogo);
  void ZastosujOdpowiedziPIT40A();
  void Synchronize();
  void RewriteForms();
  // Update of every module in the module order.
  void RefreshModules();
  // Lets the items of every module go, leaving the forms as they are.
  void DiscardAnswers();
  // The modules in the order in which they are refreshed.
  std::vector<TAsyNode*> ModuleOrder() const;

  std::uint32_t FIdCounter = 0;
  TEnumRodzajRozliczenia FTargetRR = rroUndefined;
  bool FInNodesUpdating = false;
  std::unique_ptr<THZestaw> FHolder;
  TFormInfo* FFormInfo = nullptr;
  bool FReconstruction = false;
  // Some return was held before; its answers go when another is rebuilt.
  bool FAnswersGiven = false;
  bool FDiscardAnswers = false;
  TAsyField* FModifiedField = nullptr;
  TAsyDaneIdentyfikacyjneCol* FDaneIdentyfikacyjne = nullptr;
  TDzialGospZasadyOgolneCol* FDGZasadyOgolne = nullptr;
  TDzialGospRyczaltCol* FDGRyczalt = nullptr;
  TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* FZwolnienieRyczalt = nullptr;
  TStosunekPracyCol* FStosunekPracy = nullptr;
  TEmeryturaCol* FEmerytura = nullptr;
  TDzialalnoscOsobistaCol* FDzialalnoscOsobista = nullptr;
  TPrawaAutorskieCol* FPrawaAutorskie = nullptr;
  TDzialySpecjalneProdukcjiRolnejCol* FDzialySpecjalneProdukcjiRolnej = nullptr;
  TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* FDzialySpecjalneProdukcjiRolnejBezKsiag = nullptr;
  TOdplatneZbycieRzeczyArt10Col* FOdplatneZbycieRzeczyArt10 = nullptr;
  TInneZrodlaCol* FInneZrodla = nullptr;
  TDzialalnoscNierejestrowanaCol* FDzialalnoscNierejestrowana = nullptr;
  TNajemSkalaCol* FNajemSkala = nullptr;
  TNajemRyczaltCol* FNajemRyczalt = nullptr;
  TSprzPrzetProdRosZwierzRyczaltCol* FSprzPrzetProdRosZwierzRyczal = nullptr;
  TZrodloPIT38Col* FZrodlaPIT38 = nullptr;
  TZrodloPIT39Col* FZrodlaPIT39 = nullptr;
  TZaliczkiSkalaCol* FZaliczkiSkala = nullptr;
  TZaliczkiPIT36LCol* FZaliczkiPIT36L = nullptr;
  TZaliczkiPIT38Col* FZaliczkiPIT38 = nullptr;
  TZaliczkiPIT39Col* FZaliczkiPIT39 = nullptr;
  TZaliczkiPIT28Col* FZaliczkiPIT28 = nullptr;
  TPodatekZaplaconyZaGranicaCol* FPodatekZaplaconyZaGranica = nullptr;
  TSkladkiZusCol* FSkladkiZus = nullptr;
  TUlgaNaDzieciCol* FUlgaNaDzieci = nullptr;
  TDarowiznaCol* FDarowizny = nullptr;
  TRehabilitacjaCol* FRehabilitacja = nullptr;
  TInternetCol* FInternet = nullptr;
  TNoweTechnologieCol* FNoweTechnologie = nullptr;
  TIKZECol* FIKZE = nullptr;
  TWyszkolUczniowCol* FWyszkolUczniow = nullptr;
  TSkladkiSpolGospCol* FSkladkiSpolGosp = nullptr;
  TUlgaAbolicyjnaCol* FUlgaAbolicyjna = nullptr;
  TInneOdliczeniaOdDochoduCol* FInneOdliczeniaOdDochodu = nullptr;
  TInneOdliczeniaOdPodatkuCol* FInneOdliczeniaOdPodatku = nullptr;
  TAstObslugatorFormularzyWejsciowych* FObslugatorFormularzyWejsciowych = nullptr;
  TZwrotNienalezniePobranychSwiadczenCol* FZwrotNienalezniePobranychSwiadczen = nullptr;
  TPodzialKwot* FPodzialKwot = nullptr;
  vaxo::IPtr<vaxo::IAsystentDialogs> FAsystentDialogsIntf;
  bool FShowDialogAssigned = false;
  bool FShowDialogMalAssigned = false;
};

// A new root with all its modules; the caller's first reference keeps it
// alive.
TAsystent* NewAsystent();

}  // namespace calc::assistant
