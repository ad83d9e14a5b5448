// Stand-in of the outside e-filing component. It keeps what the sender hands
// over, and while its "dialogue" runs it answers every form a test scripted:
// it tells the sender that the form's result is ready, prints the receipt
// through the caller and asks for last year's income when told to.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ext/eformorvex/eformorvex_standin.h"
#include "shared/e_filing.h"
#include "shared/module_export.h"

namespace {

struct TStandInState {
  std::string Data;
  std::vector<std::pair<std::string, std::string>> Definitions;
  std::map<std::string, std::string> Answers;
  std::int32_t WizardResult = 1;
  std::string ReceiptXML, ReceiptUPO;
  bool AskIncome = false;
  std::int32_t IncomeAsked = 0;
  std::int64_t Income = 0;
  bool NoInterface = false;
};

TStandInState& StandIn() {
  static TStandInState state;
  return state;
}

// The status of a result text: the last element of its "States" line.
std::string StandInLastStatus(const std::string& AData) {
  const std::size_t at = AData.find("States=");
  if (at == std::string::npos) return {};
  std::string states = AData.substr(at + 7);
  states = states.substr(0, states.find_first_of("\r\n"));
  const std::size_t comma = states.rfind(',');
  return comma == std::string::npos ? states : states.substr(comma + 1);
}

std::vector<class TEFormStandIn*>& StandInObjects();

class TEFormStandIn final : public vaxo::TInterfacedObject<vaxo::IEFormOrvexLibMainExIntf> {
 public:
  TEFormStandIn() { StandInObjects().push_back(this); }
  ~TEFormStandIn() override { std::erase(StandInObjects(), this); }
  void Reserved3() noexcept override {}
  void AddData(std::string_view Data) noexcept override { StandIn().Data = Data; }
  void AddDefinition(std::string_view QRDXName, std::string_view QRDXText) noexcept override {
    StandIn().Definitions.emplace_back(QRDXName, QRDXText);
  }
  void Reserved6() noexcept override {}
  void Reserved7() noexcept override {}
  std::int16_t ShowWizard(vaxo::TWindowHandle ParentWindow, std::int32_t, std::int32_t,
                          std::int32_t) noexcept override {
    TStandInState& s = StandIn();
    if (s.AskIncome && FGetKwotaPop) {
      vaxo::Currency kwota = 0;
      s.IncomeAsked = FGetKwotaPop->GetKwota(ParentWindow, &kwota) ? 2 : 1;
      s.Income = kwota;
    }
    for (const auto& [id, data] : s.Answers) {
      if (FOnSaveData) FOnSaveData->OnSaveData(id, data);
      if (FUPOPrint && !s.ReceiptUPO.empty())
        FUPOPrint->UPOPrint(ParentWindow, StandInLastStatus(data), s.ReceiptXML, s.ReceiptUPO);
    }
    return static_cast<std::int16_t>(s.WizardResult != 0 ? -1 : 0);
  }
  void Reserved9() noexcept override {}
  std::int16_t GetFormData(std::string_view ID, std::string* Data, std::int32_t) noexcept override {
    const auto at = StandIn().Answers.find(std::string(ID));
    if (at == StandIn().Answers.end() || Data == nullptr) return 0;
    *Data = at->second;
    return -1;
  }
  void Reserved11() noexcept override {}
  void SetUPOPrint(vaxo::IEFormOrvexLibUPOPrint* Value) noexcept override { FUPOPrint = Value; }
  void SetGetKwotaPop(vaxo::IEFormOrvexLibGetKwotaPop* Value) noexcept override {
    FGetKwotaPop = Value;
  }
  void SetOnSaveData(vaxo::IEFormOrvexLibOnSaveData* Value) noexcept override {
    FOnSaveData = Value;
  }
  std::int32_t Callbacks() const {
    return (FUPOPrint ? 1 : 0) + (FGetKwotaPop ? 1 : 0) + (FOnSaveData ? 1 : 0);
  }

 private:
  vaxo::IPtr<vaxo::IEFormOrvexLibUPOPrint> FUPOPrint;
  vaxo::IPtr<vaxo::IEFormOrvexLibGetKwotaPop> FGetKwotaPop;
  vaxo::IPtr<vaxo::IEFormOrvexLibOnSaveData> FOnSaveData;
};

// The live component objects, for the callback count.
std::vector<TEFormStandIn*>& StandInObjects() {
  static std::vector<TEFormStandIn*> objects;
  return objects;
}

}  // namespace

VAXO_EXPORT void GetEFormOrvexLibMainExIntf(vaxo::IEFormOrvexLibMainExIntf** Result) {
  if (Result == nullptr) return;
  if (StandIn().NoInterface) {
    *Result = nullptr;
    return;
  }
  auto* object = new TEFormStandIn();
  object->AddRef();
  *Result = object;
}

VAXO_EXPORT std::int16_t ReadStatus(vaxo::TWindowHandle, const char* NrRef, std::string* Raport,
                                    std::int32_t* StatusNo, std::string* statusTx, std::int16_t,
                                    std::int16_t) {
  for (const auto& [id, data] : StandIn().Answers) {
    if (data.find(NrRef ? NrRef : "") == std::string::npos) continue;
    if (Raport) *Raport = data;
    if (StatusNo) *StatusNo = std::atoi(StandInLastStatus(data).c_str());
    if (statusTx) *statusTx = StandInLastStatus(data);
    return -1;
  }
  return 0;
}

VAXO_EXPORT void EFormStandInReset() { StandIn() = TStandInState(); }
VAXO_EXPORT void EFormStandInSetAnswer(const char* ID, const char* Data) {
  StandIn().Answers[ID ? ID : ""] = Data ? Data : "";
}
VAXO_EXPORT void EFormStandInSetWizardResult(std::int32_t Result) {
  StandIn().WizardResult = Result;
}
VAXO_EXPORT void EFormStandInSetReceipt(const char* XML, const char* UPO) {
  StandIn().ReceiptXML = XML ? XML : "";
  StandIn().ReceiptUPO = UPO ? UPO : "";
}
VAXO_EXPORT void EFormStandInSetNoInterface(std::int32_t NoInterface) {
  StandIn().NoInterface = NoInterface != 0;
}
VAXO_EXPORT void EFormStandInAskIncome(std::int32_t Ask) { StandIn().AskIncome = Ask != 0; }
VAXO_EXPORT void EFormStandInReceived(std::string* Data, std::string* Names) {
  if (Data) *Data = StandIn().Data;
  if (Names) {
    Names->clear();
    for (const auto& d : StandIn().Definitions) *Names += d.first + "\n";
  }
}
VAXO_EXPORT void EFormStandInDefinition(const char* Name, std::string* Text) {
  if (Text == nullptr) return;
  Text->clear();
  for (const auto& d : StandIn().Definitions)
    if (d.first == (Name ? Name : "")) *Text = d.second;
}
VAXO_EXPORT void EFormStandInIncome(std::int32_t* Asked, std::int64_t* Kwota) {
  if (Asked) *Asked = StandIn().IncomeAsked;
  if (Kwota) *Kwota = StandIn().Income;
}
VAXO_EXPORT std::int32_t EFormStandInCallbacks() {
  std::int32_t n = 0;
  for (TEFormStandIn* o : StandInObjects()) n += o->Callbacks();
  return n;
}
