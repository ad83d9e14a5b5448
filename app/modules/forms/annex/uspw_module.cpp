/*
 * Finds a payment order under the return it hangs on and governs how its positions are shown,
 * computed and described, for both printed parts. TPolaFormulUSPW asks the parent's library form
 * for the order at an index, and TUspwModule then works on the form object passed to each call. On
 * a whole pass Obliczenia exchanges the payment form with the library, while Formatowanie only
 * sets the displayed text. TUspwModule itself adds no data of a particular order, just the part
 * number.
 */
#include "app/modules/forms/annex/uspw_module.h"

#include "app/modules/forms/annex/uspw_text.h"
#include "app/modules/library/fiskon_load.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

using vaxo::IPtr;

// The positions of the order as the program's form numbers them.
constexpr int kNazwaUS1 = 1, kNazwaUS2 = 2, kRachunek = 3, kFormaPlatnosci = 4, kKwota = 5,
              kNazwa1 = 7, kNazwa2 = 8, kIdentyfikator = 9, kOkres = 11, kSymbol = 12;
// The library holds the payment form under its own number.
constexpr std::uint16_t kFormaPlatnosciBiblioteki = 1005;
// Part 2 repeats part 1's positions 100 further on.
constexpr int kPrzesuniecieOdcinka2 = 100;

// TInterface must be the interface of the return that Form stands for; when the cast fails the
// result stays null, and the order then has no library form.
template <typename TInterface>
IPtr<vaxo::IDataTransferUSPW> Polecenie(const IPtr<vaxo::IDataTransferForm>& Form, int Index,
                                        vaxo::TUSPRodzajPowiazan Odcinek) {
  IPtr<vaxo::IDataTransferUSPW> r;
  if (const auto zeznanie = Form.As<TInterface>())
    zeznanie->GetDataTransferUSPW(Index, true, Odcinek, &r);
  return r;
}

}  // namespace

// --- the library form ----------------------------------------------------------------

IPtr<vaxo::IDataTransferForm> TPolaFormulUSPW::GetMainForm(vaxo::IDataTransferSet*,
                                                           TPolaFormulVaxoCalc* Parent, int Index) {
  if (Index < 0 || !Parent) return nullptr;
  const IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  // The kind of return decides which interface is asked for the order; PIT-36 and PIT-37 share
  // one. A parent that is none of these returns gives null.
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36:
    case TRodzajZeznania::PIT37:
      return Polecenie<vaxo::IDataTransferPITSkala>(form, Index, Odcinek());
    case TRodzajZeznania::PIT36L:
      return Polecenie<vaxo::IDataTransferPIT36L>(form, Index, Odcinek());
    case TRodzajZeznania::PIT38:
      return Polecenie<vaxo::IDataTransferPIT38>(form, Index, Odcinek());
    case TRodzajZeznania::PIT39:
      return Polecenie<vaxo::IDataTransferPIT39>(form, Index, Odcinek());
    case TRodzajZeznania::PIT28:
      return Polecenie<vaxo::IDataTransferPIT28>(form, Index, Odcinek());
    case TRodzajZeznania::PITCFC:
      return Polecenie<vaxo::IDataTransferPITCFC>(form, Index, Odcinek());
    case TRodzajZeznania::Brak:
      break;
  }
  return nullptr;
}

// --- the module ----------------------------------------------------------------------

TFormModuleIdentity UspwIdentity(const QString& Symbol) {
  TFormModuleIdentity id;
  id.ProjectSymbol = Symbol;
  id.FileName = Symbol;
  id.DocGroup = QStringLiteral("USPW");
  id.ShortCaption =
      QStringLiteral(u"USPW(1 odc.)Polecenie przelewu/wpłaty na rachunek organu podatkowego");
  id.DocCaption = QStringLiteral(
      u"USPW(1 odc.)Polecenie przelewu/wpłaty na rachunek organu podatkowego (dla drukarek "
      u"igłowych)");
  id.TopicGroup = TopicGroupUS() + QStringLiteral(u";05. Przelewy, przekazy, dowody wpłaty");
  id.TopicSubgroup = QStringLiteral("Przelewy;Dowody wplaty");
  id.Aktualnosc = 20;
  id.ShortCaption2 = QStringLiteral("USPW");
  return id;
}

// Odcinek here steers only the display in Formatowanie, while the form's own Odcinek() chooses the
// library order. The two are set separately, so the module and the class its NewCalc makes must
// name the same part.
TUspwModule::TUspwModule(TFormModuleIdentity Identity, int Odcinek)
    : TAnnexModule(std::move(Identity)), FOdcinek(Odcinek) {}

void TUspwModule::Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                             TPITFormulCalc* PolaFormul) const {
  TPolaFormulVaxoCalc* calc = LibraryBound(PolaFormul);
  if (calc && NrPola == 0) {
    const IPtr<vaxo::IDataTransferForm> form = calc->MainForm();
    const IPtr<vaxo::IDataTransferItem> forma =
        form ? form->FindItem(kFormaPlatnosciBiblioteki) : nullptr;
    if (forma) {
      // Only a change made in this position may write to the library. Any other pass would
      // overwrite the stored payment form with whatever choice the form holds so far. Option 1 is
      // written as "01", option 2 as "001" and neither as "00".
      if (NrPolaZmienianego == kFormaPlatnosci) {
        const char* tekst = calc->Tak(kFormaPlatnosci, {1})   ? "01"
                            : calc->Tak(kFormaPlatnosci, {2}) ? "001"
                                                              : "00";
        forma->SetAsText(tekst);
      }
      // The choice always shows what the library holds.
      std::string tekst;
      if (calc->JestPole(kFormaPlatnosci) && forma->GetAsText(&tekst) == vaxo::S_OK)
        calc->SetTekst(kFormaPlatnosci, QString::fromStdString(tekst));
    }
  }
  // The base calculation runs on every call, bound or not, and after the exchange, so it starts
  // with the payment form already refreshed.
  TFormModule::Obliczenia(NrPola, NrPolaZmienianego, PolaFormul);
}

void TUspwModule::Formatowanie(std::uint16_t nrPola, std::uint16_t,
                               TPITFormulCalc* polaFormul) const {
  if (!polaFormul) return;
  TPITFormulCalc& c = *polaFormul;
  const auto jednaLinia = [](const QString& t) { return uspw::ZamienKonceLinii(t); };
  switch (nrPola) {
    case kNazwaUS1: {
      const QString nazwa = c.GetTekst(kNazwaUS1);
      // The split happens only when the second position is empty: a 70-character name is divided,
      // one of exactly 54 stays whole. kNazwaUS2 below tests the same condition, and a difference
      // would lose or double part of the name.
      const bool dzielona = c.GetTekst(kNazwaUS2).isEmpty() && nazwa.size() > uspw::kSzerokoscLinii;
      c.SetWynikTekst(dzielona ? uspw::PodzielLinie(nazwa, 1) : nazwa);
      return;
    }
    case kNazwaUS2: {
      const QString nazwa = c.GetTekst(kNazwaUS1);
      const QString druga = c.GetTekst(kNazwaUS2);
      const bool dzielona = druga.isEmpty() && nazwa.size() > uspw::kSzerokoscLinii;
      c.SetWynikTekst(dzielona ? uspw::PodzielLinie(nazwa, 2) : jednaLinia(druga));
      return;
    }
    case kRachunek:
      c.SetWynikTekst(uspw::GrupyRachunku(c.GetTekst(kRachunek)));
      return;
    case kKwota:
      // For zero or a negative amount no result is set, which leaves the default display.
      if (c.GetKwota(kKwota) > 0) c.SetWynikTekst(uspw::KwotaZGwiazdkami(c.GetTekst(kKwota), true));
      return;
    case kNazwa1:
    case kNazwa2: {
      // Line ends turn into blanks before the length is taken, so a CR LF pair counts as one
      // character. Unlike the office's name, the payer's is cut right after character 54, without
      // looking for a blank or a street.
      const QString nazwa = jednaLinia(c.GetTekst(kNazwa1));
      const QString druga = c.GetTekst(kNazwa2);
      const bool dzielona = druga.isEmpty() && nazwa.size() > uspw::kSzerokoscLinii;
      if (nrPola == kNazwa1)
        c.SetWynikTekst(dzielona ? nazwa.left(uspw::kSzerokoscLinii) : nazwa);
      else
        c.SetWynikTekst(dzielona ? nazwa.mid(uspw::kSzerokoscLinii, 60) : jednaLinia(druga));
      return;
    }
    case kIdentyfikator: {
      const QString id = c.GetTekst(kIdentyfikator);
      // An identifier that fails the check keeps its default display; a valid "123-456-32-18" is
      // shown as "1234563218".
      if (!uspw::SprawdzNIP(id)) return;
      QString shown = uspw::UsunSpacje(id);
      shown.remove(u'-');
      c.SetWynikTekst(shown);
      return;
    }
    default:
      // Part 2 shows again what part 1's position shows.
      if (FOdcinek == 2 && nrPola > kPrzesuniecieOdcinka2) {
        // With the stored-value mode off, GetTekst gives the text as shown, so position 105
        // repeats the amount of position 5 with its asterisks. Position 100 itself is not a
        // repeat.
        c.SetOrgValue(false);
        c.SetWynikTekst(c.GetTekst(nrPola - kPrzesuniecieOdcinka2));
      }
      return;
  }
}

TInfoAnswer TUspwModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                              std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_DefCaption: {
      if (!PolaFormul) return TInfoAnswer();
      // The description reads the values as stored, not as shown.
      PolaFormul->SetOrgValue(true);
      return PolaFormul->TworzOpis(QStringLiteral("USPW - ") + PolaFormul->GetTekst(kSymbol) +
                                   QStringLiteral(", ") + PolaFormul->GetTekst(kOkres) + u' ' +
                                   PolaFormul->GetTekst(kNazwaUS1) +
                                   PolaFormul->GetTekst(kNazwaUS2));
    }
    case ir_TabWyboru: {
      if (!PolaFormul || NrPola != kNazwaUS1) return TInfoAnswer();
      const TRTabWyboru* urzedy = fiskon::TabWyboru_USNazwaWS();
      if (!urzedy) return TInfoAnswer();
      return TInfoAnswer::Number(PolaFormul->TworzTabWyboru(urzedy, fiskon::ileRek_USNazwaWS()));
    }
    default:
      return TFormModule::Info(Nr, PolaFormul, NrPola);
  }
}

QStringList TUspwModule::DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const {
  auto* calc = dynamic_cast<TPolaFormulUSPW*>(&Calc);
  if (!calc) return {};
  const QString n = calc->SymbolKolejnosci();
  // The logical items are read without binding the form anew.
  vaxo::IDataTransferForm* form = calc->CachedMainForm().get();
  const QString forma = QStringLiteral("USPW.USPW_Kwota.USPW_ppFormaPlatnosci.");
  // Three keys come back, in this order: a common one, one chosen by the payment form, and a
  // common closing one. Each ends in the form's symbol, so parts 1 and 2 use separate lists.
  QStringList keys{QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082") + n};
  if (TPolaFormulVaxoCalc::GetAsBoolByAnalytic(
          form, forma + QStringLiteral("PrzelewKwotyDoOrganuPodatk.Logiczny")))
    keys << QStringLiteral("98A0BF36-E408-499e-94F3-6623AF9473AB") + n;
  else if (TPolaFormulVaxoCalc::GetAsBoolByAnalytic(
               form, forma + QStringLiteral("WplataKwotyDoOrganuPodatk.Logiczny")))
    keys << QStringLiteral("3A7749B6-855C-41b9-862F-C2BE863610A7") + n;
  else
    keys << QStringLiteral("007B6390-081E-4ee8-B35B-3C2533FBE4FA") + n;
  keys << QStringLiteral("E9E14132-C901-4cab-964D-84C13ECAB448") + n;
  return keys;
}

}  // namespace app
