#include "app/modules/forms/skala/scale_return_module.h"

#include <cstdint>

#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/fiskon_load.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/opp_picker.h"
#include "app/modules/year/opp_settings.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

std::uint16_t ScaleNum(const QString& Analytic) { return GetUtilsGlobalRec().FindNum(Analytic); }

std::uint16_t ScaleFieldNumber(const TFormulField* Field) {
  bool ok = false;
  const int n = Field ? Field->Symbol().toInt(&ok) : 0;
  return ok && n > 0 && n <= 0xFFFF ? static_cast<std::uint16_t>(n) : 0;
}

// Every number from that of First to that of Last; empty when Last is
// smaller.
std::vector<int> ScaleNumberRange(const QString& First, const QString& Last) {
  std::vector<int> r;
  const int p = ScaleNum(First), k = ScaleNum(Last);
  for (int n = p; n <= k; ++n) r.push_back(n);
  return r;
}

void* AnswerOne() { return reinterpret_cast<void*>(std::intptr_t{1}); }
void* AnswerOk() { return const_cast<char*>("ok"); }

// Whether the return is filed jointly (way 2 or 3 of position 6). A new form
// is filled from the library only once its first calculation loop has
// started, after the links were built: while the position is still empty
// the way the library holds for the set's settlement kind stands for it, so
// that a new joint return is not locked out of its joint ways.
bool JointWay(TPolaFormulVaxoCalc& Calc, int N6, TFormulField& Way) {
  if (!Way.AsBits().none()) return Calc.Tak(N6, {2, 3});
  vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm();
  vaxo::IPtr<vaxo::IDataTransferItem> item = form ? form->FindItem(N6) : nullptr;
  vaxo::TSetOfByte bits;
  if (!item || item->GetAsBits(&bits) != vaxo::S_OK) return false;
  // The library counts the choices from 0.
  return bits.test(1) || bits.test(2);
}

}  // namespace

// --- links ---------------------------------------------------------------------------

void CreateScaleLinks(TPolaFormulVaxoCalc& Calc, const TScalePaths& Paths,
                      const TScaleLinkRanges& Ranges) {
  // Built once: a table filled already stays, also when the taxation way
  // changed since.
  if (Calc.FieldLinkList().Count() != 0) return;
  // The user switches only between the two joint ways; every other way
  // follows from the settlement kind of the set.
  const int n6 = ScaleNum(Paths.Individually());
  TFormulField* way = Calc.GetDajPole(n6);
  const bool joint = way && JointWay(Calc, n6, *way);
  if (way) {
    if (joint && !way->AsBits().none())
      if (vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm())
        if (vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(n6))
          item->SetAsText(way->ValueText().toStdString());
    // The four ways are the choices "1" to "4" of the position.
    for (int k = 1; k <= 4; ++k)
      if (TFormulField* choice = Calc.GetField(QString::number(n6), QString::number(k)))
        choice->SetNoEdit(!(joint && (k == 2 || k == 3)));
  }
  Calc.ClearLinks();
  const std::vector<int> taxpayer = ScaleNumberRange(Ranges.TaxpayerFirst, Ranges.TaxpayerLast);
  const QStringList idLink{QStringLiteral("NIP_PESEL")};
  if (Calc.CzyWlasnyAlias(Ranges.OwnAlias)) {
    Calc.AddLinksEx({Paths.Identifier()}, true, idLink, QStringLiteral("1"));
    Calc.AddLinks({Paths.TaxOffice()}, QStringLiteral("1"));
    Calc.AddLinksEx(taxpayer, false, {}, QStringLiteral("1"));
    if (!HasSpouseOwnReturn(Calc) && joint) {
      Calc.AddLinksEx({Paths.SpouseIdentifier()}, true, idLink, QStringLiteral("2"));
      Calc.AddLinksEx(ScaleNumberRange(Ranges.SpouseFirst, Ranges.SpouseLast), false, {},
                      QStringLiteral("2"));
    }
  } else {
    // The spouse's own return: its taxpayer section is the spouse's data of
    // the other forms.
    Calc.AddLinksEx({Paths.Identifier()}, true, idLink, QStringLiteral("2"));
    Calc.AddLinks({Paths.TaxOffice()}, QStringLiteral("2"));
    Calc.AddLinksEx(taxpayer, false, {}, QStringLiteral("2"));
  }
  if (TFormulField* id = Calc.GetDajPole(ScaleNum(Paths.SpouseIdInAttachments())))
    id->SetLinkSymbols(QStringLiteral("NIP_PESEL"));
  if (TFormulField* nr = Calc.GetDajPole(kNrDokumentu)) nr->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> ScaleMainForm(vaxo::IDataTransferSet* Set,
                                                  const TPolaFormulVaxoCalc& Calc,
                                                  const QString& OwnAlias,
                                                  vaxo::TPITSkalaRodzajPowiazan Kind) {
  if (!Set) return {};
  const vaxo::TKogoDanePIT who =
      Calc.CzyWlasnyAlias(OwnAlias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka;
  vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
  Set->GetPITSkala(who, true, Kind, &pit);
  return pit;
}

bool HasSpouseOwnReturn(TPITFormulCalc& Calc) {
  // In a separate settlement each spouse may file either return.
  return Calc.CzyJestAlias(QStringLiteral("PIT37_25_M")) ||
         Calc.CzyJestAlias(QStringLiteral("PIT36_26_M"));
}

int SettlementKind(TPolaFormulVaxoCalc& Calc) {
  TZestawVaxoCalc* holder = Calc.ZestawVaxoCalc();
  return holder ? holder->RodzajRozliczenia() : 0;
}

// --- the module ----------------------------------------------------------------------

TScaleReturnModule::TScaleReturnModule(TFormModuleIdentity Identity, QString FirstWord)
    : TFormModule(std::move(Identity)), FPaths(std::move(FirstWord)) {}

void TScaleReturnModule::Formatowanie(std::uint16_t nrPola, std::uint16_t,
                                      TPITFormulCalc* polaFormul) const {
  if (!polaFormul || nrPola == 0) return;
  TVaxoUtilsGlobalRec& lib = GetUtilsGlobalRec();
  if (nrPola == kNrDokumentu) {
    // The document number is shown as typed, small letters included.
    const QString text = polaFormul->GetTekst(nrPola);
    if (!text.isEmpty()) polaFormul->SetWynikTekst(text);
  } else if (FormatNum(lib, 0) == nrPola || FormatNum(lib, 1) == nrPola) {
    const QString text = polaFormul->GetTekst(nrPola);
    if (RodzajIdentyfikatora(text.toStdString()) == 2)
      polaFormul->SetWynikTekst(text.trimmed().remove(u'-'));
  } else if (FormatNum(lib, 2) == nrPola || FormatNum(lib, 3) == nrPola) {
    polaFormul->SetWynikTekst(QStringLiteral(" "));
  }
}

std::uint16_t TScaleReturnModule::FormatNum(TVaxoUtilsGlobalRec& Lib, int Index) const {
  if (FFormatNumbers.Serial != Lib.Serial()) FFormatNumbers = {Lib.Serial(), {}};
  std::optional<std::uint16_t>& nr = FFormatNumbers.Nr.at(static_cast<std::size_t>(Index));
  if (!nr) {
    switch (Index) {
      case 0:
        nr = Lib.FindNum(FPaths.Identifier());
        break;
      case 1:
        nr = Lib.FindNum(FPaths.SpouseIdentifier());
        break;
      case 2:
        nr = Lib.FindNum(FPaths.Signature());
        break;
      default:
        nr = Lib.FindNum(FPaths.SpouseSignature());
        break;
    }
  }
  return *nr;
}

TInfoAnswer TScaleReturnModule::Description(TPITFormulCalc& Calc) const {
  const int nrRok = ScaleNum(FPaths.Year());
  int year = 0;
  if (const TFormulField* f = Calc.GetDajPole(nrRok)) {
    // The year box holds a date in some layouts and the year alone in
    // others.
    if (f->DataType() == dt_Date)
      year = Calc.GetDataCzas_(nrRok, 1);
    else
      year = Calc.GetTekst(nrRok).trimmed().toInt();
  }
  // A return without its year yet is named without one.
  const QString text = DescriptionHead(Calc) + QStringLiteral(" - ") +
                       (year > 0 ? QString::number(year) : QString()) + QStringLiteral(", ") +
                       Calc.GetTekst(ScaleNum(FPaths.Surname())) + u' ' +
                       Calc.GetTekst(ScaleNum(FPaths.FirstName())) + u' ' +
                       Calc.GetTekst(ScaleNum(FPaths.SpouseSurname())) + u' ' +
                       Calc.GetTekst(ScaleNum(FPaths.SpouseFirstName()));
  return Calc.TworzOpis(text);
}

bool TScaleReturnModule::ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                    std::intptr_t& Answer) const {
  if (!GetUtilsGlobalRec().JestNum(NrPola, {FPaths.TaxOffice(), FPaths.SpouseTaxOffice()}))
    return false;
  Answer = Calc.TworzTabWyboru(fiskon::TabWyboru_USNazwaWS(), fiskon::ileRek_USNazwaWS());
  return true;
}

TInfoAnswer TScaleReturnModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                                     std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_DefCaption:
      return PolaFormul ? Description(*PolaFormul) : TInfoAnswer();
    case ir_TabWyboru: {
      if (!PolaFormul) return TInfoAnswer();
      std::intptr_t answer = 0;
      if (ChoiceList(*PolaFormul, NrPola, answer) && answer) return TInfoAnswer::Number(answer);
      // A field without a list clears the context's last one.
      PolaFormul->TworzTabWyboru(nullptr, 0);
      return TInfoAnswer();
    }
    case ir_FieldFunction:
      if (!OPPNaWylacznosc && NrPola != 0 &&
          GetUtilsGlobalRec().JestNum(NrPola, {FPaths.OPPName(), FPaths.OPPKRS(),
                                               FPaths.OPPAmountMax(), FPaths.OPPAmount()}))
        return TInfoAnswer(QStringLiteral("PytanieOPP"));
      return TInfoAnswer();
    case ir_RefreshModuleVars:
      return TInfoAnswer();
    default:
      return TFormModule::Info(Nr, PolaFormul, NrPola);
  }
}

std::vector<TParaAnalytic> TScaleReturnModule::DoExceludeSubFields(
    TPolaFormulVaxoCalc& Calc) const {
  std::vector<TParaAnalytic> pairs;
  const int kind = SettlementKind(Calc);
  if (kind == vaxo::rrMalzonkowRazem || kind == vaxo::rrMalzonkowOsobno)
    pairs.push_back({FPaths.Surname(), FPaths.Surname()});
  if (kind != vaxo::rrMalzonkowRazem)
    pairs.push_back({FPaths.SpouseCountry(), FPaths.SpouseCountry()});
  return pairs;
}

bool TScaleReturnModule::IsOPPPickerField(const TFormulField* Field) const {
  const std::uint16_t nr = ScaleFieldNumber(Field);
  return nr != 0 && GetUtilsGlobalRec().JestNum(nr, {FPaths.OPPName(), FPaths.OPPKRS()});
}

void* TScaleReturnModule::FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                                     TFormulEditManager* EditManager, TFormulField* Field) const {
  TPolaFormulVaxoCalc* calc = LibraryBound(FormulCalc);
  switch (id) {
    case fei_EditorFrame: {
      if (!calc || !Field) return nullptr;
      if (calc->NrPolaExistsInTab(ScaleFieldNumber(Field), DoExceludeSubFields(*calc)))
        return AnswerOne();
      return calc->GetEditFrame(Field, FormulWindow, nullptr, EditManager);
    }
    case fei_HasPicker:
      return IsOPPPickerField(Field) ? AnswerOk() : nullptr;
    case fei_OpenPicker: {
      if (!calc || !IsOPPPickerField(Field)) return nullptr;
      QString name, krs;
      if (ChooseOPP(FormulWindow, name, krs)) {
        calc->SetTekst(ScaleNum(FPaths.OPPName()), name);
        calc->SetTekst(ScaleNum(FPaths.OPPKRS()), krs);
        calc->CalcAll(Field, false, false, true, false);
      }
      return AnswerOk();
    }
    case fei_FieldHelp: {
      auto* own = dynamic_cast<TScaleReturnCalc*>(FormulCalc);
      if (!calc || !own || !Field) return nullptr;
      // The context keeps the object while the editor shows it.
      own->FieldHelp = calc->GetTabPomocyEx(Field);
      return own->FieldHelp.get();
    }
    default:
      return nullptr;
  }
}

}  // namespace app
