/*
 * Wraps the documents manager, a page painter and a layout design in QObject components that can
 * outlast the object they hold. Each component owns a relay that is registered with the held
 * object and clears the component's pointer when that object reports its removal. Calls on the
 * documents component pass to its manager, or return an empty result when there is none. The
 * footer text is kept once for the process, apart from any component.
 */
#include "app/layout/documents/vcl_formuls.h"

#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/layout/design/page_painter.h"

namespace app {

namespace {

// IsSet tells a footer deliberately set to an empty text from one never set.
struct TFooterState {
  bool IsSet = false;
  QString Text;
};

TFooterState& FooterState() {
  static TFooterState state;
  return state;
}

// The components here derive from QObject and cannot register for free notifications themselves,
// so this minimal engine component does it for them.
class TPlexo2NotificationRelay : public TPlexo2BasicComponent {
 public:
  PLEXO2_CLASS(TPlexo2NotificationRelay)
};

// A relay without owner whose notices reach `handler`.
std::unique_ptr<TPlexo2BasicComponent> NewRelay(
    std::function<void(TPlexo2BasicComponent*, TOperation)> handler) {
  auto relay = std::make_unique<TPlexo2NotificationRelay>();
  // The first argument of the notice is dropped, since the handler needs only the affected
  // component and the operation.
  relay->SetOnNotification(
      [handler = std::move(handler)](TPlexo2BasicComponent*, TPlexo2BasicComponent* component,
                                     TOperation operation) { handler(component, operation); });
  return relay;
}

// Moves the relay's free notification from the held object to the new one.
template <typename T>
void SwapNotification(T*& held, T* value, TPlexo2BasicComponent* relay) {
  // The old object must forget the relay before the pointer changes, otherwise its later
  // destruction would still be reported here. Either side may be null, and the old object is not
  // deleted.
  if (held) held->RemoveFreeNotification(relay);
  held = value;
  if (held) held->FreeNotification(relay);
}

}  // namespace

bool IsPlexo2FooterText() { return FooterState().IsSet; }
QString Plexo2FooterText() { return FooterState().Text; }

// --- TPlexo2VCLFormuls -----------------------------------------------------------------

TPlexo2VCLFormuls::TPlexo2VCLFormuls(QObject* aOwner)
    : QObject(aOwner), FFormuls(new TPlexo2Formuls()) {
  // The stored handler is looked up at each request, so it may be set or replaced after
  // construction. It receives a null sender.
  FFormuls->SetOnGetFormulDefinition([this](TPlexo2BasicComponent*, const QString& symbol,
                                            const QString& version,
                                            TPlexo2FormulDefinition*& definition) {
    if (FOnGetFormulDefinition) FOnGetFormulDefinition(nullptr, symbol, version, definition);
  });
  FNotificationHandler = NewRelay([this](TPlexo2BasicComponent* component, TOperation operation) {
    Notification(component, operation);
  });
}

TPlexo2VCLFormuls::~TPlexo2VCLFormuls() {
  // The relay goes first, so that no notice of the manager reaches it.
  FNotificationHandler.reset();
  // Deletes the manager held at this point, whether created here or handed over; null is fine if
  // it was already destroyed elsewhere.
  delete FFormuls;
}

void TPlexo2VCLFormuls::Notification(TPlexo2BasicComponent* aComponent, TOperation operation) {
  if (operation == opRemove && aComponent == FFormuls) FFormuls = nullptr;
}

void TPlexo2VCLFormuls::SetFormuls(TPlexo2Formuls* value) {
  // Setting the same manager again must do nothing, or the code below could delete the one it is
  // to keep.
  if (value == FFormuls) return;
  // Only the manager made by the constructor is deleted on replacement. With A created here,
  // setting B deletes A, and setting C then lets B go without deleting it; the destructor later
  // deletes C.
  TPlexo2Formuls* created = FOwnsCreated ? FFormuls : nullptr;
  FOwnsCreated = false;
  SwapNotification(FFormuls, value, FNotificationHandler.get());
  // The manager made with the component would otherwise be lost.
  delete created;
}

// Once set, the process-wide footer stays set, even after this component is destroyed.
void TPlexo2VCLFormuls::SetFooterText(const QString& value) {
  FIsFooterText = true;
  FFooterText = value;
  FooterState() = {true, value};
}

// The manager can be null after it was destroyed elsewhere or after SetFormuls with null, so this
// and the calls below test for it.
void TPlexo2VCLFormuls::Clear() {
  if (FFormuls) FFormuls->Clear();
}

bool TPlexo2VCLFormuls::LoadFromStrings(const QStringList& aStrings) {
  // No manager means false with no error recorded, since the error list belongs to the manager.
  if (!FFormuls) return false;
  TWaitCursor wait;
  return FFormuls->LoadFromStrings(aStrings);
}

// Writes both definitions and documents. Without a manager the strings stay untouched, without
// even an empty root element.
void TPlexo2VCLFormuls::SaveToStrings(QStringList& aStrings) {
  if (FFormuls) FFormuls->SaveToStrings(aStrings, true, true);
}

TPlexo2FormulDefinition* TPlexo2VCLFormuls::FormulDefByID(int aID) const {
  return FFormuls ? FFormuls->FormulDefinitionByID(aID) : nullptr;
}

// Zero without a manager, so loops over the count do not run.
int TPlexo2VCLFormuls::FormulDefCount() const {
  return FFormuls ? FFormuls->FormulDefinitionCount() : 0;
}

TPlexo2FormulDefinition* TPlexo2VCLFormuls::FormulDefinitionBySymbol(
    const QString& aSymbol, const QString& aVersion) const {
  return FFormuls ? FFormuls->FormulDefinitionBySymbol(aSymbol, aVersion) : nullptr;
}

TPlexo2FormulData* TPlexo2VCLFormuls::FormulDataByID(const QString& aID) const {
  return FFormuls ? FFormuls->FormulDataByID(aID) : nullptr;
}

int TPlexo2VCLFormuls::FormulDataCount() const {
  return FFormuls ? FFormuls->FormulDataCount() : 0;
}

TPlexo2FormulData* TPlexo2VCLFormuls::GetFormulData(int index) const {
  return FFormuls ? FFormuls->GetFormulData(index) : nullptr;
}

TPlexo2FormulDefinition* TPlexo2VCLFormuls::GetFormulDef(int index) const {
  return FFormuls ? FFormuls->GetFormulDefinition(index) : nullptr;
}

// --- holders ----------------------------------------------------------------------------

TPlexo2VCLPagePainter::TPlexo2VCLPagePainter(QObject* aOwner) : QObject(aOwner) {
  // Compares with the current painter, so a notice about another component changes nothing.
  FNotificationHandler = NewRelay([this](TPlexo2BasicComponent* component, TOperation operation) {
    if (operation == opRemove && component == FPagePainter) FPagePainter = nullptr;
  });
}

TPlexo2VCLPagePainter::~TPlexo2VCLPagePainter() {
  TPlexo2PagePainter* painter = FPagePainter;
  // The painter is unregistered before it is deleted, so its destruction sends no notice back
  // here. The relay must still exist for that, which is why it is reset last. The cast lets the
  // template deduce its type, which a bare nullptr would prevent.
  SwapNotification(FPagePainter, static_cast<TPlexo2PagePainter*>(nullptr),
                   FNotificationHandler.get());
  delete painter;
  FNotificationHandler.reset();
}

// A painter replaced here is no longer watched and is not deleted; the destructor deletes the one
// held last.
void TPlexo2VCLPagePainter::SetPagePainter(TPlexo2PagePainter* value) {
  SwapNotification(FPagePainter, value, FNotificationHandler.get());
}

TPlexo2VCLGraphicsDefinitions::TPlexo2VCLGraphicsDefinitions(QObject* aOwner) : QObject(aOwner) {
  FNotificationHandler = NewRelay([this](TPlexo2BasicComponent* component, TOperation operation) {
    if (operation == opRemove && component == FGraphicDefs) FGraphicDefs = nullptr;
  });
}

TPlexo2VCLGraphicsDefinitions::~TPlexo2VCLGraphicsDefinitions() {
  // The local copy keeps the design reachable for the delete, because the swap sets the member to
  // null.
  TPlexo2FormulDesign* design = FGraphicDefs;
  SwapNotification(FGraphicDefs, static_cast<TPlexo2FormulDesign*>(nullptr),
                   FNotificationHandler.get());
  delete design;
  FNotificationHandler.reset();
}

// Null is accepted and leaves the holder empty. As with the painter, the previous design is let go
// and not deleted.
void TPlexo2VCLGraphicsDefinitions::SetGraphicDefs(TPlexo2FormulDesign* value) {
  SwapNotification(FGraphicDefs, value, FNotificationHandler.get());
}

}  // namespace app
