#include "app/modules/year/opp_settings.h"

#include <QRegularExpression>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {

QString OPPKRSDomyslny;
bool OPPNaWylacznosc = false;
bool OPPBezLosowania = false;
QString OPPCelSzczegolowyInfo;

namespace {

TOPPListSource& ListSource() {
  static TOPPListSource source;
  return source;
}

using TPytanie = std::function<std::intptr_t(int id, const QString& pytanie)>;

QWidget* OwnerWindow(const TPytanie& Pytanie) {
  return Pytanie ? WidgetFromHandle(static_cast<quintptr>(Pytanie(0, QStringLiteral("GFWH"))))
                 : nullptr;
}

void PytanieOPP(std::uint16_t, const TPytanie& Pytanie) {
  const QString text = QStringLiteral(
      "Pamiętaj, że masz prawo wskazać Organizację, której Urząd Skarbowy przekaże 1% podatku "
      "należnego!\n\nCzy chcesz zobaczyć w internecie stronę o ORGANIZACJACH POŻYTKU PUBLICZNEGO?");
  if (DialogService().MessageBox(OwnerWindow(Pytanie), text, QStringLiteral("UWAGA!"),
                                 MB_YESNO | MB_ICONQUESTION) == IDYES)
    ShellOpen(QString::fromLatin1(kOPPInfoUrl));
}

void InfoCelSzczegolowyProc(std::uint16_t, const TPytanie& Pytanie) {
  DialogService().MessageBox(OwnerWindow(Pytanie), OPPCelSzczegolowyInfo,
                             QStringLiteral("Informacja!"), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void SetOPPListSource(TOPPListSource Source) { ListSource() = std::move(Source); }

QString OPPNameByKRS(const QString& KRS) {
  return ListSource().NameByKRS ? ListSource().NameByKRS(KRS) : QString();
}

QString OPPDrawKRS() { return ListSource().DrawKRS ? ListSource().DrawKRS() : QString(); }

namespace {
std::function<QStringList()>& KRSListSource() {
  static std::function<QStringList()> source;
  return source;
}
}  // namespace

void SetOPPKRSListSource(std::function<QStringList()> Source) {
  KRSListSource() = std::move(Source);
}

QStringList OPPKRSList() { return KRSListSource() ? KRSListSource()() : QStringList(); }

QStringList& AddedOPPKRSList() {
  static QStringList list;
  return list;
}

void LoadAddedOPPKRSList(const QString& Text) {
  QStringList& list = AddedOPPKRSList();
  list.clear();
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
  for (const QString& line : Text.split(lineBreak)) {
    const QString krs = line.trimmed();
    if (!krs.isEmpty()) list.append(krs);
  }
}

bool IsAddedOPPKRS(const QString& KRS) {
  return AddedOPPKRSList().contains(KRS.trimmed(), Qt::CaseInsensitive);
}

void InitDrawnOPPKRS() {
  if (OPPKRSDomyslny.isEmpty() && !OPPBezLosowania) OPPKRSDomyslny = OPPDrawKRS();
}

void RegisterOPPFieldFunctions() {
  RegisterFieldFunction(QStringLiteral("PytanieOPP"), PytanieOPP);
  RegisterFieldFunction(QStringLiteral("InfoCelSzczegolowyProc"), InfoCelSzczegolowyProc);
}

}  // namespace app

namespace app {
namespace {
// The modules name these routines from their units' initialisation on, so
// they are offered from the start.
[[maybe_unused]] const bool kOPPFieldFunctionsRegistered = (RegisterOPPFieldFunctions(), true);
}  // namespace
}  // namespace app
