#pragma once
// One person's identification data: the answers that go into the taxpayer
// list of the set (the data every form of the set shares) and two flags
// kept on the PIT/D and PIT/O annexes.
#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

namespace dane_ident {

// A text answer that follows the return only until its lock state is
// given: the user's own text is not overwritten by the return.
class TAsyText : public assistant::TAsyText {
 public:
  using assistant::TAsyText::Update;
  void Update(TPoleFormularza* pCalcField, bool pLoadMessages) override;

 protected:
  using assistant::TAsyText::TAsyText;
};

TAsyText* NewAsyText(TSysNode* parent);

}  // namespace dane_ident

class TAsyDaneIdentyfikacyjne : public TKogoNode {
 public:
  dane_ident::TAsyText* NrIdent() const noexcept { return FNrIdent; }
  dane_ident::TAsyText* Nazwisko() const noexcept { return FNazwisko; }
  dane_ident::TAsyText* Imie() const noexcept { return FImie; }
  TAsyDate* DataUrodzenia() const noexcept { return FDataUrodzenia; }
  dane_ident::TAsyText* Kraj() const noexcept { return FKraj; }
  dane_ident::TAsyText* Wojewodztwo() const noexcept { return FWojewodztwo; }
  dane_ident::TAsyText* Powiat() const noexcept { return FPowiat; }
  dane_ident::TAsyText* Gmina() const noexcept { return FGmina; }
  dane_ident::TAsyText* Ulica() const noexcept { return FUlica; }
  dane_ident::TAsyText* NrDomu() const noexcept { return FNrDomu; }
  dane_ident::TAsyText* NrLokalu() const noexcept { return FNrLokalu; }
  dane_ident::TAsyText* Miescowosc() const noexcept { return FMiescowosc; }
  dane_ident::TAsyText* KodPocztowy() const noexcept { return FKodPocztowy; }
  dane_ident::TAsyText* Poczta() const noexcept { return FPoczta; }
  dane_ident::TAsyText* UrzadSkarbowy() const noexcept { return FUrzadSkarbowy; }
  TAsyBoolean* Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow() const noexcept {
    return FTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
  }
  TAsyBoolean* PITD_OrzeczenieSeparacji() const noexcept { return FPITD_OrzeczenieSeparacji; }
  TAsyBoolean* PITO_NieWypelniamDanychMalzonkaNaPITO() const noexcept {
    return FPITO_NieWypelniamDanychMalzonkaNaPITO;
  }
  TAsyBoolean* PodatnikBezMalzonek() const noexcept { return FPodatnikBezMalzonek; }
  TAsyBoolean* MalzonekZmarl() const noexcept { return FMalzonekZmarl; }
  TAsyBoolean* BrakWspolnMajatkow() const noexcept { return FBrakWspolnMajatkow; }
  TAsyBoolean* AdresZamieszMalzonkTakiSamJakPodatn() const noexcept {
    return FAdresZamieszMalzonkTakiSamJakPodatn;
  }

  // The answers that follow the return do so again from the next Update.
  void ClearLocks();
  void CheckErrors() override;

 protected:
  TAsyDaneIdentyfikacyjne(TSysNode* parent, std::string text_id, TKogoDane kogo)
      : TKogoNode(parent, std::move(text_id), kogo) {}
  void CreateChildren() override;

 private:
  dane_ident::TAsyText* FNrIdent = nullptr;
  dane_ident::TAsyText* FNazwisko = nullptr;
  dane_ident::TAsyText* FImie = nullptr;
  TAsyDate* FDataUrodzenia = nullptr;
  dane_ident::TAsyText* FKraj = nullptr;
  dane_ident::TAsyText* FWojewodztwo = nullptr;
  dane_ident::TAsyText* FPowiat = nullptr;
  dane_ident::TAsyText* FGmina = nullptr;
  dane_ident::TAsyText* FUlica = nullptr;
  dane_ident::TAsyText* FNrDomu = nullptr;
  dane_ident::TAsyText* FNrLokalu = nullptr;
  dane_ident::TAsyText* FMiescowosc = nullptr;
  dane_ident::TAsyText* FKodPocztowy = nullptr;
  dane_ident::TAsyText* FPoczta = nullptr;
  dane_ident::TAsyText* FUrzadSkarbowy = nullptr;
  TAsyBoolean* FTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow = nullptr;
  TAsyBoolean* FPITD_OrzeczenieSeparacji = nullptr;
  TAsyBoolean* FPITO_NieWypelniamDanychMalzonkaNaPITO = nullptr;
  TAsyBoolean* FPodatnikBezMalzonek = nullptr;
  TAsyBoolean* FMalzonekZmarl = nullptr;
  TAsyBoolean* FBrakWspolnMajatkow = nullptr;
  TAsyBoolean* FAdresZamieszMalzonkTakiSamJakPodatn = nullptr;
};

// A new item of the person under parent (the module's collection).
TAsyDaneIdentyfikacyjne* NewAsyDaneIdentyfikacyjne(TSysNode* parent, TKogoDane kogo);

}  // namespace calc::assistant
