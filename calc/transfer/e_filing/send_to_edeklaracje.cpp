/*
 * Gathers the forms of a return, finds a template for each main form, and drives an outside
 * component that shows the sending dialogue. AddForm admits a main form only if DoGetQRDX finds
 * its template, and that lookup also fills the template list handed over later. SendToEDeklaracje
 * binds the component, passes templates, callbacks and the exchange text in that order, shows the
 * dialogue and lets go of the callbacks. Results return through ReadFormResult, called either from
 * OnSaveData or after the dialogue, and eDekStatus and its siblings read them from the form
 * entries. Main forms must be added before their attachments, and both before sending.
 */
#include "calc/transfer/e_filing/send_to_edeklaracje.h"

#include <dlfcn.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/library_resources.h"
#include "calc/transfer/transfer_object.h"
#include "shared/exception.h"
#include "shared/registry.h"
#include "shared/utf8.h"

namespace calc {
namespace {

// The component's file on this system.
constexpr const char* kEFormModuleFile = "eFormOrvexLib.so";
constexpr const char* kEFormEntry = "GetEFormOrvexLibMainExIntf";

// Raises ASCII letters only, so the bytes of UTF-8 letters pass through unchanged and the result
// does not depend on the locale.
std::string EFilingUpper(std::string_view AText) {
  std::string out(AText);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Replaces the first "%s" only and inserts AArg as it stands, so a percent sign inside the
// argument is not read as a pattern. A pattern without "%s" comes back unchanged.
std::string EFilingFormat(const char* APattern, std::string_view AArg) {
  std::string out(APattern);
  const std::size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, AArg);
  return out;
}

// dladdr is asked about this function's own address, so the folder is that of the module holding
// this code, which need not be the folder of the running program. Empty when the lookup fails.
std::string EFilingLibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&EFilingLibraryFolder), &info) == 0 ||
      info.dli_fname == nullptr)
    return {};
  return std::filesystem::path(info.dli_fname).parent_path().string();
}

// The entry point among the exports of the module this code lives in.
GetEFormOrvexLibMainExIntfFunc EFilingOwnEntry() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&EFilingOwnEntry), &info) == 0 || info.dli_fname == nullptr)
    return nullptr;
  // RTLD_NOLOAD yields a handle only for a module already in memory and never loads a second one.
  // The handle still counts as a reference, which dlclose below gives back; the entry stays valid
  // because the module is the one now running.
  void* self = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (self == nullptr) return nullptr;
  void* entry = dlsym(self, kEFormEntry);
  // Only this module's own export counts, not one found among its
  // dependencies.
  Dl_info owner{};
  // dlsym on a handle also searches the module's dependencies, so the base address of the symbol's
  // owner is compared with our own.
  if (entry != nullptr && (dladdr(entry, &owner) == 0 || owner.dli_fbase != info.dli_fbase))
    entry = nullptr;
  dlclose(self);
  return reinterpret_cast<GetEFormOrvexLibMainExIntfFunc>(entry);
}

struct TEFilingResourceBytes {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  bool found = false;
};

// Looks a resource up in the library itself when AInstance is null, otherwise through the caller's
// function, where a nonzero answer means found. The result points at the bytes without owning
// them. An empty resource is still found, with size 0, so callers must test found and not size.
TEFilingResourceBytes EFilingResource(VaxoFindResourceFunc AInstance, const std::string& AName) {
  TEFilingResourceBytes r;
  if (AInstance == nullptr) {
    // The library's own resources; a core linked without the library file
    // has none.
    if (const std::optional<std::string_view> own = ZasobBiblioteki(AName)) {
      r.data = reinterpret_cast<const unsigned char*>(own->data());
      r.size = own->size();
      r.found = true;
    }
    return r;
  }
  const void* data = nullptr;
  std::size_t size = 0;
  if (AInstance(AName.c_str(), "", &data, &size) != 0) {
    r.data = static_cast<const unsigned char*>(data);
    r.size = size;
    r.found = true;
  }
  return r;
}

// Unpacks a zlib stream in pieces of up to 16384 bytes; 40000 bytes of output need at least three
// rounds (16384 + 16384 + 7232). Throws unless the stream reaches its proper end, so cut-off data
// never passes as a shorter template.
std::string EFilingInflate(const unsigned char* AData, std::size_t ASize) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflateInit");
  stream.next_in = const_cast<Bytef*>(AData);
  stream.avail_in = static_cast<uInt>(ASize);
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    // Appends only what this round produced: the buffer size less the space left in it. A full
    // buffer keeps the loop going even with no input left, since zlib may still hold output.
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (status != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
  inflateEnd(&stream);
  if (status != Z_STREAM_END)
    throw vaxo::Exception("Uszkodzone dane definicji wysyłki do e-Deklaracji.");
  return out;
}

// Text of a template: UTF-8 (a byte-order mark is dropped), or UTF-16 when
// read so it gives fewer than two lines.
std::string EFilingTemplateText(std::string ABytes, bool ATryUtf16) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (std::string_view(ABytes).substr(0, kBom.size()) == kBom) return ABytes.substr(kBom.size());
  vaxo::TStringList lines;
  lines.SetText(ABytes);
  if (!ATryUtf16 || lines.Count() >= 2) return ABytes;
  std::u16string wide;
  std::size_t start = 0;
  if (ABytes.size() >= 2 && static_cast<unsigned char>(ABytes[0]) == 0xFF &&
      static_cast<unsigned char>(ABytes[1]) == 0xFE)
    start = 2;
  // Joins byte pairs with the low byte first: 0x41 0x01 gives 0x0141, the letter Ł. An odd last
  // byte is dropped, as the loop needs both bytes of a pair.
  for (std::size_t i = start; i + 1 < ABytes.size(); i += 2)
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(ABytes[i]) |
                                         (static_cast<unsigned char>(ABytes[i + 1]) << 8)));
  return vaxo::Utf16ToUtf8(wide);
}

// The current directory is the component's folder while it loads.
class TEFilingFolderSwitch {
 public:
  // Remembers the old directory before changing it. If it cannot be read, FPrevious stays empty
  // and neither the constructor nor the destructor changes anything. The current directory belongs
  // to the whole process, so other threads see the switch too; keep the object's scope short.
  explicit TEFilingFolderSwitch(const std::filesystem::path& AFolder) {
    std::error_code ec;
    FPrevious = std::filesystem::current_path(ec);
    if (!ec) std::filesystem::current_path(AFolder, ec);
  }
  ~TEFilingFolderSwitch() {
    std::error_code ec;
    if (!FPrevious.empty()) std::filesystem::current_path(FPrevious, ec);
  }
  // A copy would restore the directory a second time, at a moment of its own.
  TEFilingFolderSwitch(const TEFilingFolderSwitch&) = delete;
  TEFilingFolderSwitch& operator=(const TEFilingFolderSwitch&) = delete;

 private:
  std::filesystem::path FPrevious;
};

// The last item of a comma-separated list: "A,B,C" gives "C", and a list without items gives an
// empty string.
std::string EFilingLastOf(std::string_view AList) {
  vaxo::TStringList list;
  list.SetStrictDelimiter(true);
  list.SetCommaText(AList);
  return list.Count() > 0 ? list[list.Count() - 1] : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Forms and templates

bool TRForms::IsKorekta() const {
  // A missing form or a failed call counts as no correction.
  bool korekta = false;
  return Form && Form->IsKorekta(&korekta) == vaxo::S_OK && korekta;
}

// Matches the same interface pointer first, then two different wrappers over one calculation form.
// Wrappers without a calculation form never match each other, since two null pointers would
// otherwise compare equal.
int FindEFormByForm(const TFormsList& AList, vaxo::IDataTransferForm* AForm) {
  if (AForm == nullptr) return -1;
  const TDataTransferForm* wanted = ImplOf<TDataTransferForm>(AForm);
  for (std::size_t i = 0; i < AList.size(); ++i) {
    vaxo::IDataTransferForm* form = AList[i]->Form.get();
    if (form == AForm) return static_cast<int>(i);
    const TDataTransferForm* impl = ImplOf<TDataTransferForm>(form);
    if (wanted != nullptr && impl != nullptr && wanted->Form() != nullptr &&
        impl->Form() == wanted->Form())
      return static_cast<int>(i);
  }
  return -1;
}

// A replaced entry keeps its place in the list, so the order in which SendToEDeklaracje hands
// templates over does not change.
void TQRDXList::Add(std::string_view FormSymbol, std::string_view QRDXName, std::string Text) {
  const int at = FindByFormSymbol(FormSymbol);
  TEntry entry{std::string(FormSymbol), std::string(QRDXName), std::move(Text)};
  if (at >= 0)
    FEntries[static_cast<std::size_t>(at)] = std::move(entry);
  else
    FEntries.push_back(std::move(entry));
}

int TQRDXList::FindByFormSymbol(std::string_view AFormSymbol) const {
  const std::string wanted = EFilingUpper(AFormSymbol);
  for (std::size_t i = 0; i < FEntries.size(); ++i)
    if (EFilingUpper(FEntries[i].FormSymbol) == wanted) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------------------
// The sender

TEFormOrvex::TEFormOrvex(vaxo::ICustomDataTransferSet* ASet) : FSet(ASet) {}
TEFormOrvex::TEFormOrvex(std::string AData) : FData(std::move(AData)) {}

// The interface's code lives in the module, so releasing it after Unload would call into code no
// longer mapped.
TEFormOrvex::~TEFormOrvex() {
  FForms.clear();
  // The component's interface goes before its module.
  FIntf.reset();
  Flib.Unload();
}

std::string TEFormOrvex::QRDXFileName(std::string_view Symbol) const {
  return std::string(Symbol) + ".QRDX";
}

std::string TEFormOrvex::QRDXResourceName(std::string_view FileName) const {
  std::string name(FileName);
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

// Looks among the library's own resources, as the instance is null. A success leaves the template
// in FQRDXList for the sending; an empty answer has already recorded error 11. A named resource
// that does not exist throws instead of answering false.
bool TEFormOrvex::AcceptForm(const TRForms& AForm) {
  return !DoGetQRDX(nullptr, AForm.Formsymbol, AForm.QRDXName).empty();
}

void TEFormOrvex::AddError(std::int32_t AErrID, std::string AErrText) {
  FErrors.push_back({AErrID, std::move(AErrText)});
}

// Returns the template of a form symbol: from the list if loaded before, else from the FOnGetQRDX
// handler, else from the resources. Without a name the resource must exist before the list or the
// handler is consulted; with a name the handler may supply a text that has no resource. An unknown
// symbol gives an empty text and error 11, while a named resource not found throws.
std::string TEFormOrvex::DoGetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                                   std::string_view QRDXName) {
  // A name of spaces alone counts as not given.
  const bool given = !std::string_view(QRDXName).empty() &&
                     QRDXName.find_first_not_of(' ') != std::string_view::npos;
  std::string name(QRDXName);
  if (!given) {
    name = QRDXResourceName(QRDXFileName(FormSymbol));
    if (!EFilingResource(Instance, name).found) {
      // The shorter and the longer spelling of the kind (PIT28 / P28).
      const std::string upper = EFilingUpper(name);
      // PIT28_QRDX loses two letters and becomes P28_QRDX; P28_QRDX gains them and becomes
      // PIT28_QRDX. PIT must be tested first, because such names also begin with P.
      if (upper.rfind("PIT", 0) == 0)
        name.erase(1, 2);
      else if (upper.rfind("P", 0) == 0)
        name.insert(1, "IT");
      if (!EFilingResource(Instance, name).found) {
        AddError(11, EFilingFormat("Brak definicji wysyłki do e-Deklaracji dla symbolu: %s",
                                   FormSymbol));
        return {};
      }
    }
  }
  // The list is keyed by symbol alone, so a symbol already loaded returns its first text even if
  // QRDXName differs this time.
  const int cached = FQRDXList.FindByFormSymbol(FormSymbol);
  if (cached >= 0) return FQRDXList.Entries()[static_cast<std::size_t>(cached)].Text;

  std::string text;
  if (FOnGetQRDX) {
    vaxo::TStringList list;
    bool handled = false;
    FOnGetQRDX(FormSymbol, list, handled);
    if (handled) text = list.Text();
  }
  if (text.empty()) {
    // A given name may carry a dot: PIT28.QRDX is looked up as PIT28_QRDX. A derived name has none
    // left and passes unchanged.
    const std::string resource = QRDXResourceName(name);
    const TEFilingResourceBytes bytes = EFilingResource(Instance, resource);
    if (!bytes.found) throw vaxo::Exception(EFilingFormat("Nie znaleziono zasobu %s.", resource));
    // Resources of 1 to 10 bytes are taken as plain text; an empty one leaves text empty and ends
    // in error 11 below.
    if (bytes.size >= 11) {
      // An 11-byte marker ("zipdeflate:") before the compressed text.
      text = EFilingTemplateText(EFilingInflate(bytes.data + 11, bytes.size - 11), true);
    } else if (bytes.size > 0) {
      text = EFilingTemplateText(std::string(reinterpret_cast<const char*>(bytes.data), bytes.size),
                                 false);
    }
  }
  if (text.empty()) {
    AddError(11,
             EFilingFormat("Brak definicji wysyłki do e-Deklaracji dla symbolu: %s", FormSymbol));
    return {};
  }
  FQRDXList.Add(FormSymbol, name, text);
  return text;
}

bool TEFormOrvex::DoAddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                            std::string_view FormAlias, std::string_view Caption,
                            std::string_view UPOData, std::string_view QRDXName) {
  if (MainForm == nullptr) throw vaxo::Exception("MainForm nie może być nil");
  auto entry = std::make_unique<TRForms>();
  // The number is taken before the form is accepted but used up only when it is stored. With two
  // forms stored the next gets "3", and if that one is refused, the following form gets "3" again.
  entry->ID = std::to_string(FForms.size() + 1);
  entry->Form = MainForm;
  entry->Formsymbol = FormSymbol;
  entry->FormAlias = FormAlias;
  entry->FormCaption = Caption;
  entry->UPOData = UPOData;
  entry->QRDXName = QRDXName;
  if (!AcceptForm(*entry)) return false;
  FForms.push_back(std::move(entry));
  return true;
}

std::string TEFormOrvex::ExchangeText() {
  vaxo::TStringList text;
  // Builds the text from the forms unless the sender was made over a ready text, which is returned
  // untouched. The count comes last because it is known only once the sections are written.
  if (FSet || FData.empty()) {
    const int written = BuildEFilingExchangeText(FForms, FQRDXList, text);
    text.Add("[Formularze]");
    text.Add("Count=" + std::to_string(written));
    return text.Text();
  }
  return FData;
}

// Binds the component once and keeps it in FIntf. An entry exported by this module wins; otherwise
// the component's file is sought beside this module, then in the registry's folder. Failures
// record error 1 (no module) or 2 (no interface) and leave FIntf empty, so the next call tries
// again.
vaxo::IPtr<vaxo::IEFormOrvexLibMainExIntf> TEFormOrvex::BindComponent() {
  if (FIntf) return FIntf;
  GetEFormOrvexLibMainExIntfFunc entry = EFilingOwnEntry();
  if (entry == nullptr) {
    std::string file = vaxo::ResolvePathIgnoringCase(
        (std::filesystem::path(EFilingLibraryFolder()) / kEFormModuleFile).string());
    if (file.empty()) {
      vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
      const std::string dir =
          registry.ReadString("SOFTWARE\\OrvexPI\\EDEK", "Dir").value_or(std::string());
      if (!dir.empty())
        file =
            vaxo::ResolvePathIgnoringCase((std::filesystem::path(dir) / kEFormModuleFile).string());
    }
    if (file.empty()) {
      AddError(1, EFilingFormat("Nie znaleziono modułu wysyłania do systemu E-Deklaracje: %s",
                                kEFormModuleFile));
      return {};
    }
    {
      TEFilingFolderSwitch folder(std::filesystem::path(file).parent_path());
      if (Flib.Load(file)) Flib.Bind(kEFormEntry, entry);
    }
    if (!Flib.Loaded()) {
      AddError(1,
               EFilingFormat("Nie znaleziono modułu wysyłania do systemu E-Deklaracje: %s", file));
      return {};
    }
  }
  vaxo::IEFormOrvexLibMainExIntf* raw = nullptr;
  // entry is still null here when the file loaded but lacks the export; that case ends in error 2
  // like an entry that returns no interface.
  if (entry != nullptr) entry(&raw);
  if (raw == nullptr) {
    AddError(2, "Nie znaleziono interfejsu wysyłki do systemu E-Deklaracje.");
    return {};
  }
  FIntf = vaxo::IPtr<vaxo::IEFormOrvexLibMainExIntf>::Adopt(raw);
  return FIntf;
}

// Fetches a form's result from the component and stores it in the entry. No data leaves the entry
// as it was, and an empty state or reference does not wipe an earlier one. The caller's handler
// runs last, when the entry already holds the new values.
void TEFormOrvex::ReadFormResult(TRForms& AForm) {
  std::string data;
  if (!FIntf || FIntf->GetFormData(AForm.ID, &data, 1) == 0) return;
  AForm.OutData = data;
  vaxo::TStringList lines;
  lines.SetText(data);
  const std::string status = EFilingLastOf(lines.Values("States"));
  const std::string nrRef = EFilingLastOf(lines.Values("IdRefs"));
  if (!status.empty()) AForm.OutStatus = status;
  if (!nrRef.empty()) AForm.OutNrRef = nrRef;
  if (FOnSaveData)
    FOnSaveData->OnSaveData(static_cast<vaxo::ISendToEDeklaracjeEx*>(this), AForm.Form.get(),
                            AForm.OutData);
}

const TRForms* TEFormOrvex::MainEntry(vaxo::IDataTransferForm* Form) const {
  const int at = FindEFormByForm(FForms, Form);
  return at < 0 ? nullptr : FForms[static_cast<std::size_t>(at)].get();
}

// ---------------------------------------------------------------------------
// Interface operations

vaxo::HResult TEFormOrvex::AddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                                   std::string_view FormAlias, std::string_view Caption,
                                   std::string_view UPOData, bool* Result) noexcept {
  // An empty name makes DoGetQRDX derive the resource name from the symbol.
  return AddForm(MainForm, FormSymbol, FormAlias, Caption, UPOData, {}, Result);
}

vaxo::HResult TEFormOrvex::AddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                                   std::string_view FormAlias, std::string_view Caption,
                                   std::string_view UPOData, std::string_view QRDXName,
                                   bool* Result) noexcept {
  if (Result == nullptr) return vaxo::E_POINTER;
  // *Result is written only when DoAddForm returns; if it throws, the caller's value stays
  // untouched.
  return RunInterfaceCall(
      [&] { *Result = DoAddForm(MainForm, FormSymbol, FormAlias, Caption, UPOData, QRDXName); });
}

// Attachments need no template of their own. The parent is sought among main forms only, so
// attachments cannot be nested. A null child is refused without an error record, an unknown parent
// with error 12.
bool TEFormOrvex::AddChildForm(vaxo::IDataTransferForm* MainForm,
                               vaxo::IDataTransferForm* Childform, std::string_view ChildFormSymbol,
                               std::string_view ChildFormAlias, std::string_view Caption) noexcept {
  if (Childform == nullptr) return false;
  const int at = FindEFormByForm(FForms, MainForm);
  if (at < 0) {
    AddError(12, "Nie dodano formularza głównego.");
    return false;
  }
  TRForms& main = *FForms[static_cast<std::size_t>(at)];
  auto child = std::make_unique<TRForms>();
  // The second attachment of main form "2" gets "2_2".
  child->ID = main.ID + "_" + std::to_string(main.ChildForms.size() + 1);
  child->Form = Childform;
  child->Formsymbol = ChildFormSymbol;
  child->FormAlias = ChildFormAlias;
  child->FormCaption = Caption;
  main.ChildForms.push_back(std::move(child));
  return true;
}

bool TEFormOrvex::SendToEDeklaracje(vaxo::TWindowHandle ParentWindow) noexcept {
  // Drops errors of earlier calls, including those of refused forms; read them with GetLastError
  // before sending.
  FErrors.clear();
  vaxo::IPtr<vaxo::IEFormOrvexLibMainExIntf> intf;
  try {
    intf = BindComponent();
  } catch (...) {
    return false;
  }
  if (!intf) return false;
  bool sent = false;
  std::string text;
  try {
    for (const TQRDXList::TEntry& e : FQRDXList.Entries()) intf->AddDefinition(e.QRDXName, e.Text);
    intf->SetUPOPrint(FUPOPrint.get());
    intf->SetGetKwotaPop(FGetKwotaPop.get());
    // The sender registers itself, not the caller's handler: OnSaveData turns the component's ID
    // into a form before passing the result on.
    intf->SetOnSaveData(static_cast<vaxo::IEFormOrvexLibOnSaveData*>(this));
    const bool built = FSet || FData.empty();
    text = ExchangeText();
    intf->AddData(text);
    sent = intf->ShowWizard(ParentWindow, -1, 0, 0) != 0;
    // With a handler set, results arrive through OnSaveData, and reading them here too would call
    // it again for each form.
    if (built && !FOnSaveData)
      for (auto& form : FForms) ReadFormResult(*form);
  } catch (...) {
    sent = false;
  }
  // Runs after a failure as well, so the component keeps no pointer to this sender or the caller's
  // objects.
  intf->SetUPOPrint(nullptr);
  intf->SetGetKwotaPop(nullptr);
  intf->SetOnSaveData(nullptr);
  // The values of the return leave no copy behind in the sender.
  std::fill(text.begin(), text.end(), '\0');
  return sent;
}

// Empty both for a form not in the list and for one without a result so far; the two getters below
// behave alike.
std::string TEFormOrvex::eDekStatus(vaxo::IDataTransferForm* Form) noexcept {
  const TRForms* e = MainEntry(Form);
  return e ? e->OutStatus : std::string();
}

std::string TEFormOrvex::eDekNrRef(vaxo::IDataTransferForm* Form) noexcept {
  const TRForms* e = MainEntry(Form);
  return e ? e->OutNrRef : std::string();
}

std::string TEFormOrvex::eDekUPOData(vaxo::IDataTransferForm* Form) noexcept {
  const TRForms* e = MainEntry(Form);
  return e ? e->OutData : std::string();
}

// Takes the newest error off the list, so repeated calls walk backwards: after errors 11 and 12
// they give 12, 11, then false with 0 and an empty text. Either pointer may be null.
bool TEFormOrvex::GetLastError(std::int32_t* errID, std::string* errText) noexcept {
  if (FErrors.empty()) {
    if (errID) *errID = 0;
    if (errText) errText->clear();
    return false;
  }
  if (errID) *errID = FErrors.back().errId;
  if (errText) *errText = FErrors.back().errText;
  FErrors.pop_back();
  return true;
}

// Loaded templates, the bound component and the handlers stay, and numbering of main forms starts
// again from "1".
void TEFormOrvex::Clear() noexcept {
  FForms.clear();
  FErrors.clear();
}

// Only stored here; the component receives it during SendToEDeklaracje, so it must be set before
// that call.
void TEFormOrvex::SetUPOPrint(vaxo::IEFormOrvexLibUPOPrint* Value) noexcept { FUPOPrint = Value; }
void TEFormOrvex::SetGetKwotaPop(vaxo::IEFormOrvexLibGetKwotaPop* Value) noexcept {
  FGetKwotaPop = Value;
}
void TEFormOrvex::SetOnSaveData(vaxo::ISendToEdeklaracje_OnSaveData* Value) noexcept {
  FOnSaveData = Value;
}

vaxo::IPtr<vaxo::IEFormOrvexLibMainIntf> TEFormOrvex::Intf() noexcept {
  try {
    return BindComponent();
  } catch (...) {
    return {};
  }
}

vaxo::HResult TEFormOrvex::GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                                   std::string* Result) noexcept {
  return GetQRDX(Instance, FormSymbol, {}, Result);
}

vaxo::HResult TEFormOrvex::GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                                   std::string_view QRDXName, std::string* Result) noexcept {
  if (Result == nullptr) return vaxo::E_POINTER;
  return RunInterfaceCall([&] { *Result = DoGetQRDX(Instance, FormSymbol, QRDXName); });
}

// Null when this module's own entry serves, since Flib is then never loaded. The address is good
// only while Flib stays loaded, at most for the sender's life.
void* TEFormOrvex::GetReadStatusProc() noexcept {
  if (!Intf() || !Flib.Loaded()) return nullptr;
  return Flib.Symbol("ReadStatus");
}

// Called by the component with a form's ID. The data passed along is ignored, as ReadFormResult
// fetches it from the component. Attachment IDs such as "1_1" match nothing here, and exceptions
// stop here because the function is noexcept.
void TEFormOrvex::OnSaveData(std::string_view ID, std::string_view) noexcept {
  for (auto& form : FForms) {
    if (form->ID != ID) continue;
    try {
      ReadFormResult(*form);
    } catch (...) {
    }
    return;
  }
}

}  // namespace calc
