// The root as the host sees it: IAsystent.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"

namespace calc::assistant {
namespace {

// The operations of the input forms and of the generated modules belong to
// the root's own handling of the input forms, which this build does not
// have yet: they refuse with a message.
constexpr const char* kAsyNotAvailable = "Ta operacja asystenta nie jest dostępna w tej wersji.";

vaxo::HResult AsyRefuse() {
  return RunInterfaceCall([] { throw vaxo::Exception(kAsyNotAvailable); });
}

template <typename I>
class TAsystentFacade : public TAsyNodeFacade<I> {
 public:
  vaxo::IPtr<vaxo::IDaneIdentyfikacyjneCol> GetDaneIdentyfikacyjne() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IDzialGospZasadyOgolneCol> GetDGZasadyOgolne() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IDzialGospRyczaltCol> GetDGRyczalt() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> GetZwolnienieRyczalt() noexcept
      override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IStosunekPracyCol> GetStosunekPracy() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IEmeryturaCol> GetEmerytura() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IDzialalnoscOsobistaCol> GetDzialalnoscOsobista() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IPrawaAutorskieCol> GetPrawaAutorskie() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnejCol> GetDzialySpecjalneProdukcjiRolnej() noexcept
      override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>
  GetDzialySpecjalneProdukcjiRolnejBezKsiag() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::INajemSkalaCol> GetNajemSkala() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::INajemRyczaltCol> GetNajemRyczalt() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::ISprzPrzetProdRosZwierzRyczaltCol> GetSprzPrzetProdRosZwierzRyczal() noexcept
      override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IOdplatneZbycieRzeczyArt10Col> GetOdplatneZbycieRzeczyArt10() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IInneZrodlaCol> GetInneZrodla() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IDzialalnoscNierejestrowanaCol> GetDzialalnoscNierejestrowana() noexcept
      override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IZrodloPIT38Col> GetZrodlaPIT38() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZrodloPIT39Col> GetZrodlaPIT39() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZaliczkiSkalaCol> GetZaliczkiSkala() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZaliczkiPIT36LCol> GetZaliczkiPIT36L() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZaliczkiPIT38Col> GetZaliczkiPIT38() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZaliczkiPIT39Col> GetZaliczkiPIT39() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZaliczkiPIT28Col> GetZaliczkiPIT28() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IPodatekZaplaconyZaGranicaCol> GetPodatekZaplaconyZaGranica() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::ISkladkiZusCol> GetSkladkiZus() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() noexcept override { return Root().GetZestaw(); }
  vaxo::HResult SetZestaw(vaxo::IDataTransferSet* Value) noexcept override {
    return RunInterfaceCall([&] { Root().SetZestaw(Value); });
  }
  vaxo::IPtr<vaxo::IUlgaNaDzieciCol> GetUlgaNaDzieci() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IDarowiznaCol> GetDarowizny() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IRehabilitacjaCol> GetRehabilitacja() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IZwrotNienalezniePobranychSwiadczenCol>
  GetZwrotNienalezniePobranychSwiadczen() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IInternetCol> GetInternet() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::INoweTechnologieCol> GetNoweTechnologie() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IIKZECol> GetIKZE() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IWyszkolUczniowCol> GetWyszkolUczniow() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::ISkladkiSpolGospCol> GetSkladkiSpolGosp() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IUlgaAbolicyjnaCol> GetUlgaAbolicyjna() noexcept override { return nullptr; }
  vaxo::IPtr<vaxo::IInneOdliczeniaOdDochoduCol> GetInneOdliczeniaOdDochodu() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IInneOdliczeniaOdPodatkuCol> GetInneOdliczeniaOdPodatku() noexcept override {
    return nullptr;
  }
  vaxo::IPtr<vaxo::IPodatnikCol> GetPodatnicy() noexcept override { return nullptr; }
  vaxo::HResult DodajPIT11(std::string_view, vaxo::TKogoDanePIT, bool*) noexcept override {
    return AsyRefuse();
  }
  vaxo::HResult UsunPIT11(vaxo::TKogoDanePIT, std::int32_t) noexcept override {
    return AsyRefuse();
  }
  vaxo::HResult DodajPITR(vaxo::TKogoDanePIT, bool*) noexcept override { return AsyRefuse(); }
  vaxo::HResult UsunPITR(vaxo::TKogoDanePIT, std::int32_t) noexcept override { return AsyRefuse(); }
  vaxo::HResult DodajPITRdoPIT11(vaxo::TKogoDanePIT, std::int32_t, bool*) noexcept override {
    return AsyRefuse();
  }
  vaxo::HResult UsunPITRzPIT11(vaxo::TKogoDanePIT, std::int32_t) noexcept override {
    return AsyRefuse();
  }
  vaxo::HResult DodajPIT40A11A(vaxo::TKogoDanePIT, bool*) noexcept override { return AsyRefuse(); }
  vaxo::HResult UsunPIT40A11A(vaxo::TKogoDanePIT, std::int32_t) noexcept override {
    return AsyRefuse();
  }
  vaxo::HResult DodajPIT8C(vaxo::TKogoDanePIT, bool*) noexcept override { return AsyRefuse(); }
  vaxo::HResult UsunPIT8C(vaxo::TKogoDanePIT, std::int32_t) noexcept override {
    return AsyRefuse();
  }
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
  vaxo::HResult WygenerujZaliczki() noexcept override { return AsyRefuse(); }
  vaxo::HResult WygenerujSkladkiZUS() noexcept override { return AsyRefuse(); }
  void ShowDebugWindow() noexcept override {}
  vaxo::HResult DoOnChangeBookmark() noexcept override { return AsyRefuse(); }

 protected:
  ~TAsystentFacade() = default;
  TAsystent& Root() noexcept { return static_cast<TAsystent&>(this->Node()); }
};

}  // namespace

TAsystent* NewAsystent() {
  return NewNode<TNodeObject<TAsystent, TAsystentFacade<vaxo::IAsystent>>>();
}

}  // namespace calc::assistant
