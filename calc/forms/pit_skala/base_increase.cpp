#include "calc/forms/pit_skala/base_increase.h"

namespace calc {

void TPIT36_UtrataPrawDoOdliczen::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_pp1UtrataPrawDoOdliczen = MakeNode<TPIT36_pp1UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W + " do odliczeń z pozarolniczej działalności gospodarczej");
  PIT36_pp2UtrataPrawDoOdliczen = MakeNode<TPIT36_pp2UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W + " do odliczeń z działów specjalnych produkcji rolnej");
  PIT36_pp3UtrataPrawDoOdliczen = MakeNode<TPIT36_pp3UtrataPrawDoOdliczen>(
      this, "Utrata prawa " + W +
                " do zwolnienia z pozarolniczej dział. gosp. - na podst. przepisów wykonawczych do "
                "ustawy z dnia 20 października 1994 r. o SSE lub art. 21 ust. 5b-5c ustawy");
  PIT36_UtrataPrawDoOdliczen_DodatkDzialan = MakeNode<TPIT36_UtrataPrawDoOdliczen_DodatkDzialan>(
      this, "Przy obliczaniu kwot " + W + " w części G program przyjął, że kwota wpisana w poz. " +
                NumerPola() + " dotyczy w całości przychodu " + W +
                " z pozarolniczej działalności gospodarczej lub działów specjalnych produkcji "
                "rolnej.\r\nCzy sytuacja " +
                W + " jest faktycznie zgodna z tym założeniem?");
}

void TPIT36_KwotyWplywNaZwiekszeniePodstOpod::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG =
      MakeNode<TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG>(
          this,
          "Kwoty wpływające na zwiększenie podstawy opodatkowania z pozarolniczej dział. "
          "gospodarczej " +
              W);
  PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR =
      MakeNode<TPIT36_ppKwotyWplywNaZwiekszeniePodstOpodDSPR>(
          this,
          "Kwoty wpływające na zwiększenie podstawy opodatkowania z działów spec. prod. rolnej " +
              W);
}

void TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_UtrataPrawDoOdliczen = MakeNode<TPIT36_UtrataPrawDoOdliczen>(
      this,
      "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
      "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie "
      "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach "
      "ekonomicznych (Dz. U. z 2017 r. poz. 1010) lub art. 21 ust. 5b-5c ustawy");
  PIT36_KwotyWplywNaZwiekszeniePodstOpod = MakeNode<TPIT36_KwotyWplywNaZwiekszeniePodstOpod>(
      this, "Kwoty wpływające na zwiększenie podstawy opodatkowania");
  PIT36_KwotyWplywNaZmniejszenieStratyDG = MakeNode<TPIT36_KwotyWplywNaZmniejszenieStratyDG>(
      this, "Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej");
  PIT36_KwotyWplywNaZmniejszenieStratyDSPR = MakeNode<TPIT36_KwotyWplywNaZmniejszenieStratyDSPR>(
      this, "Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej");
  PIT36_StrataDGPoZmniejszeniach = MakeNode<TPIT36_StrataDGPoZmniejszeniach>(
      this, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach");
  PIT36_StrataDSPRPoZmniejszeniach = MakeNode<TPIT36_StrataDSPRPoZmniejszeniach>(
      this, "Strata z działów specjalnych produkcji rolnej po zmniejszeniach");
}

// @@HANDWRITTEN@@

}  // namespace calc
