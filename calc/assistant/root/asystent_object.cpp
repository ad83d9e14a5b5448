// The root as the host sees it: IAsystent.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"
#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"
#include "calc/assistant/modules/advances/zaliczki_pit38_pit39_col.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/business/dzialalnosc_nierejestrowana_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"
#include "calc/assistant/modules/contributions/skladki_zus_col.h"
#include "calc/assistant/modules/deductions/darowizny_col.h"
#include "calc/assistant/modules/deductions/inne_odliczenia_od_dochodu_col.h"
#include "calc/assistant/modules/deductions/inne_odliczenia_od_podatku_col.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/modules/deductions/rehabilitacja_col.h"
#include "calc/assistant/modules/deductions/ulga_abolicyjna_col.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_col.h"
#include "calc/assistant/modules/deductions/zwrot_swiadczen_col.h"
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"
#include "calc/assistant/modules/employment/emerytura_col.h"
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"
#include "calc/assistant/modules/income/najem_ryczalt_col.h"
#include "calc/assistant/modules/income/najem_skala_col.h"
#include "calc/assistant/modules/income/prawa_autorskie_col.h"
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"
#include "calc/assistant/modules/other_sources/odplatne_zbycie_rzeczy_col.h"
#include "calc/assistant/modules/other_sources/zrodla_pit38_col.h"
#include "calc/assistant/modules/other_sources/zrodla_pit39_col.h"
#include "calc/assistant/modules/small_deductions/ikze_col.h"
#include "calc/assistant/modules/small_deductions/internet_col.h"
#include "calc/assistant/modules/small_deductions/nowe_technologie_col.h"
#include "calc/assistant/modules/small_deductions/skladki_spol_gosp_col.h"
#include "calc/assistant/modules/small_deductions/wyszkol_uczniow_col.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"

namespace calc::assistant {
namespace {

// Turns the host's interface calls into calls on TAsystent. A module getter fetches the module
// from the root and passes it to IntfOf, which yields the interface pointer; calls that report an
// HResult run inside RunInterfaceCall, and adds go through Dodaj, which also hands back a bool.
// Persons arrive as TKogoDanePIT and are converted by THolder::Convert before they reach the root.
// The facade declares no state of its own: it reaches the root through Node(), which relies on
// NewAsystent joining the facade with a TAsystent.
template <typename I>
class TAsystentFacade : public TAsyNodeFacade<I> {
 public:
  // The pattern of the module getters: the template argument names the interface wanted, the
  // root's accessor supplies the object. The getter is noexcept and returns no HResult, so the
  // pointer itself is all the host gets to judge the outcome by.
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjneCol> GetDaneIdentyfikacyjne() noexcept override {
    return IntfOf<vaxo::IDaneIdentyfikacyjneCol>(Root().DaneIdentyfikacyjne());
  }
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> GetDGZasadyOgolne() noexcept override {
    return IntfOf<vaxo::IDzialGospZasadyOgolneCol>(Root().DGZasadyOgolne());
  }
  vaxo::IPtr<vaxo::IDzialGospRyczaltCol> GetDGRyczalt() noexcept override {
    return IntfOf<vaxo::IDzialGospRyczaltCol>(Root().DGRyczalt());
  }
  // The answers held here decide, in WygenerujZaliczki, whether lump-sum data leads to a PIT28
  // advances item.
  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> GetZwolnienieRyczalt() noexcept
      override {
    return IntfOf<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(Root().ZwolnienieRyczalt());
  }
  vaxo::IPtr<vaxo::IStosunekPracyCol> GetStosunekPracy() noexcept override {
    return IntfOf<vaxo::IStosunekPracyCol>(Root().StosunekPracy());
  }
  vaxo::IPtr<vaxo::IEmeryturaCol> GetEmerytura() noexcept override {
    return IntfOf<vaxo::IEmeryturaCol>(Root().Emerytura());
  }
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaCol> GetDzialalnoscOsobista() noexcept override {
    return IntfOf<vaxo::IDzialalnoscOsobistaCol>(Root().DzialalnoscOsobista());
  }
  vaxo::IPtr<vaxo::IPrawaAutorskieCol> GetPrawaAutorskie() noexcept override {
    return IntfOf<vaxo::IPrawaAutorskieCol>(Root().PrawaAutorskie());
  }
  // Like DGZasadyOgolne, this module is asked twice by WygenerujZaliczki, once for each value of
  // the liniowka flag; its BezKsiag counterpart is asked once and counts only towards the scale.
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnejCol> GetDzialySpecjalneProdukcjiRolnej() noexcept
      override {
    return IntfOf<vaxo::IDzialySpecjalneProdukcjiRolnejCol>(
        Root().DzialySpecjalneProdukcjiRolnej());
  }
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>
  GetDzialySpecjalneProdukcjiRolnejBezKsiag() noexcept override {
    return IntfOf<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>(
        Root().DzialySpecjalneProdukcjiRolnejBezKsiag());
  }
  vaxo::IPtr<vaxo::INajemSkalaCol> GetNajemSkala() noexcept override {
    return IntfOf<vaxo::INajemSkalaCol>(Root().NajemSkala());
  }
  vaxo::IPtr<vaxo::INajemRyczaltCol> GetNajemRyczalt() noexcept override {
    return IntfOf<vaxo::INajemRyczaltCol>(Root().NajemRyczalt());
  }
  // Counts as a lump-sum source together with DGRyczalt and NajemRyczalt, both for the PIT28
  // advances and for the exemption item.
  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczaltCol> GetSprzPrzetProdRosZwierzRyczal() noexcept
      override {
    return IntfOf<vaxo::ISprzPrzetProdRosZwierzRyczaltCol>(Root().SprzPrzetProdRosZwierzRyczal());
  }
  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10Col> GetOdplatneZbycieRzeczyArt10() noexcept override {
    return IntfOf<vaxo::IOdplatneZbycieRzeczyArt10Col>(Root().OdplatneZbycieRzeczyArt10());
  }
  vaxo::IPtr<vaxo::IInneZrodlaCol> GetInneZrodla() noexcept override {
    return IntfOf<vaxo::IInneZrodlaCol>(Root().InneZrodla());
  }
  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaCol> GetDzialalnoscNierejestrowana() noexcept
      override {
    return IntfOf<vaxo::IDzialalnoscNierejestrowanaCol>(Root().DzialalnoscNierejestrowana());
  }
  vaxo::IPtr<vaxo::IZrodloPIT38Col> GetZrodlaPIT38() noexcept override {
    return IntfOf<vaxo::IZrodloPIT38Col>(Root().ZrodlaPIT38());
  }
  vaxo::IPtr<vaxo::IZrodloPIT39Col> GetZrodlaPIT39() noexcept override {
    return IntfOf<vaxo::IZrodloPIT39Col>(Root().ZrodlaPIT39());
  }
  // A person's item can come from WygenerujZaliczki, which adds it when at least one of the nine
  // scale sources has data.
  vaxo::IPtr<vaxo::IZaliczkiSkalaCol> GetZaliczkiSkala() noexcept override {
    return IntfOf<vaxo::IZaliczkiSkalaCol>(Root().ZaliczkiSkala());
  }
  vaxo::IPtr<vaxo::IZaliczkiPIT36LCol> GetZaliczkiPIT36L() noexcept override {
    return IntfOf<vaxo::IZaliczkiPIT36LCol>(Root().ZaliczkiPIT36L());
  }
  // WygenerujZaliczki adds nothing to this module or to the PIT39 one; it deals with the scale,
  // PIT28 and PIT36L advances.
  vaxo::IPtr<vaxo::IZaliczkiPIT38Col> GetZaliczkiPIT38() noexcept override {
    return IntfOf<vaxo::IZaliczkiPIT38Col>(Root().ZaliczkiPIT38());
  }
  vaxo::IPtr<vaxo::IZaliczkiPIT39Col> GetZaliczkiPIT39() noexcept override {
    return IntfOf<vaxo::IZaliczkiPIT39Col>(Root().ZaliczkiPIT39());
  }
  // Linked with the exemption in both directions: its answer decides whether WygenerujZaliczki
  // adds an item here, and DodajZwolnieniaRyczaltu takes an item with data as reason for an
  // exemption item.
  vaxo::IPtr<vaxo::IZaliczkiPIT28Col> GetZaliczkiPIT28() noexcept override {
    return IntfOf<vaxo::IZaliczkiPIT28Col>(Root().ZaliczkiPIT28());
  }
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaCol> GetPodatekZaplaconyZaGranica() noexcept override {
    return IntfOf<vaxo::IPodatekZaplaconyZaGranicaCol>(Root().PodatekZaplaconyZaGranica());
  }
  // The host can call WygenerujSkladkiZUS first, which updates this module, and then read the
  // result here.
  vaxo::IPtr<vaxo::ISkladkiZusCol> GetSkladkiZus() noexcept override {
    return IntfOf<vaxo::ISkladkiZusCol>(Root().SkladkiZus());
  }
  // The set is already an interface pointer, so IntfOf is not involved.
  vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() noexcept override { return Root().GetZestaw(); }
  // The method is noexcept, so an exception that left it would end the program; the work runs
  // inside RunInterfaceCall, which supplies the HResult. Adding a form of the spouse may later put
  // a converted set in the holder, so the host should not assume that Value stays in use.
  vaxo::HResult SetZestaw(vaxo::IDataTransferSet* Value) noexcept override {
    return RunInterfaceCall([&] { Root().SetZestaw(Value); });
  }
  vaxo::IPtr<vaxo::IUlgaNaDzieciCol> GetUlgaNaDzieci() noexcept override {
    return IntfOf<vaxo::IUlgaNaDzieciCol>(Root().UlgaNaDzieci());
  }
  vaxo::IPtr<vaxo::IDarowiznaCol> GetDarowizny() noexcept override {
    return IntfOf<vaxo::IDarowiznaCol>(Root().Darowizny());
  }
  vaxo::IPtr<vaxo::IRehabilitacjaCol> GetRehabilitacja() noexcept override {
    return IntfOf<vaxo::IRehabilitacjaCol>(Root().Rehabilitacja());
  }
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczenCol>
  GetZwrotNienalezniePobranychSwiadczen() noexcept override {
    return IntfOf<vaxo::IZwrotNienalezniePobranychSwiadczenCol>(
        Root().ZwrotNienalezniePobranychSwiadczen());
  }
  vaxo::IPtr<vaxo::IInternetCol> GetInternet() noexcept override {
    return IntfOf<vaxo::IInternetCol>(Root().Internet());
  }
  vaxo::IPtr<vaxo::INoweTechnologieCol> GetNoweTechnologie() noexcept override {
    return IntfOf<vaxo::INoweTechnologieCol>(Root().NoweTechnologie());
  }
  vaxo::IPtr<vaxo::IIKZECol> GetIKZE() noexcept override {
    return IntfOf<vaxo::IIKZECol>(Root().IKZE());
  }
  vaxo::IPtr<vaxo::IWyszkolUczniowCol> GetWyszkolUczniow() noexcept override {
    return IntfOf<vaxo::IWyszkolUczniowCol>(Root().WyszkolUczniow());
  }
  vaxo::IPtr<vaxo::ISkladkiSpolGospCol> GetSkladkiSpolGosp() noexcept override {
    return IntfOf<vaxo::ISkladkiSpolGospCol>(Root().SkladkiSpolGosp());
  }
  vaxo::IPtr<vaxo::IUlgaAbolicyjnaCol> GetUlgaAbolicyjna() noexcept override {
    return IntfOf<vaxo::IUlgaAbolicyjnaCol>(Root().UlgaAbolicyjna());
  }
  vaxo::IPtr<vaxo::IInneOdliczeniaOdDochoduCol> GetInneOdliczeniaOdDochodu() noexcept override {
    return IntfOf<vaxo::IInneOdliczeniaOdDochoduCol>(Root().InneOdliczeniaOdDochodu());
  }
  vaxo::IPtr<vaxo::IInneOdliczeniaOdPodatkuCol> GetInneOdliczeniaOdPodatku() noexcept override {
    return IntfOf<vaxo::IInneOdliczeniaOdPodatkuCol>(Root().InneOdliczeniaOdPodatku());
  }
  vaxo::IPtr<vaxo::IPodatnikCol> GetPodatnicy() noexcept override { return nullptr; }
  // Version reaches the root unchanged, and there only 23 is told apart from the rest. An add for
  // the spouse can ask the user a question and convert the whole set before the form appears, so
  // the call may change more than one form.
  vaxo::HResult DodajPIT11(std::string_view Version, vaxo::TKogoDanePIT Kogo,
                           bool* Result) noexcept override {
    return Dodaj(Result, [&] { return Root().DodajPIT11(Version, THolder::Convert(Kogo)); });
  }
  vaxo::HResult UsunPIT11(vaxo::TKogoDanePIT Kogo, std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Root().UsunPIT11(THolder::Convert(Kogo), Index); });
  }
  vaxo::HResult DodajPITR(vaxo::TKogoDanePIT Kogo, bool* Result) noexcept override {
    return Dodaj(Result, [&] { return Root().DodajPITR(THolder::Convert(Kogo)); });
  }
  vaxo::HResult UsunPITR(vaxo::TKogoDanePIT Kogo, std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Root().UsunPITR(THolder::Convert(Kogo), Index); });
  }
  // Index is the place of an existing PIT11 of the person, not of the new PITR; if no holder is
  // found for it, the answer is false.
  vaxo::HResult DodajPITRdoPIT11(vaxo::TKogoDanePIT Kogo, std::int32_t Index,
                                 bool* Result) noexcept override {
    return Dodaj(Result, [&] { return Root().DodajPITRdoPIT11(THolder::Convert(Kogo), Index); });
  }
  // A PIT11 or nested PITR that is not found is no error: the root just returns, so the HResult
  // does not tell the host whether something was removed.
  vaxo::HResult UsunPITRzPIT11(vaxo::TKogoDanePIT Kogo, std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Root().UsunPITRzPIT11(THolder::Convert(Kogo), Index); });
  }
  vaxo::HResult DodajPIT40A11A(vaxo::TKogoDanePIT Kogo, bool* Result) noexcept override {
    return Dodaj(Result, [&] { return Root().DodajPIT40A11A(THolder::Convert(Kogo)); });
  }
  vaxo::HResult UsunPIT40A11A(vaxo::TKogoDanePIT Kogo, std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Root().UsunPIT40A11A(THolder::Convert(Kogo), Index); });
  }
  vaxo::HResult DodajPIT8C(vaxo::TKogoDanePIT Kogo, bool* Result) noexcept override {
    return Dodaj(Result, [&] { return Root().DodajPIT8C(THolder::Convert(Kogo)); });
  }
  vaxo::HResult UsunPIT8C(vaxo::TKogoDanePIT Kogo, std::int32_t Index) noexcept override {
    return RunInterfaceCall([&] { Root().UsunPIT8C(THolder::Convert(Kogo), Index); });
  }
  // The root asks its question about a conversion through the dialogs object; with none set, an
  // add for the spouse that needs a conversion is refused.
  void SetAsystentDialogs(vaxo::IAsystentDialogs* Value) noexcept override {
    Root().SetAsystentDialogs(Value);
  }
  vaxo::IPtr<vaxo::IAsystentDialogs> GetAsystentDialogs() noexcept override {
    return Root().AsystentDialogs();
  }
  vaxo::HResult Update() noexcept override {
    return RunInterfaceCall([&] { Root().Update(); });
  }
  vaxo::HResult ReleseZestaw() noexcept override {
    return RunInterfaceCall([&] { Root().ReleseZestaw(); });
  }
  // May be called again after the data has changed: existing items are kept and missing ones
  // added. An item is not taken away when the data that led to it is gone.
  vaxo::HResult WygenerujZaliczki() noexcept override {
    return RunInterfaceCall([&] { Root().WygenerujZaliczki(); });
  }
  // The root restores its updating flag before it rethrows, so by the time a failure becomes an
  // HResult the flag is back at its earlier value.
  vaxo::HResult WygenerujSkladkiZUS() noexcept override {
    return RunInterfaceCall([&] { Root().WygenerujSkladkiZUS(); });
  }
  void ShowDebugWindow() noexcept override {}
  vaxo::HResult DoOnChangeBookmark() noexcept override {
    return RunInterfaceCall([&] { Root().DoOnChangeBookmark(); });
  }

 protected:
  // Protected, so outside code cannot delete the object through a pointer to the facade, which is
  // only one part of the object NewAsystent makes.
  ~TAsystentFacade() = default;
  // An add whose result the host reads; a failed add leaves it as it was.
  template <typename Body>
  static vaxo::HResult Dodaj(bool* Result, Body&& body) noexcept {
    return RunInterfaceCall([&] {
      // The body runs to its end before Result is touched, so an exception skips the write. A
      // refused add is no exception: it writes false. A null Result is allowed; the add is still
      // made and its answer dropped.
      const bool added = body();
      if (Result != nullptr) *Result = added;
    });
  }
  TAsystent& Root() noexcept { return static_cast<TAsystent&>(this->Node()); }
};

}  // namespace

// TNodeObject joins the node class and the facade, and this pairing is what the cast in Root()
// relies on. The caller gets the node side as a plain pointer, not an interface pointer.
TAsystent* NewAsystent() {
  return NewNode<TNodeObject<TAsystent, TAsystentFacade<vaxo::IAsystent>>>();
}

}  // namespace calc::assistant
