/*
 * Runs the PIT-OP statement: its display, caption, choice lists, organisation picker, links and
 * library form. Most positions are known by analytic path and turned into field numbers at the
 * moment of use. The module object keeps no data of its own and works on the calc passed to each
 * call. A picked organisation is written to the calc, which then recalculates, while the links tie
 * the same fields to the person's group. The alias decides both that group and whose library form
 * is fetched.
 */
#include "app/modules/forms/declarations/pitop_1b.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/year/opp_picker.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

// The two aliases a copy may bear; GetMainForm gives no form to a copy named otherwise.
const QString kPitOPPodatnika = QStringLiteral("PITOP");
const QString kPitOPMalzonka = QStringLiteral("PITOP_mal");
const QString kPitOPIdentyfikator = QStringLiteral("PITOP.DaneIdentOsFiz.IdPESELLubNIP.Tekst");
const QString kPitOPNazwisko = QStringLiteral("PITOP.DaneIdentOsFiz.Nazwisko.Tekst");
const QString kPitOPImie = QStringLiteral("PITOP.DaneIdentOsFiz.Imie.Tekst");
const QString kPitOPUrzad = QStringLiteral("PITOP.UrzadSkarbowy.Tekst");
const QString kPitOPNazwaOPP = QStringLiteral("PITOP.DaneOPP.NazwaOPP.Tekst");
const QString kPitOPKRS = QStringLiteral("PITOP.DaneOPP.KRSOPP.Tekst");
const QString kPitOPRok = QStringLiteral("PITOP.RokPodatkowy.Rok");

// Both the name and the KRS number open the picker, since one choice fills the two; a null field
// has none.
bool PoleWyboruOPP(const TFormulField* Field) {
  return Field && JestPozycjaZ(NumerPola(*Field), {kPitOPNazwaOPP, kPitOPKRS});
}

class TPitOP1BModule : public TAnnexModule {
 public:
  TPitOP1BModule()
      : TAnnexModule(Tozsamosc("PITOP_1B", "PITOP_1B", "PITOP", u"PIT-OP(1B)",
                               u"PIT-OP(1B) Oświadczenie o przekazaniu 1% podatku O.P.P.",
                               u"Zgłoszenie ZAP", 12, u"PIT-OP")) {}

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPITOP_1B>();
  }

  // Changes only the shown text: the identifier loses its dashes and the two signature boxes show
  // a single space. Field 0 stands for no position and is left alone.
  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul || nrPola == 0) return;
    if (JestPozycja(nrPola, kPitOPIdentyfikator)) {
      PokazNIPBezKresek(*polaFormul, nrPola);
    } else if (JestPozycjaZ(nrPola, {QStringLiteral("PITOP.PITOP_PodpisPodatnika.Tekst"),
                                     QStringLiteral("PITOP.PITOP_PodpisReprezent.Tekst")})) {
      polaFormul->SetWynikTekst(QStringLiteral(" "));
    }
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    switch (Nr) {
      case ir_DefCaption: {
        if (!PolaFormul) return TInfoAnswer();
        // The year may be held as a date or as text, so the field's type decides how it is read.
        // Text such as " 2018 " gives 2018; a missing field, or text that is no number, leaves 0,
        // and the caption then begins "PIT-OP - 0, ".
        int rok = 0;
        if (const std::uint16_t nr = NumerPozycji(kPitOPRok)) {
          const TFormulField* f = PolaFormul->GetDajPole(nr);
          if (f && f->DataType() == dt_Date)
            rok = PolaFormul->GetDataCzas_(nr, 1);
          else if (f)
            rok = PolaFormul->GetTekst(nr).trimmed().toInt();
        }
        return Opis(*PolaFormul, QStringLiteral("PIT-OP - ") + QString::number(rok) +
                                     QStringLiteral(", ") +
                                     TekstPozycji(*PolaFormul, kPitOPNazwisko) + u' ' +
                                     TekstPozycji(*PolaFormul, kPitOPImie));
      }
      case ir_TabWyboru:
        if (!PolaFormul) return TInfoAnswer();
        // Only the tax office has a list to choose from; other positions get the explicit answer
        // for no list.
        return JestPozycja(NrPola, kPitOPUrzad) ? ListaUrzedow(*PolaFormul) : BezListy(*PolaFormul);
      case ir_FieldFunction:
      case ir_RefreshModuleVars:
        return TInfoAnswer();
      default:
        return TFormModule::Info(Nr, PolaFormul, NrPola);
    }
  }

  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override {
    switch (id) {
      case fei_HasPicker:
        // The answer is only a flag: any non-null pointer means yes. The text is a constant, so a
        // caller must not write through it.
        return PoleWyboruOPP(Field) ? const_cast<char*>("ok") : nullptr;
      case fei_OpenPicker: {
        TPolaFormulVaxoCalc* calc = LibraryBound(FormulCalc);
        if (!calc || !PoleWyboruOPP(Field)) return nullptr;
        QString name, krs;
        if (ChooseOPP(FormulWindow, name, krs)) {
          // Name and number are written together, whichever of the two fields was opened, so they
          // cannot name different organisations; one recalculation follows both.
          calc->SetTekst(NumerPozycji(kPitOPNazwaOPP), name);
          calc->SetTekst(NumerPozycji(kPitOPKRS), krs);
          calc->CalcAll(Field, false, false, true, false);
        }
        // Returned after a cancelled choice too, when nothing was written: it says that the event
        // was handled, not that the data changed.
        return const_cast<char*>("ok");
      }
      default:
        return TAnnexModule::FieldEvent(id, FormulWindow, FormulCalc, EditManager, Field);
    }
  }
};

}  // namespace

void TPolaFormulPITOP_1B::CreateLinks() {
  // Links are added once; a repeated call would otherwise add each of them again.
  if (FieldLinkList().Count() != 0) return;
  const QString g = CzyWlasnyAlias(kPitOPPodatnika) ? QStringLiteral("1") : QStringLiteral("2");
  AddLinks({kPitOPUrzad}, g);
  AddLinkEx(kPitOPIdentyfikator, g, QStringLiteral("NIP_PESEL"), false);
  AddLinks({kPitOPNazwisko, kPitOPImie, QStringLiteral("PITOP.DaneIdentOsFiz.DataUrodzenia.Data")},
           g);
  // The organisation chosen on the return of the same person.
  AddLinkEx(kPitOPKRS, g, QStringLiteral("krs_opp"), false);
  // The three organisation fields go by symbols of their own, so they meet fields bearing the same
  // symbol and not the same path.
  AddLinkEx(kPitOPNazwaOPP, g, QStringLiteral("nazwa_opp"), false);
  AddLinkEx(QStringLiteral("PITOP.CelSzczegolowyOPP.Tekst"), g, QStringLiteral("cel_opp"), false);
  if (TFormulField* id = GetDajPole(NumerPozycji(kPitOPIdentyfikator)))
    id->SetLinkSymbols(QStringLiteral("NIP_PESEL"));
  if (TFormulField* nr = GetDajPole(600)) nr->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITOP_1B::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::TKogoDanePIT kto;
  if (CzyWlasnyAlias(kPitOPPodatnika))
    kto = vaxo::kogo_podatnika;
  else if (CzyWlasnyAlias(kPitOPMalzonka))
    kto = vaxo::kogo_malzonka;
  else
    return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPITOP> pitop;
  zestaw->GetPITOP(kto, 0, true, &pitop);
  return pitop;
}

const TFormModule* PitOP1BModule() {
  static const TPitOP1BModule module;
  return &module;
}

}  // namespace app
