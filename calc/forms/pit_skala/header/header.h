#pragma once
// The header of the return: its form kind, the manner of taxation, the art. 29 ust. 4
// flags and the additional information of each person.
#include <cstdint>
#include <string>

#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
class TPIT36_InfDodat_5LatZwolnienieArt44Ust7a;
class TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1;
class TPIT36_InfDodat_PrzychWylacznieZEmerZagr;
class TPIT36_InfDodat_RokZwolnienieArt44Ust7a;

VAXO_ELEMENT_WYBORU(TPITSkala_JestemPIT37)
VAXO_ELEMENT_WYBORU(TPITSkala_JestemPIT36)

// Which of the two returns the model is. Choosing it switches the PIT-36-only parts at
// once; it never counts as the user's data and emptying a branch keeps it.
class TPITSkala_CzymJestem : public TPFEnum {
  VAXO_NODE_CLASS(TPITSkala_CzymJestem, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void SetValue(std::uint8_t Value) override;
  bool BrakDanychUzytkownika() override { return true; }
  void SetDeepEmpty(bool) override {}

  TPITSkala_JestemPIT37* JestemPIT37 = nullptr;
  TPITSkala_JestemPIT36* JestemPIT36 = nullptr;
};

VAXO_ELEMENT_WYBORU(TOpodatkowIndywidualne)
VAXO_ELEMENT_WYBORU(TOpodatkowWspolnieZMalzonkiemZyjacym)
VAXO_ELEMENT_WYBORU(TOpodatkowWspolnieZMalzonkiemZmarlym)
VAXO_ELEMENT_WYBORU(TOpodatkowJakoOsSamotnieWychowDzieci)

// How the persons are taxed; joint taxation opens the spouse's column. Its item order is
// the one the set of forms aligns with the settlement kind (TSposobOpodatkowania).
// Filing jointly, the choice between a living and a deceased spouse follows the
// spouse's deceased flag in the set's person data, and the flag follows the choice.
class TPIT36PIT37_SposOpodatkowania : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_SposOpodatkowania, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void DoCalculate() override;
  // A PIT-36S (the title "PIT-36" struck out) is taxed individually.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TOpodatkowIndywidualne* OpodatkowIndywidualne = nullptr;
  TOpodatkowWspolnieZMalzonkiemZyjacym* OpodatkowWspolnieZMalzonkiemZyjacym = nullptr;
  TOpodatkowWspolnieZMalzonkiemZmarlym* OpodatkowWspolnieZMalzonkiemZmarlym = nullptr;
  TOpodatkowJakoOsSamotnieWychowDzieci* OpodatkowJakoOsSamotnieWychowDzieci = nullptr;
};

// One person's flag of taxation in the manner of art. 29 ust. 4. The spouse's flag
// ticked while the spouse's column is closed is reported.
class TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPFLogiczne* PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = nullptr;
};

// The year in which the person used the art. 44 ust. 7a exemption: always the user's,
// asked for when the five-year flag is ticked and within the five years before the tax
// year.
class TPIT36_RokZwolnieniaArt44Ust7a : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPIT36_RokZwolnieniaArt44Ust7a, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void AfterCalculate() override;
  void DoCheckErrors() override;
  std::int32_t Min() override { return 0; }
};

// One person's additional information on PIT-36.
class TDodatkoweInformacjePodatnika : public TFormulKogoData {
  VAXO_NODE_CLASS(TDodatkoweInformacjePodatnika, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_InfDodat_PrzychWylacznieZEmerZagr* PIT36_InfDodat_PrzychWylacznieZEmerZagr = nullptr;
  TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1*
      PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1 = nullptr;
  TPIT36_InfDodat_RokZwolnienieArt44Ust7a* PIT36_InfDodat_RokZwolnienieArt44Ust7a = nullptr;
  TPIT36_InfDodat_5LatZwolnienieArt44Ust7a* PIT36_InfDodat_5LatZwolnienieArt44Ust7a = nullptr;
  TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea* PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea =
      nullptr;
  TPIT36_RokZwolnieniaArt44Ust7a* PIT36_RokZwolnieniaArt44Ust7a = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow,
                    TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika,
                    GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy,
                    PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyOsoby)
VAXO_PARA_MALZONKOW(TDodatkoweInformacjeMalzonkow, TDodatkoweInformacjePodatnika,
                    GetDodatkoweInformacje, DodatkoweInformacjeOsoby)

// The node that switches the PIT-36-only parts on and off with the form
// kind. A system node: its changes are not recorded as changes of the form.
// Its calculation applies the switch again, so that the parts follow the form
// kind after a saved return is loaded as well.
class TPITSkala_AktualizacjaPolPIT36PIT37 : public TFormNode {
  VAXO_NODE_CLASS(TPITSkala_AktualizacjaPolPIT36PIT37, TFormNode)

 public:
  using TFormNode::TFormNode;
  void DoCalculate() override;
  // Enables the PIT-36-only parts unless the form kind is chosen and is
  // PIT-37; with no form kind everything is enabled.
  void AktualizacjaPolPIT36PIT37();

 protected:
  void AfterConstruction() override;
};

class TPITSkala_SkresleniePIT36S : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPITSkala_SkresleniePIT36S, TSkreslenieNS)

 public:
  using TSkreslenieNS::TSkreslenieNS;
};

// The tax year of the return.
class TPITSkala_Rok : public TRok {
  VAXO_NODE_CLASS(TPITSkala_Rok, TRok)

 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

}  // namespace calc
