/*
 * Implements the reference-counted objects through which a client prints forms: a main object,
 * sets of forms, forms, fields, print windows and a footer. The client registers layout texts with
 * the main object; a set finds a layout by symbol and version, asking the client for it when it is
 * not registered, and loads a document from it. Forms and fields hold no values of their own but
 * work on that document, and a print window shows the documents of its set. Errors are noted on
 * the object where they arise and are counted together with those of its parents. Many interface
 * calls turn an exception into a failure code, while problems such as an unreadable date are only
 * added to the error list.
 */
#include "app/print/own_print_module.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/print/form_print_window.h"
#include "app/print/own_print_module_ver1_1.h"

namespace app {
namespace {

// Only observed, so it keeps nothing alive: the destructor of the main object sets it back to
// null.
TMain_ver1_0* gMain = nullptr;  // the entry point's main object while one is alive

QString OleText(const TOleVariant& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return QString::number(*n);
  // OLE stores true as -1, and the text follows that.
  if (const auto* b = std::get_if<bool>(&v)) return *b ? QStringLiteral("-1") : QStringLiteral("0");
  if (const auto* d = std::get_if<double>(&v)) return QString::number(*d);
  return {};
}

TOleVariant OleFromQVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType:
      return {};
    case QMetaType::Bool:
      return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return static_cast<std::int64_t>(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return v.toDouble();
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
      const QDateTime t = v.toDateTime();
      // An OLE date counts days from 30 December 1899, with the time of day as a fraction. 2
      // January 1900 at 06:00 is 3 days on plus 21600000 / 86400000, which gives 3.25.
      const double days = QDate(1899, 12, 30).daysTo(t.date());
      return days + t.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default:
      return v.toString().toStdString();
  }
}

// The module's format settings: dates "dd-mm-yyyy", times "hh:mm:ss".
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kDateTimeFormat = QStringLiteral("dd-MM-yyyy HH:mm:ss");
const QDate kOleEpoch(1899, 12, 30);

// A value read as an OLE date number; false when it is none.
bool ToDateNumber(const TOleVariant& v, double& days) {
  if (const auto* d = std::get_if<double>(&v)) return days = *d, true;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return days = double(*n), true;
  if (const auto* s = std::get_if<std::string>(&v)) {
    const QString text = QString::fromStdString(*s).trimmed();
    bool ok = false;
    // A text is tried as a plain number first, then as date and time, then as a date alone. "3.25"
    // is taken as it is, while "02-01-1900" fails as a number and as a date with time, and gives
    // 3.
    days = text.toDouble(&ok);
    if (ok) return true;
    QDateTime t = QDateTime::fromString(text, kDateTimeFormat);
    if (!t.isValid()) t = QDateTime(QDate::fromString(text, kDateFormat), QTime(0, 0));
    if (!t.isValid()) return false;
    days = kOleEpoch.daysTo(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
    return true;
  }
  return false;
}

// Changes only a to z, one character for one, so a position found in the result is also valid in
// the source text. A full Unicode conversion may lengthen the text (ß becomes SS) and would shift
// the offsets that LookUpDefinition cuts with.
QString ToUpperAscii(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

// After `from` in the upper-cased text: the value of `name` + "=" + quote
// (else of `shortName`); `pos` moves past the opening quote.
bool AttributeValue(const QString& upper, qsizetype& pos, const QString& name,
                    const QString& shortName, QString& value) {
  for (const QString& n : {name, shortName}) {
    const qsizetype at = upper.indexOf(n + QLatin1Char('"'), pos);
    if (at < 0) continue;
    const qsizetype start = at + n.size() + 1;
    const qsizetype end = upper.indexOf(QLatin1Char('"'), start);
    // Without a closing quote the value runs to the end of the text. When neither name is found,
    // value and pos stay untouched.
    value = upper.mid(start, end < 0 ? -1 : end - start);
    pos = start;
    return true;
  }
  return false;
}

qsizetype NextElement(const QString& upper, qsizetype from) {
  qsizetype at = upper.indexOf(QStringLiteral("<FORMDEFINITION"), from);
  if (at < 0) at = upper.indexOf(QStringLiteral("<FDEF"), from);
  return at;
}

// Keeps C++ exceptions from crossing the interface: whatever f throws becomes one failure code. An
// early return inside f still gives S_OK, so a caller learns of a problem noted by AddError only
// from the error list.
template <typename F>
vaxo::HResult Guarded(F&& f) {
  try {
    f();
    return vaxo::S_OK;
  } catch (...) {
    return static_cast<vaxo::HResult>(0x8000FFFFu);
  }
}

}  // namespace

// The way back from OleFromQVariant, except for dates: an OLE date number comes out as a plain
// double. An empty variant gives an invalid QVariant.
QVariant OleToQVariant(const TOleVariant& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return QVariant::fromValue<qlonglong>(*n);
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return {};
}

// --- errors -------------------------------------------------------------------------

std::int32_t TPrintModuleErrors::CountErrors() const {
  const TPrintModuleErrors* parent = ParentErrors();
  return static_cast<std::int32_t>(FErrors.size()) + (parent ? parent->CountErrors() : 0);
}

// Clears the whole chain upwards. Called on a field it also empties the lists of its form, its set
// and the main object, which other fields and forms share.
void TPrintModuleErrors::ClearErrors() {
  FErrors.clear();
  if (TPrintModuleErrors* parent = ParentErrors()) parent->ClearErrors();
}

std::int32_t TPrintModuleErrors::ErrorCode(std::int32_t Index) const {
  if (Index < 0 || Index >= CountErrors()) return 0;
  const auto own = static_cast<std::int32_t>(FErrors.size());
  // Own errors come first, then the parent's. With 2 own and 3 in the parents, index 3 becomes
  // index 1 of the parent. The parent cannot be null here, since without one the range check above
  // ends at the own errors.
  if (Index >= own) return ParentErrors()->ErrorCode(Index - own);
  const QString& line = FErrors[Index];
  return line.left(line.indexOf(QLatin1Char('='))).toInt();
}

void TPrintModuleErrors::AddError(int Code, const QStringList& Texts) {
  // The line is "code=texts", and ErrorCode reads the number back from before the first equals
  // sign. A line already in this object's list is not added again, whatever its case; the parents'
  // lists are not looked at.
  const QString line = QString::number(Code) + QLatin1Char('=') + Texts.join(QLatin1Char(' '));
  for (const QString& e : FErrors)
    if (e.compare(line, Qt::CaseInsensitive) == 0) return;
  FErrors << line;
}

// --- scanning layout texts ----------------------------------------------------------

std::vector<TDefinitionElement> ScanDefinitionElements(const QString& Data) {
  // Symbols and versions come out in upper case, while Start and End are offsets that also hold in
  // Data. For <FDEF S="A" V="1"></FDEF> Start is 0, the closing tag is found at 18 and End is 25,
  // just past it. Without a closing tag End keeps its initial value.
  std::vector<TDefinitionElement> elements;
  const QString upper = ToUpperAscii(Data);
  qsizetype pos = NextElement(upper, 0);
  while (pos >= 0) {
    TDefinitionElement e;
    e.Start = pos;
    qsizetype cur = pos + 1;
    // An element without a symbol is passed over, so the scan always moves on.
    if (AttributeValue(upper, cur, QStringLiteral("SYMBOL="), QStringLiteral("S="), e.Symbol)) {
      AttributeValue(upper, cur, QStringLiteral("VERSION="), QStringLiteral("V="), e.Version);
      qsizetype close = upper.indexOf(QStringLiteral("</FORMDEFINITION>"), cur);
      if (close >= 0)
        e.End = close + 17;
      else if ((close = upper.indexOf(QStringLiteral("</FDEF>"), cur)) >= 0)
        e.End = close + 7;
      elements.push_back(e);
    }
    pos = NextElement(upper, std::max(cur, pos + 1));
  }
  return elements;
}

// --- field --------------------------------------------------------------------------

TField_ver1_0::TField_ver1_0(TForm_ver1_0& Form, const std::string& Symbol)
    : TPrintModuleErrors(static_cast<IField_ver1_0&>(*this)), FForm(&Form) {
  // Without a document FFieldData stays empty. The getters then give a default such as zero, false
  // or an empty text, and the setters leave everything as it is.
  if (TPlexo2FormulData* doc = Form.Document())
    FFieldData = TPlexo2Ref<TPlexo2CustomFieldData>(
        doc->FieldDataList().ItemBySymbol(QString::fromStdString(Symbol)));
}

TPrintModuleErrors* TField_ver1_0::ParentErrors() const { return FForm.get(); }

vaxo::HResult TField_ver1_0::QueryInterface(const vaxo::GUID& IID, void** Obj) {
  // The base class implements the 1.1 interface for both versions, so an object of version 1.0 has
  // to refuse it here. Otherwise a client asking for 1.1 would get it from a 1.0 object.
  if (IID == IField_ver1_1::IID && !IsVersion1_1()) {
    if (Obj != nullptr) *Obj = nullptr;
    return vaxo::E_NOINTERFACE;
  }
  return TDispatchObject<IField_ver1_1>::QueryInterface(IID, Obj);
}

vaxo::HResult TField_ver1_0::Get_MainForm(vaxo::IPtr<IForm_ver1_1>& Value) {
  return Guarded([&] { Value = vaxo::IPtr<IForm_ver1_0>(FForm.get()).As<IForm_ver1_1>(); });
}

vaxo::HResult TField_ver1_0::Get_FieldValue(TOleVariant& Value) {
  return Guarded([&] {
    // Set before the field is looked at, so a field without data reads as the number 0 and not as
    // an empty variant.
    Value = std::int64_t{0};
    if (FFieldData) Value = OleFromQVariant(FFieldData->GetValue(0));
  });
}
vaxo::HResult TField_ver1_0::Set_FieldValue(const TOleVariant& Value) {
  return Guarded([&] {
    if (FFieldData) FFieldData->SetValue(0, OleToQVariant(Value));
  });
}

// Gives the date as text, without the time: 3.25 is rounded down to 3 and becomes "02-01-1900".
// Rounding down also suits dates before the epoch, where noon on 29 December 1899 is -0.5 and
// belongs to day -1. A value that is no date adds error 1 and leaves Value empty, with S_OK as the
// result.
vaxo::HResult TField_ver1_0::Get_AsDateTime(TOleVariant& Value) {
  return Guarded([&] {
    Value = {};
    if (!FFieldData) return;
    TOleVariant v;
    if (Get_FieldValue(v) != vaxo::S_OK) return;
    double days = 0;
    if (!ToDateNumber(v, days)) {
      AddError(1);
      return;
    }
    Value = kOleEpoch.addDays(static_cast<qint64>(std::floor(days)))
                .toString(kDateFormat)
                .toStdString();
  });
}

// Text that fits neither format adds error 1 with that text and leaves the field unchanged, still
// with S_OK. "02-01-1900 00:00:00" is stored just like "02-01-1900", because a time of midnight
// counts as a date alone.
vaxo::HResult TField_ver1_0::Set_AsDateTime(const TOleVariant& Value) {
  return Guarded([&] {
    const QString text = OleText(Value);
    QDateTime t = QDateTime::fromString(text.trimmed(), kDateTimeFormat);
    if (!t.isValid()) t = QDateTime(QDate::fromString(text.trimmed(), kDateFormat), QTime(0, 0));
    if (!t.isValid()) {
      AddError(1, {text});
      return;
    }
    // A date-time value, as the OLE variant of a date carries it.
    // A date alone is kept as a date, as the layout's date fields read it.
    if (FFieldData)
      FFieldData->SetValue(0, t.time() == QTime(0, 0) ? QVariant(t.date()) : QVariant(t));
  });
}

vaxo::HResult TField_ver1_0::Get_VisibleText(std::string& Value) {
  return Guarded([&] { Value = FFieldData ? FFieldData->GetValueVisible(0).toStdString() : ""; });
}
vaxo::HResult TField_ver1_0::Set_VisibleText(const std::string& Value) {
  return Guarded([&] {
    if (FFieldData) FFieldData->SetValueVisible(0, QString::fromStdString(Value));
  });
}
vaxo::HResult TField_ver1_0::Get_Color(std::int32_t& Value) {
  return Guarded([&] { Value = FFieldData ? FFieldData->ParamForFieldData().DataColor : 0; });
}
vaxo::HResult TField_ver1_0::Set_Color(std::int32_t Value) {
  return Guarded([&] {
    if (!FFieldData) return;
    // The settings are copied, changed in one member and written back as a whole, so the others
    // keep their values. The font name and the font styles are set in the same way.
    TRParamForFieldData p = FFieldData->ParamForFieldData();
    p.DataColor = Value;
    FFieldData->SetParamForFieldData(p);
  });
}
vaxo::HResult TField_ver1_0::Get_FontName(std::string& Value) {
  return Guarded(
      [&] { Value = FFieldData ? FFieldData->ParamForFieldData().FontName.toStdString() : ""; });
}
vaxo::HResult TField_ver1_0::Set_FontName(const std::string& Value) {
  return Guarded([&] {
    if (!FFieldData) return;
    TRParamForFieldData p = FFieldData->ParamForFieldData();
    p.FontName = QString::fromStdString(Value);
    FFieldData->SetParamForFieldData(p);
  });
}
std::string TField_ver1_0::Symbol() {
  return FFieldData ? FFieldData->Symbol().toStdString() : std::string();
}
// Sets or clears the one bit of the style, so turning bold off leaves italic as it was. False
// means that there is no field data; the callers ignore it and still give S_OK.
bool TField_ver1_0::SetFontStyle(int Style, bool On) {
  if (!FFieldData) return false;
  TRParamForFieldData p = FFieldData->ParamForFieldData();
  const auto bit = FontStyleBit(static_cast<TFontStyle>(Style));
  p.FontStyles = static_cast<TFontStyles>(On ? (p.FontStyles | bit) : (p.FontStyles & ~bit));
  FFieldData->SetParamForFieldData(p);
  return true;
}
vaxo::HResult TField_ver1_0::Get_FontItalic(bool& Value) {
  return Guarded([&] {
    Value = FFieldData && (FFieldData->ParamForFieldData().FontStyles & FontStyleBit(fsItalic));
  });
}
vaxo::HResult TField_ver1_0::Set_FontItalic(bool Value) {
  return Guarded([&] { SetFontStyle(fsItalic, Value); });
}
vaxo::HResult TField_ver1_0::Get_FontBold(bool& Value) {
  return Guarded([&] {
    Value = FFieldData && (FFieldData->ParamForFieldData().FontStyles & FontStyleBit(fsBold));
  });
}
vaxo::HResult TField_ver1_0::Set_FontBold(bool Value) {
  return Guarded([&] { SetFontStyle(fsBold, Value); });
}

// --- form ---------------------------------------------------------------------------

TForm_ver1_0::TForm_ver1_0(TSetForms_ver1_0& Set, std::string Symbol)
    : TPrintModuleErrors(static_cast<IForm_ver1_0&>(*this)),
      FFormSymbol(std::move(Symbol)),
      FID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()),
      FSetForms(&Set) {}

TPrintModuleErrors* TForm_ver1_0::ParentErrors() const { return FSetForms.get(); }

vaxo::HResult TForm_ver1_0::QueryInterface(const vaxo::GUID& IID, void** Obj) {
  if (IID == IForm_ver1_1::IID && !IsVersion1_1()) {
    if (Obj != nullptr) *Obj = nullptr;
    return vaxo::E_NOINTERFACE;
  }
  return TDispatchObject<IForm_ver1_1>::QueryInterface(IID, Obj);
}

vaxo::HResult TForm_ver1_0::Get_MainSetForms(vaxo::IPtr<ISetForms_ver1_1>& Value) {
  return Guarded(
      [&] { Value = vaxo::IPtr<ISetForms_ver1_0>(FSetForms.get()).As<ISetForms_ver1_1>(); });
}

// Every call makes a new field object, but all those for one symbol work on the same document.
// Field is emptied first, so a failure leaves no earlier field in it.
vaxo::HResult TForm_ver1_0::Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_1>& Field) {
  return Guarded([&] {
    Field.reset();
    Field = vaxo::MakeInterfaced<TField_ver1_1>(*this, Symbol);
  });
}

// Looked up by ID on every call and not kept, so a document that is no longer in the set is not
// reached through an old pointer. Callers have to test for null.
TPlexo2FormulData* TForm_ver1_0::Document() const {
  return FSetForms->VCLFormuls().FormulDataByID(FID);
}

vaxo::HResult TForm_ver1_0::Get_FormSymbol(std::string& Value) {
  return Guarded([&] { Value = FFormSymbol; });
}
vaxo::HResult TForm_ver1_0::Get_Title(std::string& Value) {
  return Guarded([&] { Value = Document() ? Document()->Title().toStdString() : ""; });
}
vaxo::HResult TForm_ver1_0::Set_Title(const std::string& Value) {
  return Guarded([&] {
    if (TPlexo2FormulData* d = Document()) d->SetTitle(QString::fromStdString(Value));
  });
}
vaxo::HResult TForm_ver1_0::Get_TitleShort(std::string& Value) {
  return Guarded([&] { Value = Document() ? Document()->TitleShort().toStdString() : ""; });
}
vaxo::HResult TForm_ver1_0::Set_TitleShort(const std::string& Value) {
  return Guarded([&] {
    if (TPlexo2FormulData* d = Document()) d->SetTitleShort(QString::fromStdString(Value));
  });
}
vaxo::HResult TForm_ver1_0::Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) {
  return Guarded([&] {
    Field.reset();
    Field = vaxo::MakeInterfaced<TField_ver1_0>(*this, Symbol);
  });
}

// --- print window -------------------------------------------------------------------

TPrintWindow_ver1_0::TPrintWindow_ver1_0(TSetForms_ver1_0& Set) : FSetForms(&Set) {}

TPrintWindow_ver1_0::~TPrintWindow_ver1_0() {
  // The object's own freeing of its window is not reported to the client.
  if (FWindow) {
    // The handlers hold a plain pointer to this object, and the window may outlive it when
    // FreeWindow only schedules the deletion, so they must go first. A close query already running
    // is not disturbed, as the window calls a copy of its handler.
    FWindow->SetOnDestroyed(nullptr);
    FWindow->SetOnCloseQuery(nullptr);
    FWindow->Frame().SetOnDataTransfer(nullptr);
    FWindow->Frame().SetOnApply(nullptr);
  }
  FreeWindow();
}

TFormPrintWindow* TPrintWindow_ver1_0::WindowIfMade() const { return FWindow.data(); }

void TPrintWindow_ver1_0::FreeWindow() {
  TFormPrintWindow* w = FWindow.data();
  if (w == nullptr) return;
  // During a close query the window's closeEvent is still on the call stack, and deleting the
  // window there would pull it from under its own code. It is hidden now and freed later by the
  // event loop.
  if (w->InCloseQuery()) {
    w->hide();
    w->deleteLater();
  } else {
    delete w;
  }
}

TFormPrintWindow& TPrintWindow_ver1_0::Window() {
  if (!FWindow) {
    // The creation parameters are shared by the whole program, so what an earlier window left in
    // them is reset here. The placement is left alone on purpose of keeping the last one loaded. A
    // window that was closed has freed itself, and the next call makes a new one.
    TPrintFormParams& params = PrintFormParams();
    params.Parent = nullptr;
    params.StyleAdd = 0;
    params.StyleRemove = 0;
    params.BorderStyle = pbs_Sizeable;
    MakeWindow();
  }
  return *FWindow;
}

TFormPrintWindow& TPrintWindow_ver1_0::MakeWindow() {
  // Qt needs its application object before the first widget is made.
  FSetForms->Main().EnsureApplication();
  FWindow = new TFormPrintWindow(FSetForms->VCLFormuls());
  FWindow->SetOnDestroyed([this](TFormPrintWindow* w) { PrintFormDestroyed(w); });
  FWindow->SetOnCloseQuery([this](bool& canClose) { CloseQuery(canClose); });
  TMain_ver1_0* main = &FSetForms->Main();
  // Asks the main object on each request and keeps no events pointer, so events replaced later are
  // used at once.
  FWindow->SetEventsSource([main] { return main->FeedBackIntf(); });
  FWindow->Frame().SetOnDataTransfer(
      [this](QObject*, const QString& id, QByteArray& data, TDataTransferType type,
             TDataTransferAction action) { DataTransfer(id, data, type, action); });
  // Both ways of making the window keep its placement when the settings are
  // accepted, so a window restored from a placement also keeps the next one.
  FWindow->Frame().SetOnApply([this](QObject*) { SavePlacement(); });
  // Bound only now: the frame's first loads of profiles, layouts and
  // corrections go through the events set above.
  FWindow->BindDocuments();
  // Both values may have been set before there was a window; they are kept in this object and
  // handed over now.
  FWindow->SetDefaultPrintAction(static_cast<TDefaultPrintAction>(FDefaultAction));
  FWindow->SetPrintTitle(QString::fromStdString(FPrintTitle));
  WindowMade(*FWindow);
  return *FWindow;
}

void TPrintWindow_ver1_0::DataTransfer(const QString& DataID, QByteArray& Data,
                                       TDataTransferType DataType, TDataTransferAction Action) {
  ForwardDataTransfer(FSetForms->Main().FeedBackIntf(), DataID, Data, DataType, Action);
}

// Only a main object of version 1.1 has window events. With 1.0 the window's own answer to the
// close query stands, and no extra reference is taken.
bool TPrintWindow_ver1_0::HasWindowEvents() const {
  return dynamic_cast<const TMain_ver1_1*>(&FSetForms->Main()) != nullptr;
}

vaxo::IPtr<IMainEvents_v1_1> TPrintWindow_ver1_0::WindowEvents() const {
  if (!HasWindowEvents()) return {};
  return vaxo::IPtr<IFeedBack>(FSetForms->Main().FeedBackIntf()).As<IMainEvents_v1_1>();
}

void TPrintWindow_ver1_0::CloseQuery(bool& CanClose) {
  if (!HasWindowEvents()) return;
  // The client may let go of the object while it answers.
  vaxo::IPtr<TPrintWindow_ver1_0> self(this);
  try {
    if (vaxo::IPtr<IMainEvents_v1_1> events = WindowEvents())
      events->PrintWindowCloseQuery(static_cast<IPrintWindow_ver1_0*>(this), CanClose);
  } catch (...) {
    // The client's fault leaves the window's own answer.
  }
  // Once closing is agreed, the object holds a reference to itself, so it is still there when the
  // window reports its destruction, even if the client has let go by then. The flag keeps a
  // repeated query from taking a second one. PrintFormDestroyed gives it back.
  if (CanClose && !FHoldsCloseReference) {
    AddRef();
    FHoldsCloseReference = true;
  }
}

void TPrintWindow_ver1_0::PrintFormDestroyed(TFormPrintWindow* Window) {
  // Runs inside the window's destructor. A window that is not the current one is ignored; for the
  // current one the pointer is cleared before the client is told, so a client that asks for a
  // window in its answer gets a new one.
  if (Window != FWindow.data()) return;
  Window->SetOnDestroyed(nullptr);
  Window->SetOnCloseQuery(nullptr);
  FWindow.clear();
  if (!HasWindowEvents()) return;
  vaxo::IPtr<TPrintWindow_ver1_0> self(this);
  try {
    if (vaxo::IPtr<IMainEvents_v1_1> events = WindowEvents())
      events->PrintWindowDestroyed(static_cast<IPrintWindow_ver1_0*>(this));
  } catch (...) {
    // Nothing to undo: the window is gone either way.
  }
  // Returns the reference taken in CloseQuery. The flag is reset before the release, and the local
  // self keeps this object alive until the method ends.
  if (std::exchange(FHoldsCloseReference, false)) Release();
}

vaxo::HResult TPrintWindow_ver1_0::Show(bool Modal) {
  return Guarded([&] { Window().ShowWindow(Modal); });
}
// Makes the window when there is none yet. The value is the address of the Qt widget, not a handle
// of the window system.
TPrintWindowHandle TPrintWindow_ver1_0::WindowHandle() {
  return reinterpret_cast<TPrintWindowHandle>(static_cast<QWidget*>(&Window()));
}
vaxo::HResult TPrintWindow_ver1_0::Get_DefaultAction(TOleEnum& Value) {
  return Guarded([&] { Value = FDefaultAction; });
}
vaxo::HResult TPrintWindow_ver1_0::Set_DefaultAction(TOleEnum Value) {
  return Guarded([&] {
    // Kept even without a window, for MakeWindow to apply. A number outside the three known
    // actions is stored and read back as given, while the window leaves the frame's action alone.
    FDefaultAction = Value;
    if (FWindow) FWindow->SetDefaultPrintAction(static_cast<TDefaultPrintAction>(Value));
  });
}
vaxo::HResult TPrintWindow_ver1_0::Get_PrintTitle(std::string& Value) {
  return Guarded([&] { Value = FPrintTitle; });
}
vaxo::HResult TPrintWindow_ver1_0::Set_PrintTitle(const std::string& Value) {
  return Guarded([&] {
    FPrintTitle = Value;
    if (FWindow) FWindow->SetPrintTitle(QString::fromStdString(Value));
  });
}

// --- set of forms -------------------------------------------------------------------

TSetForms_ver1_0::TSetForms_ver1_0(TMain_ver1_0& Main)
    : TPrintModuleErrors(static_cast<ISetForms_ver1_0&>(*this)),
      FMain(&Main),
      FVCLFormuls(std::make_unique<TPlexo2VCLFormuls>()) {
  // The layout engine asks here for each layout it needs. It receives a plain pointer, which
  // LookUpDefinition has already released from its own ownership, or null when no layout is found.
  FVCLFormuls->SetOnGetFormulDefinition([this](TPlexo2BasicComponent*, const QString& symbol,
                                               const QString& version,
                                               TPlexo2FormulDefinition*& definition) {
    definition = LookUpDefinition(symbol, version);
  });
  if (Main.HasFooter()) FVCLFormuls->SetFooterText(Main.FooterText());
}

TSetForms_ver1_0::~TSetForms_ver1_0() = default;

TPrintModuleErrors* TSetForms_ver1_0::ParentErrors() const { return FMain.get(); }

TPlexo2FormulDefinition* TSetForms_ver1_0::LookUpDefinition(const QString& Symbol,
                                                            const QString& Version) {
  const QString key = Symbol + QLatin1Char('=') + Version;
  const TRFormsDefs* entry = FMain->Definition(key);
  if (entry == nullptr && FMain->FeedBackIntf() != nullptr) {
    if (FMain->FeedBackIntf()->RegisterFormDefinition(LiveMain_ver1_1(), Symbol.toStdString()) !=
        vaxo::S_OK)
      throw std::runtime_error("RegisterFormDefinition");
    // The client registers layouts during the call above, so the list has to be searched again. If
    // the entry is still missing, the result is null; a client that refuses the call causes an
    // exception.
    entry = FMain->Definition(key);
  }
  if (entry == nullptr || entry->DataType != fddt_Plexo2XMLString) return nullptr;
  // An entry holds the whole text it was registered with, which may contain several layouts. The
  // text is scanned again, and only the element with this symbol and version is cut out and
  // wrapped in a root element. An element without an end is skipped, and one that fails to load
  // lets the search go on.
  const QString data = entry->Data;
  for (const TDefinitionElement& e : ScanDefinitionElements(data)) {
    if (e.Symbol != ToUpperAscii(Symbol) || e.Version != ToUpperAscii(Version) || e.End < 0)
      continue;
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UNICODE\"?><root>") +
                         data.mid(e.Start, e.End - e.Start) + QStringLiteral("</root>");
    auto definition = std::make_unique<TPlexo2FormulDefinition>();
    if (definition->LoadFromStrings({text})) return definition.release();
  }
  return nullptr;
}

vaxo::IPtr<IForm_ver1_0> TSetForms_ver1_0::NewForm(const std::string& FormSymbol) {
  return AddForm(FormSymbol);
}

vaxo::IPtr<TForm_ver1_0> TSetForms_ver1_0::MakeForm(const std::string& FormSymbol) {
  return vaxo::MakeInterfaced<TForm_ver1_0>(*this, FormSymbol);
}

IMain_ver1_1* TSetForms_ver1_0::RegistrationMain() const { return LiveMain_ver1_1(); }

vaxo::IPtr<TForm_ver1_0> TSetForms_ver1_0::AddForm(const std::string& FormSymbol) {
  const QString symbol = QString::fromStdString(FormSymbol);
  // Takes the first entry of the symbol, whatever its version. Registration keeps the keys in text
  // order, so of the versions 10 and 2 this finds 10.
  const auto* line = FMain->DefinitionOfSymbol(symbol);
  if (line == nullptr && FMain->FeedBackIntf() != nullptr) {
    if (FMain->FeedBackIntf()->RegisterFormDefinition(RegistrationMain(), FormSymbol) != vaxo::S_OK)
      throw std::runtime_error("RegisterFormDefinition");
    line = FMain->DefinitionOfSymbol(symbol);
  }
  if (line == nullptr) return {};
  const QString version = line->first.mid(line->first.indexOf(QLatin1Char('=')) + 1);
  vaxo::IPtr<TForm_ver1_0> form = MakeForm(FormSymbol);
  // Emptied first, so that only the errors of this load are passed on to the set, each with code
  // 3.
  FVCLFormuls->Formuls()->ErrorsList().clear();
  // The form's new ID goes into the header of the loaded text, and Document() later finds the
  // document by that same ID.
  const bool loaded = FVCLFormuls->LoadFromStrings({FormatDocDataHeaderXML(
      form->ID(), symbol, version, QString(), QString(), QString(), QString())});
  for (const QString& e : FVCLFormuls->Formuls()->ErrorsList()) AddError(3, {e});
  if (!loaded || form->Document() == nullptr) {
    // Takes out whatever the failed load left under this ID, so the set does not print a broken
    // document. The caller gets an empty pointer.
    FVCLFormuls->Formuls()->FormulDataRemove(form->ID());
    return {};
  }
  return form;
}

vaxo::IPtr<IPrintWindow_ver1_0> TSetForms_ver1_0::NewPrintWindow() {
  return vaxo::MakeInterfaced<TPrintWindow_ver1_0>(*this);
}

// --- footer -------------------------------------------------------------------------

vaxo::HResult TFormsFooter::Get_Text(TOleVariant& Value) {
  return Guarded([&] { Value = FText.toStdString(); });
}
vaxo::HResult TFormsFooter::Set_Text(const TOleVariant& Value) {
  return Guarded([&] { FText = OleText(Value); });
}

// --- main object --------------------------------------------------------------------

TMain_ver1_0::TMain_ver1_0() : TPrintModuleErrors(static_cast<IMain_ver1_0&>(*this)) {}

TMain_ver1_0::~TMain_ver1_0() {
  // Other main objects may exist beside the one given out by the entry point; their end must not
  // clear it.
  if (gMain == this) gMain = nullptr;
}

vaxo::IPtr<ISetForms_ver1_0> TMain_ver1_0::NewSetForms() { return MakeSetForms(); }

vaxo::IPtr<TSetForms_ver1_0> TMain_ver1_0::MakeSetForms() {
  return vaxo::MakeInterfaced<TSetForms_ver1_0>(*this);
}

std::int32_t TMain_ver1_0::RegisterFormsDefinitionsFromFile(const std::string&) { return 0; }

// Adds one entry for each new symbol and version and returns how many were added. A key already
// present is passed over, so the first registration stays: a text with A=1 twice and B=1 once adds
// 2 to an empty list. Each entry keeps the whole text.
std::int32_t TMain_ver1_0::RegisterFormsDefinitionsFromData(const std::string& Data) {
  const QString data = QString::fromStdString(Data);
  std::int32_t count = 0;
  for (const TDefinitionElement& e : ScanDefinitionElements(data)) {
    if (e.Symbol.isEmpty()) continue;
    const QString key = e.Symbol + QLatin1Char('=') + e.Version;
    // The search compares without regard to case, just as the list is ordered. Inserting at the
    // place found keeps that order, which the next search relies on.
    const auto at = std::lower_bound(FFormDefs.begin(), FFormDefs.end(), key,
                                     [](const auto& entry, const QString& k) {
                                       return entry.first.compare(k, Qt::CaseInsensitive) < 0;
                                     });
    if (at != FFormDefs.end() && at->first.compare(key, Qt::CaseInsensitive) == 0) continue;
    FFormDefs.insert(at, {key, TRFormsDefs{data, fddt_Plexo2XMLString}});
    ++count;
  }
  return count;
}

std::int32_t TMain_ver1_0::FormDefinitionCount() {
  return static_cast<std::int32_t>(FFormDefs.size());
}

vaxo::HResult TMain_ver1_0::Get_FormDefinitionSymbols(std::int32_t Index, const char16_t*& Value) {
  static const char16_t kEmpty[] = u"";
  return Guarded([&] {
    Value = kEmpty;
    if (Index < 0 || Index >= FormDefinitionCount()) return;
    const QString& key = FFormDefs[static_cast<std::size_t>(Index)].first;
    // The caller gets a pointer into this member, valid until the next call for a symbol or the
    // end of the object. Versions have a member of their own, so one symbol and one version can be
    // held together. An index out of range gives an empty text and S_OK.
    FLastDefinitionSymbol = key.left(key.indexOf(QLatin1Char('='))).toStdU16String();
    Value = FLastDefinitionSymbol.c_str();
  });
}

vaxo::HResult TMain_ver1_0::Get_FormDefinitionVersions(std::int32_t Index, const char16_t*& Value) {
  static const char16_t kEmpty[] = u"";
  return Guarded([&] {
    Value = kEmpty;
    if (Index < 0 || Index >= FormDefinitionCount()) return;
    const QString& key = FFormDefs[static_cast<std::size_t>(Index)].first;
    FLastDefinitionVersion = key.mid(key.indexOf(QLatin1Char('=')) + 1).toStdU16String();
    Value = FLastDefinitionVersion.c_str();
  });
}

vaxo::HResult TMain_ver1_0::Get_ApplicationHandle(TPrintWindowHandle& Value) {
  return Guarded([&] { Value = 0; });
}

vaxo::HResult TMain_ver1_0::Set_ApplicationHandle(TPrintWindowHandle Value) {
  // The application keeps its own windows as owners: inside the program, or
  // in a host that has made its application already, a write changes
  // nothing; refused outright once the module made the application itself.
  return Guarded([&] {
    // The refusal shows only as error 4 in the list; the call itself still gives S_OK. A zero
    // handle is accepted in every case.
    if (Value != 0 && FAppHandleCreated) AddError(4);
  });
}

vaxo::HResult TMain_ver1_0::Get_FormsFooter(vaxo::IPtr<IFormsFooter>& Value) {
  return Guarded([&] {
    // Made at the first request; later requests get the same footer object, so a text set through
    // one is seen through all.
    if (!FFormsFooter) FFormsFooter = vaxo::MakeInterfaced<TFormsFooter>();
    Value = FFormsFooter;
  });
}

QString TMain_ver1_0::FooterText() const { return FFormsFooter ? FFormsFooter->Text() : QString(); }

QStringList TMain_ver1_0::DefinitionKeys() const {
  QStringList keys;
  for (const auto& e : FFormDefs) keys << e.first;
  return keys;
}

// The result points into the list of definitions. A registration inserts into that list and may
// move its entries, so the pointer must be fetched anew after one.
const TRFormsDefs* TMain_ver1_0::Definition(const QString& Key) const {
  for (const auto& e : FFormDefs)
    if (e.first.compare(Key, Qt::CaseInsensitive) == 0) return &e.second;
  return nullptr;
}

const std::pair<QString, TRFormsDefs>* TMain_ver1_0::DefinitionOfSymbol(
    const QString& Symbol) const {
  for (const auto& e : FFormDefs)
    if (e.first.left(e.first.indexOf(QLatin1Char('='))).compare(Symbol, Qt::CaseInsensitive) == 0)
      return &e;
  return nullptr;
}

void TMain_ver1_0::EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  // QApplication keeps references to argc and argv and does not copy them, so they must last as
  // long as it does. Static storage gives them that.
  static int argc = 1;
  static char name[] = "PrintOrvexModule";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
  FAppHandleCreated = true;
}

vaxo::IPtr<TMain_ver1_0> OwnPrintModule() {
  // Callers share one main object for as long as somebody holds it. After the last release the
  // destructor clears the pointer, and the next call starts with a new object and no definitions.
  if (gMain == nullptr) {
    vaxo::IPtr<TMain_ver1_0> main = vaxo::MakeInterfaced<TMain_ver1_0>();
    gMain = main.get();
    return main;
  }
  return vaxo::IPtr<TMain_ver1_0>(gMain);
}

}  // namespace app

VAXO_EXPORT void FormOrvexMainInterface(app::IFeedBack* Events, app::IMain_ver1_0** Main) {
  if (Main == nullptr) return;
  *Main = nullptr;
  try {
    vaxo::IPtr<app::TMain_ver1_0> main = app::OwnPrintModule();
    main->SetEvents(Events);
    // The local pointer gives up its reference on return, so this one is the caller's and the
    // caller has to release it. On a standard exception the caller gets null.
    main->AddRef();
    *Main = main.get();
  } catch (const std::exception&) {
    *Main = nullptr;
  }
}
