#pragma once
// The header of the return: its form kind, the manner of taxation, the art. 29 ust. 4
// flags and the additional information of each person.
#include <cstdint>
#include <string>

#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_ELEMENT_WYBORU(TPITSkala_JestemPIT37)
VAXO_ELEMENT_WYBORU(TPITSkala_JestemPIT36)

// Which of the two returns the model is. The switch of the PIT-36-only parts comes with
// the rules of the form kind.
class TPITSkala_CzymJestem : public TPFEnum {
  VAXO_NODE_CLASS(TPITSkala_CzymJestem, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TPITSkala_JestemPIT37* JestemPIT37 = nullptr;
  TPITSkala_JestemPIT36* JestemPIT36 = nullptr;
};

VAXO_ELEMENT_WYBORU(TOpodatkowIndywidualne)
VAXO_ELEMENT_WYBORU(TOpodatkowWspolnieZMalzonkiemZyjacym)
VAXO_ELEMENT_WYBORU(TOpodatkowWspolnieZMalzonkiemZmarlym)
VAXO_ELEMENT_WYBORU(TOpodatkowJakoOsSamotnieWychowDzieci)

// How the persons are taxed; joint taxation opens the spouse's column. Its item order is
// the one the set of forms aligns with the settlement kind (TSposobOpodatkowania).
class TPIT36PIT37_SposOpodatkowania : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36PIT37_SposOpodatkowania, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TOpodatkowIndywidualne* OpodatkowIndywidualne = nullptr;
  TOpodatkowWspolnieZMalzonkiemZyjacym* OpodatkowWspolnieZMalzonkiemZyjacym = nullptr;
  TOpodatkowWspolnieZMalzonkiemZmarlym* OpodatkowWspolnieZMalzonkiemZmarlym = nullptr;
  TOpodatkowJakoOsSamotnieWychowDzieci* OpodatkowJakoOsSamotnieWychowDzieci = nullptr;
};

// One person's flag of taxation in the manner of art. 29 ust. 4.
class TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPFLogiczne* PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = nullptr;
};

VAXO_POZYCJA(TPIT36_InfDodat_PrzychWylacznieZEmerZagr, TPFLogiczne)
VAXO_POZYCJA(TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1, TPFLogiczne)
VAXO_POZYCJA(TPIT36_InfDodat_RokZwolnienieArt44Ust7a, TPFLogiczne)
VAXO_POZYCJA(TPIT36_InfDodat_5LatZwolnienieArt44Ust7a, TPFLogiczne)
VAXO_POZYCJA(TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea, TPFLogiczne)
VAXO_POZYCJA(TPIT36_RokZwolnieniaArt44Ust7a, TPFNumeryczne)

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
class TPITSkala_AktualizacjaPolPIT36PIT37 : public TFormNode {
  VAXO_NODE_CLASS(TPITSkala_AktualizacjaPolPIT36PIT37, TFormNode)

 public:
  using TFormNode::TFormNode;

 protected:
  void AfterConstruction() override;
};

// The strike-outs of the title "PIT-36" (the return is a PIT-36S, filed for
// an enterprise in inheritance) and of the title "PIT-36S".
class TPITSkala_SkresleniePIT36 : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPITSkala_SkresleniePIT36, TSkreslenieNS)

 public:
  using TSkreslenieNS::TSkreslenieNS;
};

class TPITSkala_SkresleniePIT36S : public TSkreslenieNS {
  VAXO_NODE_CLASS(TPITSkala_SkresleniePIT36S, TSkreslenieNS)

 public:
  using TSkreslenieNS::TSkreslenieNS;
};

// The PIT-36S add-back of an enterprise in inheritance and the year of the
// exemption the deceased entrepreneur used.
VAXO_POZYCJA(TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, TPFLogiczne)
VAXO_POZYCJA(TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds, TPFNumeryczne)

// The tax year of the return.
class TPITSkala_Rok : public TRok {
  VAXO_NODE_CLASS(TPITSkala_Rok, TRok)

 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

}  // namespace calc
