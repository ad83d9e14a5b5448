/*
 * Shared behaviour of the one-person returns: free helpers that read and format a position's text,
 * the handling of field events, and the base module that answers requests about a form. Library
 * paths are turned into position numbers through the global record, so a form supplies its first
 * word and the code builds the paths from it. The module's field events go through
 * PersonFieldEvent, which needs a library-bound context to open an editor, picker or help.
 */
#include "app/modules/forms/person_return_module.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/fiskon_load.h"
#include "app/modules/year/opp_picker.h"
#include "app/modules/year/opp_settings.h"

namespace app {

// Moving the new object in releases the one kept before, so a pointer answered earlier is good
// only until the next call or until this object dies, unless somebody else shares the help.
void* TKeptFieldHelp::KeepFieldHelp(std::shared_ptr<TRTabPomocyEx> Help) {
  FFieldHelp = std::move(Help);
  return FFieldHelp.get();
}

std::uint16_t PersonNum(const QString& Analytic) { return GetUtilsGlobalRec().FindNum(Analytic); }

bool PersonIsOneOf(std::uint16_t NrPola, std::initializer_list<QString> Analytics) {
  return NrPola != 0 && GetUtilsGlobalRec().JestNum(NrPola, Analytics);
}

int PersonYearOf(TPITFormulCalc& Calc, int NrPola) {
  const TFormulField* f = Calc.GetDajPole(NrPola);
  if (!f) return 0;
  // The type of the field decides how the year is read. In the text branch toInt gives 0 for an
  // empty or non-numeric text, so a caller must treat 0 as no year.
  if (f->DataType() == dt_Date) return Calc.GetDataCzas_(NrPola, 1);
  return Calc.GetTekst(NrPola).trimmed().toInt();
}

void ShowIdentifierWithoutDashes(TPITFormulCalc& Calc, std::uint16_t NrPola, bool OnlyNIP) {
  const QString text = Calc.GetTekst(NrPola);
  // Returning here leaves the shown text as it was; the stored text is only read in either case.
  if (OnlyNIP && RodzajIdentyfikatora(text.toStdString()) != 2) return;
  Calc.SetWynikTekst(text.trimmed().remove(u'-'));
}

// Extra decimals are neither cut nor rounded: "12" becomes "12,00", "12,5" becomes "12,50", "12,"
// becomes "12,00" and "12,345" stays as it is.
QString TwoDecimalsText(const QString& Text) {
  if (Text.isEmpty()) return Text;
  const qsizetype comma = Text.indexOf(u',');
  if (comma < 0) return Text + QStringLiteral(",00");
  // Zeros are only appended at the end, so the comma's index stays right throughout the loop.
  QString shown = Text;
  while (shown.size() - comma - 1 < 2) shown += u'0';
  return shown;
}

void ShowTwoDecimals(TPITFormulCalc& Calc, std::uint16_t NrPola) {
  const QString text = Calc.GetTekst(NrPola);
  const QString shown = TwoDecimalsText(text);
  if (shown != text) Calc.SetWynikTekst(shown);
}

std::uint16_t PersonFieldNumber(const TFormulField* Field) {
  bool ok = false;
  const int n = Field ? Field->Symbol().toInt(&ok) : 0;
  // The range is checked before narrowing to 16 bits; otherwise a symbol of 70000 would wrap to
  // position 4464.
  return ok && n > 0 && n <= 0xFFFF ? static_cast<std::uint16_t>(n) : 0;
}

void* PersonFieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                       TFormulEditManager* EditManager, TFormulField* Field, const QString& OPPName,
                       const QString& OPPKRS) {
  TPolaFormulVaxoCalc* calc = LibraryBound(FormulCalc);
  // The empty name is tested first, so a form without these positions never looks up an empty
  // path.
  const auto isPicker = [&] {
    return !OPPName.isEmpty() && PersonIsOneOf(PersonFieldNumber(Field), {OPPName, OPPKRS});
  };
  switch (id) {
    case fei_EditorFrame:
      if (!calc || !Field) return nullptr;
      return calc->GetEditFrame(Field, FormulWindow, nullptr, EditManager);
    case fei_HasPicker:
      // The pointer serves as a plain yes; the cast only fits the literal to the void* result.
      return isPicker() ? const_cast<char*>("ok") : nullptr;
    case fei_OpenPicker: {
      if (!calc || !isPicker()) return nullptr;
      QString name, krs;
      if (ChooseOPP(FormulWindow, name, krs)) {
        // Both texts are stored before the recalculation, so it sees the name and the number of
        // the same organisation.
        calc->SetTekst(PersonNum(OPPName), name);
        calc->SetTekst(PersonNum(OPPKRS), krs);
        calc->CalcAll(Field, false, false, true, false);
      }
      // Also without a choice: the window is not to fall back on its own
      // handling.
      return const_cast<char*>("ok");
    }
    case fei_FieldHelp: {
      // The help keeper is a separate base of the per-form class, reached by a cross-cast. A
      // context without it gets no help, since nothing would keep the object alive.
      auto* own = dynamic_cast<TKeptFieldHelp*>(FormulCalc);
      if (!calc || !own || !Field) return nullptr;
      return own->KeepFieldHelp(calc->GetTabPomocyEx(Field));
    }
    default:
      return nullptr;
  }
}

TPersonReturnModule::TPersonReturnModule(TFormModuleIdentity Identity, QString FirstWord)
    : TFormModule(std::move(Identity)), FFirstWord(std::move(FirstWord)) {}

QString TPersonReturnModule::Path(const char* Tail) const {
  return FFirstWord + u'.' + QString::fromLatin1(Tail);
}

QString TPersonReturnModule::SignaturePath() const {
  return FFirstWord + u'.' + FFirstWord + QStringLiteral("_PodpisPodatnika.Tekst");
}

std::intptr_t TPersonReturnModule::TaxOfficeList(TPITFormulCalc& Calc) {
  return Calc.TworzTabWyboru(fiskon::TabWyboru_USNazwaWS(), fiskon::ileRek_USNazwaWS());
}

bool TPersonReturnModule::ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                     std::intptr_t& Answer) const {
  if (!PersonIsOneOf(NrPola, {Path("UrzadAdresowaniaZeznRocznPIT.Tekst")})) return false;
  Answer = TaxOfficeList(Calc);
  return true;
}

TInfoAnswer TPersonReturnModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                                      std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_DefCaption:
      return PolaFormul ? TInfoAnswer(PolaFormul->TworzOpis(Description(*PolaFormul)))
                        : TInfoAnswer();
    case ir_TabWyboru: {
      if (!PolaFormul) return TInfoAnswer();
      std::intptr_t answer = 0;
      // A list that was recognised but came back as 0 counts as no list and falls through to the
      // clearing below.
      if (ChoiceList(*PolaFormul, NrPola, answer) && answer) return TInfoAnswer::Number(answer);
      // A field without a list clears the context's last one.
      PolaFormul->TworzTabWyboru(nullptr, 0);
      return TInfoAnswer();
    }
    case ir_FieldFunction:
      if (!OPPNaWylacznosc &&
          PersonIsOneOf(NrPola, {Path("KRSOPP.NazwaOPP.Tekst"), Path("KRSOPP.Tekst"),
                                 Path("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"),
                                 Path("WnioskowanaKwotaOPP.Kwota")}))
        return TInfoAnswer(QStringLiteral("PytanieOPP"));
      return TInfoAnswer();
    case ir_RefreshModuleVars:
      return TInfoAnswer();
    default:
      // Requests not handled above keep the general module's answer.
      return TFormModule::Info(Nr, PolaFormul, NrPola);
  }
}

void* TPersonReturnModule::FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                                      TFormulEditManager* EditManager, TFormulField* Field) const {
  return PersonFieldEvent(id, FormulWindow, FormulCalc, EditManager, Field,
                          Path("KRSOPP.NazwaOPP.Tekst"), Path("KRSOPP.Tekst"));
}

}  // namespace app
