#pragma once
// What the modules of the two annual returns on the tax scale share. Both
// are backed by the library's PIT-scale form, so their positions carry the
// same analytic paths under their own first word ("PIT37" or "PIT36"); the
// modules differ in the address range, the captions, the movement order and
// a few answers, which each states through the traits below.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/modules/forms/form_module.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

class TRTabPomocyEx;

// The form's own paths, each "<first word>.PIT36PIT37." and the tail.
class TScalePaths {
 public:
  explicit TScalePaths(QString FirstWord) : FFirstWord(std::move(FirstWord)) {}
  QString operator()(const char* Tail) const {
    return FFirstWord + QStringLiteral(".PIT36PIT37.") + QString::fromLatin1(Tail);
  }
  const QString& FirstWord() const { return FFirstWord; }

  QString Identifier() const {
    return (*this)("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  }
  QString SpouseIdentifier() const {
    return (*this)("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  }
  QString Surname() const {
    return (*this)("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
  }
  QString FirstName() const {
    return (*this)("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
  }
  QString SpouseSurname() const {
    return (*this)("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
  }
  QString SpouseFirstName() const {
    return (*this)("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
  }
  QString SpouseCountry() const { return (*this)("Malzonek.AdresOsobyFizycznej.Kraj.Tekst"); }
  QString Year() const { return (*this)("PITSkala_Rok.Rok"); }
  QString TaxOffice() const { return (*this)("UrzadSkarbowy.Tekst"); }
  QString SpouseTaxOffice() const {
    return (*this)("PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppUSMalzonka.Tekst");
  }
  QString SpouseIdInAttachments() const {
    return (*this)("PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_NumerIDMalzonka.Tekst");
  }
  QString Signature() const { return (*this)("Podatnik.PIT36PIT37_Podpis.Tekst"); }
  QString SpouseSignature() const { return (*this)("Malzonek.PIT36PIT37_Podpis.Tekst"); }
  QString OPPName() const { return (*this)("KRSOPP.NazwaOPP.Tekst"); }
  QString OPPKRS() const { return (*this)("KRSOPP.Tekst"); }
  QString OPPAmountMax() const {
    return (*this)("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota");
  }
  QString OPPAmount() const { return (*this)("WnioskowanaKwotaOPP.Kwota"); }
  QString Individually() const {
    return (*this)("PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");
  }
  QString SingleParent() const {
    return (*this)("PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny");
  }
  QString WithDeceasedSpouse() const {
    return (*this)("PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny");
  }
  QString WithLivingSpouse() const {
    return (*this)("PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny");
  }
  QString SpousePITD() const {
    return (*this)("PIT36PIT37_ZalacznikPITDDolacza.Malzonek.Logiczny");
  }

 private:
  QString FFirstWord;
};

// The field where a document number stands in the program's layouts only.
inline constexpr int kNrDokumentu = 600;

// What a per-form class of a tax-scale return keeps for its module: the
// help object of the last field asked about, which the field editor reads
// while it is shown.
class TScaleReturnCalc {
 public:
  virtual ~TScaleReturnCalc() = default;
  std::shared_ptr<TRTabPomocyEx> FieldHelp;
};

// The links both returns build, once per context (while the link table is
// empty): the taxation-way locks, then the taxpayer's data under group "1"
// and, in a joint return without the spouse's own return in the set, the
// spouse's data under group "2"; the spouse's own return puts its taxpayer
// section under group "2".
struct TScaleLinkRanges {
  QString OwnAlias;
  QString TaxpayerFirst, TaxpayerLast;
  QString SpouseFirst, SpouseLast;
};
void CreateScaleLinks(TPolaFormulVaxoCalc& Calc, const TScalePaths& Paths,
                      const TScaleLinkRanges& Ranges);

// The library form of a main return: the taxpayer's under the own alias,
// else the spouse's.
vaxo::IPtr<vaxo::IDataTransferForm> ScaleMainForm(vaxo::IDataTransferSet* Set,
                                                  const TPolaFormulVaxoCalc& Calc,
                                                  const QString& OwnAlias,
                                                  vaxo::TPITSkalaRodzajPowiazan Kind);

// Whether the set holds the spouse's own return of either kind.
bool HasSpouseOwnReturn(TPITFormulCalc& Calc);

// The settlement kind of the set the context belongs to; 0 without one.
int SettlementKind(TPolaFormulVaxoCalc& Calc);

class TScaleReturnModule : public TFormModule {
 public:
  TScaleReturnModule(TFormModuleIdentity Identity, QString FirstWord);

  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override;
  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override;
  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override;

  // The ranges of fields that open no sub-field editor.
  std::vector<TParaAnalytic> DoExceludeSubFields(TPolaFormulVaxoCalc& Calc) const;

  const TScalePaths& Paths() const { return FPaths; }

 protected:
  // The head of the description (request 11): "PIT-37" and the like.
  virtual QString DescriptionHead(TPITFormulCalc& Calc) const = 0;
  // The choice list of a field (request 22); false for a field without one.
  virtual bool ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola, std::intptr_t& Answer) const;

 private:
  TInfoAnswer Description(TPITFormulCalc& Calc) const;
  bool IsOPPPickerField(const TFormulField* Field) const;
  // The number of one of the positions the formatting tells apart (see
  // TFormatNumbers), asked of the library record once.
  std::uint16_t FormatNum(TVaxoUtilsGlobalRec& Lib, int Index) const;

  TScalePaths FPaths;
  // The formatting is asked for every field of the form in every pass;
  // making and hashing the four paths each time cost several times the
  // formatting itself. Each number is kept as the record answered it, for
  // that record only, and asked for in the order the paths were before.
  struct TFormatNumbers {
    std::uint64_t Serial = 0;  // of the record they came from; 0: none
    // The taxpayer's and the spouse's identifier, their signatures.
    std::array<std::optional<std::uint16_t>, 4> Nr;
  };
  mutable TFormatNumbers FFormatNumbers;
};

}  // namespace app
